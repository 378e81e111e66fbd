/*
 * Builds the harbour's gantry crane and the controls that work it on screen, with its sizes and
 * speeds read from the `gantry` entry of `machines.json`. The portal stands on the rails, the
 * trolley is a child of the portal and the spreader a child of the trolley, so each carries what
 * hangs below it. `AddGantry` gives these parts, their limits, the cables and the grab trigger to
 * one `KOV_CraneHarbour`. The buttons call that controller, and its `offered`, `worked` and
 * `grabbing` signals decide which controls show. The area that offers the controls belongs to the
 * rails, so it stays put while the crane travels.
 */
#include "content/vehicles/machines/gantry.h"

#include "content/kit/mesh/library.h"
#include "content/kit/ui/shapes.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/driving/hud_parts.h"
#include "content/vehicles/machines/machine_sounds.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/render/lines.h"
#include "engine/storage/table.h"
#include "game/foundation/layers.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/machines/cranes/gantry.h"
#include "game/machines/motion_sound.h"
#include "game/machines/tags.h"
#include "game/player/hud/press_button.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Axis;
using mesh::Builder;
using mesh::Finish;

namespace {

constexpr float kLegSpread = 3.2f;  ///< From the portal's middle to each pair of legs, along the rails.
constexpr float kWheelRadius = 0.45f;
constexpr float kSpreaderLength = 6.1f;
constexpr float kContainerHeight = 2.59f;
const Colour kGantryPaint = Rgb(0xD9542C);
// The groups that the on-screen controls' keys stand in.
const Vec2 kCrossSize{268, 160}, kPairSize{176, 160};

// `length` is half of the portal's travel, not the length of the rail. The rail runs 5 m past each
// limit, just as far as the rim of the outermost wheel, at 4.55 + 0.45 from the portal's middle.
// The buffers begin 0.1 m farther on.
void DrawRails(Builder& b, float length, float span) {
  b.Paint(kSteel).Mirrored([&] {
    b.Box({span / 2, 0.08f, 0}, {0.14f, 0.16f, length * 2.f + 10.f});
    b.Paint(kConcrete).Box({span / 2, 0.02f, 0}, {0.9f, 0.05f, length * 2.f + 11.f});
    b.Paint(kYellow).Box({span / 2, 0.05f, length + 5.3f}, {0.8f, 1.0f, 0.4f}, 0.05f);
  });
}

// `height` is the level of the girders' underside and of the legs' tops. `AddGantry` sets the
// trolley 1.1 m above it, on top of the girders, so a change to their depth has to be made there
// too.
void DrawPortal(Builder& b, float span, float height) {
  // Mirroring across x and, inside that, across z turns one leg and one brace into four of each.
  b.Mirrored([&] {
    b.Paint(kGantryPaint)
        .Mirrored(
            [&] {
              b.TaperedBox({span / 2, 1.0f, kLegSpread}, {1.1f, 1.1f}, {0.8f, 0.8f}, height - 1.f, 0.04f);
              b.Beam({span / 2, 2.0f, kLegSpread - 0.2f}, {span / 2, height - 2.5f, 0.4f}, {0.3f, 0.3f});
            },
            Axis::kZ);
    // The sill beam, with the bogies under it.
    b.Box({span / 2, 1.25f, 0}, {1.2f, 0.7f, kLegSpread * 2.f + 2.2f}, 0.05f);
  });
  // The girders across, which the trolley runs on.
  b.Mirrored(
      [&] {
        b.Paint(kGantryPaint).Box({0, height + 0.55f, kLegSpread - 0.5f}, {span + 2.4f, 1.1f, 0.9f}, 0.04f);
        b.Paint(kYellow).Box({0, height + 1.12f, kLegSpread - 0.5f}, {span + 2.2f, 0.06f, 0.3f});
      },
      Axis::kZ);
  b.Paint(kIron).Mirrored([&] {
    b.Mirrored([&] { b.Box({span / 2, 0.75f, kLegSpread + 0.9f}, {0.9f, 0.6f, 1.6f}, 0.05f); }, Axis::kZ);
  });
  // The machine house and its ladder.
  b.Paint(kCream).Box({span / 2 - 0.6f, height + 1.9f, 0}, {2.2f, 1.6f, 3.2f}, 0.06f);
  b.Paint(kGantryPaint).Box({span / 2 - 0.6f, height + 2.75f, 0}, {2.4f, 0.12f, 3.4f});
  b.Paint(kIron).Mirrored([&] {
    b.Box({span / 2 + 0.7f, height / 2, kLegSpread + 0.62f + 0.0f}, {0.05f, height, 0.05f});
  });
  // The count is rounded down, so the rungs never pass the top of the ladder: a height of 10.1
  // gives 25 rungs, the last at 0.3 + 24 * 0.4 = 9.9.
  b.Row(int(height / 0.4f), {0, 0.4f, 0}, [&] {
    b.Box({span / 2 + 0.7f, 0.3f, kLegSpread + 0.62f}, {0.05f, 0.04f, 0.4f});
  });
  b.Paint(kYellow).Mirrored([&] { b.Box({span / 2, 0.3f, 0}, {1.25f, 0.08f, kLegSpread * 2.f + 2.3f}); });
}

void DrawWheel(Builder& b) {
  b.Paint(kIron).Cylinder({-0.12f, 0, 0}, {0.12f, 0, 0}, kWheelRadius, 14);
  b.Paint(kSteel).Cylinder({-0.16f, 0, 0}, {0.16f, 0, 0}, 0.12f, 8);
  // The marks sit off the axle, 0.27 m out, so that the wheel can be seen to turn; the plain
  // cylinders look much the same at any angle.
  b.Paint(kYellow).Around(Axis::kX, 4, [&] { b.Box({0.13f, kWheelRadius * 0.6f, 0}, {0.02f, 0.16f, 0.08f}); });
}

void DrawTrolley(Builder& b) {
  // The two end beams are at z 2.7 and -2.7, right above the girders that `DrawPortal` places at
  // the same `kLegSpread - 0.5f`.
  b.Paint(kYellow).Box({0, 0.5f, kLegSpread - 0.5f}, {3.0f, 0.8f, 0.7f}, 0.05f);
  b.Paint(kYellow).Box({0, 0.5f, -(kLegSpread - 0.5f)}, {3.0f, 0.8f, 0.7f}, 0.05f);
  b.Paint(kCream).Box({0, 1.1f, 0}, {2.6f, 1.0f, kLegSpread * 2.f}, 0.06f);
  b.Paint(kIron).Mirrored([&] { b.Cylinder({-1.2f, 1.1f, 0.9f}, {1.2f, 1.1f, 0.9f}, 0.45f, 12); }, Axis::kZ);
  // The driver's cab below one side, glazed all round.
  b.Paint(kGantryPaint).Box({1.9f, -1.0f, 1.2f}, {1.6f, 0.12f, 1.9f}, 0.03f);
  // The cab hangs between the girders, whose inner faces are at z 2.25 and -2.25. Its floor and
  // roof reach z 2.15, so there is 0.1 m to spare before a wider cab would cut into a girder.
  b.Paint(kWindow).Box({1.9f, -1.75f, 1.2f}, {1.5f, 1.4f, 1.8f}, 0.03f);
  b.Paint(kGantryPaint).Box({1.9f, -2.5f, 1.2f}, {1.6f, 0.14f, 1.9f}, 0.03f);
  b.Paint(kIron).Beam({1.9f, -0.95f, 1.2f}, {1.2f, 0.2f, 1.2f}, {0.12f, 0.12f});
  b.Paint(kIron).Mirrored([&] {
    b.Mirrored([&] { b.Cylinder({0.9f, -0.1f, 2.0f}, {0.9f, 0.15f, 2.0f}, 0.12f, 8); }, Axis::kZ);
  });
}

void DrawSpreader(Builder& b) {
  b.Paint(kYellow).Box({0, 0, 0}, {2.3f, 0.34f, kSpreaderLength - 0.2f}, 0.04f);
  b.Paint(kYellow).Box({0, 0.3f, 0}, {1.0f, 0.3f, 2.4f}, 0.04f);
  b.Paint(kIron).Mirrored([&] {
    b.Mirrored(
        [&] {
          b.Box({1.08f, -0.12f, kSpreaderLength / 2 - 0.2f}, {0.3f, 0.3f, 0.3f}, 0.02f);
          b.Cylinder({1.08f, -0.27f, kSpreaderLength / 2 - 0.2f}, {1.08f, -0.36f, kSpreaderLength / 2 - 0.2f}, 0.05f,
                     6);
          // The tops of these four posts, at y 0.35, are where the cables set up in `AddGantry`
          // end, so move both together.
          b.Cylinder({0.9f, 0.17f, 2.5f}, {0.9f, 0.35f, 2.5f}, 0.09f, 8);
        },
        Axis::kZ);
  });
}

/// While working on a desktop, the keys on a card under the pause button, where the screen is free on foot.
void AddKeyCard(Object& screen, KOV_CraneHarbour& gantry) {
  constexpr std::pair<const char*, const char*> kKeys[] = {
      {"↑ ↓", "Travel"}, {"A D", "Trolley"}, {"W S", "Spreader"}, {"X", "Grab / let go"}, {"F", "Leave"}};
  // Offsets from the card's top, negative going down: the rows start at -38, -66, -94, -122 and
  // -150.
  constexpr float kRow = 28.f, kFirstRow = -38.f;
  // Grows with the table above: five rows make 38 + 5 * 28 = 178, plus the gap at the bottom.
  constexpr float kCardHeight = -kFirstRow + std::size(kKeys) * kRow + ui::kGap;
  Object& card =
      ui::Shape(screen, "KeyCard", ui::Place{ui::kTopRight, {-ui::kMargin, -96}, {260, kCardHeight}}.Hidden(),
                ui::shape::Plate(ui::colour::kGlass, ui::kRadius))
          .Owner();
  ui::Label(card, "Heading", {ui::kTop, {0, -8}, {240, 30}}, "GANTRY CRANE",
            {.size = ui::type::kCaption, .colour = ui::colour::kAmber});
  float top = kFirstRow;
  for (const auto& [keys, deed] : kKeys) {
    ui::Label(card, "Keys", {ui::kTopLeft, {18, top}, {88, 28}}, keys,
              {.size = ui::type::kCaption, .colour = ui::colour::kAmber, .align = ui::kAlignLeft});
    ui::Label(card, "Deed", {ui::kTopLeft, {110, top}, {140, 28}}, deed,
              {.size = ui::type::kCaption, .align = ui::kAlignLeft});
    top -= kRow;
  }
  gantry.worked.Bind(card, &Object::SetActive);
}

/// The buttons held to move it, in two groups as the loader trailer's crane has them: a cross at the left for the
/// portal along its rails and the trolley across, and at the right the spreader's pair beside the grab.
void AddMotionKeys(Object& pad, KOV_CraneHarbour& gantry) {
  using Motion = KOV_CraneHarbour::Motion;
  // `direction` is the sign of the movement along the axis that `motion` names, and `at` is the
  // button's offset from the middle of its group.
  struct Key {
    const char* name;
    const char* text;
    ui::icon::Glyph icon;
    Motion motion;
    int direction;
    Vec2 at;
  };
  constexpr Key kTravelAndTrolley[] = {
      {"TrolleyLeft", "LEFT", ui::icon::kBack, Motion::kTrolley, -1, {-92, 0}},
      {"TrolleyRight", "RIGHT", ui::icon::kForward, Motion::kTrolley, 1, {92, 0}},
      {"TravelBack", "BACK", ui::icon::kDown, Motion::kTravel, -1, {0, -42}},
      {"TravelForward", "FORWARD", ui::icon::kUp, Motion::kTravel, 1, {0, 42}},
  };
  constexpr Key kSpreader[] = {
      {"SpreaderDown", "LOWER", ui::icon::kExpand, Motion::kSpreader, -1, {46, -42}},
      {"SpreaderUp", "RAISE", ui::icon::kCollapse, Motion::kSpreader, 1, {46, 42}},
  };
  const auto add = [&](Object& group, const Key& key) {
    auto& button = ui::Button<Qz::ButtonCustom>(group, key.name, {ui::kCentre, key.at, driving::kFunctionSize},
                                                driving::Captioned(key.text, key.icon));
    // The crane moves for as long as a button is held. Pressing passes the motion and its
    // direction, while releasing passes only the motion.
    button.OnPointerDownAction.Bind(gantry, &KOV_CraneHarbour::Hold, key.motion, key.direction);
    button.OnPointerUpAction.Bind(gantry, &KOV_CraneHarbour::LetGo, key.motion);
  };
  Object& left = ui::Group(pad, "TravelKeys", {ui::kBottomLeft, {ui::kMargin, ui::kMargin}, kCrossSize});
  for (const Key& key : kTravelAndTrolley) add(left, key);
  Object& right = ui::Group(pad, "SpreaderKeys", {ui::kBottomRight, {-ui::kMargin, ui::kMargin}, kPairSize});
  for (const Key& key : kSpreader) add(right, key);

  // One place, two looks: what a tap does now.
  const ui::Place grabAt{ui::kCentre, {-46, 0}, driving::kFunctionSize};
  Button& grab =
      ui::Button(right, "GrabButton", grabAt, driving::Captioned("GRAB", ui::icon::kLink, ui::Tone::kPrimary));
  Button& letGo = ui::Button(right, "LetGoButton", grabAt.Hidden(),
                             driving::Captioned("LET GO", ui::icon::kUnlink, ui::Tone::kDanger));
  // Both buttons call the same toggle, so neither knows the crane's state; that comes back through
  // `grabbing`.
  for (Button* button : {&grab, &letGo}) button->clicked.Bind(gantry, &KOV_CraneHarbour::ToggleGrab);
  // Swaps the two buttons, so that just one of them shows at their shared place. The captured
  // references name the buttons themselves, not locals of this function, so they still hold after
  // it returns.
  gantry.grabbing.Bind(right, [&grab, &letGo](bool grabbing) {
    grab.Owner().SetActive(!grabbing);
    letGo.Owner().SetActive(grabbing);
  });
}

/// What the player sees of the controls: the prompt to take them while in reach, and while working, the on-screen
/// controls in place of the walking ones, with the button that leaves.
void AddControlScreens(Object& rails, KOV_CraneHarbour& gantry) {
  // Decides the prompt's wording and whether the key card is added. The on-screen pad is built on
  // either kind of device.
  const bool phone = ThisDevice().isPhone;
  Object& screen = ui::SafeArea(ui::Screen(rails.AddChild("GantryKeys"), ui::order::kHud));

  // Low in the middle, under where a car's door sprite shows as the player walks up to it.
  const ui::Place prompt{ui::kBottom, {0, 96}, {300, 64}, false};
  auto& take = ui::Button(screen, "WorkGantry", prompt,
                          {.text = phone ? "WORK THE CRANE" : "F  WORK THE CRANE", .tone = ui::Tone::kPrimary});
  // Upright, above the middle of the view, where a thumb that swipes to look round does not take the controls.
  ui::Upright(take.Owner(), {ui::kBottom, {0, 460}, prompt.size});
  take.clicked.Bind(gantry, &KOV_CraneHarbour::TakeControls);
  // A tap on the prompt only calls the crane. Showing and hiding it is left to the crane's own
  // signal, as with the pad below.
  gantry.offered.Bind(take.Owner(), &Object::SetActive);

  // The motion keys and the leave button are all children of the pad, so one `SetActive` shows or
  // hides the lot.
  Object& pad = ui::Group(screen, "GantryPad", ui::Inside().Hidden());
  AddMotionKeys(pad, gantry);
  const ui::Place leave{ui::kBottom, {0, ui::kMargin}, {180, 60}};
  Button& leaveButton =
      ui::Button(pad, "LeaveGantry", leave, {.text = "LEAVE", .icon = ui::icon::kWalk, .tone = ui::Tone::kPrimary});
  // Upright, the two groups leave no room between them: it stands above the cross.
  ui::Upright(leaveButton.Owner(), {ui::kBottomLeft, {ui::kMargin, ui::kMargin + kCrossSize.y + ui::kGap}, leave.size});
  leaveButton.clicked.Bind(gantry, &KOV_CraneHarbour::LeaveControls);
  gantry.worked.Bind(pad, &Object::SetActive);
  if (!phone) AddKeyCard(screen, gantry);
}

}  // namespace

Object& AddGantry(Object& rails) {
  const Table tuning = Table::Load("machines.json")["gantry"];
  const float length = tuning["rails"].Float(), span = tuning["span"].Float(), height = tuning["height"].Float();
  // These mesh names carry no sizes, unlike the carry rope's, as the sizes come from a single
  // table entry. A second gantry with other sizes would need them in its names.
  mesh::Show(rails, mesh::Cached("gantry rails", [=](Builder& b) { DrawRails(b, length, span); }));

  Object& portal = rails.AddChild("Gantry");
  mesh::Show(portal, mesh::Cached("gantry portal", [=](Builder& b) { DrawPortal(b, span, height); }), Finish::kSatin);
  // Kinematic, so the controller moves the portal and collisions do not push it.
  portal.Add<Body>().SetKinematic(true);
  for (const float x : {-span / 2, span / 2}) {
    for (const float z : {-kLegSpread, kLegSpread}) {
      // Each leg's box spans y 1 to `height`, like the drawn leg, but is a straight 1 m square
      // where the leg tapers from 1.1 to 0.8.
      portal.Add<BoxCollider>(Vec3{1.0f, height - 1.f, 1.0f}, Vec3{x, (height + 1.f) / 2, z});
    }
    // From y 0.2 to 1.6: one box on each side takes in the sill beam and the height of the bogies
    // under it.
    portal.Add<BoxCollider>(Vec3{1.2f, 1.4f, kLegSpread * 2.f + 2.2f}, Vec3{x, 0.9f, 0});
  }
  auto& gantry = portal.Add<KOV_CraneHarbour>();
  // Limits for the portal's middle, both ways from the rails' origin: a `rails` value of 40 gives
  // 80 m of travel.
  gantry.minZ = -length;
  gantry.maxZ = length;
  gantry.moveSpeed = tuning["travelSpeed"].Float();
  gantry.wheelSpeed = tuning["wheelSpeed"].Float();
  const mesh::MeshPtr wheel = mesh::Cached("gantry wheel", DrawWheel);
  for (const float x : {-span / 2, span / 2}) {
    // Four wheels to a side, in pairs 0.45 either way from the bogies' middles at z 4.1 and -4.1.
    // All eight share one mesh.
    for (const float z : {-kLegSpread - 1.35f, -kLegSpread - 0.45f, kLegSpread + 0.45f, kLegSpread + 1.35f}) {
      gantry.Wheels.emplace_back(mesh::AddPart(portal, "Wheel", wheel, Finish::kMetal, {x, kWheelRadius, z}));
    }
  }

  Object& trolley = portal.AddChild("Cabine", {0, height + 1.1f, 0});
  mesh::Show(trolley, mesh::Cached("gantry trolley", DrawTrolley), Finish::kSatin);
  gantry.Cabine = trolley;
  gantry.cabine_max = tuning["trolleyReach"].Float();
  gantry.cabine_min = -gantry.cabine_max;

  // Starts at the top of its travel, the same value as `arm_max`. Its heights are measured from
  // the trolley, not from the ground.
  Object& spreader = trolley.AddChild("Arm", {0, tuning["spreaderHighest"].Float(), 0});
  mesh::Show(spreader, mesh::Cached("gantry spreader", DrawSpreader), Finish::kSatin);
  gantry.Arm = spreader;
  gantry.arm_min = tuning["spreaderLowest"].Float();
  gantry.arm_max = tuning["spreaderHighest"].Float();

  // The drive runs while the portal travels, the trolley crosses or the spreader rises and falls.
  auto& drive = portal.Add<MotionSound>();
  drive.source = machines::AddMachineSound(trolley, machines::GantryDrive(), true, 0.7f);
  drive.parts = {portal, trolley, spreader};
  drive.stillFrames = 1;
  for (const float x : {-0.9f, 0.9f}) {
    for (const float z : {-2.5f, 2.5f}) {
      auto& line = trolley.AddChild("Cable").Add<LineRenderer>();
      line.width = 0.05f;
      line.colour = kSoot;
      // The four cables spread as they go down: the upper end is at z 2.5 * 0.36 = 0.9, in line
      // with the trolley's drums, and the lower end at z 2.5 on the spreader's posts.
      gantry.cables.push_back({line, {x, -0.1f, z * 0.36f}, {x, 0.35f, z}});
    }
  }

  Object& grab = spreader.AddChild("Grab", {0, -0.45f, 0}).SetLayer(layer::kTrigger);
  // The trigger reaches from 0.2 to 0.7 below the spreader's middle, so it starts just under the
  // main beam, whose underside is at 0.17. It is 5.5 m long, 0.2 m short of the beam at each end.
  grab.Add<BoxCollider>(Vec3{2.0f, 0.5f, kSpreaderLength - 0.6f}).SetTrigger(true);
  auto& hold = grab.Add<HarbCraneTrigger>();
  // One container height below the beam's underside, at -0.17 - 2.59 = -2.76. A container whose
  // origin is at its floor then has its roof against the beam.
  hold.attach_point = spreader.AddChild("ContainerMount", {0, -0.17f - kContainerHeight, 0});
  gantry.trigger = hold;

  // Its controls are offered to a player who stands on foot by its rails.
  Object& controls = rails.AddChild("GantryControls", {0, 4, 0}).SetLayer(layer::kTrigger);
  // Reaches 25 m out beyond each rail, 20 m past the portal's limits at both ends, and from y 0 to
  // 8.
  controls.Add<BoxCollider>(Vec3{span + 50.f, 8.f, length * 2.f + 40.f}).SetTrigger(true);
  auto& enter = controls.Add<OnTriggerEnterWithTag>();
  enter.Tag = "Character";
  enter.OnTriggetEnterEvent.Bind(gantry, &KOV_CraneHarbour::SetWithinReach, true);
  auto& leave = controls.Add<OnTriggerExitWithTag>();
  // Must be the same tag as on the enter relay, or a player who came within reach would still
  // count as there after walking away. The exit relay's event has the same name as the enter
  // relay's, but here it passes false.
  leave.Tag = "Character";
  leave.OnTriggetEnterEvent.Bind(gantry, &KOV_CraneHarbour::SetWithinReach, false);
  AddControlScreens(rails, gantry);
  return portal;
}

}  // namespace content::vehicles
