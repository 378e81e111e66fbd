#include "playtest/driving.h"

#include <optional>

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
constexpr float kAlongLead = 10.f;  ///< How far beyond a line's end the hitch steers for.

enum class Manner { kStop, kPass, kReverse, kReverseAlong };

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
  Driver(Session& session, const std::string& target, float within, Manner manner, float aside = 0.f)
      : session_(session),
        car_(Target("@car").Get<Qz::CarController>()),
        goal_(Target(target)),
        name_(target),
        within_(within),
        manner_(manner) {
    if (aside != 0.f) {
      const Vec3 way = Flattened(goal_->Position() - car_->Owner().Position());
      if (glm::length(way) > 0.f) aside_ = Vec3{way.z, 0.f, -way.x} * (aside / glm::length(way));
    }
    if (manner_ == Manner::kReverseAlong) {
      // The line is the trailer's, as it stands, or else the car's; the end is the point of it abeam the target.
      const Ref<Object> trailer = car_->ConnectedTrailer() ? &car_->ConnectedTrailer()->Owner() : nullptr;
      const Object& along = trailer ? *trailer : car_->Owner();
      line_ = glm::normalize(Flattened(along.Forward()));
      abeam_ = along.Position() + line_ * glm::dot(Flattened(goal_->Position() - along.Position()), line_);
    }
  }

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
    const bool reversing = manner_ == Manner::kReverse || manner_ == Manner::kReverseAlong;
    const bool fromHitch = reversing && car_->TrailerConnectorPosition;
    const Vec3 from = fromHitch ? car_->TrailerConnectorPosition->Position() : car.Position();
    // Backing along a line, the hitch steers for a point well beyond its end, which keeps the trailer on it.
    const Vec3 goal = abeam_ ? *abeam_ - line_ * kAlongLead : goal_->Position() + aside_;
    return Euler(0, -car.Angles().y, 0) * Flattened(goal - from);
  }
  float Distance() const {
    if (!abeam_) return glm::length(Offset());
    // How far the hitch still has to go back along the line; none once it has passed the end.
    const Vec3 hitch =
        car_->TrailerConnectorPosition ? car_->TrailerConnectorPosition->Position() : car_->Owner().Position();
    return std::max(0.f, glm::dot(Flattened(hitch - *abeam_), line_));
  }
  float Speed() const { return glm::dot(car_->RB()->Velocity(), car_->Owner().Forward()); }
  float Wheelbase() const {
    return car_->Wheels.front()->LocalPositionOnAwake().z - car_->Wheels.back()->LocalPositionOnAwake().z;
  }

  void Decide() {
    const bool reversing = manner_ == Manner::kReverse || manner_ == Manner::kReverseAlong;
    const float direction = reversing ? -1.f : 1.f;
    const Vec3 offset = Offset();
    const float bearing = std::atan2(offset.x, offset.z * direction) * kRadToDeg;
    const bool towing = car_->ConnectedTrailer();
    if (abeam_ && towing) {
      const float forTheEnd = std::sqrt(kCreep * kCreep + 2.f * kDeceleration * (Distance() - within_));
      return Hold(-std::min(kCreep, forTheEnd), BackingSteer());
    }
    if (Time::Now() < backingOffUntil_)
      return Hold(-direction * kManoeuvringSpeed, towing ? 0.f : -Sign(bearing) * kTightestSteer);

    // A goal inside the turning circle can only be orbited. Make room first: backward, or with a trailer straight on.
    const float radius = kUndersteer * Wheelbase() / std::tan(kTightestSteer * kDegToRad);
    const Vec3 centre = kRight * (Sign(bearing) * radius);
    if (glm::distance(offset, centre) < radius - within_ / 2 && std::abs(bearing) > kAbeam) {
      (towing ? straightOnUntil_ : backingOffUntil_) = Time::Now() + kMakingRoomTime;
    }
    if (Time::Now() < straightOnUntil_) return Hold(direction * kManoeuvringSpeed, 0.f);

    const float cruise = reversing ? kCreep : (towing ? kTowingCruise : kCruise);
    const float forTheBend =
        Lerp(cruise, std::min(cruise, kManoeuvringSpeed), InverseLerp(8.f, 40.f, std::abs(bearing)));
    const float arrival = manner_ == Manner::kPass ? 2.f * kManoeuvringSpeed : kCreep;
    const float forTheGoal = std::sqrt(arrival * arrival + 2.f * kDeceleration * (Distance() - within_));
    const float lookAhead = std::min(Distance(), 4.f + std::abs(Speed()));
    const float curvature = 2.f * std::sin(Clamp(bearing, -90.f, 90.f) * kDegToRad) / lookAhead;
    Hold(direction * std::min(forTheBend, forTheGoal), std::atan(curvature * Wheelbase()) * kRadToDeg);
  }

  /// The wheels' angle that backs the towed trailer along the line: the trailer is turned towards the line by the
  /// angle it makes with the car, and that angle by the wheels, turned the other way from going ahead.
  float BackingSteer() const {
    constexpr float kTowardsLine = 6.f;  ///< Degrees of the trailer's heading per metre off the line.
    constexpr float kMostTowards = 15.f;
    constexpr float kHitchPerHeading = 2.f;  ///< Degrees between car and trailer per degree of heading to mend.
    constexpr float kMostHitch = 25.f;
    constexpr float kWheelsPerHitch = 2.f;
    const auto heading = [](const Object& object) {
      const Vec3 ahead = Flattened(object.Forward());
      return std::atan2(ahead.x, ahead.z) * kRadToDeg;
    };
    const Object& trailer = car_->ConnectedTrailer()->Owner();
    const float lineHeading = std::atan2(line_.x, line_.z) * kRadToDeg;
    const float off = glm::dot(Flattened(trailer.Position() - *abeam_), Vec3{line_.z, 0.f, -line_.x});
    const float headingWanted = Clamp(kTowardsLine * off, -kMostTowards, kMostTowards);
    const float headingError = std::remainder(heading(trailer) - lineHeading - headingWanted, 360.f);
    const float hitch = std::remainder(heading(car_->Owner()) - heading(trailer), 360.f);
    const float hitchWanted = Clamp(kHitchPerHeading * headingError, -kMostHitch, kMostHitch);
    return Clamp(kWheelsPerHitch * (hitch - hitchWanted) + hitch, -kTightestSteer, kTightestSteer);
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
  Vec3 aside_{};               ///< From the target to the point driven to.
  std::optional<Vec3> abeam_;  ///< Where a reverse along a line ends.
  Vec3 line_{};                ///< That line's way ahead.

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

void DriveVia(Session& session, const std::string& target, float metres, float aside) {
  Driver(session, target, metres, Manner::kPass, aside).Drive();
}

void BackTo(Session& session, const std::string& target, float metres) {
  Driver(session, target, metres, Manner::kReverse).Drive();
}

void BackBeside(Session& session, const std::string& target, float metres) {
  Driver(session, target, metres, Manner::kReverseAlong).Drive();
}

}  // namespace playtest
