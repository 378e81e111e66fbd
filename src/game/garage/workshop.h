// The hub's workshop: the stand with its dyno platform and flex pads, the camera rig over them, and the four panels of
// the workshop's menu. Each of the four managers keeps itself in `instance`, the newest winning, cleared when it goes.
// Dyno is the rolling road, susp(ansiyon) the suspension, odul ver "give the reward".
#pragma once

#include <array>
#include <vector>

#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "game/vehicles/framework/car_control.h"

namespace engine {
class Camera;
class Image;
class MeshRenderer;
struct Material;
class Slider;
}  // namespace engine
namespace Qz {
class CarController;
}

/// Switches the platforms and their test controllers, and sets the hub's frame rate and quality.
class QuorrinManager : public engine::Component {
 public:
  static constexpr int kFrameRate = 30;
  static constexpr int kQualityLevel = 3;
  /// Modes: the flex pads at rest, the dyno run, the flex test.
  static constexpr int kRest = 0, kDyno = 1, kFlex = 2;
  static inline engine::Ref<QuorrinManager> instance;

  engine::Ref<engine::Object> dynoTestPlatform, flexTesPlatform;
  engine::Ref<engine::Object> dynoTestManager, flexTesManager;  ///< The objects of the two test controllers.
  engine::Ref<engine::Object> decalManager;                     ///< Not read.

  /// Hides both platforms and both managers, then shows those of the mode; any other value shows nothing.
  void SetQuorrMode(int mode);
  void LeaveQuorrin() {}

 private:
  void OnCreate() override;
  void OnDestroyed() override;
};

/// The workshop's panels, and the dyno run's sale.
class QuorrinUIManager : public engine::Component {
 public:
  static constexpr int kDynoPrice = 250;  ///< Gold.
  /// Modes: the panels `Main`, `DynoTest`, `FlexTest` and `DecalUI`.
  static constexpr int kMain = 0, kDynoPanel = 1, kFlexPanel = 2, kDecalPanel = 3;
  static inline engine::Ref<QuorrinUIManager> instance;

  engine::Ref<engine::Object> Main, DynoTest, FlexTest, DecalUI;
  engine::Ref<engine::Object> DynoTestGraph;  ///< The result of a run, shown over the main panel.

  /// Hides the four panels and shows that of the mode; the dyno's panel also brings out the dyno platform.
  void SetQuorrMode(int mode);
  /// 0 pays the price in gold when the balance covers it (and nothing happens when it does not); any other way plays a
  /// rewarded advert first.
  void BuyDynoRun(int way);
  void OdulVerDynoRun();
  void SetDynoFinish();

 private:
  void OnCreate() override;
  void OnDestroyed() override;
};

/// Holds the car that the browser shows and puts it back on its rest pose.
class QuorrinCarManager : public engine::Component {
 public:
  static constexpr float kResetDelay = 0.3f;  ///< Seconds from the reset's call to the pose.
  static inline engine::Ref<QuorrinCarManager> instance;

  engine::Ref<Qz::CarController> Car;
  std::vector<engine::Pose> StartPositions;  ///< World poses; the first is the rest pose.
  engine::Vec3 _targetResetPos;
  engine::Quat _targetResetRot{1, 0, 0, 0};

  /// The car's world position; the zero vector while there is no car.
  engine::Vec3 CarPosition() const;
  void SetCarPosition(engine::Vec3 position);
  /// The car's object, or none.
  engine::Ref<engine::Object> CarTransform() const;

  void CarManager_OnCarChanged(engine::Object& car);
  /// The car holds still, and in `kResetDelay` seconds stands on the rest pose. A second reset before then replaces
  /// the pose that waits.
  void ResetCarTransform();
  void ResetCarTransform(engine::Vec3 position, engine::Quat rotation);
  void ResetCarPosAndRot();

 private:
  void OnCreate() override;
  void OnDestroyed() override;
};

/// Eases the rig's look-at point and the camera's field of view. Its operations do nothing while there is no instance.
class QuorrinCameraManager : public engine::Component {
 public:
  static constexpr engine::Vec3 kRestLookAt{0, 0.5f, 0};  ///< In the rig.
  static constexpr float kRestFieldOfView = 45.f;
  static constexpr float kLookRate = 5.f, kFovRate = 8.f;  ///< Shares of the way a second.
  static inline engine::Ref<QuorrinCameraManager> instance;

  engine::Ref<engine::Object> cameraTransform;      ///< The rig.
  engine::Ref<engine::Object> cameraLookTransform;  ///< The rig's second child, which the camera orbits.
  engine::Ref<engine::Camera> mainCamera;           ///< The camera in the rig.

  static void SetCameraLookAtPosition(engine::Vec3 point);
  /// A frame's step toward the world point.
  static void SetCameraLookAtSmoothPosition(engine::Vec3 point);
  /// A frame's step toward the field of view.
  static void SetCameraFov(float target);
  static void CameraLookAtRestPosition();
  static void ResetCameraLookAtPosition();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;
};

/// Drives the car on the dyno while the throttle is held, as its driver, and fills the bar until the run is done.
/// Nothing is measured: the bar fills at its own pace, slower in the zone from 0.75 to 0.9.
class QuorrCarAccelerator : public engine::Component, public Qz::ICarControl {
 public:
  static constexpr engine::Vec2 kBeltZ{-2.7f, -1.75f};  ///< The car's reach along the belt.
  static constexpr float kRollBackDelay = 0.75f;        ///< Seconds off the throttle before the car rolls back.
  static constexpr engine::Vec2 kSlowZone{0.75f, 0.9f};

  float band = 0.f;   ///< The belt's scroll speed.
  float accel = 0.f;  ///< 0..1
  bool handbrake = true;
  engine::Ref<engine::MeshRenderer> beltMesh;
  std::shared_ptr<engine::Material> beltMt;
  bool pressed = false;
  engine::Ref<engine::Image> timeBarImage;
  std::array<engine::Colour, 3> timeBarImageColors{};  ///< Normal, the slow zone, done.
  bool completed = false;
  engine::Ref<QuorrinCameraManager> cameraManager;
  engine::Vec3 carPos;
  float unpressedTime = 0.f;

  float Acceleration() const override { return accel; }
  float BrakeReverse() const override { return 0.f; }
  float Horizontal() const override { return 0.f; }
  float Pitch() const override { return 0.f; }
  bool HandBrake() const override { return handbrake; }
  bool Boost() const override { return false; }

  /// One frame of throttle.
  void Accelerate();
  void Accelerate(const engine::Slider& slider);
  void PointerUp();
  /// The throttle button: while held, every frame is one of throttle.
  void HoldThrottle(bool held);

 private:
  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisabled() override;

  void FillBar(float fill, engine::Colour colour);
  float Fill() const;

  bool held_ = false;
};

/// The flex test: two sliders lift the pads under the front and the rear wheels, one side up as the other goes down.
/// In cross mode each slider moves the other the opposite way.
class SuspTestManager : public engine::Component {
 public:
  static constexpr float kSmoothing = 1.5f;  ///< Share of the way a second.
  static constexpr float kMaxLift = 3.f;     ///< The largest scale of a pad.
  static constexpr engine::Vec3 kResetPosition{0, -1, -2.5f};
  static constexpr engine::Vec3 kLookAbove{0, 0.6f, 0};

  std::vector<engine::Ref<engine::Object>>
      SuspTools;  ///< Four pads, front pair then rear; each scales its first child.
  std::array<engine::Vec3, 4> susp{engine::Vec3{1}, engine::Vec3{1}, engine::Vec3{1}, engine::Vec3{1}};
  float _y = 0.f, _yR = 0.f;
  float _smoothedY = 0.f, _smoothedYR = 0.f;
  engine::Ref<engine::Slider> rearSlider, frontSlider;
  bool _rear = false, _front = false;
  engine::Ref<engine::Object> dropButton;

  bool cross() const { return cross_; }
  void set_cross(bool on) { cross_ = on; }
  void Suspans(const engine::Slider& slider);
  void SuspansR(const engine::Slider& slider);
  /// The car back on the middle of the pads, upright.
  void ResetCar();
  /// Each pad under the wheel of its number, keeping its height.
  void PlacePads(const Qz::CarController& car);

 private:
  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override;

  void Lift(int first, float smoothed);
  static void Tint(const engine::Ref<engine::Slider>& slider, float value);

  bool cross_ = false;
};
