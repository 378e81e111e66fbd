/*
 * Builds the tune yard scene in steps: menus first, then three fenced yards with their country,
 * then the camera stand, the car and the wallet. TuneYardSelector is the hub: the builders store
 * menus, prices, prop templates and yards in its fields, and the buttons call its methods with the
 * numbers given to them here. Those numbers are positions in lists, so the order in which things
 * are added is part of the contract, as is the order of children that other code finds by index.
 * The menus come before the yards because a yard needs the edit menu, and its walker needs the
 * stick in that menu.
 */
#include "content/screens/garage/tune_yard_scene.h"

#include "content/kit/mesh/library.h"
#include "content/kit/ui/item_icons.h"
#include "content/kit/ui/widgets.h"
#include "content/props/nature.h"
#include "content/props/props.h"
#include "content/props/yard_decor.h"
#include "content/screens/common/currency_panel.h"
#include "content/screens/stage.h"
#include "content/vehicles/fleet.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/storage/table.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer.h"
#include "game/foundation/layers.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/scene_opener.h"
#include "game/garage/tune_yard.h"
#include "game/garage/tune_yard_tools.h"

using namespace engine;

namespace content::screens {
namespace {

using props::DecorCategory;
using props::DecorProp;
using namespace mesh::palette;

constexpr int kFrameRate = 30;
constexpr int kYardCount = 3;
constexpr float kYardApart = 300.f;  // Metres between yards along x: only the yard shown is active anyway.
constexpr float kYardHalf = 16.f;    // The fenced pad is twice this across.
constexpr Vec3 kCarSpot{0, 0.3f, 4.f};
constexpr float kCarYaw = 200.f;
// The yard view: out in front of the car, a little above it.
constexpr Vec3 kYardEye{7.5f, 2.6f, -5.5f};
constexpr Vec3 kYardLook{0, 0.9f, 3.5f};
// The edit view rides on the walker: up and back, looking down over the pad.
constexpr Vec3 kEditEye{0, 13.f, -11.f};
// From 13 m up, a pitch of 48 degrees meets the ground 13 / tan 48 = 11.7 m ahead. The eye sits 11
// m behind the walker, so the walker stays within a metre of the middle of the view. Change the
// height, the distance and the pitch together.
constexpr float kEditPitch = 48.f;
constexpr float kWalkerReach = 12.f;  // How far from the middle the walker may go.

// How one yard is drawn. The trees are plain function pointers, which lets the table below be
// constexpr.
struct YardLook {
  const char* name;
  Colour ground, edge;
  props::Range trees;
  void (*tree)(mesh::Builder&, props::Range);
  /// The country beyond the fence: its ground near and far, and the second kind of tree that grows in it.
  Colour meadow, distance;
  void (*otherTree)(mesh::Builder&, props::Range);
};
// The row number is the yard's index everywhere: in its object name, its mesh cache keys, its
// YardId and its price. A further row needs a higher kYardCount and another entry in yardPrices.
constexpr YardLook kLooks[kYardCount] = {
    {"THE LOT", kConcrete, kStone, props::Range::kNear, props::Spruce, kGrass, kOlive, props::Birch},
    {"THE CLEARING", kDirt, kMoss, props::Range::kNear, props::Birch, kLeaf, kMoss, props::Oak},
    {"THE DUNES", kSand, kKhaki, props::Range::kNear, props::Pine, kKhaki, kOlive, props::Bush}};

// Beyond the fence: a meadow that rises gently to wooded hills, with bushes, boulders and fallen trees in the grass,
// and woods in bands that thin out towards the pad, as the valley's own country looks from its yards.
constexpr float kMeadowFrom = kYardHalf + 12.f, kHillsAt = 150.f, kHillsHeight = 14.f, kHorizon = 260.f;
constexpr int kMiddleTrees = 34, kFarTrees = 46, kHills = 9, kScattered = 26;

// The yards

void DrawYard(mesh::Builder& b, const YardLook& look) {
  // The pad is 32 m square with its top at y = 0, the height at which the ground collider also
  // ends.
  b.Paint(look.ground).Box({0, -0.05f, 0}, {2 * kYardHalf, 0.1f, 2 * kYardHalf});
  // The apron is 40 m square, so 4 m of it show on each side. Its top lies at -0.05, below the
  // pad's, which keeps the two faces from flickering through each other.
  b.Paint(look.edge).Box({0, -0.1f, 0}, {2 * kYardHalf + 8, 0.1f, 2 * kYardHalf + 8});
  // A rail fence round the pad, open at the front for the car.
  b.Paint(kTimber);
  for (int side = 0; side < 4; ++side) {
    // One side is described along -z and turned by 0, 90, 180 and 270 degrees. Side 0 is therefore
    // the front, the side with the gate.
    const auto turn = b.At({}, {0, 90.f * float(side), 0});
    // Steps of 4 from -16 are exact in a float, so the ninth post at 16 is reached. Each corner is
    // the end of two sides.
    for (float x = -kYardHalf; x <= kYardHalf; x += 4.f) {
      if (side == 0 && std::abs(x) < 5.f) continue;
      b.Box({x, 0.55f, -kYardHalf}, {0.14f, 1.1f, 0.14f});
      // The first test keeps a rail from starting at the last post, where it would run on to x =
      // 20, past the corner.
      if (x + 4.f <= kYardHalf && !(side == 0 && std::abs(x + 2.f) < 5.f))
        b.Box({x + 2.f, 0.85f, -kYardHalf}, {4.f, 0.1f, 0.06f});
    }
  }
}

// A fixed ring of trees close to the fence, one every 20 degrees at 22, 25 and 28 m in turn. No
// chance is involved, so a yard looks the same each time it is built.
void DrawTrees(mesh::Builder& b, const YardLook& look) {
  for (int i = 0; i < 18; ++i) {
    const float angle = float(i) * 20.f + 7.f;
    const float radius = kYardHalf + 6.f + float(i % 3) * 3.f;
    const Vec3 at{radius * std::sin(glm::radians(angle)), 0, radius * std::cos(glm::radians(angle))};
    // Two of the eighteen fall away here: the one at 167 degrees (x = 6.3, z = -27.3) and the one
    // at 187 degrees (x = -2.7, z = -21.8). The next one, at 207 degrees, stands at x = -11.3 and
    // stays.
    if (at.z < -kYardHalf && std::abs(at.x) < 9.f) continue;  // The view in through the gate stays open.
    const auto place = b.At(at, {0, angle * 3.f, 0});
    look.tree(b, look.trees);
  }
}

/// A share 0..1 that is the same for the same numbers: where each thing of the country stands.
float Scatter(int i, int salt) {
  // The products wrap in unsigned arithmetic, which is well defined, and the remainder runs from 0
  // to 10006, so the share can be 0 but never reaches 1. The salt separates the uses: one thing's
  // angle, distance and size each take their own. Salts 1 to 8, 20 to 23, 30 to 33, 40 to 43 and
  // 50 to 54 are taken in DrawCountry; a reused salt makes two properties rise and fall together.
  const auto hash = std::uint32_t(i) * 2654435761u ^ std::uint32_t(salt) * 2246822519u;
  return float((hash ^ (hash >> 15)) % 10007u) / 10007.f;
}

/// Whether a place lies in the view in through the gate, which stays open.
bool InGateView(Vec3 at) { return at.z < -kYardHalf && std::abs(at.x) < 9.f - at.z * 0.2f; }

// Draws all that lies beyond the apron, from the inside out. Places and sizes come from Scatter,
// so the same look gives the same country, which suits a mesh cached under the yard's index.
void DrawCountry(mesh::Builder& b, const YardLook& look) {
  // The meadow from the apron out, rising to the hills in facets, each a shade of its own, the grass turning to the
  // far ground's colour with distance.
  constexpr int kFacets = 40;
  // Pairs of radius and height, from the inside out. The first ring, at 19 m and -0.12, starts
  // beneath the apron, whose half width is 20 m and whose top is at -0.05, so no gap shows between
  // them. A new pair adds a ring of facets, and the shading below adjusts to the count.
  const Vec2 rise[] = {{kYardHalf + 3.f, -0.12f},        {kMeadowFrom, -0.08f},
                       {kMeadowFrom + 20.f, 0.1f},       {kHillsAt * 0.5f, 0.6f},
                       {kHillsAt, kHillsHeight * 0.45f}, {kHorizon, kHillsHeight}};
  // Turns a radius and height into a point. Facet 40 comes round to the angle of facet 0, which
  // closes the ring without a special case.
  const auto corner = [](Vec2 ring, int facet) {
    const float angle = glm::radians(360.f * float(facet) / kFacets);
    return Vec3{ring.x * std::sin(angle), ring.y, ring.x * std::cos(angle)};
  };
  for (int ring = 0; ring + 1 < int(std::size(rise)); ++ring) {
    // Six pairs make five rings, so the divisor is 4 and the shares are 0, 0.25, 0.5, 0.75 and 1:
    // the innermost ring has the pure meadow colour and the outermost the pure distance colour.
    const Colour shade = Lerp(look.meadow, look.distance, float(ring) / float(std::size(rise) - 2));
    for (int facet = 0; facet < kFacets; ++facet) {
      const Vec2 in = rise[ring], out = rise[ring + 1];
      b.Paint(shade.Shaded(0.92f + 0.14f * Scatter(facet, ring + 50)))
          .Polygon({corner(in, facet), corner(out, facet), corner(out, facet + 1), corner(in, facet + 1)}, kUp);
    }
  }
  // Patches of the yard's own ground worn into the grass by the fence, and darker grass further out.
  for (int i = 0; i < 10; ++i) {
    const float angle = 360.f * Scatter(i, 1), radius = kYardHalf + 4.f + 18.f * Scatter(i, 2);
    const Vec3 at{radius * std::sin(glm::radians(angle)), -0.28f, radius * std::cos(glm::radians(angle))};
    b.Paint(i % 2 ? look.edge : look.meadow.Shaded(0.86f))
        .Blob(at, {3.f + 3.f * Scatter(i, 3), 0.3f, 2.f + 2.f * Scatter(i, 4)}, 0.1f, i, 0);
  }
  for (int i = 0; i < kScattered; ++i) {
    const float angle = 360.f * Scatter(i, 5), radius = kYardHalf + 3.f + 30.f * Scatter(i, 6);
    const Vec3 at{radius * std::sin(glm::radians(angle)), 0, radius * std::cos(glm::radians(angle))};
    // The open view widens with distance from the gate: at z = -20 it reaches 13 m to each side,
    // at z = -40 it reaches 17 m. What falls inside is dropped, not moved, so fewer than
    // kScattered things may stand.
    if (InGateView(at)) continue;
    const auto place = b.At(at, {0, 360.f * Scatter(i, 7), 0}, Vec3{0.6f + 0.8f * Scatter(i, 8)});
    // Of every four things one is a boulder, one a fallen tree and two are bushes.
    switch (i % 4) {
      case 0:
        props::Boulder(b, props::Range::kNear);
        break;
      case 3:
        props::Windfall(b, props::Range::kNear);
        break;
      default:
        props::Bush(b, props::Range::kNear);
    }
  }
  // Woods in two bands, thicker with distance, on the rising ground.
  const auto band = [&](int count, float from, float depth, props::Range range, int salt) {
    for (int i = 0; i < count; ++i) {
      const float angle = 360.f * Scatter(i, salt), radius = from + depth * Scatter(i, salt + 1);
      // Estimates the rise of the meadow by a straight line: nothing up to 75 m, then for example
      // (150 - 75) / 150 * 14 = 7 m at a radius of 150 m. It does not read the rings above, so a
      // new shape for the hills needs a look at this line too.
      const float height = radius < kHillsAt * 0.5f ? 0.f : (radius - kHillsAt * 0.5f) / kHillsAt * kHillsHeight;
      const Vec3 at{radius * std::sin(glm::radians(angle)), height, radius * std::cos(glm::radians(angle))};
      const auto place = b.At(at, {0, 360.f * Scatter(i, salt + 2), 0}, Vec3{0.8f + 0.5f * Scatter(i, salt + 3)});
      (i % 3 ? look.tree : look.otherTree)(b, range);
    }
  };
  // The middle woods lie between 42 and 82 m and the far woods between 90 and 165 m, each with the
  // detail range that suits its distance.
  band(kMiddleTrees, kMeadowFrom + 14.f, 40.f, props::Range::kMiddle, 20);
  band(kFarTrees, kHillsAt * 0.6f, kHillsAt * 0.5f, props::Range::kFar, 30);
  // Wooded hills on the horizon.
  for (int i = 0; i < kHills; ++i) {
    // Each hill gets a sector of 360 / 9 = 40 degrees and Scatter moves it only within that
    // sector, so hills stand on all sides of the horizon instead of gathering on one.
    const float angle = 360.f * (float(i) + Scatter(i, 40)) / float(kHills), radius = kHorizon * 0.8f;
    const Vec3 at{radius * std::sin(glm::radians(angle)), kHillsHeight * 0.6f, radius * std::cos(glm::radians(angle))};
    b.Paint(look.distance.Shaded(0.9f + 0.15f * Scatter(i, 41)))
        .Blob(at, {45.f + 30.f * Scatter(i, 42), 18.f + 14.f * Scatter(i, 43), 35.f}, 0.15f, i, 1);
  }
}

// Both outlines are pairs of radius and height turned about y. The water reaches out to 2.05 m,
// just under the stone rim that begins at 2.0 m, so no slit shows, and it lies 0.08 m below the
// rim's top. The drawing takes nothing from the yard's look, so the yards share one cached mesh.
void DrawPond(mesh::Builder& b) {
  b.Paint(kStone).Lathe({{2.2f, -0.05f}, {2.3f, 0.12f}, {2.0f, 0.14f}}, mesh::Axis::kY, 18);
  b.Paint(kSkyBlue.Shaded(0.7f)).Lathe({{0, 0.06f}, {2.05f, 0.06f}}, mesh::Axis::kY, 18);
}

/// The zones where no prop may stay: the car's spot, the gate and the pond. Child 0 of each is its red paint.
void AddNoBuildZones(Object& yard) {
  Object& zones = yard.AddChild("Zones");
  zones.SetTag(tune_yard::kNoBuildTag);
  // Places are relative to the yard. The pond's zone repeats the centre that AddYard gives the
  // pond, so moving the pond means changing both; the car's zone follows kCarSpot by itself.
  const struct {
    const char* name;
    Vec3 at, size;
  } kZones[] = {{"CarZone", kCarSpot, {5.f, 3.f, 7.f}},
                {"GateZone", {0, 0, -kYardHalf + 2.f}, {9.f, 3.f, 4.f}},
                {"PondZone", {10.f, 0, 9.f}, {5.5f, 3.f, 5.5f}}};
  for (const auto& zone : kZones) {
    Object& area = zones.AddChild(zone.name, zone.at);
    area.SetLayer(layer::kTrigger);
    // The box is raised by half its height so that it stands on the zone's origin instead of
    // reaching as far below it.
    area.Add<BoxCollider>(zone.size, Vec3{0, zone.size.y / 2, 0}).SetTrigger(true);
    const Vec3 paint{zone.size.x, 0.04f, zone.size.z};
    // The size is in the key, as in "no-build 5x7", so zones of one size share a mesh across the
    // yards. The size is captured by value because it is local to this pass of the loop. The paint
    // starts hidden.
    mesh::AddPart(area, "Paint",
                  mesh::Cached(fmt::format("no-build {}x{}", paint.x, paint.z),
                               [paint](mesh::Builder& b) {
                                 b.Paint(kRed.WithAlpha(0.5f)).Box({0, 0.03f, 0}, paint);
                               }),
                  mesh::Finish::kGlass)
        .SetActive(false);
  }
}

// Hands the new objects back to BuildTuneYard, which still has to give the walker its stick.
struct Yard {
  Object& root;
  Object& walker;
};

Yard AddYard(Object& yards, int index, TuneYardSelector& selector, const Ref<Object>& editCanvas) {
  const YardLook& look = kLooks[index];
  // Yards stand at x = 0, 300 and 600, but the country of each reaches 260 m out, so neighbours
  // overlap between x = 40 and x = 260. Two active yards would show through each other.
  Object& yard = yards.AddChild(fmt::format("Yard{}", index), {kYardApart * float(index), 0, 0});
  // Child 0: the ground, with the pad, the trees, and the car's spot as child 2.
  Object& ground = yard.AddChild("Ground");
  ground.SetLayer(layer::kGround);
  // A slab 62 m square and 1 m thick, lowered by half its thickness so that its top is at y = 0.
  // It reaches 15 m past the pad on each side. Its layer is the one that a prop's controller has
  // in its mask.
  ground.Add<BoxCollider>(Vec3{2 * kYardHalf + 30, 1, 2 * kYardHalf + 30}, Vec3{0, -0.5f, 0});
  // The closures keep a reference to the look. It names an entry of kLooks, which lives as long as
  // the program, so it does not matter when the mesh is drawn.
  mesh::AddPart(ground, "Pad",
                mesh::Cached(fmt::format("tune yard {}", index), [&look](mesh::Builder& b) { DrawYard(b, look); }));
  mesh::AddPart(ground, "Trees", mesh::Cached(fmt::format("tune yard trees {}", index), [&look](mesh::Builder& b) {
                  DrawTrees(b, look);
                }));
  Object& spot = ground.AddChild("CarSpot", kCarSpot, {0, kCarYaw, 0});
  mesh::AddPart(yard, "Country", mesh::Cached(fmt::format("tune yard country {}", index), [&look](mesh::Builder& b) {
                  DrawCountry(b, look);
                }));

  // A drop onto the pond is refused.
  Object& pond = yard.AddChild(tune_yard::kRefusingSurface, {10.f, 0, 9.f});
  // Spans y = -0.1 to 0.2, so its top stands above the ground slab's top at 0. The object's name
  // marks it as a surface that refuses props.
  pond.Add<BoxCollider>(Vec3{4.4f, 0.3f, 4.4f}, Vec3{0, 0.05f, 0});
  mesh::AddPart(pond, "Pond", mesh::Cached("tune yard pond", DrawPond), mesh::Finish::kSatin);
  AddNoBuildZones(yard);

  Object& eye = yard.AddChild(tune_yard::kCameraMount, kYardEye);
  // LookAt takes a point in the world, while kYardLook is relative to the yard. Without the
  // conversion, the eyes of the second and third yards would look back towards the first, 300 and
  // 600 m away.
  eye.LookAt(yard.PointToWorld(kYardLook));
  Object& layer = yard.AddChild(tune_yard::kWalkerLayer);
  Object& walker = layer.AddChild("Walker");
  walker.AddChild("EditCamera", kEditEye, {kEditPitch, 0, 0});
  character_mov& walk = walker.Add<character_mov>();
  const Vec3 middle = yard.Position();
  // The limits are world coordinates, so they are taken from the yard's position: the second
  // yard's walker may go from x = 288 to x = 312. They are worked out once and do not follow a
  // yard that is moved later.
  walk.x_Clamp = {middle.x - kWalkerReach, middle.x + kWalkerReach};
  walk.z_Clamp = {middle.z - kWalkerReach, middle.z + kWalkerReach};

  TuneYardManager& manager = yard.Add<TuneYardManager>();
  // YardId, the yard's place in selector.Yards and the index bound to its buttons must agree. They
  // do because the yards are added in rising order, each exactly once.
  manager.YardId = index;
  manager.PropsContainer = yard.AddChild("PropsContainer");
  manager.t_editCanvas = editCanvas;
  manager.CarPosition = spot;
  // Found by name, so AddNoBuildZones must have run on this yard before.
  manager.DontApplyZone = yard.Child("Zones");
  selector.Yards.emplace_back(yard);
  return {yard, walker};
}

// The props

constexpr float kHandleScale = 0.01f;  // Metres per canvas unit.
// In canvas units: buttons 84 wide at -90, 0 and 90 reach out to 132 on each side, inside the half
// width of 135. At kHandleScale this is 2.7 by 0.9 m in the yard.
const Vec2 kHandles{270, 90};
constexpr float kHandleButton = 84;

// Gives the look of a button without binding a click: the callers add a DragRelay to it, as these
// handles answer to dragging.
Object& AddHandle(Object& canvas, const char* name, Vec2 at, SpritePtr icon, ui::Tone tone) {
  Object& face = ui::ButtonFace(canvas, name, {ui::kCentre, at, {kHandleButton, kHandleButton}},
                                {.icon = std::move(icon), .tone = tone, .round = true});
  return face;
}

/// Over the prop, turned to the camera: the edit button, then the move and turn handles.
void AddHandles(Object& prop, OBJController& controller, float height) {
  Object& canvasObject = prop.AddChild("Handles", {0, height + 0.7f, 0});
  auto& canvas = canvasObject.Add<Canvas>(Canvas::Space::kWorld);
  canvas.facesCamera = true;
  canvas.onTop = true;
  canvas.SetSizeOffset(kHandles);
  canvasObject.SetLocalScale(Vec3{kHandleScale});
  controller.handles = canvasObject;

  ui::Button(canvasObject, "EditProp", {ui::kCentre, {}, {kHandleButton, kHandleButton}},
             {.icon = ui::icon::kEdit, .tone = ui::Tone::kPrimary, .round = true, .sound = ui::kSilent})
      .clicked.Bind(controller, &OBJController::OpenApplyUI);
  // The press and each movement go to the same method, so the prop is handled from the first touch
  // on and not only once the pointer has moved.
  DragRelay& move = AddHandle(canvasObject, "MoveProp", {-90, 0}, ui::icon::kMove, ui::Tone::kInfo).Add<DragRelay>();
  move.began.Bind(controller, &OBJController::MoveObj);
  move.dragged.Bind(controller, &OBJController::MoveObj);
  DragRelay& turn =
      AddHandle(canvasObject, "TurnProp", {90, 0}, ui::icon::kRotateRight, ui::Tone::kPrimary).Add<DragRelay>();
  // One method serves all three phases of a turn, and the grip tells it which one it is in. All
  // three must be bound, or a turn would lack its start or its end.
  turn.began.Bind(controller,
                  [&controller](const PointerEvent& p) { controller.RotateObj(p, OBJController::Grip::kPressed); });
  turn.dragged.Bind(controller,
                    [&controller](const PointerEvent& p) { controller.RotateObj(p, OBJController::Grip::kHeld); });
  turn.ended.Bind(controller,
                  [&controller](const PointerEvent& p) { controller.RotateObj(p, OBJController::Grip::kReleased); });
  // Children 0 to 2 are the edit, move and turn handles in that order, and all start hidden. A
  // fourth handle would need this count raised.
  for (int child = 0; child < 3; ++child) canvasObject.Child(child).SetActive(false);
}

// The closure runs when a prop is made from the template, which may be long after the tray is
// built. It holds a reference to the prop's description, which must therefore outlive the
// template; the id is copied.
Template PropTemplate(const DecorProp& prop, int id) {
  return {prop.name, [&prop, id](Object& root) {
            mesh::Show(root, mesh::Cached(std::string("yard decor ") + prop.name, prop.model), mesh::Finish::kSatin);
            // It watches for the zones, and stops nothing.
            root.SetLayer(layer::kTrigger);
            root.Add<BoxCollider>(prop.size, Vec3{0, prop.size.y / 2, 0}).SetTrigger(true);
            OBJController& controller = root.Add<OBJController>();
            // The running number of the prop over all categories, which is also its place in
            // selector.PropTemplates.
            controller.PropData.Prop_id = id;
            controller.mask = LayerMask{1} << layer::kGround;
            // Handles follow the prop's height only up to 3 m: a prop 2 m tall has them at 2.7 m,
            // one 6 m tall at 3.7 m, where they stay well below the edit camera.
            AddHandles(root, controller, std::min(prop.size.y, 3.f));
          }};
}

// The menus

constexpr float kBelowLevelBar = -96.f;
constexpr float kBelowWallet = -280.f;  // Upright, the wallet stands in three lines under the top.
const Vec2 kEntry{210, 128};
constexpr float kUprightEntry = 156;  // Upright, three entries stand in the narrowest screen.

/// One yard's entry: its name, its price to buy it (child 1) and the button that shows it (child 2).
void AddYardEntry(Object& list, int index, TuneYardSelector& selector, int price) {
  Object& entry = ui::Panel(list, fmt::format("YardEntry{}", index), ui::Sized(kEntry.x, kEntry.y), ui::colour::kGlass);
  ui::Upright(entry, ui::Sized(kUprightEntry, kEntry.y));
  ui::Label(entry, "Name", {ui::kAlongTop, {0, -8}, {-20, 36}}, kLooks[index].name,
            {.size = ui::type::kBody, .font = Font::kBlack});
  Button& buy = ui::Button(entry, fmt::format("BuyYard{}", index), {ui::kAlongBottom, {0, 12}, {-24, 64}},
                           {.text = std::to_string(price),
                            .picture = ui::picture::Coin(),
                            .tone = ui::Tone::kConfirm,
                            .sound = ui::kSilent});
  buy.clicked.Bind(selector, &TuneYardSelector::YardSatinAl, index);
  // Stands in the same place as the price button, so just one of the two may be active at a time.
  Button& show = ui::Button(entry, fmt::format("SelectYard{}", index), {ui::kAlongBottom, {0, 12}, {-24, 64}},
                            {.text = "SHOW", .icon = ui::icon::kEye, .tone = ui::Tone::kGlass, .sound = ui::kSilent});
  show.clicked.Bind(selector, &TuneYardSelector::SelectYard, index);
  // The first yard is free.
  buy.Owner().SetActive(index != 0);
  show.Owner().SetActive(index == 0);
}

void AddYardMenu(Object& screen, TuneYardSelector& selector) {
  Object& menu = ui::Group(screen, "YardMenu");
  // Slot 0 holds the menu for viewing a yard and slot 1, filled in AddEditMenu, the menu for
  // decorating it. This one starts visible and the other hidden.
  selector.yardCanvases[0] = menu;
  Object& heading = ui::Group(menu, "YardMainMenu", {ui::kTop, {0, -110}, {380, 96}});
  selector.YardMainMenu = heading;
  ui::Title(heading, "Heading", {ui::kTop, {}, {380, 56}}, "TUNE YARD", 46);
  ui::Label(heading, "OwnYard", {ui::kBottom, {}, {380, 30}}, "YOUR OWN GROUND",
            {.size = ui::type::kCaption, .colour = ui::colour::kAmber, .font = Font::kBlack});
  ui::Upright(heading, {ui::kTop, {0, -360}, {380, 96}});

  const std::vector<int> prices = Table::Load("garage.json")["tuneYards"]["yardPrices"].Ints();
  selector.yardFiyat = prices;
  Object& list =
      ui::Row(menu, "YardsParent", {ui::kBottomLeft, {ui::kMargin, ui::kMargin}, {3 * kEntry.x + 24, kEntry.y}});
  ui::Upright(list, {ui::kBottom, {0, ui::kMargin + 84}, {3 * kUprightEntry + 24, kEntry.y}});
  selector.YardsParent = list;
  // With fewer than three prices in the table, at() throws and the scene is not built, instead of
  // offering a yard at a made-up price.
  for (int yard = 0; yard < kYardCount; ++yard) AddYardEntry(list, yard, selector, prices.at(size_t(yard)));

  ui::Button(menu, "EditYard", {ui::kBottomRight, {-ui::kMargin, ui::kMargin}, {230, 80}},
             {.text = "DECORATE", .icon = ui::icon::kEdit, .tone = ui::Tone::kPrimary, .sound = button_sound::kOpen})
      .clicked.Bind(selector, &TuneYardSelector::EnableEditMode, true);
  ui::Upright(menu.Child("EditYard"), {ui::kBottom, {0, ui::kMargin}, {3 * kUprightEntry + 24, 72}});
  Button& back =
      ui::Button(menu, "Back", {ui::kTopLeft, {ui::kMargin, kBelowLevelBar}, {190, 72}},
                 {.text = "BACK", .icon = ui::icon::kBack, .tone = ui::Tone::kGlass, .sound = button_sound::kBack});
  // Ends at 280 + 64 = 344 below the top, just clear of the upright heading that starts at 360.
  ui::Upright(back.Owner(), {ui::kTopLeft, {ui::kMargin, kBelowWallet}, {160, 64}});
  // One click makes two calls. The selector's is bound ahead of the one that opens another scene;
  // keep that order.
  back.clicked.Bind(selector, &TuneYardSelector::ClearAllBindings);
  back.clicked.Bind([] { VHX_CarSelectionExample::OpenScene(); });
}

const Vec2 kTrayItem{112, 150};
constexpr float kTabWidth = 156;
// Upright, the tray narrows to the screen.
constexpr float kUprightItem = 88, kUprightTab = 92;
// The shelf is sized for this many props in one category: 4 * 112 + 3 * 8 = 472 wide, or 376
// upright. A category with five would not fit, and nothing here checks for it.
constexpr int kMostProps = 4;

/// One prop in the tray: its icon to drag (child 0), its price tag (child 1) and its name.
void AddTrayProp(Object& shelf, Object& screen, TuneYardSelector& selector, const DecorProp& prop, int category,
                 int index, int running) {
  // A prop goes by two numberings: its category and its index there, which make its bought key,
  // and the running number over all categories, which picks its template.
  Object& entry =
      ui::Panel(shelf, std::string("Prop_") + prop.name, ui::Sized(kTrayItem.x, kTrayItem.y), ui::colour::kCard);
  ui::Upright(entry, ui::Sized(kUprightItem, kTrayItem.y));
  Object& icon = ui::Group(entry, std::string("Drag_") + prop.name, {ui::kTop, {0, -6}, {80, 72}});
  Image& picture =
      ui::Picture(icon, "Picture", ui::Inside(),
                  ui::picture::OfMeshes({{mesh::Cached(std::string("yard decor ") + prop.name, prop.model)}}));
  // The drag starts on the picture, so the picture has to catch the pointer.
  picture.catches = Graphic::Catch::kPointer;
  DragUIItem& drag = icon.Add<DragUIItem>();
  drag.UIDragElement = icon.Get<Widget>();
  drag.Canvas = screen.Get<Widget>();
  drag.Index = running;
  // Made from the category and the place in it, not from the prop's name, so reordering the decor
  // gives a prop a different key.
  drag.boughtKey = tune_yard::PropBoughtKey(category, index);

  // Child 0 of the tag is its price.
  Button& tag = ui::Button(entry, "PriceTag", {ui::kAlongBottom, {0, 6}, {-10, 44}},
                           {.tone = ui::Tone::kConfirm, .round = true, .sound = ui::kSilent});
  ui::Label(tag.Owner(), "Price", ui::Inside({34, 0, 10, 0}), "",
            {.size = 17, .font = Font::kBlack, .align = ui::kAlignRight});
  ui::Picture(tag.Owner(), "Coin", {ui::kLeft, {8, 0}, {26, 26}}, ui::picture::Coin());
  // The category and the index are set first so that the selector knows which prop is meant when
  // the purchase is asked for. The numbers are captured by value, since the loops that supply them
  // are over by the time of a click.
  tag.clicked.Bind(selector, [&selector, category, index, running] {
    selector.PropCHangisi(category);
    selector.PropHangisi(index);
    selector.PorpSatinAl(running);
  });
  ui::Label(entry, "Caption", {ui::kAlongBottom, {0, 54}, {-6, 22}}, prop.caption,
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted});
}

void AddTray(Object& edit, Object& screen, TuneYardSelector& selector) {
  const float shelfWidth = kMostProps * kTrayItem.x + (kMostProps - 1) * 8;
  const Vec2 size{kTabWidth + ui::kGap + shelfWidth + 24, kTrayItem.y + 24};
  Object& tray = ui::Panel(edit, "Tray", {ui::kBottomLeft, {ui::kMargin, ui::kMargin}, size}, ui::colour::kGlass);
  const float uprightShelf = kMostProps * kUprightItem + (kMostProps - 1) * 8;
  ui::Upright(tray, {ui::kBottom, {0, ui::kMargin}, {kUprightTab + 8 + uprightShelf + 24, size.y}});
  Object& tabs = ui::Column(tray, "Tabs", {ui::kLeft, {12, 0}, {kTabWidth, kTrayItem.y}}, 6);
  ui::Upright(tabs, {ui::kLeft, {12, 0}, {kUprightTab, kTrayItem.y}});
  Object& categories = ui::Group(tray, "PropsParents", {ui::kRight, {-12, 0}, {shelfWidth, kTrayItem.y}});
  ui::Upright(categories, {ui::kRight, {-12, 0}, {uprightShelf, kTrayItem.y}});
  selector.PropsParents = categories;
  // Counts on across categories without starting again: after a first category of four props, the
  // second begins at 4. Prices are listed in the same running order.
  int running = 0;
  const std::vector<int> prices = Table::Load("garage.json")["tuneYards"]["propPrices"].Ints();
  selector.propFiyat = prices;
  const auto shown = props::YardDecor();
  for (int category = 0; category < int(shown.size()); ++category) {
    const DecorCategory& kind = shown[size_t(category)];
    Object& group = ui::Group(categories, fmt::format("Category{}", category), ui::Inside());
    Object& holder = ui::Group(group, "Shelf", ui::Inside());
    Object& shelf = ui::Row(holder, "Props", ui::Inside(), 8);
    shelf.Get<Layout>()->align = {0, 0.5f};
    for (int prop = 0; prop < int(kind.props.size()); ++prop) {
      // The template is stored before the tray entry is made, and running++ passes on the old
      // value, so entry and template get the same number. This holds as long as PropTemplates
      // starts out empty.
      selector.PropTemplates.push_back(PropTemplate(kind.props[size_t(prop)], running));
      AddTrayProp(shelf, screen, selector, kind.props[size_t(prop)], category, prop, running++);
    }
    group.SetActive(category == 0);
    Button& tab =
        ui::Button(tabs, fmt::format("Tab{}", category), ui::Sized(kTabWidth, 33),
                   {.text = kind.caption, .tone = ui::Tone::kGlass, .textSize = 15, .sound = button_sound::kSelect});
    ui::Upright(tab.Owner(), ui::Sized(kUprightTab, 33));
    // A category's number is its child index under PropsParents, so one pass shows the chosen
    // shelf and hides the rest. Any other child added there would be hidden and counted too.
    tab.clicked.Bind(selector, [&categories, category] {
      for (int other = 0; other < categories.ChildCount(); ++other)
        categories.Child(other).SetActive(other == category);
    });
  }
  // The number of props is known only after the loops. Too many prices are rejected as well as too
  // few, since either suggests that the lists have slipped against each other; a wrong order with
  // the right count goes unnoticed.
  if (prices.size() != selector.PropTemplates.size())
    Table::Load("garage.json")["tuneYards"]["propPrices"].Reject("expected a price for each prop of the tray");
}

Object& AddEditMenu(Object& screen, TuneYardSelector& selector) {
  Object& edit = ui::Group(screen, "EditMenu", ui::Inside().Hidden());
  selector.yardCanvases[1] = edit;
  // Must come before the bar below, which has to be child 1.
  AddTray(edit, screen, selector);
  // Child 1: what a prop in placement may be told.
  Object& bar = ui::Row(edit, "ApplyBar", {ui::kBottomRight, {-ui::kMargin, 226}, {332, 72}}, 12);
  ui::Upright(bar, {ui::kBottomLeft, {ui::kMargin, 226}, {332, 72}});
  ui::Button(bar, "ApplyProp", ui::Sized(160, 72),
             {.text = "APPLY", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm, .sound = ui::kSilent})
      .clicked.Bind(selector, &TuneYardSelector::ApplyProp);
  ui::Button(bar, "RemoveProp", ui::Sized(160, 72),
             {.text = "REMOVE", .icon = ui::icon::kDelete, .tone = ui::Tone::kDanger, .sound = ui::kSilent})
      .clicked.Bind(selector, &TuneYardSelector::RemoveProp);
  // Hidden at first, as no prop is in placement yet.
  bar.SetActive(false);

  Button& done =
      ui::Button(edit, "DoneEditing", {ui::kTopLeft, {ui::kMargin, kBelowLevelBar}, {190, 72}},
                 {.text = "DONE", .icon = ui::icon::kCheck, .tone = ui::Tone::kGlass, .sound = button_sound::kBack});
  done.clicked.Bind(selector, &TuneYardSelector::EnableEditMode, false);
  ui::Upright(done.Owner(), {ui::kTopLeft, {ui::kMargin, kBelowWallet}, {160, 64}});
  // BuildTuneYard looks the stick up by this name to hand it to the walkers.
  Joystick& stick = ui::Joystick(edit, "_joystick", {ui::kBottomRight, {-ui::kMargin, ui::kMargin}, {180, 180}});
  // Upright, the stick moves above the apply bar, whose top is at 226 + 72 = 298.
  ui::Upright(stick.Owner(), {ui::kBottomRight, {-ui::kMargin, 312}, {180, 180}});
  return edit;
}

}  // namespace

// A coroutine: each co_yield reports the share done and lets the loading go on in steps. The
// locals, among them the references to menus and selector, live on in its frame between the steps.
SceneBuild BuildTuneYard(Scene& scene) {
  const Stage stage = AddStage(scene);
  stage.manager.targetFps = kFrameRate;
  Light& sun = scene.Add("Sun", {}, {42, 215, 0}).Add<Light>(Light::Kind::kSun);
  sun.shadowStrength = 0.75f;
  co_yield 0.2f;

  TuneYardSelector& selector = scene.Add("TuneYardSelector").Add<TuneYardSelector>();
  Object& screen = ui::SafeArea(ui::Screen(scene.Add("Menus"), ui::order::kMenus));
  AddYardMenu(screen, selector);
  Object& edit = AddEditMenu(screen, selector);
  co_yield 0.4f;

  Object& yards = scene.Add("Yards");
  // All walkers share this one stick.
  Ref<Joystick> stick = edit.Child("_joystick").Get<Joystick>();
  for (int yard = 0; yard < kYardCount; ++yard) {
    const Yard made = AddYard(yards, yard, selector, edit);
    made.walker.Get<character_mov>()->_joystick = stick;
    // Reports 0.55, 0.7 and 0.85, so each yard, the costly part with its meshes, is a step of its
    // own.
    co_yield 0.4f + 0.15f * float(yard + 1);
  }

  Object& stand = scene.Add("InitialCameraParent");
  stand.AddChild("Eye");
  selector.InitialCameraParent = stand;
  selector.m_Camera = stage.camera.Owner();
  // The same place and turn as the car spot of the first yard, which stands at the origin.
  vehicles::AddGameController(scene, scene.Add("StartPoint", kCarSpot, {0, kCarYaw, 0}));

  // One order above the shop, so the balances stay in sight while the shop is open.
  Object& overShop = ui::SafeArea(ui::Screen(scene.Add("Balances"), ui::order::kShop + 1));
  Object& wallet = AddWallet(overShop, stage.shop, {ui::kTopRight, {-ui::kMargin - 76, -ui::kMargin}});
  // Upright, the wallet is 3 * 48 + 2 * 8 = 160 high and ends 270 below the top, 10 short of the
  // back and done buttons at kBelowWallet. A taller wallet means moving that constant.
  ui::Upright(wallet, {ui::kTop, {0, -110}, {2 * 172 + 8, 3 * 48 + 2 * 8}}, 2);
}

}  // namespace content::screens
