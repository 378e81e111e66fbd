/*
 * Builds the touch controls for driving: three schemes, steered by buttons, by tilting or by a
 * wheel, each with a throttle and a brake pedal of its own, and one handbrake for all of them.
 * FillTouchControls makes the handbrake first, because AddScheme binds both pedals of every scheme
 * to it. Each scheme is then added to the controls' list, in the order buttons, tilt, wheel, and
 * gets its own means of steering afterwards.
 */
#include "content/kit/sound/synth.h"
#include "content/screens/driving/hud_parts.h"
#include "engine/audio/sound_source.h"
#include "game/player/hud/control_panel.h"
#include "game/player/hud/mobile_ui.h"
#include "game/player/hud/press_button.h"
#include "game/player/hud/touch_schemes.h"
#include "game/vehicles/framework/rig/car_controller_input.h"

using namespace engine;

namespace content::driving {
namespace {

using Qz::ButtonCustom;

// The brake and the handbrake are placed from these sizes, so a change here moves them too.
const Vec2 kThrottleSize{112, 196}, kBrakeSize{128, 112};
// 112 is the throttle's width and 18 the gap beside it; the width is written out here, so it must
// follow kThrottleSize.
constexpr float kBrakeFromRight = ui::kMargin + 112 + 18;
const ui::ButtonLook kQuietGlass{.tone = ui::Tone::kGlass, .sound = ui::kSilent};

// The icon ends 52 below the top and the tread starts 16 above the bottom, which makes the 68
// taken from the height: the throttle's 196 leaves a tread of 128, the brake's 112 one of 44, and
// in both the tread begins where the icon ends.
ButtonCustom& Pedal(Object& scheme, std::string name, const ui::Place& place, SpritePtr icon, Colour accent) {
  auto& pedal = ui::Button<ButtonCustom>(scheme, std::move(name), place, kQuietGlass);
  const Vec2 tread = place.size - Vec2{40, 68};
  ui::Picture(pedal.Owner(), "Icon", {ui::kTop, {0, -6}, {46, 46}}, std::move(icon), accent);
  ui::Shape(pedal.Owner(), "Tread", {ui::kBottom, {0, 16}, tread}, art::Tread(tread), kWhite.WithAlpha(0.4f));
  return pedal;
}

/// Either pedal lets the handbrake off, so that nobody is left wondering why the car stands.
template <class Scheme>
Scheme& AddScheme(Qz::UI::MobileUI& controls, std::string name, Qz::KOV_Handbrake& handbrake) {
  Object& object = ui::Group(controls.Owner(), std::move(name));
  auto& scheme = object.Add<Scheme>();
  scheme.AccelerationBtn = Pedal(object, "Throttle", {ui::kBottomRight, {-ui::kMargin, ui::kMargin}, kThrottleSize},
                                 ui::icon::kCollapse, ui::colour::kAmber);
  // Beside the throttle on a wide screen. Upright it moves to the right margin at a height of its
  // own, while the throttle keeps its one place.
  scheme.BrakeReverseBtn = Pedal(object, "Brake", {ui::kBottomRight, {-kBrakeFromRight, ui::kMargin}, kBrakeSize},
                                 ui::icon::kExpand, ui::colour::kText);
  ui::Upright(scheme.BrakeReverseBtn->Owner(), {ui::kBottomRight, {-ui::kMargin, upright::kBrake}, kBrakeSize});
  for (ButtonCustom* pedal : {scheme.AccelerationBtn.Get(), scheme.BrakeReverseBtn.Get()}) {
    pedal->OnPointerDownAction.Bind(handbrake, &Qz::KOV_Handbrake::HandbrakeResetOnAcceleration);
  }
  controls.AllControls.emplace_back(scheme);
  return scheme;
}

// Each arrow is 132 wide, and FillTouchControls sets the two 150 apart, which leaves 18 between
// them.
ButtonCustom& Arrow(Object& scheme, std::string name, float x, SpritePtr icon) {
  return ui::Button<ButtonCustom>(
      scheme, std::move(name), {ui::kBottomLeft, {x, ui::kMargin}, {132, 132}},
      {.icon = std::move(icon), .tone = ui::Tone::kGlass, .round = true, .sound = ui::kSilent});
}

Qz::UI::SteerWheelUI& Wheel(Object& scheme) {
  Object& place = ui::Group(scheme, "WheelPlace", {ui::kBottomLeft, {ui::kMargin + 16, ui::kMargin}, {236, 236}});
  Image& disc = ui::Shape(place, "SteerWheelUI", ui::Inside(), ui::shape::Disc(), ui::colour::kGlass.WithAlpha(0.4f));
  // The disc is a plain shape and not a button, so it is told to catch the pointer itself.
  disc.catches = Graphic::Catch::kPointer;
  ui::Picture(disc.Owner(), "Wheel", ui::Inside(4), art::SteeringWheel(), ui::colour::kText.WithAlpha(0.85f));
  ui::Shape(disc.Owner(), "Mark", {ui::kTop, {0, -7}, {12, 22}}, ui::shape::Box(3), ui::colour::kOrange);
  // Sits on the disc's own object. The wheel's picture and the orange mark are children of it, so
  // they turn with the disc.
  auto& wheel = disc.Owner().Add<Qz::UI::SteerWheelUI>();
  wheel.MaxSteerWheelAngle = 120.f;
  return wheel;
}

// A low thud that falls from 130 to 70 Hz, with short clicks of noise over it, 0.035 s apart and
// each 160 Hz higher than the last. Six clicks start between 0 and 0.175 s and climb from 1900 to
// 2700 Hz; one click gives just the first. The sound lasts 0.3 s, so a tenth click would start
// after its end.
SharedSound Ratchet(const char* name, int clicks) {
  return sound::OneShot(
      name, 0.3f,
      [clicks](sound::Tape& tape) {
        tape.Add({.hz = 130, .endHz = 70, .gain = 0.5f, .envelope = {.decay = 0.04f}});
        for (int click = 0; click < clicks; ++click) {
          tape.Add({.wave = sound::Wave::kNoise,
                    .start = 0.035f * float(click),
                    .envelope = {.attack = 0.001f, .decay = 0.008f},
                    .filter = sound::BandPass(1900.f + 160.f * float(click), 3)});
        }
      },
      0.4f);
}

/// One button for all schemes. It is the button scheme's, since that is the binding under which it latches.
Qz::KOV_Handbrake& AddHandbrake(Object& controls) {
  // Static, so that the two sounds are made on the first call and shared by later ones.
  static const SharedSound kPulled = Ratchet("Handbrake on", 6), kLetOff = Ratchet("Handbrake off", 1);
  // As wide as the brake and 196 - 112 - 16 = 68 high. Standing 16 above the brake, it ends level
  // with the throttle's top.
  const Vec2 size{kBrakeSize.x, kThrottleSize.y - kBrakeSize.y - 16};
  auto& handbrake = ui::Button<Qz::KOV_Handbrake>(
      controls, "Handbrake", {ui::kBottomRight, {-kBrakeFromRight, ui::kMargin + kBrakeSize.y + 16}, size},
      kQuietGlass);
  Object& face = ui::Upright(handbrake.Owner(), {ui::kBottomRight, {-ui::kMargin, upright::kHandbrake}, size});
  handbrake.On = ui::Picture(face, "On", ui::Inside(10), art::Handbrake(), ui::colour::kText).Owner();
  handbrake.Off = ui::Shape(face, "Off", ui::Inside(), ui::shape::Plate(ui::colour::kRed, ui::kRadius)).Owner();
  ui::Picture(*handbrake.Off, "Icon", ui::Inside(10), art::Handbrake(), ui::colour::kText);
  handbrake.HandbrakeSource = face.Add<SoundSource>();
  handbrake.onClip = kPulled;
  handbrake.offClip = kLetOff;
  return handbrake;
}

}  // namespace

// Needs `controls.UserInput` to be set already, since the pedal keys are bound through it.
void FillTouchControls(Qz::UI::MobileUI& controls, KOV_InteractManager& panel) {
  Qz::KOV_Handbrake& handbrake = AddHandbrake(controls.Owner());
  panel.Handbrake = handbrake;
  // The pedal keys let the handbrake off as the pedals on the screen do.
  controls.UserInput->OnPedalKeyDown.Bind(handbrake, &Qz::KOV_Handbrake::HandbrakeResetOnAcceleration);

  auto& buttons = AddScheme<Qz::UI::MyButtonControls>(controls, "Buttons", handbrake);
  buttons.HandBrakeBtn = handbrake;
  buttons.LeftSteerBtn = Arrow(buttons.Owner(), "SteerLeft", ui::kMargin, ui::icon::kLeft);
  buttons.RightSteerBtn = Arrow(buttons.Owner(), "SteerRight", ui::kMargin + 150, ui::icon::kRight);

  // Tilting needs nothing to press for steering, so this scheme gets only a hint, with no click
  // bound to it.
  Object& tilt = AddScheme<Qz::UI::AccelerometerControls>(controls, "Tilt", handbrake).Owner();
  ui::ButtonFace(tilt, "TiltHint", {ui::kBottomLeft, Vec2{ui::kMargin}, {210, 52}},
                 {.text = "Tilt to steer", .icon = ui::icon::kTilt, .tone = ui::Tone::kGlass, .round = true});

  auto& wheel = AddScheme<Qz::UI::SteerWheelControls>(controls, "Wheel", handbrake);
  wheel.SteerWheelUI = Wheel(wheel.Owner());
}

}  // namespace content::driving
