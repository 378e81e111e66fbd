// The crane truck's crane, on the deck behind the cab: a turntable with the operator's seat, a box boom that pitches,
// two segments that slide out of it, and a hook on a rope that the player pays out and hauls in. Its hook finds the
// loads that have a button of their own.
#include "game/machines/cranes/crane_truck.h"

#include "content/kit/mesh/library.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/driving/hud_parts.h"
#include "content/vehicles/machines/machine_parts.h"
#include "content/vehicles/machines/machine_sounds.h"
#include "content/vehicles/machines/machines.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/rope.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "game/foundation/layers.h"
#include "game/machines/motion_sound.h"
#include "game/machines/ropes/carry_rope.h"
#include "game/machines/ropes/crane_points.h"
#include "game/machines/ropes/rope_line.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

constexpr float kBoomLength = 3.6f;
constexpr float kSegmentLength = 3.2f;
constexpr Vec2 kBoomSection{0.36f, 0.32f};
constexpr float kPivotHeight = 1.05f;  ///< Above the turntable.
constexpr float kRestingTilt = 356.f;  ///< Degrees about x: a little above level.
constexpr float kHookReach = 1.5f;     ///< Metres: loads this near the hook offer their buttons.
constexpr Colour kCraneYellow = Rgb(0xE9B32F);

void DrawPedestal(Builder& b) {
  b.Paint(kCharcoal).Box({0, 0.06f, 0}, {2.2f, 0.12f, 1.1f}, 0.02f);
  b.Paint(kIron).Cylinder({0, 0.1f, 0}, {0, 0.42f, 0}, 0.55f, 16, 0.02f);
  // The outriggers, stowed: a beam across the deck, and a jack at each end folded up beside the deck.
  b.Paint(kCharcoal).Box({0, -0.08f, 0}, {2.5f, 0.16f, 0.28f}, 0.02f);
  b.Mirrored([&] {
    b.Paint(kIron).Cylinder({1.2f, -0.02f, 0}, {1.2f, -0.42f, 0}, 0.07f, 8);
    b.Paint(kYellow).Box({1.2f, -0.45f, 0}, {0.26f, 0.05f, 0.26f}, 0.01f);
  });
}

/// The turning part, in its own upright frame: turntable, counterweight, the operator's cab and the boom's cheeks.
void DrawTurret(Builder& b) {
  b.Paint(kCraneYellow).Cylinder({0, 0, 0}, {0, 0.22f, 0}, 0.62f, 18, 0.02f);
  b.Paint(kCharcoal).Box({0, 0.5f, 0.55f}, {0.9f, 0.5f, 0.5f}, 0.04f);
  b.Paint(kCraneYellow).Mirrored([&] { b.Box({0.26f, 0.7f, 0.05f}, {0.08f, 0.9f, 0.7f}, 0.02f); });
  b.Paint(kCraneYellow).Box({0.62f, 0.62f, -0.1f}, {0.5f, 0.8f, 0.7f}, 0.05f);
  b.Paint(kWindow).Box({0.62f, 0.74f, -0.46f}, {0.42f, 0.42f, 0.02f});
  b.Paint(kWindow).Box({0.88f, 0.74f, -0.1f}, {0.02f, 0.42f, 0.5f});
  b.Paint(kIron).Cylinder({-0.34f, kPivotHeight, 0}, {0.34f, kPivotHeight, 0}, 0.07f, 10);
}

/// Along +z of the arm.
void DrawBoom(Builder& b) {
  b.Paint(kCraneYellow).Box({0, 0, kBoomLength / 2 - 0.2f}, {kBoomSection.x, kBoomSection.y, kBoomLength}, 0.03f);
  b.Paint(kCharcoal).Box({0, -kBoomSection.y / 2 - 0.02f, kBoomLength - 0.4f}, {0.2f, 0.04f, 0.5f});
  b.Paint(kSoot).Box({0, 0, kBoomLength - 0.2f}, {kBoomSection.x - 0.08f, kBoomSection.y - 0.08f, 0.02f});
  b.Paint(kCharcoal).Cylinder({0, -0.3f, 0.8f}, {0, -0.08f, 1.8f}, 0.06f, 8);
}

/// Along +y of the telescope's frame.
void DrawSegment(Builder& b, float shrink) {
  const Vec2 section = kBoomSection - Vec2{shrink};
  b.Paint(kCraneYellow).Box({0, kSegmentLength / 2, 0}, {section.x, kSegmentLength, section.y}, 0.02f);
  b.Paint(kIron).Box({0, kSegmentLength - 0.02f, 0}, {section.x + 0.02f, 0.06f, section.y + 0.02f}, 0.01f);
}

void DrawSheave(Builder& b) {
  b.Paint(kCharcoal).Mirrored([&] { b.Box({0.09f, -0.1f, 0}, {0.03f, 0.28f, 0.3f}, 0.01f); });
  b.Paint(kSteel).Cylinder({-0.06f, -0.12f, 0}, {0.06f, -0.12f, 0}, 0.12f, 14);
}

void DrawCraneHook(Builder& b) {
  b.Paint(kYellow).Box({0, 0.16f, 0}, {0.22f, 0.3f, 0.12f}, 0.03f);
  b.Paint(kSteel).Cylinder({-0.12f, 0.2f, 0}, {0.12f, 0.2f, 0}, 0.08f, 10);
  b.Paint(kIron).Tube({{0, 0.0f, 0}, {0, -0.14f, 0}, {0.06f, -0.24f, 0}, {0.13f, -0.18f, 0}, {0.12f, -0.1f, 0}}, 0.028f,
                      6);
}

/// A round button that floats over a load; its root catches the tap.
Template PointButton(std::string name, std::string text, ui::Tone tone) {
  return {std::move(name), [text = std::move(text), tone](Object& root) {
            root.Add<Widget>().SetSizeOffset({96, 96});
            ui::ButtonFace(root, "Face", {ui::kCentre, {}, {96, 96}},
                           {.text = text, .icon = driving::art::Hook(), .tone = tone, .round = true, .stacked = true});
            root.Add<Button>();
          }};
}

}  // namespace

const Template& CraneHookButton(bool hooks) {
  static const Template attach = PointButton("AttachButton", "HOOK", ui::Tone::kPrimary);
  static const Template detach = PointButton("DetachButton", "RELEASE", ui::Tone::kDanger);
  return hooks ? attach : detach;
}

void FitCraneTruck(Vehicle& vehicle) {
  const Table tuning = Tuning("crane");
  const float deck = vehicle.size.body.max.y;
  const Vec3 base{0, deck, vehicle.size.cab.min.z - 0.75f};
  mesh::AddPart(vehicle.root, "CranePedestal", mesh::Cached("crane pedestal", DrawPedestal), mesh::Finish::kSatin,
                base);

  auto& crane = vehicle.root.Add<CraneTruckController>();
  crane.mainArmMinAngle = tuning["armMinAngle"].Float();
  crane.mainArmMaxAngle = tuning["armMaxAngle"].Float();
  // The cabin turns about its own z axis, so it lies on its back; the turret below stands up again, facing the rear.
  Object& cabin = vehicle.root.AddChild("CraneCabin", base + kUp * 0.42f, {-90, 0, 0});
  crane.CabinTransform = cabin;
  Object& turret = cabin.AddChild("Turret");
  turret.SetLocalRotation(glm::inverse(Euler(-90, 0, 0)) * Euler(0, 180, 0));
  mesh::AddPart(turret, "Look", mesh::Cached("crane turret", DrawTurret), mesh::Finish::kSatin);

  Object& arm = turret.AddChild("CraneArm", {0, kPivotHeight, 0}, {kRestingTilt, 0, 0});
  crane.MainArmTransform = arm;
  mesh::AddPart(arm, "Look", mesh::Cached("crane boom", DrawBoom), mesh::Finish::kSatin);
  // The segments slide along their own y axis, which lies along the boom.
  Object* holder = &arm.AddChild("Telescope", {0, 0, 0.8f}, {90, 0, 0});
  const float reach = tuning["segmentReach"].Float();
  for (int i = 0; i < 2; ++i) {
    const float start = i == 0 ? 0.f : 0.2f;
    Object& segment = holder->AddChild(fmt::format("CraneSegment{}", i), {0, start, 0});
    mesh::AddPart(
        segment, "Look",
        mesh::Cached(fmt::format("crane segment {}", i), [i](Builder& b) { DrawSegment(b, 0.06f * float(i + 1)); }),
        mesh::Finish::kSatin);
    crane.craneArm.push_back({segment, start, start + reach});
    holder = &segment;
  }
  Object& tip = holder->AddChild("BoomTip", {0, kSegmentLength, 0}, {-90, 0, 0});
  mesh::AddPart(tip, "Sheave", mesh::Cached("crane sheave", DrawSheave), mesh::Finish::kMetal);

  Rope& rope = AddRope(tip, "HookRope", {tuning["ropeLength"].Float(), 0.022f, kSteel});
  rope.Owner().SetLocalPosition({0, -0.24f, 0});
  rope.strength = tuning["strength"].Float();
  rope.reelSpeed = tuning["reelSpeed"].Float();
  rope.lengthMultiplier = 0.2f;
  crane.rope = rope;
  AttachRBToCraneHook& end = rope.Owner().Add<AttachRBToCraneHook>();
  end.isCrane = true;

  Object& hook = vehicle.root.AddChild("CraneHook");
  hook.Add<RopeEndFollower>().rope = rope;
  mesh::AddPart(hook, "Look", mesh::Cached("crane hook", DrawCraneHook), mesh::Finish::kSatin);
  hook.Add<Body>(1.f).SetKinematic(true);
  Object& reachZone = hook.AddChild("Reach");
  reachZone.SetLayer(layer::kTrigger);
  reachZone.Add<SphereCollider>(kHookReach).SetTrigger(true);
  auto& sphere = reachZone.Add<OverlapSphereForCraneAttach>();
  sphere.ropeConnector = end;
  sphere.projector = mesh::AddPart(
      reachZone, "Projector",
      mesh::Cached("crane reach ring",
                   [](Builder& b) { b.Paint(kAmberLight).Torus({}, mesh::Axis::kY, kHookReach, 0.03f, 32, 4); }),
      mesh::Finish::kGlow);
  sphere.projector->SetActive(false);
  auto& hum = vehicle.root.AddChild("CraneHydraulics").Add<MotionSound>();
  hum.source = machines::AddMachineSound(hum.Owner().AddChild("Pump"), machines::Hydraulics(), true);
  hum.parts = {cabin, arm, crane.craneArm[0].trans, crane.craneArm[1].trans};
  hum.rope = rope;
}

}  // namespace content::vehicles
