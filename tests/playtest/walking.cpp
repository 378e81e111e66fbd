/*
 * Walks the on-foot character to a script's target through player input alone. WalkTo waits for
 * both to exist, swipes the camera round with LookAt, then lets Approach steer. Bearings are
 * measured from the camera, so they serve the swipe and the stick alike, and they are taken afresh
 * for each push.
 */
#include "playtest/walking.h"

#include "engine/input/input_feed.h"
#include "engine/platform/device.h"
#include "engine/ui/canvas.h"
#include "game/player/on_foot/character.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/targets.h"

using namespace engine;

namespace playtest {
namespace {

constexpr char kStick[] = "WalkStick";
constexpr char kPad[] = "CameraPad";

CharCont& Walker() {
  // Looked up at each call, so a character who gets seated midway ends the walk with a Failure
  // too.
  CharCont& character = *Target("@character").Get<CharCont>();
  if (character.inCar) throw Failure("expected the character on foot, found it seated");
  return character;
}

Vec3 WayTo(const std::string& target) { return Flattened(Target(target).Position() - Walker().Owner().Position()); }

/// Degrees that the target lies to the right of where the camera looks.
float Bearing(const std::string& target) {
  return SignedAngle(Flattened(Walker().VistrelCameraTarget->Forward()), WayTo(target), kUp);
}

void LookAt(Session& session, const std::string& target) {
  constexpr float kCloseEnough = 12.f;  // Degrees.
  constexpr int kMostSwipes = 12;
  const Vec2 screen = ThisDevice().screen;
  for (int swipe = 0; swipe < kMostSwipes && std::abs(Bearing(target)) > kCloseEnough; ++swipe) {
    session.Press(kPad, screen * Vec2{0.5f, 0.3f});
    session.Step();
    // A bearing of 36 degrees slides a tenth of the screen's width; 180 would give half and is cut
    // to a quarter.
    session.Slide(kPad, {Clamp(Bearing(target) / 360.f, -0.25f, 0.25f) * screen.x, 0.f});
    session.Lift(kPad);
    session.Step();
  }
}

/// The stick, or the keys. They are let go when this ends.
class Controls {
 public:
  explicit Controls(Session& session) : session_(session) {
    if (!ThisDevice().isPhone) return;
    centre_ = TouchPoint(kStick);
    session_.Press(kStick, centre_);
    session_.Step();
  }
  // A zero direction passes no threshold, so it releases all four keys. This also runs when
  // Approach throws.
  ~Controls() { ThisDevice().isPhone ? session_.Lift(kStick) : PressKeys({}); }

  void Push(float bearing) {
    constexpr float kFullDeflection = 70.f;  // Canvas units.
    const Vec2 direction{std::sin(bearing * kDegToRad), std::cos(bearing * kDegToRad)};
    if (!ThisDevice().isPhone) return PressKeys(direction);
    session_.Move(kStick, centre_ + direction * kFullDeflection * Canvas::ScreenScale());
  }

 private:
  static void PressKeys(Vec2 direction) {
    // Four keys give eight headings: at 30 degrees the parts are 0.5 and 0.87, so W and D are both
    // down; at 10 degrees the 0.17 leaves W alone.
    constexpr float kHalfAnEighth = 0.38f;  // The sine of 22.5 degrees.
    InputFeed::Get().SetKey(Key::kW, direction.y > kHalfAnEighth);
    InputFeed::Get().SetKey(Key::kS, direction.y < -kHalfAnEighth);
    InputFeed::Get().SetKey(Key::kD, direction.x > kHalfAnEighth);
    InputFeed::Get().SetKey(Key::kA, direction.x < -kHalfAnEighth);
  }

  Session& session_;
  Vec2 centre_;
};

void Approach(Session& session, const std::string& target, float metres) {
  constexpr float kProgress = 0.2f;  // Metres.
  constexpr float kPatience = 3.f;   // Seconds.
  const auto distance = [&] { return glm::length(WayTo(target)); };
  Controls controls(session);
  while (distance() > metres) {
    // Patience is renewed for each 0.2 m gained. With `metres` at 1, the goal from 5 m is 4.8, and
    // from 1.1 m it is 1, not 0.9.
    const float goal = std::max(distance() - kProgress, metres);
    const auto step = [&] {
      controls.Push(Bearing(target));
      return distance() <= goal;
    };
    if (!session.WaitUntil(step, kPatience)) {
      throw Failure(fmt::format("expected to walk to {}, found the way blocked {:.1f} m from it", target, distance()));
    }
  }
}

}  // namespace

void WalkTo(Session& session, const std::string& target, float metres) {
  // A scene's car and controls come in its first moments.
  constexpr float kArrivalSeconds = 2.f;
  session.WaitUntil([&] { return FindTarget(target) && FindTarget("@character"); }, kArrivalSeconds);
  LookAt(session, target);
  Approach(session, target, metres);
  session.Step();
  // Approach has let go by now. The character gets up to a second to stop, and still moving after
  // that is no failure.
  session.WaitUntil([] { return SpeedOf(Target("@character")) < 0.05f; }, 1.f);
}

}  // namespace playtest
