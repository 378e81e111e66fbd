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
/// Every view shows the car. A press passes over a view that would not show it now: one that stands in something that
/// blocks sight, as the bumper's does with the car's nose against a tree or the wheel's beside a trunk or the towed
/// trailer, or sees the car past something, or has none of the car in its frame. A chosen view that comes to be so
/// gives the camera back to MyCamera for good: it is not taken again until the player presses for it.
class KOV_CameraChanger : public engine::Component {
 public:
  static constexpr std::string_view kPointsName = "Camera Points";

  engine::Ref<engine::Object> _initalCameraTransform;  ///< The first of the cycle: MyCamera's mount.
  engine::Ref<MyCamera> _camera;
  engine::LayerMask _sightBlockers = 0;

  void ArabaEnterExit(Qz::CarController* car);
  /// The next view that shows the car, or MyCamera's after the last.
  void SetCameraPos();
  /// 0 for MyCamera's, else the chosen camera point's place in the cycle.
  int ChosenView() const { return cameraIndex; }

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  /// Whether the view at that mount shows the car: it stands in nothing, sees the car past nothing, and has some of
  /// the car in its frame.
  bool ShowsCar(const engine::Object& mount) const;
  void Show();

  std::vector<engine::Ref<engine::Object>> _targets;
  engine::Ref<Qz::CarController> _car;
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
