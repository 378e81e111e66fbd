#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content::screens {

/// The badge popups over a map's HUD, with their watcher. The reward's notice of the stage takes the next place in
/// their line, after the banner of a badge earned has gone.
void AddBadgePopups(engine::Scene& scene, engine::Object& rewardNotice);
/// The score table `ScoreTable`, opened by `OpenScoreTable` beside the phone's button and closed by `CloseScoreTable`.
void AddScoreTable(engine::Scene& scene);

}  // namespace content::screens
