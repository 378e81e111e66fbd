#pragma once

namespace engine {
class Scene;
}

namespace content::screens {

/// The badge popups over a map's HUD, with their watcher.
void AddBadgePopups(engine::Scene& scene);
/// The score table `ScoreTable`, opened by `OpenScoreTable` beside the phone's button and closed by `CloseScoreTable`.
void AddScoreTable(engine::Scene& scene);

}  // namespace content::screens
