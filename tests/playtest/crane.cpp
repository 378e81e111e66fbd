#include "playtest/crane.h"

#include "engine/physics/rope.h"
#include "game/machines/cranes/loader_crane.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/targets.h"

using namespace engine;

namespace playtest {
namespace {

// Seconds, metres and degrees.
constexpr float kTrialPress = 0.1f;  ///< Long enough to see which way a button moves the hook.
constexpr float kLongestMove = 20.f;
constexpr float kSettled = 0.05f;  ///< The hook's speed once its swing on the rope has died down.
constexpr float kLongestSwing = 6.f;
constexpr float kSwayingSlowly = 0.3f;
constexpr float kStill = 0.002f;      ///< Less change than this in the error is no movement.
constexpr float kTravelEnded = 0.4f;  ///< Seconds without movement at the end of a button's travel.
constexpr int kAttempts = 4;

/// The crane's turning base, the arm's tip that the rope hangs from, and the hook, on the towed trailer.
struct Crane {
  Object& base;
  Object& tip;
  Object& hook;
};

Crane TowedCrane() {
  const Ref<Object> trailer = PlayerObject("@trailer");
  const Ref<KOV_CraneController> crane = trailer ? trailer->GetBelow<KOV_CraneController>() : nullptr;
  const Ref<KOV_CraneHook> hook = trailer ? trailer->GetBelow<KOV_CraneHook>() : nullptr;
  if (!crane || !hook || !crane->rope || !crane->rope->ends[0].anchor)
    throw Failure("expected the player's car to tow a trailer with a crane, found none");
  return {crane->Owner(), *crane->rope->ends[0].anchor, hook->Owner()};
}

/// Holds one of two buttons until `error` is within `tolerance`, after pressing the first a moment to learn which
/// way it moves, as a player finds out. False when the button's travel ends first.
bool Seek(Session& session, const std::function<float()>& error, const std::string& first, const std::string& second,
          float tolerance) {
  const auto press = [&](const std::string& button, float seconds) {
    session.Press(button, TouchPoint(button));
    const float sign = error() > 0.f ? 1.f : -1.f;
    // Until it is near enough, or has passed over, or has come to the end of its travel.
    float last = error(), movedAt = Time::Now();
    const bool reached = session.WaitUntil(
        [&] {
          if (std::abs(error() - last) > kStill) std::tie(last, movedAt) = std::pair{error(), Time::Now()};
          return error() * sign <= tolerance || Time::Now() - movedAt > kTravelEnded;
        },
        seconds);
    session.Lift(button);
    session.Step();
    return reached;
  };
  const float before = error();
  if (std::abs(before) <= tolerance) return true;
  if (press(first, kTrialPress) && std::abs(error()) <= tolerance) return true;
  const bool firstRaises = error() > before;
  press(firstRaises == (error() < 0.f) ? first : second, kLongestMove);
  return std::abs(error()) <= tolerance;
}

float Heading(Vec3 from, Vec3 to) { return std::atan2(to.x - from.x, to.z - from.z) * kRadToDeg; }

float Across(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

}  // namespace

void CraneOver(Session& session, const std::string& target, float metres) {
  const Crane crane = TowedCrane();
  const Vec3 goal = Target(target).Position();
  const auto turn = [&] {
    const float off = Heading(crane.base.Position(), goal) - Heading(crane.base.Position(), crane.tip.Position());
    return std::remainder(off, 360.f);
  };
  const auto reach = [&] {
    return Across(goal, crane.base.Position()) - Across(crane.tip.Position(), crane.base.Position());
  };
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const float radius = std::max(Across(goal, crane.base.Position()), 1.f);
    Seek(session, turn, "CraneLeft", "CraneRight", metres * 0.4f / radius * kRadToDeg);
    if (!Seek(session, reach, "ArmOut", "ArmIn", metres * 0.4f) && std::abs(reach()) > metres)
      throw Failure(fmt::format("expected the crane's arm to reach {}, found it {:.2f} m short", target, reach()));
    // As a player does, it goes on once the hook swings slowly well within reach of the goal, or else has settled.
    session.WaitUntil(
        [&] {
          const float speed = SpeedOf(crane.hook);
          return speed < kSettled || (speed < kSwayingSlowly && Across(crane.hook.Position(), goal) <= metres / 2);
        },
        kLongestSwing);
    if (Across(crane.hook.Position(), goal) <= metres) return;
  }
  throw Failure(fmt::format("expected the crane's hook within {} m across of {}, found {:.2f} m", metres, target,
                            Across(crane.hook.Position(), goal)));
}

}  // namespace playtest
