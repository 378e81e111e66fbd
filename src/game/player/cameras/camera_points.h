// The fixed views from a car.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

class MyCamera;
namespace Qz {
class CarController;
}

/// Steps the scene camera through the active children of the entered car's "Camera Points", and then back to MyCamera.
/// A view outside the car that stands in something that blocks sight, as the bumper's does with the car's nose against
/// a tree or the wheel's beside a trunk, gives the camera back to MyCamera until it has stood clear for a moment.
class KOV_CameraChanger : public engine::Component {
 public:
  static constexpr std::string_view kPointsName = "Camera Points";

  engine::Ref<engine::Object> _initalCameraTransform;  ///< The first of the cycle: MyCamera's mount.
  engine::Ref<MyCamera> _camera;
  engine::LayerMask _sightBlockers = 0;

  void ArabaEnterExit(Qz::CarController* car);
  /// The next view.
  void SetCameraPos();
  /// Whether the chosen view is lent back to MyCamera for now.
  bool IsStandingIn() const { return _standingIn; }

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  /// Whether the view at that mount stands in something, or sees the car past something.
  bool IsBlocked(const engine::Object& mount) const;
  void Show(bool chosen);

  std::vector<engine::Ref<engine::Object>> _targets;
  engine::Ref<Qz::CarController> _car;
  int cameraIndex = 0;
  float _clearFor = 0.f;  ///< Seconds that the chosen view has stood clear.
  bool _standingIn = false;
};

/// Makes the Button beside it the scene's view button.
class KOV_CameraChageButton : public engine::Component {
 public:
  /// Does nothing in a scene without a changer.
  void ChangeCamera();

 private:
  void OnCreate() override;

  engine::Ref<KOV_CameraChanger> _cameraChanger;
};
