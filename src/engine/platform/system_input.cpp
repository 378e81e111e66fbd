/*
 * Turns SDL events into calls on the InputFeed, and keys into names and back. FeedInput picks the
 * handling by event type: codes become a Key through the tables, and places become pixels counted
 * from the bottom left. That conversion reads ThisDevice().screen, so the size must be current
 * before events are fed, as the window does before it polls. KeyNamed and NameOf read the same
 * keyboard tables in opposite directions.
 */
#include "engine/platform/system_input.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/input/input_feed.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.15f;
// Shares one number space with the fingerId of real touches, so that the mouse can press, move and
// lift a finger of its own.
constexpr std::int64_t kMouseAsFinger = -1;

// clang-format off
constexpr std::pair<int, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::k0}, {SDL_SCANCODE_KP_0, Key::kKeypad0},
    {SDL_SCANCODE_UP, Key::kUp}, {SDL_SCANCODE_DOWN, Key::kDown},
    {SDL_SCANCODE_LEFT, Key::kLeft}, {SDL_SCANCODE_RIGHT, Key::kRight},
    {SDL_SCANCODE_SPACE, Key::kSpace}, {SDL_SCANCODE_RETURN, Key::kEnter}, {SDL_SCANCODE_KP_ENTER, Key::kEnter},
    {SDL_SCANCODE_ESCAPE, Key::kEscape}, {SDL_SCANCODE_AC_BACK, Key::kEscape}, {SDL_SCANCODE_TAB, Key::kTab},
    {SDL_SCANCODE_BACKSPACE, Key::kBackspace}, {SDL_SCANCODE_DELETE, Key::kDelete},
    {SDL_SCANCODE_HOME, Key::kHome}, {SDL_SCANCODE_END, Key::kEnd},
    {SDL_SCANCODE_PAGEUP, Key::kPageUp}, {SDL_SCANCODE_PAGEDOWN, Key::kPageDown},
    {SDL_SCANCODE_LSHIFT, Key::kLeftShift}, {SDL_SCANCODE_RSHIFT, Key::kRightShift},
    {SDL_SCANCODE_LCTRL, Key::kLeftControl}, {SDL_SCANCODE_RCTRL, Key::kRightControl},
    {SDL_SCANCODE_LALT, Key::kLeftAlt}, {SDL_SCANCODE_RALT, Key::kRightAlt},
    {SDL_SCANCODE_MINUS, Key::kMinus}, {SDL_SCANCODE_EQUALS, Key::kEquals},
    {SDL_SCANCODE_COMMA, Key::kComma}, {SDL_SCANCODE_PERIOD, Key::kPeriod}};

constexpr std::pair<int, Key> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, Key::kMouseLeft}, {SDL_BUTTON_RIGHT, Key::kMouseRight}, {SDL_BUTTON_MIDDLE, Key::kMouseMiddle}};

// ReleasePad walks this table too, so a button added here is also let go when a pad is unplugged.
constexpr std::pair<int, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::kPadA}, {SDL_CONTROLLER_BUTTON_B, Key::kPadB},
    {SDL_CONTROLLER_BUTTON_X, Key::kPadX}, {SDL_CONTROLLER_BUTTON_Y, Key::kPadY},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::kPadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::kPadRightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, Key::kPadBack}, {SDL_CONTROLLER_BUTTON_START, Key::kPadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Key::kPadLeftStick}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Key::kPadRightStick},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::kPadUp}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::kPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::kPadLeft}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::kPadRight}};
// clang-format on

struct KeyRun {
  int first, last;
  Key key;
};
// Both SDL's scancodes and the Key values must be consecutive within a run. SDL puts 0 after 9, on
// the main row and on the keypad, so the zeros stand in kNamedKeys instead.
constexpr KeyRun kKeyRuns[] = {{SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::kA},
                               {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::k1},
                               {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::kKeypad1},
                               {SDL_SCANCODE_F1, SDL_SCANCODE_F12, Key::kF1}};

Key LookUp(std::span<const std::pair<int, Key>> table, int code) {
  const auto found = std::ranges::find(table, code, &std::pair<int, Key>::first);
  return found == table.end() ? Key::kNone : found->second;
}

/// Keys go by their place, so that WASD is a cross on every layout.
Key KeyAt(int scancode) {
  for (const KeyRun& run : kKeyRuns) {
    // C lies 2 past SDL_SCANCODE_A and so becomes the Key 2 past kA.
    if (scancode >= run.first && scancode <= run.last) return Key(int(run.key) + scancode - run.first);
  }
  return LookUp(kNamedKeys, scancode);
}

// On a screen 720 pixels high, a y of 700 from the top becomes 20 from the bottom.
Vec2 FromTopLeft(Vec2 pixels) { return {pixels.x, float(ThisDevice().screen.y) - pixels.y}; }

void FeedMouseButton(const SDL_MouseButtonEvent& event, float pixelsPerPoint) {
  InputFeed& feed = InputFeed::Get();
  const Vec2 position = FromTopLeft(Vec2(event.x, event.y) * pixelsPerPoint);
  const bool down = event.state == SDL_PRESSED;
  // On a phone the left button is a finger and nothing else: the return keeps it from also moving
  // the mouse or setting kMouseLeft. The other buttons stay mouse buttons.
  if (ThisDevice().isPhone && event.button == SDL_BUTTON_LEFT) {
    return down ? feed.PressFinger(kMouseAsFinger, position) : feed.LiftFinger(kMouseAsFinger);
  }
  feed.MoveMouse(position);
  feed.SetKey(LookUp(kMouseButtons, event.button), down);
}

void FeedFinger(const SDL_TouchFingerEvent& event) {
  InputFeed& feed = InputFeed::Get();
  // SDL gives touches in shares of the window, from 0 to 1, so they are scaled by the screen's
  // pixels and need no pixelsPerPoint.
  const Vec2 position = FromTopLeft(Vec2(event.x, event.y) * Vec2(ThisDevice().screen));
  if (event.type == SDL_FINGERDOWN) feed.PressFinger(event.fingerId, position);
  if (event.type == SDL_FINGERMOTION) feed.MoveFinger(event.fingerId, position);
  if (event.type == SDL_FINGERUP) feed.LiftFinger(event.fingerId);
}

void FeedPadAxis(const SDL_ControllerAxisEvent& event) {
  // The system lists the axes in our order, but with down positive.
  if (event.axis >= int(PadAxis::kCount)) return;
  const auto axis = PadAxis(event.axis);
  const float raw = float(event.value) / float(SDL_JOYSTICK_AXIS_MAX);
  // Measures from the edge of the dead zone, so that the value grows from 0 there instead of
  // jumping: a raw 0.575 gives (0.575 - 0.15) / 0.85 = 0.5. Sign then restores the direction that
  // abs took away. Triggers pass through here as well as sticks.
  const float value = Sign(raw) * InverseLerp(kStickDeadZone, 1.f, std::abs(raw));
  InputFeed::Get().SetPad(axis, axis == PadAxis::kLeftY || axis == PadAxis::kRightY ? -value : value);
}

// Takes any sensor event for an accelerometer's, which holds because the window opens no other
// kind of sensor.
void FeedAccelerometer(const SDL_SensorEvent& event) {
  // The sensor reports the force that holds the phone up, along the axes of the upright phone.
  const Vec3 upright = Vec3{event.data[0], event.data[1], event.data[2]} / -SDL_STANDARD_GRAVITY;
  const float side = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1.f : 1.f;
  // A quarter turn from the phone's upright axes to the landscape screen's, in units of standard
  // gravity. At rest with its right side up the phone reports about (9.8, 0, 0), so upright is
  // (-1, 0, 0) and the result (0, -1, 0), straight down; `side` gives the same with the left side
  // up.
  InputFeed::Get().SetAcceleration({-upright.y * side, upright.x * side, upright.z});
}

void ReleasePad() {
  for (int axis = 0; axis < int(PadAxis::kCount); ++axis) InputFeed::Get().SetPad(PadAxis(axis), 0.f);
  for (const auto& [button, key] : kPadButtons) InputFeed::Get().SetKey(key, false);
}

}  // namespace

void FeedInput(const SDL_Event& event, float pixelsPerPoint) {
  InputFeed& feed = InputFeed::Get();
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return feed.SetKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return feed.Type(event.text.text);
    case SDL_MOUSEMOTION: {
      const Vec2 position = FromTopLeft(Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
      feed.MoveMouse(position);
      // Sent whether or not a button is held, and off a phone too, so the feed has to cope with
      // moves of a finger that is not down.
      return feed.MoveFinger(kMouseAsFinger, position);
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedMouseButton(event.button, pixelsPerPoint);
    case SDL_MOUSEWHEEL:
      return feed.TurnWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger);
    case SDL_CONTROLLERDEVICEADDED:
      // `which` is a device index here but an instance id on removal, hence the different lookup
      // below. The handle need not be kept, as SDL finds it again by that id; without opening the
      // pad, its buttons and axes would send no events.
      SDL_GameControllerOpen(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      return ReleasePad();
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return feed.SetKey(LookUp(kPadButtons, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
    case SDL_CONTROLLERAXISMOTION:
      return FeedPadAxis(event.caxis);
    case SDL_SENSORUPDATE:
      return FeedAccelerometer(event.sensor);
    default:
      return;
  }
}

std::optional<Key> KeyNamed(const std::string& name) {
  // An unknown name gives SDL_SCANCODE_UNKNOWN, which is in no table and so ends as kNone, just
  // like a key that SDL knows but the tables lack.
  const Key key = KeyAt(SDL_GetScancodeFromName(name.c_str()));
  return key == Key::kNone ? std::nullopt : std::optional(key);
}

std::string NameOf(Key key) {
  for (const KeyRun& run : kKeyRuns) {
    const int offset = int(key) - int(run.key);
    if (offset >= 0 && offset <= run.last - run.first) return SDL_GetScancodeName(SDL_Scancode(run.first + offset));
  }
  // The first entry wins where several scancodes share a Key, so the order of the table matters:
  // kEnter is named after the Return key, not the keypad's, and kEscape after Escape, not the back
  // button.
  const auto named = std::ranges::find(kNamedKeys, key, &std::pair<int, Key>::second);
  if (named != std::end(kNamedKeys)) return SDL_GetScancodeName(SDL_Scancode(named->first));
  return fmt::format("key {}", int(key));
}

}  // namespace engine
