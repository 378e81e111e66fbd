/*
 * Turns queued device reports into one steady picture of the input per frame, which the static
 * Input functions read. BeginFrame applies reports in order until one has to wait for the next
 * frame; that one and all behind it stay queued, so quick taps are spread over frames instead of
 * cancelling out. pressed_ follows the reports alone, while held_ is a copy to which the first
 * finger adds the left mouse button.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/input/input_feed.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kKeyAxisSpeed = 3.f;  ///< Per second.
constexpr float kMouseAxisScale = 0.1f;
constexpr auto kLeftButton = size_t(Key::kMouseLeft);

// At 3 per second a key takes a third of a second from 0 to 1. Going from 0.8 towards -1 restarts
// at 0, so a step of 0.02 s gives -0.06; letting go eases down from 0.8.
float EaseKeyAxis(float value, float target) {
  // The opposite key starts from the middle, so that counter-steering answers at once.
  return MoveTowards(value * target < 0.f ? 0.f : value, target, kKeyAxisSpeed * Time::RealDelta());
}

// Keys and stick do not add up; on equal strength the second argument, the gamepad, wins.
float Stronger(float a, float b) { return std::abs(a) > std::abs(b) ? a : b; }

// The caller chooses eased or raw through `keys`; names that do not use it read the same either
// way.
float NamedAxis(std::string_view name, Vec2 keys) {
  if (name == "Horizontal" || name == "Steer") return Stronger(keys.x, Input::Pad(PadAxis::kLeftX));
  if (name == "Vertical") return Stronger(keys.y, Input::Pad(PadAxis::kLeftY));
  if (name == "Acceleration")
    return Stronger(keys.y, Input::Pad(PadAxis::kRightTrigger) - Input::Pad(PadAxis::kLeftTrigger));
  if (name == "BrakeReverse") return std::max(-keys.y, Input::Pad(PadAxis::kLeftTrigger));
  if (name == "Pitch") return Input::Pad(PadAxis::kLeftY);
  if (name == "Look X") return Input::Pad(PadAxis::kRightX);
  if (name == "Look Y") return Input::Pad(PadAxis::kRightY);
  if (name == "Mouse X") return Input::MouseDelta().x * kMouseAxisScale;
  if (name == "Mouse Y") return Input::MouseDelta().y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return Input::MouseWheel() * kMouseAxisScale;
  return 0.f;
}

}  // namespace

bool Input::IsHeld(Key key) { return InputFeed::Get().held_[size_t(key)]; }
bool Input::WentDown(Key key) { return IsHeld(key) && !InputFeed::Get().heldBefore_[size_t(key)]; }
bool Input::WentUp(Key key) { return !IsHeld(key) && InputFeed::Get().heldBefore_[size_t(key)]; }
const std::string& Input::TypedText() { return InputFeed::Get().text_; }
// This span and the next look into the feed's own lists, which BeginFrame changes, so they must
// not be kept across frames.
std::span<const Touch> Input::Touches() { return InputFeed::Get().touches_; }
std::span<const Touch> Input::Pointers() { return InputFeed::Get().pointers_; }
Vec2 Input::MousePosition() { return InputFeed::Get().mouse_; }
Vec2 Input::MouseDelta() { return InputFeed::Get().mouseDelta_; }
float Input::MouseWheel() { return InputFeed::Get().wheel_; }
float Input::Axis(std::string_view name) { return NamedAxis(name, InputFeed::Get().easedDirection_); }
float Input::RawAxis(std::string_view name) { return NamedAxis(name, InputFeed::Get().KeyDirection()); }
float Input::Pad(PadAxis axis) { return InputFeed::Get().pad_[size_t(axis)]; }
Vec3 Input::Acceleration() { return InputFeed::Get().acceleration_; }

// The order matters: the old state is saved before any report is applied, touches age before new
// reports reach them, and held_ is copied before the first finger adds its button.
void InputFeed::BeginFrame() {
  const Vec2 lastMouse = mouseAtFrameStart_ = mouse_;
  pressedBefore_ = pressed_;
  heldBefore_ = held_;
  AgeTouches();
  while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();
  held_ = pressed_;
  UpdateMouseAndPointers(lastMouse);

  wheel_ = std::exchange(nextWheel_, 0.f);
  text_ = std::exchange(nextText_, {});
  const Vec2 direction = KeyDirection();
  easedDirection_ = {EaseKeyAxis(easedDirection_.x, direction.x), EaseKeyAxis(easedDirection_.y, direction.y)};
}

// An ended touch stays visible for one frame and goes here. Walking backwards keeps the remaining
// indices valid after an erase, and both lists must shrink together because they are matched by
// index.
void InputFeed::AgeTouches() {
  for (auto i = std::ssize(touches_); i-- > 0;) {
    Touch& touch = touches_[size_t(i)];
    if (touch.phase == Touch::Phase::kEnded) {
      touches_.erase(touches_.begin() + i);
      touchIds_.erase(touchIds_.begin() + i);
    } else {
      touch.phase = Touch::Phase::kStill;
      touch.delta = {};
    }
  }
}

// Returns false when the report has to wait, which leaves it at the front of the queue and ends
// the frame's intake.
bool InputFeed::Apply(const Report& report) {
  if (report.kind == Kind::kKeyDown || report.kind == Kind::kKeyUp) {
    return ApplyKey(size_t(report.id), report.kind == Kind::kKeyDown);
  }
  if (report.kind != Kind::kMouseMove) return ApplyFinger(report);
  // A click counts where it was made.
  if (pressed_[kLeftButton] != pressedBefore_[kLeftButton]) return false;
  mouse_ = report.position;
  return true;
}

bool InputFeed::ApplyKey(size_t key, bool held) {
  // A repeated press or release changes nothing, but must count as applied or it would block the
  // queue.
  if (key == size_t(Key::kNone) || pressed_[key] == held) return true;
  // A key changes once a frame: down, up and down again in one batch take three frames, so
  // WentDown and WentUp see each change.
  if (pressed_[key] != pressedBefore_[key]) return false;
  // A drag's last move and the release that ends it can arrive together, when frames are slow: the move is a
  // frame's drag with the button held, and the release comes in the next.
  if (key == kLeftButton && !held && mouse_ != mouseAtFrameStart_) return false;
  pressed_[key] = held;
  return true;
}

bool InputFeed::ApplyFinger(const Report& report) {
  const auto known = std::ranges::find(touchIds_, report.id);
  if (known == touchIds_.end()) {
    // A move or release of an unknown finger is dropped; only a press starts a touch.
    if (report.kind == Kind::kFingerDown) BeginTouch(report.id, report.position);
    return true;
  }
  Touch& touch = touches_[size_t(known - touchIds_.begin())];
  // A new touch keeps kBegan for a whole frame. If an id comes back while its old touch is still
  // ending, the press waits until AgeTouches has removed that one.
  if (touch.phase == Touch::Phase::kBegan || touch.phase == Touch::Phase::kEnded) return false;
  if (report.kind == Kind::kFingerUp) {
    touch.phase = Touch::Phase::kEnded;
  } else if (report.position != touch.position) {
    // Moves within a frame add up: 3 pixels and then 2 give a delta of 5.
    touch.delta += report.position - touch.position;
    touch.position = report.position;
    touch.phase = Touch::Phase::kMoved;
  }
  return true;
}

// Takes the lowest free number: with fingers 0 and 2 down, the new one is 1.
void InputFeed::BeginTouch(std::int64_t id, Vec2 position) {
  int finger = 0;
  while (std::ranges::count(touches_, finger, &Touch::finger)) ++finger;
  touches_.push_back({finger, Touch::Phase::kBegan, position, {}});
  touchIds_.push_back(id);
}

// The mouse's own pointer is added before the first finger takes over mouse_, so it still carries
// the real mouse position.
void InputFeed::UpdateMouseAndPointers(Vec2 lastMouse) {
  mouseDelta_ = mouse_ - lastMouse;
  pointers_ = touches_;
  const bool down = pressed_[kLeftButton], wasDown = pressedBefore_[kLeftButton];
  if (down || wasDown) {
    using enum Touch::Phase;
    const Touch::Phase phase = !wasDown ? kBegan : !down ? kEnded : mouseDelta_ == Vec2{} ? kStill : kMoved;
    // Movement in the frame of the press is left out, since it came before the button was down.
    pointers_.push_back({Input::kMouseFinger, phase, mouse_, wasDown ? mouseDelta_ : Vec2{}});
  }
  if (touches_.empty()) return;
  mouse_ = touches_[0].position;
  // A new touch has no delta, so the mouse's jump to the finger does not read as movement.
  mouseDelta_ = touches_[0].delta;
  // An ending finger no longer holds the button, so WentUp is true in the same frame as kEnded.
  if (touches_[0].phase != Touch::Phase::kEnded) held_.set(kLeftButton);
}

// Opposite keys cancel to 0, and a diagonal is (1, 1), longer than a unit vector.
Vec2 InputFeed::KeyDirection() const {
  const auto either = [&](Key a, Key b) { return float(held_[size_t(a)] || held_[size_t(b)]); };
  return {either(Key::kD, Key::kRight) - either(Key::kA, Key::kLeft),
          either(Key::kW, Key::kUp) - either(Key::kS, Key::kDown)};
}

}  // namespace engine
