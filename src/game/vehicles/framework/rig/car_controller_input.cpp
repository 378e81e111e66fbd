/*
 * Turns touches, mouse, keys and gamepad into the driving values that the bound car reads through
 * ICarControl. In each frame the steering first moves towards its target, then the camera drag is
 * read, then the test keys, and last the keys or the pad. These write the same fields as the
 * setters used by on-screen controls, so much of the code decides which source may write. One-off
 * actions such as gears and lights go through kCommands and act at once.
 */
#include "game/vehicles/framework/rig/car_controller_input.h"

#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "game/foundation/printer.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/feedback/car_lighting.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "game/vehicles/framework/settings.h"

namespace Qz {
using namespace engine;

namespace {

constexpr float kSteerDeadZone = 0.01f;
constexpr float kLeastViewMovementSquared = 0.05f;
constexpr float kTimeScaleStep = 0.1f;

// One row holds both bindings of an action, so keyboard and pad share the table and differ in the
// member that is looked up.
struct Command {
  Key key;
  Key padButton;
  void (CarControllerInput::*run)();
};

constexpr Command kCommands[] = {
    {Key::kLeftShift, Key::kPadRightShoulder, &CarControllerInput::NextGear},
    {Key::kRightShift, Key::kPadLeftShoulder, &CarControllerInput::PrevGear},
    {Key::kL, Key::kPadLeftStick, &CarControllerInput::SwitchLights},
    {Key::kQ, Key::kPadLeft, &CarControllerInput::SwitchLeftTurnSignal},
    {Key::kE, Key::kPadRight, &CarControllerInput::SwitchRightTurnSignal},
    {Key::kX, Key::kPadDown, &CarControllerInput::SwitchAlarm},
    {Key::kT, Key::kPadUp, &CarControllerInput::ConnectTrailer},
    {Key::kR, Key::kPadBack, &CarControllerInput::ResetCar},
    {Key::kF2, Key::kPadB, &CarControllerInput::RestoreCar},
    {Key::kC, Key::kPadRightStick, &CarControllerInput::ChangeView},
    {Key::kF, Key::kPadY, &CarControllerInput::TryExitFromCar},
};

// `binding` picks the column: &Command::key for the keyboard, &Command::padButton for the pad.
// Rows run from top to bottom when several go down in one frame.
void RunPressedCommands(CarControllerInput& input, Key Command::*binding) {
  for (const Command& command : kCommands) {
    if (!Input::WentDown(command.*binding)) continue;
    (input.*command.run)();
    // Rows below ChangeView are skipped in this frame, so C and F pressed together change the view
    // and don't leave the car.
    if (command.run == &CarControllerInput::ChangeView) return;
  }
}

}  // namespace

void CarControllerInput::OnStart() {
  InitializePlayer::OnStart();
  if (!B::GameSettings().UseGamePad) return;
  lookWithStick_ = true;
  // With this left on, the mouse button and not the stick would decide whether the camera is being
  // turned by hand.
  RotateCameraWithMousePressed = false;
  UseKeys = true;
}

void CarControllerInput::OnDestroyed() { OnDestroyAction.Raise(); }

bool CarControllerInput::Initialize(VehicleController* vehicle) {
  // The base class must run first, because it sets Car(), which the next lines use.
  if (!InitializePlayer::Initialize(vehicle)) return false;
  lighting_ = Car()->Owner().Get<CarLighting>();
  Car()->CarControl = this;
  return true;
}

void CarControllerInput::Uninitialize() {
  // Another control may have taken the car since, and its pointer must stay. This has to come
  // before the base call, which clears Car().
  if (Car() && Car()->CarControl == this) Car()->CarControl = nullptr;
  lighting_ = nullptr;
  InitializePlayer::Uninitialize();
}

void CarControllerInput::OnFrame() {
  // At a speed of 10 and a frame of 0.02 s the steering moves by at most 0.2, so it needs 0.1 s
  // from the centre to full lock.
  horizontal_ = MoveTowards(horizontal_, targetHorizontal_, HorizontalChangeSpeed * Time::Delta());
  if (GameSettings::IsMobilePlatform() || isTestMode) {
    TurnViewByTouch();
  } else {
    TurnViewByMouse();
  }

  if (!UseKeys || ReadDebugKeys()) return;
  const bool touching = !Input::Touches().empty() || Input::IsHeld(Key::kMouseLeft);
  // Desktop keys overwrite the driving values whenever they are read, so a touch or a held left
  // button pauses them and lets an on-screen control's value stand. On a phone ReadKeys sorts this
  // out itself.
  if (touching && !GameSettings::IsMobilePlatform()) return;
  if (UseBindingsFromInputManager) {
    ReadGamePad();
  } else {
    ReadKeys();
  }
}

void CarControllerInput::TurnViewByTouch() {
  const std::span<const Touch> touches = Input::Touches();
  const auto isFree = [](const Touch& touch) {
    // This is checked when a finger is picked, not afterwards, so a drag under way may pass over a
    // button without ending.
    return touch.phase != Touch::Phase::kEnded && !IsOverInterface(touch.position);
  };
  auto turning = std::ranges::find_if(touches, [&](const Touch& touch) { return touch.finger == viewFinger_; });
  if (turning == touches.end() || turning->phase == Touch::Phase::kEnded) {
    // A finger that is already down may take over from one that lifts, but only a new one begins a turn.
    const bool handingOver = viewFinger_.has_value();
    turning = std::ranges::find_if(touches, [&](const Touch& touch) {
      return (handingOver || touch.phase == Touch::Phase::kBegan) && isFree(touch);
    });
  }
  manualCameraRotation_ = turning != touches.end();
  // Forgetting the finger ends the turn: one that began on a button and slid off can't start
  // another, since it is no longer in its first phase.
  viewFinger_ = manualCameraRotation_ ? std::optional(turning->finger) : std::nullopt;
  viewDelta_ = manualCameraRotation_ ? turning->delta * testRotateSpeed : Vec2{};
}

void CarControllerInput::TurnViewByMouse() {
  // Without the button rule, the movement stored by the previous frame decides, as the new one is
  // read below. The squared length is compared: 0.2 along one axis gives 0.04 and doesn't count,
  // 0.3 gives 0.09 and does.
  manualCameraRotation_ = RotateCameraWithMousePressed ? Input::IsHeld(Key::kMouseLeft) && !IsPointerOverInterface()
                                                       : glm::dot(viewDelta_, viewDelta_) > kLeastViewMovementSquared;
  viewDelta_ = lookWithStick_ ? Vec2{Input::Pad(PadAxis::kRightX), Input::Pad(PadAxis::kRightY)}
                              : Vec2{Input::Axis("Mouse X"), Input::Axis("Mouse Y")};
}

bool CarControllerInput::ReadDebugKeys() {
  // Test keys: a player who presses N must not find himself in another car.
  Qz::GameController* game = GameController();
  if (!game || !Printer::isEnableKOVDebugMode) return false;
  if (Input::WentDown(Key::kF3)) {
    game->RestartScene();
    return true;
  }
  if (Input::WentDown(Key::kN)) game->SetNextCar();
  if (Input::WentDown(Key::kEquals)) game->ChangeTimeScale(kTimeScaleStep);
  if (Input::WentDown(Key::kMinus)) game->ChangeTimeScale(-kTimeScaleStep);
  return false;
}

void CarControllerInput::ReadKeys() {
  const Keys now{.vertical = Input::Axis("Vertical"),
                 .horizontal = Input::Axis("Horizontal"),
                 .pitch = Input::IsHeld(Key::kKeypad8) ? 1.f : (Input::IsHeld(Key::kKeypad2) ? -1.f : 0.f),
                 .handBrake = Input::IsHeld(Key::kSpace),
                 .boost = Input::IsHeld(Key::kLeftAlt)};
  const Keys before = std::exchange(keys_, now);
  const bool beside = GameSettings::IsMobilePlatform();
  // On a desktop this is always true. On a phone a handbrake latched on screen survives while
  // Space is untouched; pressing Space writes true, and the frame of its release writes false
  // once.
  const auto acts = [beside](auto held, auto wasHeld) { return !beside || held || wasHeld; };
  if (acts(now.horizontal != 0.f, before.horizontal != 0.f)) SetSteer(now.horizontal);
  // Raised on leaving zero, so going from forward to reverse with no zero between raises nothing.
  if (now.vertical != 0.f && before.vertical == 0.f) OnPedalKeyDown.Raise();
  if (acts(now.vertical != 0.f, before.vertical != 0.f)) {
    // One axis feeds two pedals: -0.6 gives no acceleration and 0.6 of brake or reverse.
    acceleration_ = Clamp01(now.vertical);
    brakeReverse_ = Clamp01(-now.vertical);
  }
  if (acts(now.pitch != 0.f, before.pitch != 0.f)) pitch_ = now.pitch;
  if (acts(now.handBrake, before.handBrake)) handBrake_ = now.handBrake;
  if (acts(now.boost, before.boost)) boost_ = now.boost;
  RunPressedCommands(*this, &Command::key);
}

void CarControllerInput::ReadGamePad() {
  // Unlike the keys, the pad writes its values whenever it is read, so idle sticks and triggers
  // replace what the screen set.
  SetSteer(Input::Pad(PadAxis::kLeftX));
  acceleration_ = Input::Pad(PadAxis::kRightTrigger);
  brakeReverse_ = Input::Pad(PadAxis::kLeftTrigger);
  boost_ = Input::IsHeld(Key::kPadX);
  handBrake_ = Input::IsHeld(Key::kPadA);
  pitch_ = Input::Pad(PadAxis::kLeftY);
  RunPressedCommands(*this, &Command::padButton);
}

// Values beyond the dead zone are not rescaled: 0.008 becomes 0, while 0.3 stays 0.3.
void CarControllerInput::SetSteer(float value) { targetHorizontal_ = std::abs(value) > kSteerDeadZone ? value : 0.f; }

void CarControllerInput::NextGear() {
  if (Car()) Car()->NextGear();
}

void CarControllerInput::PrevGear() {
  if (Car()) Car()->PrevGear();
}

void CarControllerInput::ConnectTrailer() {
  if (Car()) Car()->TryConnectDisconnectTrailer();
}

void CarControllerInput::ResetCar() {
  if (Vehicle()) Vehicle()->ResetVehicle();
}

void CarControllerInput::RestoreCar() {
  if (Vehicle()) Vehicle()->RestoreVehicle();
}

void CarControllerInput::SwitchLights() {
  if (lighting_) lighting_->SwitchMainLights();
}

void CarControllerInput::SwitchLeftTurnSignal() { Signal(TurnsStates::Left); }

void CarControllerInput::SwitchRightTurnSignal() { Signal(TurnsStates::Right); }

void CarControllerInput::SwitchAlarm() { Signal(TurnsStates::Alarm); }

void CarControllerInput::Signal(TurnsStates state) {
  if (lighting_) lighting_->TurnsEnable(state);
}

void CarControllerInput::TryExitFromCar() {
  // ExitFromCar unbinds the rig's parts, which may include this one, so Car() can be empty when it
  // returns.
  if (const Ref<PlayerController> rig = Owner().GetAbove<PlayerController>()) rig->ExitFromCar();
}

bool CarControllerInput::IsPointerOverUIObject(float x, float y) { return IsOverInterface({x, y}); }

}  // namespace Qz
