// The fixed views from a car.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class MyCamera;
namespace Qz {
class CarController;
}

/// Steps the scene camera through the active children of the entered car's "Camera Points", and then back to MyCamera.
class KOV_CameraChanger : public engine::Component {
 public:
  static constexpr std::string_view kPointsName = "Camera Points";

  engine::Ref<engine::Object> _initalCameraTransform;  ///< The first of the cycle: MyCamera's mount.
  engine::Ref<MyCamera> _camera;

  void ArabaEnterExit(Qz::CarController* car);
  /// The next view.
  void SetCameraPos();

 private:
  void OnCreate() override;

  std::vector<engine::Ref<engine::Object>> _targets;
  int cameraIndex = 0;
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
