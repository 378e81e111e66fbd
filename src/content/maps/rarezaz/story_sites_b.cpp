/*
 * Furnishes two missions whose roots already stand in the scene, the raising of a mast and the
 * rescue of a car, and builds a scrap run and a set of notices from nothing. The two missions look
 * up their root by name, take the script that it carries and fill in its references to the objects
 * built here. The scrap run makes its own root, registers it with the mission controller and
 * leaves it inactive, with a board outside it that refers to it. The notices are joined to their
 * trigger zones by the panel's name alone.
 */
#include "content/maps/rarezaz/story_sites_b.h"

#include "content/kit/mesh/library.h"
#include "content/kit/ui/widgets.h"
#include "content/maps/rarezaz/layout.h"
#include "content/vehicles/machines/machines.h"
#include "content/vehicles/vehicle.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/foundation/layers.h"
#include "game/machines/ropes/attach_point.h"
#include "game/machines/ropes/crane_points.h"
#include "game/machines/ropes/stuck_car.h"
#include "game/machines/tags.h"
#include "game/missions/hud/notices.h"
#include "game/missions/mission_controller.h"
#include "game/missions/side/scrap_job.h"
#include "game/missions/side/tow_points.h"
#include "game/missions/steps/rescue_missions.h"

namespace content::rarezaz {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

constexpr float kLift = 0.25f;  ///< Loose things are set down from this high, to settle.

// Takes the first root of that name and throws when there is none, so callers use the reference
// without a test.
Object& RootNamed(Scene& scene, std::string_view name) {
  const auto found = std::ranges::find(scene.Roots(), name, &Object::Name);
  if (found == scene.Roots().end()) throw Fault(fmt::format("no mission root is named {}", name));
  return **found;
}

// The collider's centre is raised by half its height, so the given point is the middle of the
// zone's floor: a zone 4 high reaches from 0 to 4 above it.
Object& AddZone(Object& parent, std::string name, Vec3 at, Vec3 size, float yaw = 0.f) {
  Object& zone = parent.AddChild(std::move(name), at, {0, yaw, 0}).SetLayer(layer::kTrigger);
  zone.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0}).SetTrigger(true);
  return zone;
}

// The strips are centred on the edges, so the frame reaches an eighth of a metre beyond the size
// on each side: 10 by 10 is painted 10.25 by 10.25.
void DrawFrame(Builder& b, Vec2 size, Colour colour) {
  b.Paint(colour);
  b.Mirrored([&] { b.Box({size.x / 2, 0.02f, 0}, {0.25f, 0.04f, size.y}); });
  b.Mirrored([&] { b.Box({0, 0.02f, size.y / 2}, {size.x, 0.04f, 0.25f}); }, mesh::Axis::kZ);
}

// The mesh is cached under its rounded size and not its colour, so a size must keep to one colour.
// Here 10 by 10 is yellow, 8 by 9 green and 12 by 12 orange.
void AddFrame(Object& zone, Vec2 size, Colour colour) {
  mesh::AddPart(zone, "Marks",
                mesh::Cached(fmt::format("story frame {:.0f} {:.0f}", size.x, size.y),
                             [=](Builder& b) { DrawFrame(b, size, colour); }),
                mesh::Finish::kSatin);
}

// The mast at the lookout

constexpr float kMastLength = 7.f, kMastRadius = 0.11f;
constexpr float kMastLean = 28.f;  ///< Degrees above the ground at which it rests on its trestle.

// Drawn upwards from a foot at the origin, so that turning the object swings the mast about its
// foot. The red bands are 1 cm larger in radius than the pole, or they would vanish inside it.
void DrawMast(Builder& b) {
  b.Paint(kSteel).Cylinder({0, 0, 0}, {0, kMastLength, 0}, kMastRadius, 8);
  b.Paint(kRed);
  for (const float y : {1.5f, 3.5f, 5.5f}) b.Cylinder({0, y, 0}, {0, y + 0.6f, 0}, kMastRadius + 0.01f, 8);
  b.Paint(kCharcoal).Box({0, kMastLength - 0.2f, 0}, {0.7f, 0.06f, 0.06f});
  b.Paint(kIron).Box({0, 0.05f, 0}, {0.5f, 0.1f, 0.5f}, 0.02f);
}

// The crossbar's height of 2.05 is repeated by the trestle's collider in AddMast, so the two must
// change together.
void DrawTrestle(Builder& b) {
  b.Paint(kTimber);
  b.Mirrored([&] { b.Beam({0.5f, 0, 0}, {0.1f, 2.1f, 0}, {0.1f, 0.1f}); });
  b.Box({0, 2.05f, 0}, {0.9f, 0.12f, 0.14f}, 0.01f);
}

// Sets up two masts from one mesh: a fixed one for when the job is done, and a hinged one lying
// below the job's root. The root must already carry its KaraniDuzelt, since the pointer is used
// untested.
void AddMast(Scene& scene) {
  Object& root = RootNamed(scene, "RaiseMast");
  auto& script = *root.Get<KaraniDuzelt>();
  // The same slot goes to the standing mast and to the raised one's DikilenOBJs below, so that all
  // three refer to one saved state.
  script.SaveSlot = "RaiseMast";
  const Pose foot = Spot("MastFoot");
  const mesh::MeshPtr look = mesh::Cached("radio mast", DrawMast);

  // What stands once the job is done.
  Object& standing = scene.Add("RaiseMastBuilt", foot.position, ToEuler(foot.rotation));
  mesh::Show(standing, look, mesh::Finish::kSatin);
  standing.Add<CapsuleCollider>(kMastRadius, kMastLength, Vec3{0, kMastLength / 2, 0});
  standing.Add<ShownWhenDone>().SaveSlot = script.SaveSlot;

  Object& fallen = root.AddChild("FallenMast");
  // Tips the upright mesh by 90 - 28 = 62 degrees about the spot's right, which brings its top
  // down on the spot's forward side.
  const Quat lying = foot.rotation * AngleAxis(90.f - kMastLean, kRight);
  Object& mast = fallen.AddChild("Mast", foot.position + kUp * 0.3f, ToEuler(lying));
  mast.SetLayer(layer::kCargo);
  Body& body = mast.Add<Body>(40.f);
  mesh::Show(mast, look, mesh::Finish::kSatin);
  // Clear of the ground at its foot, which the hinge holds.
  mast.Add<CapsuleCollider>(kMastRadius + 0.04f, kMastLength - 0.8f, Vec3{0, kMastLength / 2 + 0.4f, 0});
  auto& hinge = mast.Add<HingeJoint>();
  hinge.axis = kRight;
  hinge.useLimits = true;
  // Both limits come to 64 degrees: the 62 between lying and upright, and 2 to spare so that the
  // mast is not stopped just short of standing.
  hinge.minAngle = -(90.f - kMastLean) - 2.f;
  hinge.maxAngle = 90.f - kMastLean + 2.f;

  // The trestle that it rests on, two thirds of the way up.
  const float rest = kMastLength * 0.62f;
  // The rest point is 7 * 0.62 = 4.34 m along the mast; times the cosine of 28 degrees, that is
  // about 3.83 m forward of the foot over the ground.
  const Vec3 under = foot.position + foot.rotation * Vec3{0, 0, rest * std::cos(glm::radians(kMastLean))};
  Object& trestle = fallen.AddChild("Trestle", OnGround(under) - kUp * 0.35f, ToEuler(foot.rotation));
  mesh::Show(trestle, mesh::Cached("mast trestle", DrawTrestle), mesh::Finish::kMatt);
  // Only the crossbar is solid, not the legs. It is a little deeper than drawn, 0.2 against 0.14.
  trestle.Add<BoxCollider>(Vec3{0.9f, 0.12f, 0.2f}, Vec3{0, 2.05f, 0});

  // The rope's transform is this point, 6.7 m up the mast, while the icon sits 0.9 further on, at
  // 7.6 and so beyond the 7 m tip. Both are children of the mast and swing with it.
  Object& top = mast.AddChild("MastTop", {0, kMastLength - 0.3f, 0});
  Object& icon = top.AddChild("MastTie", {0, 0.9f, 0});
  vehicles::AddWinchIcon(icon);
  auto& tie = icon.Add<StuckedClick>();
  tie.isOtherRigid = true;
  tie.rigidParams = {RopeBodySettings{{}, 1.f, 1.f}, RopeBodySettings{body, 1.f, 1.f}};
  tie.transformParams = top;

  // The zone spans 5.4 to 7.2 m above the foot. The tip of the lying mast is only about 0.3 + 7 *
  // sin(28) = 3.6 m up, so the mast gets there only when nearly upright. The tag is the one that
  // DikilenOBJs names for its trigger.
  AddZone(fallen, "MastRaised", foot.position + kUp * (kMastLength - 1.6f), Vec3{1.6f, 1.8f, 1.6f})
      .SetTag(DikilenOBJs::kTriggerTag);
  auto& raised = mast.Add<DikilenOBJs>();
  raised.hinge = hinge;
  raised.SaveSlot = script.SaveSlot;

  script.tie = tie;
  script.etaplar = {{standing, ""}, {icon, ""}, {fallen, ""}};
}

// The car in the ford

void AddFordRescue(Scene& scene) {
  Object& root = RootNamed(scene, "StuckCarRescue");
  auto& script = *root.Get<StuckedCar_1>();
  script.SaveSlot = "StuckCarRescue";
  script.vinch_stucked = true;

  const Pose at = Spot("FordStuckCar");
  Object& car = root.AddChild("FordCar", at.position + kUp * kLift, ToEuler(at.rotation));
  // Has to come before the lookups of StuckedClick further down, which search what is built here.
  vehicles::StuckCar().build(car);

  Object& chain = root.AddChild("FordPoints");
  auto& container = chain.Add<MissionPointContainer>();
  Object& route = chain.AddChild("Route");
  constexpr Vec3 kPointSize{10, 4, 10};
  for (const char* spot : {"FordPoint0", "FordPoint1"}) {
    const Pose place = Spot(spot);
    Object& point = AddZone(route, spot, place.position, kPointSize, ToEuler(place.rotation).y);
    AddFrame(point, {kPointSize.x, kPointSize.z}, kYellow);
    auto& reach = point.Add<MissionPoint>();
    reach.container = container;
    reach.gainedXp = 5.f;
    // Only the route's points enter this list, in driving order. The goal is kept out of it: it is
    // marked as the endpoint instead and starts inactive.
    container.points.emplace_back(point);
  }
  const Pose goal = Spot("FordCarGoal");
  constexpr Vec3 kGoalSize{8, 3, 9};
  Object& end = AddZone(chain, "FordCarGoal", goal.position, kGoalSize, ToEuler(goal.rotation).y);
  AddFrame(end, {kGoalSize.x, kGoalSize.z}, kGreen);
  auto& endPoint = end.Add<MissionPoint>();
  endPoint.isEndpoint = true;
  endPoint.container = container;
  end.SetActive(false);
  chain.AddChild("Extra");
  container.target = car.FindBelow("StuckedClick");

  script.point_container = container;
  // Inactive objects are searched too, or a StuckedClick that starts switched off would not be
  // found.
  script.tie = car.GetBelow<StuckedClick>(Include::kInactiveToo);
  // Names the first point of the route and the goal; FordPoint1 stands only in the container's
  // list.
  script.etaplar = {{route.Child(0), ""}, {end, ""}};
}

// The scrap run

void DrawScrapPiece(Builder& b) {
  // The body of the piece stands on its origin and measures 1.1 by 0.8 by 0.9; the collider in
  // AddScrapRun repeats these figures.
  b.Paint(kRust).Box({0, 0.4f, 0}, {1.1f, 0.8f, 0.9f}, 0.06f);
  b.Paint(kTeal).Box({0.1f, 0.45f, 0.46f}, {0.8f, 0.45f, 0.02f}, 0.02f);
  b.Paint(kIron).Box({-0.25f, 0.65f, -0.46f}, {0.5f, 0.25f, 0.02f}, 0.02f);
}

void DrawBoard(Builder& b) {
  b.Paint(kTimber);
  b.Mirrored([&] { b.Beam({1.1f, 0, 0}, {1.1f, 2.6f, 0}, {0.12f, 0.12f}); });
  // The panel spans 1.3 to 2.5 m above the ground. The board's collider and its two faces are
  // placed by the same centre height of 1.9.
  b.Paint(kCharcoal).Box({0, 1.9f, 0}, {2.5f, 1.2f, 0.08f}, 0.02f);
}

/// Metres from where the crane truck stands, along it and to its right: where its boom reaches with the cabin turned
/// a quarter round (the first piece; the others lie further out), and where the tipper stands, its bed under the boom
/// turned on towards the front.
constexpr float kScrapBehind = 2.5f, kScrapRight = 7.4f, kScrapSpacing = 2.4f;
constexpr float kTipperAhead = 2.35f, kTipperRight = 5.9f;

void AddScrapRun(Scene& scene, KOV_MissionController& controller) {
  Object& root = scene.Add("HurdaMekan");
  auto& job = root.Add<CraneHurdaTasimaYanGorevi>();
  // The name given to the controller is the same as the root's own.
  controller.SideMissionConfig.push_back({"HurdaMekan", root});

  // The crane truck stands at the scrap field's spot, facing along it: the scrap lies out to its right, and the
  // tipper waits ahead on the right, nose to the crane truck, its bed within the boom's swing.
  const Pose field = Spot("ScrapField");
  // All offsets are taken along the spot's own directions, so turning the spot in the layout turns
  // scrap and tipper with it.
  const Vec3 ahead = field.rotation * kForward, right = field.rotation * kRight;
  const Vec3 tipperAt = OnGround(field.position + ahead * kTipperAhead + right * kTipperRight);
  const Quat facing = field.rotation * AngleAxis(180.f, kUp);
  Object& zil = scene.Add("Zil", tipperAt + kUp * kLift, ToEuler(facing));
  vehicles::Car("Vh_8").build(zil);
  // Over the bed's floor, within its walls, and tipping with it: the heap of sand it never carries marks its middle.
  Object& heap = *zil.FindBelow("TruckKasa")->FindBelow("Sand");
  // The heap marks the bed's middle and the bed's origin lies at one end, so twice the distance
  // between them is the length. With the heap at z = -1.5 that gives 3.0, and 2.7 for the zone
  // once the walls are taken off. The heap's z must stay negative, or the size would turn negative
  // too.
  const float length = -2.f * heap.LocalPosition().z;
  constexpr float kBedWidth = 2.f, kBedDepth = 1.2f, kWalls = 0.3f;
  auto& bed = AddZone(*heap.Parent(), "ScrapBed", heap.LocalPosition(), {kBedWidth, kBedDepth, length - kWalls})
                  .Add<ScrapJobTrigger>();
  bed.job = job;
  bed.place = ScrapJobTrigger::Place::kBed;
  job.Zil = zil;
  // The crane truck must already be a root of the scene, as the result of the search is used
  // without a test.
  job.CraneTruck = *std::ranges::find(scene.Roots(), "CraneTruck", &Object::Name);

  const Vec3 pieces = field.position - ahead * kScrapBehind + right * kScrapRight;
  for (int i = 0; i < 3; ++i) {
    // The pieces lie 7.4, 9.8 and 12.2 m to the right of the crane truck's spot, each set on the
    // ground by itself so that a slope does not bury one.
    const Vec3 at = OnGround(pieces + right * (float(i) * kScrapSpacing));
    Object& load = root.AddChild(fmt::format("ScrapPiece{}", i), at + kUp * kLift, ToEuler(field.rotation));
    load.SetLayer(layer::kCargo).SetTag(tag::kLoad);
    load.Add<Body>(300.f);
    mesh::Show(load, mesh::Cached("scrap piece", DrawScrapPiece), mesh::Finish::kMatt);
    load.Add<BoxCollider>(Vec3{1.1f, 0.8f, 0.9f}, Vec3{0, 0.4f, 0});
    // 12 cm above the top of the piece, which is 0.8 high, so the hook's point stays clear of its
    // collider.
    Object& point = load.AddChild("AttachPoint", {0, 0.92f, 0});
    point.SetTag(tag::kFreePoint).SetLayer(layer::kTrigger);
    point.Add<SphereCollider>(0.3f).SetTrigger(true);
    auto& hook = point.Add<AttachPointTargetIndicator>();
    hook.SpawnObject = vehicles::CraneHookButton(true);
    hook.DetachObject = vehicles::CraneHookButton(false);
    // The job keeps the attach points, not the pieces; a piece is the parent of its point.
    job.hurdalar.emplace_back(point);
  }
  // Centred on the crane truck's spot and not on the scrap, so it tells of an arrival at the place
  // of work.
  auto& reached = AddZone(root, "ScrapField", field.position, {16, 4, 16}).Add<ScrapJobTrigger>();
  reached.job = job;
  reached.place = ScrapJobTrigger::Place::kScrap;
  job.hurdalarinYeri = reached.Owner();

  const Pose dump = Spot("ScrapDump");
  // Far lower than the other zones: it takes in only what is within 0.9 m above the spot.
  constexpr Vec3 kDumpSize{12, 0.9f, 12};
  Object& yard = AddZone(root, "ScrapDump", dump.position, kDumpSize, ToEuler(dump.rotation).y);
  AddFrame(yard, {kDumpSize.x, kDumpSize.z}, kOrange);
  auto& dumped = yard.Add<ScrapJobTrigger>();
  dumped.job = job;
  dumped.place = ScrapJobTrigger::Place::kYard;
  job.hurdaMekani = yard;
  // Switched off only after everything below it is built and linked. The board that follows is a
  // root of its own, so it stays active while the job is not.
  root.SetActive(false);

  const Pose at = Spot("ScrapBoard");
  Object& board = scene.Add("ScrapBoard", at.position, ToEuler(at.rotation));
  mesh::Show(board, mesh::Cached("scrap board", DrawBoard), mesh::Finish::kMatt);
  board.Add<BoxCollider>(Vec3{2.5f, 1.2f, 0.1f}, Vec3{0, 1.9f, 0});
  auto& starter = board.Add<ScrapBoard>();
  starter.job = root;
  // Both faces take the same place on the board, and their texts would overlap if shown together.
  for (const auto& [name, words, colour] : {std::tuple{"Start", "BUYING SCRAP\nTAP TO START", ui::colour::kAmber},
                                            std::tuple{"Stop", "SCRAP RUN ON\nTAP TO STOP", ui::colour::kRed}}) {
    // On the side that faces the yard, read from there.
    Object& face = board.AddChild(name, {0, 1.9f, -0.06f});
    face.SetLayer(layer::kTrigger);
    face.Add<BoxCollider>(Vec3{2.4f, 1.1f, 0.05f}).SetTrigger(true);
    auto& canvas = face.Add<Canvas>(Canvas::Space::kWorld);
    canvas.SetSizeOffset({480, 200});
    // Brings the canvas from its own units to metres: 480 by 200 becomes 2.4 by 1.0, which fits on
    // the panel of 2.5 by 1.2.
    face.SetLocalScale(Vec3{0.005f});
    ui::Label(face, "Words", {ui::kCentre, {}, {460, 180}}, words,
              {.size = ui::type::kDisplay, .colour = colour, .font = Font::kBlack, .wraps = true});
  }
}

// Notices

struct NoticeArea {
  const char* root;   ///< Where the area is: a station's or the sand source's object.
  const char* panel;  ///< The notice that it shows.
  const char* words;
};

// Several areas may share a panel, but its words are read from the first row that names it, so
// rows of one panel must carry the same text.
constexpr NoticeArea kNotices[] = {
    {"LogStation", "LoaderNotice", "Hitch the bed trailer to load here"},
    {"StoneStation", "LoaderNotice", "Hitch the bed trailer to load here"},
    {"IronStation", "LoaderNotice", "Hitch the bed trailer to load here"},
    {"SandSource", "SandNotice", "Bring the dump trailer from the sand pit's yard"},
};

void AddNotices(Scene& scene) {
  // Over the HUD, in the gap it leaves: along a wide screen between the first row's counters and the briefcase, above
  // the job's line; across an upright one between the job's line and the counters and map below it.
  const ui::Place kWide{ui::kTop, {0, -96}, {400, 68}};
  constexpr float kUprightTop = -294.f, kUprightHeight = 52.f;
  Object& screen = ui::SafeArea(ui::Screen(scene.Add("TransportNotices"), ui::order::kHud + 2));
  auto& manager = screen.Add<TransportNotifyManager>();
  for (const char* panel : {"LoaderNotice", "SandNotice"}) {
    // Each panel in this list needs a row in the table, because the search result is used
    // untested.
    const auto words = std::ranges::find(kNotices, std::string_view(panel), &NoticeArea::panel)->words;
    Object& plate = ui::Panel(screen, panel, kWide);
    ui::Upright(plate, {ui::kAlongTop, {0, kUprightTop}, {-2 * ui::kMargin, kUprightHeight}});
    // Touches pass through the plate to whatever lies under it, so a notice does not block the
    // HUD.
    plate.Get<Image>()->catches = Graphic::Catch::kNothing;
    Object& label = ui::Label(plate, "Words", ui::Inside({.left = 12, .bottom = 4, .right = 12, .top = 4}), words,
                              {.size = ui::type::kBody, .wraps = true})
                        .Owner();
    ui::Upright(label, ui::Inside({.left = 12, .bottom = 2, .right = 12, .top = 2}));
    // Plates start hidden, and the manager receives them in the order of the list above.
    plate.SetActive(false);
    manager._transpotUIs.emplace_back(plate);
  }
  for (const NoticeArea& area : kNotices) {
    Object& place = RootNamed(scene, area.root);
    // The name stored here must equal a plate's name, which is the only link between a zone and
    // its notice. The zone surrounds its root, 9 m to each side.
    AddZone(place, "NoticeArea", {}, {18, 4, 18}).Add<TransportNotifyTrigger>().notifyName = area.panel;
  }
}

}  // namespace

// The mission roots, the crane truck, the stations and the sand source must all be in the scene
// before this call. The four steps do not look up each other's objects, so their order among
// themselves is free.
void AddStorySitesB(Scene& scene, KOV_MissionController& controller) {
  AddMast(scene);
  AddFordRescue(scene);
  AddScrapRun(scene, controller);
  AddNotices(scene);
}

}  // namespace content::rarezaz
