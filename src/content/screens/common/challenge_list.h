#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine
class MenuActiver;

namespace content::screens {

/// The challenges of assets/challenges.json, for a scene that can raise their events.
void AddChallengeList(engine::Scene& scene);
/// The challenge screen `Challenges`, an entry of `menus`: the first group not all done (`VisualChallenges[0]` to
/// `[2]`), the open challenges and the done ones.
engine::Object& AddChallengesScreen(engine::Object& parent, MenuActiver& menus);

}  // namespace content::screens
