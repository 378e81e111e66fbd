#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/world/indicator_interfaces.h"

namespace engine {
class Body;
class MeshRenderer;
class WheelModel;
}  // namespace engine

namespace Qz {

class VehicleSFX;
class Wheel;

/// One load-bearing wheel of a car, and what it is used for.
struct WheelEntry {
  bool power = false;  ///< The gearbox drives it and the engine reads its speed.
  bool steer = false;
  bool handbrake = false;
  engine::Ref<engine::WheelModel> wheel;
};

/// Base of everything that drives or rolls. It sits on the vehicle's root beside the body, measures the vehicle each
/// physics step, and can put it back on its wheels or repair it.
class VehicleController : public engine::Component, public ISearchable<IObjectIndicatorEnabler> {
 public:
  std::string VehicleName;
  /// Both lists run front left, front right, rear left, rear right.
  std::vector<engine::Ref<Wheel>> Wheels;
  std::vector<WheelEntry> _wheels;
  engine::Ref<engine::Object> COM;  ///< Its local position is the centre of mass.
  /// The renderers that decide VehicleIsVisible; the largest one when left empty.
  std::vector<engine::Ref<engine::MeshRenderer>> BaseViews;
  float MaxSize = 0.f;  ///< Upper bound of Size; 0 for none.
  engine::Ref<engine::Object> FirstPersonCameraPos;

  bool IsPlayerVehicle = false;  ///< Set by the player's rig.
  engine::Ref<IObjectIndicatorEnabler> IndicatorEnabler;

  engine::Event<VehicleController&, const engine::Contact&> CollisionAction;
  engine::Event<VehicleController&, const engine::Contact&> CollisionStayAction;
  engine::Event<> BeforeResetVehicleAction;
  engine::Event<> AfterResetVehicleAction;

  /// Drops the vehicle on its wheels from a little above where it is.
  virtual void ResetVehicle();
  /// Repairs all damage.
  virtual void RestoreVehicle();
  void SetTargetType(IObjectIndicatorEnabler& indicator) override { IndicatorEnabler = indicator; }

  engine::Ref<engine::Body> RB() const { return body_; }
  /// Around all its meshes, in the vehicle's own space.
  const engine::Bounds& Bounds() const { return bounds_; }
  float Size() const { return size_; }
  engine::Ref<Qz::VehicleSFX> VehicleSFX();
  /// Whether a camera sees it; looked up at most five times a second.
  bool VehicleIsVisible();
  bool VehicleIsGrounded() const { return grounded_; }

  float CurrentSpeed() const { return speed_; }  ///< m/s
  /// What the speedometer shows, in the unit of the settings.
  float SpeedInHour() const;
  engine::Vec3 LocalVelocity() const { return localVelocity_; }
  /// Degrees from the heading to the motion, positive when sliding to the right.
  float VelocityAngle() const { return velocityAngle_; }
  float PrevVelocityAngle() const { return previousVelocityAngle_; }
  /// 1 forward, -1 backward, 0 about standing.
  int VehicleDirection() const;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnContactBegin(const engine::Contact& contact) override;
  void OnContactStay(const engine::Contact& contact) override;
  /// The map marker is hidden while the vehicle is in the player's hands.
  void SetIndicatorInUse(bool inUse);
  /// ResetVehicle at another spot: at rest, facing `yaw` degrees, upright and 2 m above `position`.
  void ResetAt(engine::Vec3 position, float yaw);

 private:
  void MeasureBounds();

  engine::Ref<engine::Body> body_;
  engine::Ref<Qz::VehicleSFX> sound_;
  engine::Bounds bounds_;
  engine::Vec3 localVelocity_;
  float size_ = 0.f;
  float speed_ = 0.f;
  float velocityAngle_ = 0.f;
  float previousVelocityAngle_ = 0.f;
  float visibilityCheckedAt_ = -1.f;
  bool visible_ = false;
  bool grounded_ = false;
};

}  // namespace Qz
