#include "playtest/driving.h"

#include "engine/input/input_feed.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/platform/device.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/trailer_controller.h"
#include "game/vehicles/framework/wheel.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/targets.h"

using namespace engine;

namespace playtest {
namespace {

// Metres, seconds and degrees.
constexpr float kCruise = 13.f;
constexpr float kTowingCruise = 10.f;
constexpr float kManoeuvringSpeed = 3.5f;
constexpr float kCreep = 1.5f;
constexpr float kDeceleration = 2.5f;
constexpr float kOverspeed = 1.5f;  ///< Up to this it coasts rather than brakes.
constexpr float kStandstill = 0.15f;
constexpr float kTightestSteer = 27.f;
constexpr float kUndersteer = 1.35f;  ///< How much wider a car turns under power than its wheels point.
constexpr float kAbeam = 35.f;
constexpr float kMakingRoomTime = 1.5f;
constexpr float kSteerTolerance = 0.7f;
constexpr float kSteerRunOn = 8.f;  ///< How much further the wheels turn after a full press ends.
constexpr float kStuckAfter = 3.5f;
constexpr float kStuckWithin = 1.f;
constexpr float kBackingOffTime = 2.5f;
constexpr int kAttempts = 4;
constexpr float kLostAfter = 45.f;

enum class Manner { kStop, kPass, kReverse };

/// One button or key, which is let go of at the end.
class Control {
 public:
  Control(Session& session, std::string button, Key key) : session_(session), button_(std::move(button)), key_(key) {}
  ~Control() { Set(false); }

  void Set(bool held) {
    if (held == std::exchange(held_, held)) return;
    if (!ThisDevice().isPhone) return InputFeed::Get().SetKey(key_, held);
    if (!held) return session_.Lift(button_);
    if (!point_) point_ = TouchPoint(button_);
    session_.Press(button_, *point_);
  }

 private:
  Session& session_;
  std::string button_;
  Key key_;
  std::optional<Vec2> point_;
  bool held_ = false;
};

class Driver {
 public:
  Driver(Session& session, const std::string& target, float within, Manner manner)
      : session_(session),
        car_(Target("@car").Get<Qz::CarController>()),
        goal_(Target(target)),
        name_(target),
        within_(within),
        manner_(manner) {}

  void Drive() {
    if (!session_.WaitUntil([&] { return car_->CarControl && car_->EngineIsOn(); }, 1.5f))
      Fail("nobody driving, or the engine off");
    if (Distance() > within_) SetHandbrake(false);
    while (Distance() > within_) {
      Decide();
      session_.Step();
      WatchProgress();
    }
    if (manner_ != Manner::kPass) Stop();
    Press(0, 0);
    session_.Step();
  }

 private:
  /// The goal as the car sees it, on the level.
  Vec3 Offset() const {
    const Object& car = car_->Owner();
    const bool fromHitch = manner_ == Manner::kReverse && car_->TrailerConnectorPosition;
    const Vec3 from = fromHitch ? car_->TrailerConnectorPosition->Position() : car.Position();
    return Euler(0, -car.Angles().y, 0) * Flattened(goal_->Position() - from);
  }
  float Distance() const { return glm::length(Offset()); }
  float Speed() const { return glm::dot(car_->RB()->Velocity(), car_->Owner().Forward()); }
  float Wheelbase() const {
    return car_->Wheels.front()->LocalPositionOnAwake().z - car_->Wheels.back()->LocalPositionOnAwake().z;
  }

  void Decide() {
    const float direction = manner_ == Manner::kReverse ? -1.f : 1.f;
    const Vec3 offset = Offset();
    const float bearing = std::atan2(offset.x, offset.z * direction) * kRadToDeg;
    const bool towing = car_->ConnectedTrailer();
    if (Time::Now() < backingOffUntil_)
      return Hold(-direction * kManoeuvringSpeed, towing ? 0.f : -Sign(bearing) * kTightestSteer);

    // A goal inside the turning circle can only be orbited. Make room first: backward, or with a trailer straight on.
    const float radius = kUndersteer * Wheelbase() / std::tan(kTightestSteer * kDegToRad);
    const Vec3 centre = kRight * (Sign(bearing) * radius);
    if (glm::distance(offset, centre) < radius - within_ / 2 && std::abs(bearing) > kAbeam) {
      (towing ? straightOnUntil_ : backingOffUntil_) = Time::Now() + kMakingRoomTime;
    }
    if (Time::Now() < straightOnUntil_) return Hold(direction * kManoeuvringSpeed, 0.f);

    const float cruise = manner_ == Manner::kReverse ? kCreep : (towing ? kTowingCruise : kCruise);
    const float forTheBend =
        Lerp(cruise, std::min(cruise, kManoeuvringSpeed), InverseLerp(8.f, 40.f, std::abs(bearing)));
    const float arrival = manner_ == Manner::kPass ? 2.f * kManoeuvringSpeed : kCreep;
    const float forTheGoal = std::sqrt(arrival * arrival + 2.f * kDeceleration * (Distance() - within_));
    const float lookAhead = std::min(Distance(), 4.f + std::abs(Speed()));
    const float curvature = 2.f * std::sin(Clamp(bearing, -90.f, 90.f) * kDegToRad) / lookAhead;
    Hold(direction * std::min(forTheBend, forTheGoal), std::atan(curvature * Wheelbase()) * kRadToDeg);
  }

  /// Works the on-or-off controls towards a speed and an angle of the front wheels.
  void Hold(float speed, float steerAngle) {
    const int direction = int(Sign(speed));
    const float lacking = (speed - Speed()) * float(direction);
    const int pedal = lacking > 0.f ? direction : (lacking < -kOverspeed ? -direction : 0);

    const float coming = car_->_wheels.front().wheel->steerAngle + car_->HorizontalControl() * kSteerRunOn;
    const float error = steerAngle - coming;
    const bool centresItself = error * coming < 0.f && std::abs(Speed()) > 1.f;
    Press(pedal, std::abs(error) < kSteerTolerance || centresItself ? 0 : int(Sign(error)));
  }

  void Press(int pedal, int steer) {
    throttle_.Set(pedal > 0);
    brake_.Set(pedal < 0);
    // Letting go of one arrow centres the steering, so the other is pressed a frame later.
    const bool reversed = steer * std::exchange(steer_, steer) < 0;
    left_.Set(steer < 0 && !reversed);
    right_.Set(steer > 0 && !reversed);
  }

  void WatchProgress() {
    if (!car_->EngineIsOn()) Fail("the engine stopped");
    if (Distance() < nearest_ - kStuckWithin) {
      nearest_ = Distance();
      nearestAt_ = Time::Now();
      attempts_ = 0;
    }
    if (Time::Now() - nearestAt_ > kLostAfter) Fail("the car getting no nearer");

    const Vec3 position = car_->Owner().Position();
    if (glm::distance(position, mark_) > kStuckWithin || Time::Now() < backingOffUntil_) {
      mark_ = position;
      markedAt_ = Time::Now();
    }
    if (Time::Now() - markedAt_ < kStuckAfter) return;
    if (++attempts_ > kAttempts) Fail("the car stuck");
    backingOffUntil_ = Time::Now() + kBackingOffTime;
  }

  /// The brakes stay on once the handbrake is let off, until a pedal is pressed.
  void Stop() {
    Press(0, 0);
    SetHandbrake(true);
    session_.WaitUntil([&] { return car_->RB()->Speed() < kStandstill; }, 5.f);
    SetHandbrake(false);
  }

  /// The key is held; the button latches.
  void SetHandbrake(bool on) {
    if (!ThisDevice().isPhone) return handbrake_.Set(on);
    for (int taps = 0; taps < 2 && car_->InHandBrake() != on; ++taps) {
      for (const bool held : {true, false}) {
        handbrake_.Set(held);
        session_.Step();
      }
    }
  }

  [[noreturn]] void Fail(std::string_view found) const {
    const Vec3 at = car_->Owner().Position();
    throw Failure(fmt::format("expected to drive to {}, found {} {:.1f} m from it, at {:.0f} {:.0f} {:.0f}", name_,
                              found, Distance(), at.x, at.y, at.z));
  }

  Session& session_;
  Ref<Qz::CarController> car_;
  Ref<Object> goal_;
  std::string name_;
  float within_;
  Manner manner_;

  Control throttle_{session_, "Throttle", Key::kW};
  Control brake_{session_, "Brake", Key::kS};
  Control left_{session_, "SteerLeft", Key::kA};
  Control right_{session_, "SteerRight", Key::kD};
  Control handbrake_{session_, "type:KOV_Handbrake", Key::kSpace};
  int steer_ = 0;

  float nearest_ = 1e9f;
  float nearestAt_ = Time::Now();
  Vec3 mark_;
  float markedAt_ = Time::Now();
  float backingOffUntil_ = 0.f;
  float straightOnUntil_ = 0.f;
  int attempts_ = 0;
};

}  // namespace

void DriveTo(Session& session, const std::string& target, float metres) {
  Driver(session, target, metres, Manner::kStop).Drive();
}

void DriveVia(Session& session, const std::string& target, float metres) {
  Driver(session, target, metres, Manner::kPass).Drive();
}

void BackTo(Session& session, const std::string& target, float metres) {
  Driver(session, target, metres, Manner::kReverse).Drive();
}

}  // namespace playtest
