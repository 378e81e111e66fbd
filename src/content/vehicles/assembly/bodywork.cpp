// A vehicle's look on its objects, and the places from which it is seen.
#include "content/kit/mesh/library.h"
#include "content/vehicles/assembly/stations.h"
#include "engine/render/light.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/feedback/light_object.h"

namespace content::vehicles {
using namespace engine;

namespace {

constexpr float kSteeringWheelTurn = 110.f;
// From the seat's point to the driver's eyes, in metres: a seat at height 1 puts the view at 1.72.
const Vec3 kEyeFromHips{0, 0.72f, 0.08f};

// `lens` is the colour of the glass, lit or not, and `glow` the light it gives off when on. Tail
// and brake lamps share a lens and differ in glow, 0.7 against 1.5, so braking stands out.
struct LampStyle {
  const char* name;
  Qz::CarLightType type;
  Colour lens;
  Colour glow;
};

/// By LampKind.
constexpr LampStyle kLampStyles[] = {
    {"HeadLamp", Qz::CarLightType::Main, Rgb(0xE9E6D8), mesh::palette::kLampLight.Shaded(1.6f)},
    {"TailLamp", Qz::CarLightType::Main, Rgb(0x9C2018), mesh::palette::kRedLight.Shaded(0.7f)},
    {"BrakeLamp", Qz::CarLightType::Brake, Rgb(0x9C2018), mesh::palette::kRedLight.Shaded(1.5f)},
    {"LeftTurnLamp", Qz::CarLightType::TurnLeft, Rgb(0xD07E1E), mesh::palette::kAmberLight.Shaded(1.4f)},
    {"RightTurnLamp", Qz::CarLightType::TurnRight, Rgb(0xD07E1E), mesh::palette::kAmberLight.Shaded(1.4f)},
    {"ReverseLamp", Qz::CarLightType::Reverse, Rgb(0xD8D8D2), kWhite},
};

Qz::LightObject& AddLamp(Object& parent, const BakedLook::Lens& lens) {
  // The kind is used directly as an index, so a new LampKind needs its row at the same place in
  // the table.
  const LampStyle& style = kLampStyles[int(lens.kind)];
  Object& object = parent.AddChild(style.name, lens.place);
  object.Add<MeshRenderer>(lens.mesh, NewMaterial({.colour = style.lens, .gloss = 0.85f})).castsShadow = false;
  Qz::LightObject& lamp = object.Add<Qz::LightObject>();
  lamp.CarLightType = style.type;
  lamp.IsSoftSwitch = true;
  lamp.OnLightMaterial = NewMaterial({.colour = style.lens, .emission = style.glow});
  lamp.BrokenGlassMaterial = NewMaterial({.colour = style.lens.Shaded(0.3f)});
  lamp.SoundShardsType = Qz::GlassShardsType::Easy;
  return lamp;
}

/// One beam from the middle stands for all the headlamps, since a view has room for only a few lights.
void AddBeam(Qz::LightObject& lamp) {
  // Undoes the lamp's own sideways offset: for a lamp at x = -0.6 the beam sits at +0.6 from it,
  // on the vehicle's centre line.
  Object& beam = lamp.Owner().AddChild("LightGO", {-lamp.Owner().LocalPosition().x, 0, 0.2f}, {9, 0, 0});
  Light& light = beam.Add<Light>(Light::Kind::kSpot);
  light.colour = mesh::palette::kLampLight;
  light.intensity = 2.f;
  light.range = 38.f;
  light.spotAngle = 75.f;
  beam.SetActive(false);
  lamp.LightGO = beam;
}

void AddLamps(Vehicle& vehicle) {
  bool hasBeam = false;
  for (const BakedLook::Lens& lens : vehicle.look.lamps) {
    Qz::LightObject& lamp = AddLamp(*vehicle.bodywork, lens);
    // The flag is touched only once the lamp is known to be a headlamp, so lamps listed earlier
    // don't use up the beam. The first headlamp gets it and later ones go without.
    if (lens.kind == LampKind::kHead && !std::exchange(hasBeam, true)) AddBeam(lamp);
    vehicle.lamps.emplace_back(lamp);
  }
  vehicle.root.Add<Qz::CarLighting>();
}

// Panes are placed in the bodywork's space, so the parent's offset is taken off: with a hinge at x
// = 0.8, a pane at 0.9 becomes a child at 0.1 and swings with its door. A part without a window
// has no mesh and adds nothing.
void AddPane(Vehicle& vehicle, Object& parent, const BakedLook::Glass& pane) {
  if (!pane.mesh) return;
  // One material serves the panes of every vehicle, so changing it for one changes it for all.
  static const auto glass = NewMaterial({.colour = Rgb(0x22343E, 0.5f), .gloss = 1.f, .blend = Blend::kTransparent});
  vehicle.panes.emplace_back(
      parent.AddChild("Pane", pane.place - parent.LocalPosition()).Add<MeshRenderer>(pane.mesh, glass));
}

void AddSteeringWheel(Vehicle& vehicle) {
  // A trailer has no `car`, and a look may come without a steering wheel; `vehicle.steeringWheel`
  // is then left as it was.
  if (!vehicle.car || !vehicle.look.steeringWheel) return;
  vehicle.steeringWheel = mesh::AddPart(vehicle.root, "SteerWheel", vehicle.look.steeringWheel, mesh::Finish::kSatin,
                                        vehicle.size.steeringWheel, {vehicle.look.steeringWheelTilt, 0, 0});
  vehicle.car->SteerWheel = vehicle.steeringWheel;
  vehicle.car->SteerWheelMaxAngle = kSteeringWheelTurn;
}

}  // namespace

// `vehicle.bodywork` must be set before AddLamps, which hangs the lamps on it. Hinged parts are
// recorded in `vehicle.hinged` for later use, while moving parts are only added under their names.
void AddBodywork(Vehicle& vehicle) {
  const BakedLook& look = vehicle.look;
  Object& bodywork = vehicle.root.AddChild("Bodywork");
  vehicle.bodywork = bodywork;
  vehicle.shell = vehicle.AddPanel(bodywork, "Shell", look.shell);
  vehicle.interior = vehicle.AddPanel(bodywork, "Interior", look.interior);
  for (const BakedLook::Glass& pane : look.panes) AddPane(vehicle, bodywork, pane);
  for (const BakedLook::Hinged& part : look.hinged) {
    Object& hinged = vehicle.AddPanel(bodywork, part.name, part.panel, part.hinge);
    AddPane(vehicle, hinged, part.pane);
    vehicle.hinged.emplace_back(hinged);
  }
  for (const BakedLook::Moving& part : look.moving) vehicle.AddPanel(bodywork, part.name, part.panel, part.pivot);
  AddLamps(vehicle);
  AddSteeringWheel(vehicle);
}

// Only for a vehicle with a `car`, which is used here without a check. The points hang on the
// root, so they travel with the vehicle.
void AddCameraPoints(Vehicle& vehicle) {
  const Dimensions& size = vehicle.size;
  const Bounds whole = size.Whole();
  vehicle.root.AddChild("TPSCameraTarget", {0, whole.max.y * 0.68f, whole.Centre().z});
  // Where the guidance arrow hovers, clear of a roof rack.
  vehicle.root.AddChild(std::string(MissionHelper_Arrow::kHoverPoint), {0, whole.max.y + 0.45f, whole.Centre().z});
  Object& points = vehicle.root.AddChild("Camera Points");
  vehicle.car->FirstPersonCameraPos = points.AddChild("Driver", size.seat + kEyeFromHips, {6, 0, 0});
  // Low over the front of the bonnet, which the view looks along: it shows the car, as every view does.
  constexpr float kOverBonnet = 0.35f, kAlongBonnet = 0.35f, kBonnetPitch = 9.f;
  // Where the windscreen would be; an open vehicle without a cab uses the seat instead. With that
  // at z = 0.5 and the nose at 2, the bonnet view stands at 0.5 + 0.35 × 1.5 = 1.025.
  const float glass = size.cab.IsEmpty() ? size.seat.z : size.cab.max.z;
  points.AddChild("Bonnet", {0, size.body.max.y + kOverBonnet, Lerp(glass, size.body.max.z, kAlongBonnet)},
                  {kBonnetPitch, 0, 0});
  // Takes whichever sticks out further, body or tyre. With a track of 1.7 and tyres 0.3 wide the
  // tyre reaches 1.0, past a body of 0.9, so the wheel view stands at x = -1.55 and stays clear of
  // both.
  const float outside = std::max(whole.max.x, size.track / 2 + size.wheelWidth / 2);
  points.AddChild("Wheel", {-outside - 0.55f, size.wheelRadius * 2.4f, -size.wheelbase * 0.3f}, {6, 6, 0});
}

}  // namespace content::vehicles
