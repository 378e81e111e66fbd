// What the screen shows of a mission: the checklist, the load card, the bed's load, the arrow's mark, and the panels
// at its start and its end.
#pragma once

#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "game/missions/quest_type.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class DeliveryItems;
class MissionCanvas;
class MissionHelper_Arrow;
class ResourceManager;

namespace content::screens {

struct MissionScreens {
  DeliveryItems& checklist;
  ResourceManager& prompt;
  MissionCanvas& canvas;
  engine::Object& passed;   ///< The passed panel, "MissionCompleted".
  engine::Button& claim;    ///< Closes it.
  engine::Object& bedIcon;  ///< Shows what the bed carries; its image and count follow.
  engine::Image& bedPicture;
  engine::Text& bedCount;
  engine::Button& jobCard;   ///< On the HUD: the tracked mission's start panel again.
  engine::Object& nextStep;  ///< On the HUD beside it: the step to do now, in its child 1.
};

/// The cargo of the missions, as an icon in colour.
engine::SpritePtr CargoIcon(QuestType type);

/// A screen of its own, so that it stays on foot and in a car. `rows` names the checklist's rows.
MissionScreens AddMissionScreens(engine::Scene& scene, const std::vector<QuestType>& rows);

/// A 3D arrow that turns to the camera and hovers over the car driven or the character, with its mark on the screen.
MissionHelper_Arrow& AddGuidanceArrow(engine::Object& camera, engine::Scene& scene, engine::Object& character);
/// The same, for a map whose character comes later, as online: until it is given one, it hovers only over a car.
MissionHelper_Arrow& AddGuidanceArrow(engine::Object& camera, engine::Scene& scene);
/// The character that the arrow hovers over on foot, and whose distances the markers measure.
void HoverOverWalker(MissionHelper_Arrow& arrow, engine::Scene& scene, engine::Object& character);

}  // namespace content::screens
