#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Camera;
}
class CharCont;
class KOV_TerrainData;

/// Every playable scene has one. It publishes the scene's camera and the local player's character, sets the frame rate,
/// and empties the event hub when the scene is left.
class KOV_SceneManager : public engine::Component {
 public:
  static inline engine::Ref<KOV_SceneManager> Instance;  ///< The newest.
  /// The main camera and its object. None until it is found, and from the moment a scene change is announced.
  static inline engine::Ref<engine::Object> SceneCamera;
  static inline engine::Ref<engine::Camera> SceneCam;
  static inline bool isEnableLogs = false;  ///< Once on, it stays on for the run.

  std::vector<engine::Ref<KOV_TerrainData>> terrains;
  int currentSplat = 0;  ///< The ground layer under the player's car.
  bool IsOnline = false;
  bool _isCustomisation = false;
  engine::Ref<CharCont> Character;
  int targetFps = 60;

  /// Instance, looked for if there is none yet. None in a scene without a manager.
  static engine::Ref<KOV_SceneManager> instance();
  /// Both are false without a manager.
  static bool IsCustomisation();
  static bool IsOnlineScene();

  /// The local player's character, looked for once; none while there is none.
  engine::Ref<CharCont> character();
  /// The character of the player with that user id, or none.
  static engine::Ref<CharCont> GetCharacterWithID(std::string_view ID);

  void SceneChange();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  engine::Routine FindCamera();
};
