// The ways into the garage and out again: doors on the maps, and menu buttons that open a scene by name. Both
// remember the scene to come back to.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class ClipPlayer;
}  // namespace engine
namespace Qz {
class CarController;
}

/// A door on a map, a trigger before a garage or a workshop. When the car the player drives enters it, it remembers the
/// map as the way back and opens its scene. Anything else passes and leaves the door armed: a parked car, a trailer,
/// the player on foot.
///
/// A plain door opens its scene through the loading screen. A drive-in door fires once: it opens, puts the car square
/// before it, hands the main camera to its own mount, drives the car slowly in, and then opens its scene at once. The
/// controls do not answer meanwhile.
class CustomEnter : public engine::Component {
 public:
  /// The scene that the garage and the workshops return to when the player leaves them; empty while there is none.
  static inline std::string customBackMenu;
  /// The door's clip, the first of these that it has ("acilma" is an opening).
  static constexpr const char* kOpenClips[] = {"Acilma", "Acilma1", "Garage Gate Open"};
  static constexpr float kCameraGlide = 1.f;  ///< Seconds for the camera to reach the mount.
  static constexpr float kInsideReach = 2.f;  ///< Metres from the inside point at which the drive ends.

  std::string targetSceneName;
  bool inCustom = false;          ///< The door only remembers the way back, and opens nothing.
  bool dontUseAnimations = true;  ///< Through the loading screen, without a drive-in.

  // The drive-in
  engine::Ref<engine::Object> teleportTrans;         ///< Where the car is put: its x and z, and its rotation.
  engine::Ref<engine::Object> CustomInsidePosition;  ///< What the car drives toward.
  engine::Ref<engine::Object> customCam;             ///< The camera's mount.
  engine::Ref<engine::ClipPlayer> anim;              ///< The door's; may be none.
  float CarMoveSpeed = 0.1f;
  engine::Ref<Qz::CarController> carController;  ///< The car being driven in.
  engine::Ref<engine::Camera> camera;

  /// Whether a drive-in has begun.
  bool IsDrivingIn() const { return carController != nullptr; }

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void StartDriveIn(Qz::CarController& car);
  void PlayDoor();
  engine::Routine DriveIn();
  void LookAtCar();
};

/// What the menu scene's buttons call.
class VHX_CarSelectionExample : public engine::Component {
 public:
  /// "KOV CarBuy" opens the garage on its dealer. From a menu, or toward a customisation scene, the scene shown now is
  /// remembered as the way back.
  static void OpenScene(std::string name);
  /// Goes back to the scene remembered, at once; with none, stays.
  static void OpenScene();
  /// The same after `seconds`.
  void OpenSceneDelayed(float seconds);
  /// Bound to the online panel's map buttons: the map whose room Connect joins.
  static void SelectOnlineMap(int index);
};

/// Remembers the active scene as the way back.
void RememberWayBack();
