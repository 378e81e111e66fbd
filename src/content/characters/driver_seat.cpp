/*
 * Adds to a car what a player needs to get in and drive: a seat, a floating button above the roof
 * and grips for the hands. AddDriverSeat puts seat and button under one "DriverPlace" object and
 * ties them together in the control it returns. Grips and network relay are optional and depend on
 * the plan and on the car's root. The pictures and the bobbing clip are made on first use and then
 * shared by all cars.
 */
#include "content/characters/driver_seat.h"

#include "content/kit/ui/painter.h"
#include "content/kit/ui/widgets.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/net/net_view.h"
#include "engine/ui/canvas.h"
#include "game/online/rpc_view.h"
#include "game/player/on_foot/steering_hands.h"
#include "game/player/on_foot/vehicle_seat.h"
#include "game/vehicles/framework/car_controller.h"

namespace content::characters {
namespace {

using namespace engine;

const Vec2 kPinSize{100, 120};

const SpritePtr& Pin() {
  static const SpritePtr pin = ui::Painted(kPinSize, [](ui::Painter& p) {
    // The disc reaches from 21 to 119 in height, and the triangle below runs down to 0 as the
    // pin's tip.
    p.Fill(ui::Path::Circle({50, 70}, 49), ui::colour::kText);
    p.Fill(ui::Path::Polygon({{28, 30}, {72, 30}, {50, 0}}).Rounded(4), ui::colour::kText);
  });
  return pin;
}

const SpritePtr& WheelIcon() {
  static const SpritePtr wheel = ui::Painted({64, 64}, [](ui::Painter& p) {
    p.Stroke(ui::Path::Circle({32, 32}, 27), 7, kWhite);
    p.Stroke(ui::Path::Line({{7, 35}, {32, 33}, {57, 35}}), 7, kWhite);
    p.Stroke(ui::Path::Line({{32, 32}, {32, 7}}), 7, kWhite);
    p.Fill(ui::Path::Circle({32, 31}, 9), kWhite);
  });
  return wheel;
}

SharedClip Bobbing() {
  static const SharedClip bobbing = [] {
    auto clip = std::make_shared<AnimationClip>("Bob", 1.6f, Playback::kLoop);
    // One full sine wave in 1.6 s, so the loop has no jump: 6 units up at 0.4 s, 6 down at 1.2 s.
    // The track finds its target by the name "Pin", which AddEnterSprite must give the picture.
    clip->Position("Pin", [](float time) { return kUp * 6.f * std::sin(time / 1.6f * 2.f * kPi); });
    return clip;
  }();
  return bobbing;
}

Object& AddEnterSprite(Object& parent, Vec3 roof) {
  constexpr float kMetresPerUnit = 0.0075f;
  constexpr float kClearance = 0.25f;
  // The middle sits 0.25 + 60 * 0.0075 = 0.7 m above the roof. Half the pin is 0.45 m, so its tip
  // clears the roof by 0.25 m, or about 0.2 m at the bottom of the bob.
  Object& button = parent.AddChild("EnterSprite", roof + kUp * (kClearance + kPinSize.y / 2 * kMetresPerUnit));
  auto& canvas = button.Add<Canvas>(Canvas::Space::kWorld);
  canvas.facesCamera = true;
  canvas.SetSizeOffset(kPinSize);
  button.SetLocalScale(Vec3{kMetresPerUnit});
  button.Add<ClipPlayer>().clips = {Bobbing()};

  Image& pin = ui::Picture(button, "Pin", {.size = kPinSize}, Pin());
  pin.catches = Graphic::Catch::kPointer;
  pin.touchMargin = 30.f;
  auto& changer = button.Add<KOV_VehicleChanger>();
  changer.NormalColor = ui::colour::kAmber;
  changer.PressedColor = ui::colour::kOrange;
  // The offset of 10 centres this on the pin's disc, whose middle is at 70 of 120, not at 60.
  changer.ButtonCentres = {
      ui::Picture(pin.Owner(), "Centre", {ui::kCentre, {0, 10}, {86, 86}}, ui::shape::Disc(), changer.NormalColor)};
  ui::Picture(pin.Owner(), "Icon", {ui::kCentre, {0, 10}, {60, 60}}, WheelIcon(), ui::colour::kInk);
  return button;
}

SteeringHands& AddGrips(Object& wheel, Vec3 grip) {
  auto& hands = wheel.Add<SteeringHands>();
  // A sibling of the wheel with the same pose, so turning the wheel object does not carry the
  // grips along. The wheel must have a parent.
  Object& grips = wheel.Parent()->AddChild("SteerIkTarget", wheel.LocalPosition(), wheel.LocalAngles());
  hands.SteerIkTarget = grips;
  // Mirrored in x: a right grip at 0.2 puts the left one at -0.2.
  hands.LeftTarget = grips.AddChild("LeftTarget", grip * Vec3{-1, 1, 1});
  hands.RightTarget = grips.AddChild("RightTarget", grip);
  return hands;
}

void AddRelay(KOV_VehicleChangeControl& control, Object& root) {
  // Reuses a view the root already has, so receivers added to it earlier stay.
  control.RPCView = root.GetOrAdd<KOV_RPCView>();
  auto& receiver = control.RPCView->m_eventContainer.emplace_back();
  receiver.FuncName = KOV_VehicleChangeControl::kSeatMessage;
  receiver.callback.Bind(control, &KOV_VehicleChangeControl::OnlineSetCharInCar);
}

}  // namespace

KOV_VehicleChangeControl& AddDriverSeat(Qz::CarController& car, const SeatPlan& plan) {
  Object& place = car.Owner().AddChild("DriverPlace");
  auto& control = place.Add<KOV_VehicleChangeControl>();
  control.Seat = place.AddChild("Seat", plan.hips);
  control.Button = AddEnterSprite(place, plan.roof);
  if (plan.steering) control.SteerHands = AddGrips(*plan.steering, plan.grip);
  // Looked up only now, so a NetView added to the car later brings no relay.
  if (car.Owner().Get<NetView>()) AddRelay(control, car.Owner());
  return control;
}

}  // namespace content::characters
