/*
 * Builds two trailers on one shared timber trailer drawing. The first gets a crane with
 * telescoping sections, a bed that holds ready-placed loads, and a hook that hangs by a simulated
 * rope from the crane's tip; its builder makes them in that order because each needs the one
 * before. The second gets a smaller fetching arm with a ring that marks its reach. In both, the
 * trailer controller's attach and detach events switch something on and off: the loads in one, the
 * ring in the other.
 */
#include "content/vehicles/machines/loader_trailer.h"

#include "content/kit/mesh/library.h"
#include "content/props/cargo.h"
#include "content/vehicles/machines/machine_sounds.h"
#include "content/vehicles/vehicle.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/rope.h"
#include "engine/render/lines.h"
#include "game/foundation/layers.h"
#include "game/machines/cranes/fetch_arm.h"
#include "game/machines/cranes/loader_crane.h"
#include "game/machines/ropes/rope_line.h"
#include "game/machines/tags.h"
#include "game/missions/cargo/trailer_load.h"
#include "game/vehicles/framework/trailer_controller.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Axis;
using mesh::Builder;
using mesh::Finish;

namespace {

// The crane and the fetching arm stand at this height, while the deck itself is drawn from the
// trailer's size. The two must agree, or the machines float over the planks or sink into them.
constexpr float kDeckTop = 0.84f;
constexpr Vec3 kCranePost{0, kDeckTop, 1.75f};
constexpr float kPivotHeight = 1.95f;  ///< Of the boom's pivot, above the post's foot.
constexpr float kCraneTiltedUp = -30.f;

/// The deck, stakes, drawbar and leg of a timber trailer. Its shell takes the trailer's paint.
void DrawTimberTrailer(const Dimensions& size, Look& look) {
  const Bounds& deck = size.body;
  look.shell.paint.Box(deck.Centre(), deck.Size(), 0.03f).Subdivide(kDentSpacing * 2);
  Builder& trim = look.interior.trim;
  trim.Paint(kIron).Mirrored([&] {
    trim.Box({0.55f, deck.min.y - 0.08f, deck.Centre().z}, {0.16f, 0.16f, deck.Size().z});
    // The two beams start 0.5 out from the middle and close to 0.05 just behind the coupling,
    // which makes an A-shaped drawbar.
    trim.Beam({0.5f, deck.min.y, deck.max.z - 0.2f}, {0.05f, size.hitch.y, size.hitch.z - 0.1f}, {0.12f, 0.14f});
  });
  // Twelve planks at a step of 0.4 cover 4.8 of the deck's length, each 0.36 deep with a gap of
  // 0.04. The count is fixed, so a deck of another length needs another count.
  trim.Paint(kPlank).Row(12, {0, 0, 0.4f}, [&] {
    trim.Box({0, deck.max.y + 0.005f, deck.min.z + 0.2f}, {deck.Size().x - 0.06f, 0.02f, 0.36f});
  });
  for (const float z : {-2.3f, -0.7f, 0.9f}) {
    trim.Paint(kIron).Box({0, deck.max.y + 0.06f, z}, {deck.Size().x, 0.12f, 0.14f});
    trim.Mirrored([&] { trim.Box({deck.max.x - 0.05f, deck.max.y + 0.55f, z}, {0.09f, 1.1f, 0.09f}); });
  }
  trim.Paint(kSteel).Cylinder({0, size.hitch.y, size.hitch.z - 0.15f}, size.hitch, 0.06f, 8);
  look.AddLamp(LampKind::kBrake).Box({-0.85f, deck.min.y, deck.min.z - 0.02f}, {0.2f, 0.1f, 0.04f});
  look.AddLamp(LampKind::kBrake).Box({0.85f, deck.min.y, deck.min.z - 0.02f}, {0.2f, 0.1f, 0.04f});
  // The leg's pivot is its upper end, level with the coupling and 0.7 behind it. The leg and its
  // foot plate reach from there down to the ground, and as a moving part they can be moved apart
  // from the deck.
  const Vec3 top{0, size.hitch.y, size.hitch.z - 0.7f};
  MovingPart& supports = look.moving.emplace_back(MovingPart{"Supports", top});
  supports.panel.trim.Paint(kSteel).Cylinder(Flattened(top), top, 0.05f);
  supports.panel.trim.Paint(kIron).Box(Flattened(top) + kUp * 0.02f, {0.22f, 0.04f, 0.22f});
}

// The name alone is the key to the cache, so each name must stand for one shape: a second drawing
// under a name already used would get the first one's mesh.
mesh::MeshPtr Model(const std::string& name, const mesh::Model& model) { return mesh::Cached(name, model); }

/// A hook block with its hook, hanging below the origin.
void DrawHook(Builder& b) {
  b.Paint(kYellow).Box({0, 0.05f, 0}, {0.26f, 0.3f, 0.14f}, 0.03f);
  b.Paint(kIron).Cylinder({0, -0.1f, 0}, {0, -0.22f, 0}, 0.03f, 6);
  // The ring's centre is at z 0.04; dropping the faces beyond z 0.1 opens the hook's mouth on that
  // side.
  b.Paint(kSteel).Torus({0, -0.32f, 0.04f}, Axis::kX, 0.09f, 0.025f, 10, 5).Cut([](Vec3 c, Vec3) {
    return c.z > 0.1f;
  });
}

// What the later steps need from the crane: the controller takes the rope and is handed to the
// bed, and the tip is where the rope starts.
struct Crane {
  Ref<KOV_CraneController> controller;
  Ref<Object> tip;
};

Crane AddCrane(Object& trailer, const Table& tuning) {
  // The half turn makes the post's z axis, along which the boom and its sections extend, point
  // back over the bed.
  Object& post = trailer.AddChild("CraneBase", kCranePost, {0, 180, 0});
  mesh::Show(post,
             Model("loader crane post",
                   [](Builder& b) {
                     b.Paint(kIron).Cylinder({}, kUp * 0.2f, 0.42f, 14);
                     b.Paint(kYellow).Cylinder(kUp * 0.2f, kUp * (kPivotHeight + 0.1f), 0.2f, 12);
                     b.Paint(kYellow).Box({0, kPivotHeight, 0}, {0.5f, 0.36f, 0.44f}, 0.05f);
                     b.Paint(kIron).Box({0.33f, 0.9f, 0.1f}, {0.2f, 0.5f, 0.3f}, 0.03f);
                     b.Paint(kRubber).Box({0.33f, 1.25f, 0.1f}, {0.06f, 0.2f, 0.06f});
                   }),
             Finish::kSatin);
  auto& crane = post.Add<KOV_CraneController>();
  crane.baseSpeed = tuning["baseSpeed"].Float();
  crane.armSpeed = tuning["armSpeed"].Float();
  crane.minRopeLen = tuning["ropeShortest"].Float();
  crane.maxRopeLen = tuning["ropeLongest"].Float();
  crane.minArmUp = tuning["minArmUp"].Float();
  crane.maxArmUp = tuning["maxArmUp"].Float();
  crane.craneAudio = machines::AddMachineSound(post, machines::Hydraulics(), true, 0.6f);

  // A negative angle about x lifts the boom's far end, so the crane starts with its arm up and
  // clear of the load.
  Object& boom = post.AddChild("ArmRoot", kUp * kPivotHeight, {kCraneTiltedUp, 0, 0});
  mesh::Show(boom,
             Model("loader crane boom",
                   [](Builder& b) {
                     b.Paint(kYellow).Box({0, 0, 1.45f}, {0.3f, 0.34f, 3.5f}, 0.03f);
                     b.Paint(kYellow).TaperedBox({0, -0.17f, 0.2f}, {0.3f, 1.4f}, {0.3f, 0.2f}, -0.35f);
                     b.Paint(kIron).Cylinder({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.1f, 10);
                     b.Paint(kChrome).Cylinder({0, 0.24f, 0.3f}, {0, 0.2f, 2.0f}, 0.05f, 8);
                     b.Paint(kIron).Cylinder({0, 0.22f, 0.0f}, {0, 0.24f, 0.9f}, 0.08f, 8);
                   }),
             Finish::kSatin);
  crane.armRoot = boom;
  // Adds one sliding section as a child of the one before, so that it moves out with it. `from`
  // and `to` are its drawn-in and drawn-out places along the parent's z axis. The box ends 0.3
  // beyond the section's origin and reaches back from there, so its rear stays hidden in the
  // parent.
  const auto segment = [&](Object& parent, const char* name, Vec2 section, float length, float from, float to) {
    Object& part = parent.AddChild(name, {0, 0, from});
    mesh::Show(
        part,
        Model(std::string("loader crane ") + name,
              [=](Builder& b) {
                b.Paint(kYellow.Shaded(0.92f)).Box({0, 0, 0.3f - length / 2}, {section.x, section.y, length}, 0.02f);
              }),
        Finish::kSatin);
    // The sections are listed from the boom outwards, each with its own limits of travel.
    crane.craneArm.push_back({part, from, to});
    return &part;
  };
  // Drawn in, this section fills 0.3 to 3.2 of the boom and ends flush with it; drawn out, it
  // spans 1.8 to 4.7 and still has 1.4 inside. The second keeps 1.1 inside the first. The tip thus
  // lies 3.3 to 6.2 along the boom from the pivot.
  Object* inner = segment(boom, "Extension1", {0.24f, 0.27f}, 2.9f, 2.9f, 4.4f);
  inner = segment(*inner, "Extension2", {0.18f, 0.21f}, 2.6f, 0.1f, 1.5f);
  Object& tip = inner->AddChild("Tip", {0, -0.14f, 0.3f});
  mesh::Show(tip, Model("loader crane tip", [](Builder& b) {
               b.Paint(kIron).Cylinder({-0.1f, 0, 0}, {0.1f, 0, 0}, 0.09f, 10);
             }));
  return {crane, tip};
}

void AddHook(Object& trailer, TrailerLoad& bed, const Crane& crane) {
  // In the trailer's space, close under the tip of the drawn-in crane, which at 30 degrees of tilt
  // is at about y 4.32, z -1.18. A change to the post, the tilt or the sections calls for a new
  // place here.
  const Vec3 hanging = Vec3{0, 2.7f, -1.37f};
  // The hook is a child of the trailer and not of the tip: it is a body with its own weight, and
  // the rope is what ties it to the crane.
  Object& hook = trailer.AddChild("Hook", hanging).SetLayer(layer::kDefault);
  mesh::Show(hook, Model("loader crane hook", DrawHook), Finish::kSatin);
  hook.Add<Body>(40.f).SetLinearDamping(0.6f).SetAngularDamping(3.f);
  hook.Add<SphereCollider>(0.14f);
  // The grabbing zone is an object of its own because it needs another layer than the solid hook.
  // Its sphere reaches from 0.2 above the hook's origin to 0.8 below, around the open ring.
  Object& grab = hook.AddChild("Grab").SetLayer(layer::kTrigger);
  grab.AddChild("Mount", {0, -0.5f, 0});
  grab.Add<SphereCollider>(0.5f, Vec3{0, -0.3f, 0}).SetTrigger(true);
  auto& grip = grab.Add<KOV_CraneHook>();
  grip.loaderTrailer = bed;
  grip.mask = MaskOf(layer::kCargo);
  grip.attachSound = machines::AddMachineSound(grab, machines::Clank(), false);
  bed.hookTrans = hook;

  Object& line = trailer.AddChild("CraneRope");
  Rope& rope = line.Add<Rope>();
  rope.ends[0].anchor = crane.tip;
  rope.ends[1].anchor = hook;
  rope.ends[1].damping = 4.f;
  // 3.5 times the multiplier of 0.5 gives 1.75, a little more than the 1.63 or so from the tip to
  // the hook's starting place, so the rope begins almost straight and without a jerk.
  rope.length = 3.5f;
  rope.lengthMultiplier = 0.5f;
  rope.strength = 40.f;
  rope.reelSpeed = 2.5f;
  rope.particleCount = 8;
  rope.thickness = 0.02f;
  auto& drawn = line.Add<LineRenderer>();
  drawn.width = 0.025f;
  drawn.colour = kCharcoal;
  line.Add<RopeLine>();
  // The rope can be handed over only now, as the crane was built before it; the shortest and
  // longest lengths were set there.
  crane.controller->rope = rope;
}

TrailerLoad& AddBed(Object& trailer, const Dimensions& size) {
  const Bounds& deck = size.body;
  Object& bed = trailer.AddChild("LoaderBed").SetTag(tag::kTrailerBed).SetLayer(layer::kCargo);
  // The box stands on the deck, 1.2 high, and runs from z -2.6 to 1.3, which stops it just short
  // of the crane's foot at about 1.33.
  bed.Add<BoxCollider>(Vec3{deck.Size().x, 1.2f, 3.9f}, Vec3{0, deck.max.y + 0.6f, -0.65f}).SetTrigger(true);
  auto& load = bed.Add<TrailerLoad>();
  // Places every prop in advance and hides it, so that showing a load is a matter of switching
  // objects on. The places run from the lowest layer up; shown in that order, none hangs in the
  // air.
  const auto props = [&](const char* name, const mesh::MeshPtr& mesh, std::initializer_list<Vec3> places) {
    std::vector<Ref<Object>> shown;
    for (const Vec3& place : places) {
      Object& prop = bed.AddChild(name, place);
      mesh::Show(prop, mesh);
      prop.SetActive(false);
      shown.emplace_back(prop);
    }
    return shown;
  };
  const float y = deck.max.y;
  // Four bales lie on the deck in two rows; the upper pair, at z -0.85, sits halfway between the
  // rows at -1.7 and 0 and rests on both.
  load.Hays = props("Hay", props::HayBaleMesh(),
                    {{-0.5f, y, -1.7f},
                     {0.5f, y, -1.7f},
                     {-0.5f, y, 0},
                     {0.5f, y, 0},
                     {-0.5f, y + 0.8f, -0.85f},
                     {0.5f, y + 0.8f, -0.85f}});
  // A pyramid of three, two and one: each layer is shifted by 0.34, half the spacing, so its
  // bundles lie in the hollows of the layer below.
  load.Canes = props("Cane", props::CaneBundleMesh(),
                     {{-0.68f, y, -1.3f},
                      {0, y, -1.3f},
                      {0.68f, y, -1.3f},
                      {-0.34f, y + 0.58f, -1.3f},
                      {0.34f, y + 0.58f, -1.3f},
                      {0, y + 1.1f, -1.3f}});
  // Four points below and three above, 0.42 apart. This suits round pieces of radius 0.21: the
  // lower ones touch the deck, and the upper layer's rise of 0.36 is the height at which such
  // pieces nest.
  for (const Vec3& place :
       {Vec3{-0.63f, y + 0.21f, -0.75f}, Vec3{-0.21f, y + 0.21f, -0.75f}, Vec3{0.21f, y + 0.21f, -0.75f},
        Vec3{0.63f, y + 0.21f, -0.75f}, Vec3{-0.42f, y + 0.57f, -0.75f}, Vec3{0, y + 0.57f, -0.75f},
        Vec3{0.42f, y + 0.57f, -0.75f}}) {
    load.AttachPoints.emplace_back(bed.AddChild("LoadPoint", place));
  }
  return load;
}

constexpr float kFetchScale = 0.3f;  ///< Of the fetching arm's base: its rest poses are in these units.

// Returns the ring that marks the reach, not the arm, since the ring is what the caller switches
// on and off.
Object& AddFetchArm(Object& trailer) {
  Object& base = trailer.AddChild("ArmBase", {0, kDeckTop, 1.45f}, {0, 180, 0});
  base.SetLocalScale(Vec3{kFetchScale});
  base.SetLayer(layer::kTrigger);
  mesh::Show(base,
             Model("fetch arm base",
                   [](Builder& b) {
                     b.Paint(kIron).Cylinder({}, kUp * 0.8f, 1.3f, 14);
                     b.Paint(kBlue).Cylinder(kUp * 0.8f, kUp * 5.5f, 0.7f, 12);
                     b.Paint(kBlue).Box({0, 5.6f, 0.4f}, {1.5f, 1.3f, 2.4f}, 0.15f);
                   }),
             Finish::kSatin);
  // In the base's scaled units: 22 times 0.3 makes 6.6, a little more than the ring's 21 times
  // 0.3, or 6.3, so the edge that is drawn lies inside the trigger.
  base.Add<SphereCollider>(22.f).SetTrigger(true);
  // The arm's origin is at its hook end, 10 units out, or 3 after scaling. Its beam is drawn
  // backwards from there, to 2.5 units behind the post, so moving this object moves the end that
  // carries the hook.
  Object& arm = base.AddChild("ArmOne", {0, 5.6f, 10.f});
  mesh::Show(arm,
             Model("fetch arm boom",
                   [](Builder& b) {
                     b.Paint(kBlue.Shaded(0.9f)).Box({0, 0, -6.f}, {0.9f, 1.0f, 13.f}, 0.08f);
                     b.Paint(kIron).Box({0, -0.3f, 0}, {1.1f, 0.6f, 0.8f}, 0.1f);
                   }),
             Finish::kSatin);
  Object& hook = arm.AddChild("Hook", {0, -1.f, 0});
  mesh::Show(hook,
             Model("fetch arm grab",
                   [](Builder& b) {
                     b.Paint(kIron).Box({0, 0, 0}, {1.6f, 0.4f, 0.8f}, 0.1f);
                     b.Mirrored([&] { b.Paint(kSteel).Beam({0.7f, 0, 0}, {0.9f, -1.6f, 0}, {0.25f, 0.5f}); });
                   }),
             Finish::kSatin);
  Object& tipTrigger = hook.AddChild("HookTip").SetLayer(layer::kTrigger);
  tipTrigger.Add<SphereCollider>(2.f).SetTrigger(true);
  tipTrigger.Add<Tr_VinchTrigger>();

  auto& fetcher = base.Add<KOV_TrailerVinch>();
  fetcher.armOne = arm;
  fetcher.hook = hook;
  // Just a drawn line: unlike the loader crane's cable, it has no Rope beside it to simulate.
  auto& rope = base.Add<LineRenderer>();
  rope.width = 0.03f;
  rope.colour = kCharcoal;
  fetcher.rope = rope;
  Object& reach = base.AddChild("VinchProjector", {0, 0.1f, 0});
  mesh::Show(reach,
             Model("fetch arm reach", [](Builder& b) { b.Paint(kYellow).Torus({}, Axis::kY, 21.f, 0.25f, 40, 4); }),
             Finish::kGlow)
      .castsShadow = false;
  return reach;
}

}  // namespace

// The order matters: the bed is given the crane's controller, and the hook needs both the bed it
// serves and the crane's tip for its rope.
Template LoaderTrailer() {
  return {"LoaderTrailer", [](Object& root) {
            const Vehicle trailer = AssembleTrailer(root, "LoaderTrailer", DrawTimberTrailer);
            const Crane crane = AddCrane(root, trailer.row["machine"]);
            TrailerLoad& bed = AddBed(root, trailer.size);
            bed.crane = crane.controller;
            AddHook(root, bed, crane);
            // While the crane is worked the view looks over it from behind its pivot, keeping the hook in sight.
            root.AddChild("CameraTarget", kCranePost + Vec3{0, kPivotHeight + 0.6f, -2.5f});
            // The last argument is bound now and passed on when the event fires, so one method
            // serves both events, with true on coupling and false on uncoupling.
            trailer.trailer->AttachedEvent.Bind(bed, &TrailerLoad::SetEnviroLoads, true);
            trailer.trailer->DetachededEvent.Bind(bed, &TrailerLoad::SetEnviroLoads, false);
          }};
}

Template CraneArmTrailer() {
  return {"CraneArmTrailer", [](Object& root) {
            const Vehicle trailer = AssembleTrailer(root, "CraneArmTrailer", DrawTimberTrailer);
            // The arm's reach is drawn only while the trailer is towed: on a free trailer, a glowing ring on the ground
            // would read as a place to drive to.
            Object& reach = AddFetchArm(root);
            // The events speak only of changes, so the ring has to be hidden here for a trailer
            // that has not been coupled yet.
            reach.SetActive(false);
            trailer.trailer->AttachedEvent.Bind(reach, &Object::SetActive, true);
            trailer.trailer->DetachededEvent.Bind(reach, &Object::SetActive, false);
          }};
}

}  // namespace content::vehicles
