// What every playable scene stands on. Add it first, so that its manager is created before anything else.
#pragma once

#include "engine/scene/scenes.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine
class KOV_SceneManager;
class KOV_TGGR;
class LevelSystem;
class Settings;

namespace content::screens {

struct Stage {
  KOV_SceneManager& manager;
  engine::Camera& camera;  ///< On the top-level object "Main Camera", with the scene's ears.
  Settings& settings;
  KOV_TGGR& shop;
  LevelSystem& levels;
  engine::Object& rewardNotice;     ///< The panel of a reward's notice, at the top until a map gives it a place.
  engine::Button* phone = nullptr;  ///< On a map, the button that brings up the phone, below the level bar.
};

/// The scene manager, the main camera and the image that shows it, the interface's sounds, the currency panel, the
/// level bar in the top left corner and the reward notice.
Stage AddStage(engine::Scene& scene);
/// The same, with the pause button in the top right corner and its panel, and, unless told otherwise, the phone's
/// button.
Stage AddMapStage(engine::Scene& scene, bool withPhone = true);
/// The stage of a map of the modes, chosen in the cars' menu: no phone, and the pause panel leads back to that menu.
Stage AddModeStage(engine::Scene& scene);

/// The resources that a stage loads by name.
void RegisterStageResources();

}  // namespace content::screens
