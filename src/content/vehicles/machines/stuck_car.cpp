// A weathered saloon left in the mud, waiting for a winch: a tow eye on its front and an icon over its roof that the
// player taps from a car that has a winch.
#include "game/machines/ropes/stuck_car.h"

#include "content/kit/mesh/library.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/driving/hud_parts.h"
#include "content/vehicles/machines/machines.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/foundation/layers.h"
#include "game/player/on_foot/vehicle_seat.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

const Vec2 kIconSize{150, 150};
// Turns canvas units into metres: the 150-unit sign comes out 1.35 m across.
constexpr float kMetresPerUnit = 0.009f;

/// Rust along the sills and arches, and the mud that it sank in.
void DrawWeathering(Builder& b, const Dimensions& size) {
  const Bounds& body = size.body;
  b.Paint(kRust);
  // Here x is only the side, 1 or -1, while y and z are metres. The patch is 1 cm thick and its
  // centre lies 5 mm outside the body, so its inner face touches the side instead of flickering
  // within it.
  for (const Vec3& spot : {Vec3{1, 0.7f, 1.2f}, Vec3{1, 0.62f, -0.8f}, Vec3{-1, 0.8f, 0.2f}, Vec3{-1, 0.6f, -1.5f}})
    b.Box({spot.x * (body.max.x + 0.005f), spot.y, spot.z}, {0.01f, 0.16f, 0.38f}, 0.004f);
  b.Paint(kMud);
  b.Mirrored([&] { b.Box({body.max.x + 0.008f, body.min.y + 0.1f, 0}, {0.012f, 0.2f, body.Size().z - 0.2f}); });
  b.Box({0, body.min.y + 0.12f, body.max.z + 0.01f}, {body.Size().x - 0.1f, 0.24f, 0.02f});
  // The eye is drawn 4 cm ahead of size.winch, the place where StuckCar puts the TowPoint. Move
  // both together.
  b.Paint(kIron).Torus(size.winch + kForward * 0.04f, mesh::Axis::kX, 0.045f, 0.014f, 10, 5);
}

SharedClip Hovering() {
  static const SharedClip hovering = [] {
    auto clip = std::make_shared<AnimationClip>("Hover", 1.4f, Playback::kLoop);
    // The clip finds its target by the name "Pin", which AddWinchIcon must keep. The scale reaches
    // 1.08 at 0.35 s, 0.92 at 1.05 s and is back at 1 at 1.4 s, so the loop has no jump.
    clip->Scale("Pin", [](float time) { return Vec3{1.f + 0.08f * std::sin(time / 1.4f * 2.f * kPi)}; });
    return clip;
  }();
  return hovering;
}

}  // namespace

// Call it while the icon has no children yet, or "Look" will not be child 0.
void AddWinchIcon(Object& icon) {
  Object& look = icon.AddChild("Look");
  Object& sign = look.AddChild("Sign");
  auto& canvas = sign.Add<Canvas>(Canvas::Space::kWorld);
  canvas.SetSizeOffset(kIconSize);
  sign.SetLocalScale(Vec3{kMetresPerUnit});
  sign.Add<ClipPlayer>().clips = {Hovering()};
  Image& pin = ui::Picture(sign, "Pin", {.size = kIconSize}, ui::shape::Disc(), ui::colour::kAmber);
  pin.catches = Graphic::Catch::kNothing;
  // The ink disc is 14 units smaller than the amber one beneath it, which leaves an amber rim 7
  // units wide.
  ui::Picture(pin.Owner(), "Ring", {ui::kCentre, {}, kIconSize - Vec2{14}}, ui::shape::Disc(), ui::colour::kInk);
  ui::Picture(pin.Owner(), "Winch", {ui::kCentre, {}, {100, 100}}, driving::art::Winch(), ui::colour::kAmber).catches =
      Graphic::Catch::kNothing;
  look.SetLayer(layer::kTrigger);
  // The sign's radius is 0.675 m, or 0.729 m at the top of its pulse, so the sphere covers it at
  // every size.
  look.Add<SphereCollider>(0.75f).SetTrigger(true);
}

Template StuckCar() {
  return {"StuckCar", [](Object& root) {
            Vehicle car = AssembleCar(root, "StuckCar");
            // The drawing depends on this car's size but is cached by name alone. A stuck car of
            // another size would need a name of its own, or it would get this one's mesh.
            mesh::AddPart(*car.bodywork, "Weathering",
                          mesh::Cached("stuck car weathering", [&](Builder& b) { DrawWeathering(b, car.size); }),
                          mesh::Finish::kMatt);
            // Nobody drives it: its enter sprite goes.
            if (auto seat = root.GetBelow<KOV_VehicleChangeControl>(Include::kInactiveToo)) seat->Destroy();
            if (auto sprite = root.FindBelow("EnterSprite")) sprite->Destroy();

            // Measured from the highest point of the whole car. With the sign's radius of 0.675 m,
            // its lower edge clears the roof by about 0.4 m.
            Object& icon = root.AddChild("StuckedClick", {0, car.size.Whole().max.y + 1.1f, 0});
            AddWinchIcon(icon);
            auto& click = icon.Add<StuckedClick>();
            click.attachPoint = root.AddChild("TowPoint", car.size.winch);
            // The controller gets the click component, which already holds the tow point.
            root.Add<KOV_StuckCarController>().stuckedClick = click;
          }};
}

}  // namespace content::vehicles
