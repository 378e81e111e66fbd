// Every car of the roster has a body of its own: whole, within its measures, light enough to draw, with the shops'
// parts, and one that a wall dents and breaks and a repair mends.
#include <set>

#include "content/vehicles/baked_look.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "game/bodywork/yard_test.h"
#include "game/vehicles/effects/damage/glass.h"

using namespace engine;
using content::vehicles::BakedLook;
using content::vehicles::Dimensions;
using content::vehicles::LampKind;
using content::vehicles::PartGroup;
using Hinged = content::vehicles::HingedPart::Kind;

namespace {

/// Within a player's idea of "low poly", with the stock parts fitted.
constexpr int kMostTriangles = 6000;

// Adds up triangles and grows one box around the meshes it is given, so that a car made of many
// pieces can be checked as a whole.
struct Measured {
  int triangles = 0;
  Bounds bounds;

  void Add(const std::shared_ptr<Mesh>& mesh, Vec3 place = {}) {
    // A panel need not have all of its paint, trim and chrome, so an empty mesh adds nothing.
    if (!mesh) return;
    triangles += mesh->TriangleCount();
    const Bounds local = mesh->LocalBounds();
    bounds.Include(local.min + place);
    bounds.Include(local.max + place);
  }
  void Add(const content::vehicles::PanelMeshes& panel, Vec3 place = {}) {
    for (const auto& mesh : {panel.paint, panel.trim, panel.chrome}) Add(mesh, place);
  }
};

// Moves both corners, so a box grows by twice the given amount along an axis.
Bounds Grown(Bounds box, Vec3 by) { return {box.min - by, box.max + by}; }

// Two opposite corners are enough, because both boxes are aligned with the axes.
bool Inside(const Bounds& inner, const Bounds& outer) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

// The parameter is an index into the roster, so the tests below run once for each car.
class LooksTest : public YardTest, public testing::WithParamInterface<int> {
 protected:
  static const KOV_Vehicles::Entry& Entry() { return KOV_Vehicles::kRoster[GetParam()]; }
  static const BakedLook& Look(const Dimensions& size) {
    return BakedLook::Of(Entry().key, size, content::vehicles::LookOf(Entry().key));
  }
  static Dimensions Size() { return Dimensions::Read(content::vehicles::Row(Entry().key)); }

  /// How far the shell's paint has moved from the shape that every car of its kind shares.
  static float Dent(const Mesh& shared) {
    const Mesh& shown = *Car().Owner().FindBelow("Shell")->FindBelow("Paint")->Get<MeshRenderer>()->mesh;
    float most = 0.f;
    // Compares vertices by index, which relies on the shown mesh keeping the order and count of
    // the shared one.
    for (std::size_t i = 0; i < shown.positions.size(); ++i)
      most = std::max(most, glm::distance(shown.positions[i], shared.positions[i]));
    return most;
  }
  static int BrokenGlass() {
    int broken = 0;
    for (const Ref<Qz::GlassDO>& glass : Car().Owner().GetAllBelow<Qz::GlassDO>()) broken += glass->IsDead();
    return broken;
  }
};

TEST_P(LooksTest, TheBodyIsWholeWithinItsMeasuresAndLight) {
  const Dimensions size = Size();
  const BakedLook& look = Look(size);

  std::set<LampKind> kinds;
  // The set drops repeated kinds, so a pair of headlamps counts once.
  for (const BakedLook::Lens& lens : look.lamps) kinds.insert(lens.kind);
  EXPECT_EQ(kinds.size(), 6u) << "head, tail, brake, both turns and reverse";
  std::set<Hinged> opening;
  int doorPanes = 0;
  for (const BakedLook::Hinged& part : look.hinged) {
    opening.insert(part.kind);
    doorPanes += part.pane.mesh != nullptr;
  }
  // Side windows may be fixed or sit in a door, so both are counted: one fixed windscreen and two
  // door panes make 3.
  EXPECT_GE(look.panes.size() + doorPanes, 3u) << "a windscreen and side windows";
  EXPECT_TRUE(opening.contains(Hinged::kDoor));
  EXPECT_TRUE(opening.contains(Hinged::kBonnet) || opening.contains(Hinged::kBoot));

  Measured stock;
  stock.Add(look.shell);
  stock.Add(look.interior);
  stock.Add(look.steeringWheel, size.steeringWheel);
  for (const auto& glass : look.panes) stock.Add(glass.mesh, glass.place);
  for (const auto& lens : look.lamps) stock.Add(lens.mesh, lens.place);
  for (const auto& part : look.hinged) {
    // A panel's mesh is placed by its hinge but the pane by a place of its own, so the two offsets
    // must not be swapped.
    stock.Add(part.panel, part.hinge);
    stock.Add(part.pane.mesh, part.pane.place);
  }
  for (int group = 0; group < content::vehicles::kPartGroupCount; ++group) {
    // Part 0 is the stock one that goes into the measure; the second gives the shops something to
    // swap in.
    EXPECT_GE(look.PartCount(PartGroup(group)), 2) << "group " << group;
    stock.Add(look.Part(PartGroup(group), 0));
  }
  EXPECT_LT(stock.triangles, kMostTriangles);
  // Wheels, bumpers, mirrors and the roof's load stand out of the measured box; nothing else does.
  const Bounds around = Grown(size.Whole(), {0.4f, 0.2f, 0.35f});
  // Together the margins allow 0.4 plus a wheel's width at the sides, 0.7 above and below, and
  // 0.35 at the front and back.
  EXPECT_TRUE(Inside(stock.bounds, Grown(around, {size.wheelWidth, 0.5f, 0})));
  Measured shell;
  shell.Add(look.shell.paint);
  EXPECT_TRUE(Inside(shell.bounds, Grown(size.Whole(), {0.08f, 0.08f, 0.2f})))
      << "the painted shell keeps to the colliders";
}

TEST_P(LooksTest, AWallDentsItAndBreaksGlassAndARepairMendsBoth) {
  Preferences::SetInt("SelectedKOVVehicle", GetParam());
  Arrive(1.f);
  const Dimensions size = Size();
  // The undented yardstick. Damage has to go to the car's own copy: if it bent this mesh too, Dent
  // would read 0.
  const Mesh& shared = *Look(size).shell.paint;
  Object& wall = Build("Wall", [&](Object& root) {
    // The wall is 1 thick, so its face stands 1.5 ahead of the bodywork, and at a speed of 16 the
    // car gets there in about a tenth of a second.
    root.SetPosition({0, 1.5f, size.body.max.z + 2.f});
    root.Add<BoxCollider>(Vec3{6, 3, 1});
  });
  Car().RB()->SetVelocity({0, 0, 16});
  RunSeconds(1.f);
  EXPECT_GT(Dent(shared), 0.03f);
  EXPECT_GT(BrokenGlass(), 0);

  // With the wall gone nothing presses on the body while the repair takes its two seconds.
  wall.Destroy();
  Car().RestoreVehicle();
  RunSeconds(2.f);
  EXPECT_LT(Dent(shared), 0.001f);
  EXPECT_EQ(BrokenGlass(), 0);
}

INSTANTIATE_TEST_SUITE_P(Roster, LooksTest, testing::Range(0, int(std::size(KOV_Vehicles::kRoster))),
                         [](const testing::TestParamInfo<int>& info) {
                           // Names a test after its car. GoogleTest accepts only unique names of
                           // letters, digits and underscores here, so new roster keys must keep to
                           // that.
                           return std::string(KOV_Vehicles::kRoster[info.param].key);
                         });

}  // namespace
