/*
 * Draws three finished works, each on the same concrete slab with a name board before it. The
 * public functions share one order: slab first, then the buildings in local frames raised to the
 * slab's top, and the board last. A frame lasts as long as the variable that holds it, hence the
 * inner blocks; whatever is drawn outside them is measured from the slab's centre at ground level
 * and adds kSlabTop itself. The builder also keeps its last paint, which the next shape takes
 * unless it sets its own.
 */
#include "content/props/finished_buildings.h"

#include "content/kit/mesh/palette.h"
#include "content/props/architecture.h"
#include "content/props/lettering.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

constexpr Vec2 kSlab{12, 9};
// Has to agree with the box in Slab: its middle at 0.2 plus half of its 0.6 height gives 0.5. If
// one changes alone, the buildings float or sink.
constexpr float kSlabTop = 0.5f;

void Slab(Builder& b) { b.Paint(kConcrete).Box({0, 0.2f, 0}, {kSlab.x, 0.6f, kSlab.y}, 0.05f).Mottle(0.04f).Solid(); }

/// The name at the front, on two legs, where the site's board stood.
void FrontBoard(Builder& b, std::string_view name, Colour colour) {
  // Stands on the ground and not on the slab: z 6.6 is 2.1 beyond the slab's front edge at 4.5, so
  // y is 0 here. Call it once the building's own frames are closed.
  const Vec3 foot{-3.5f, 0, 6.6f};
  b.Paint(kTimber).Mirrored([&] { b.Box(foot + Vec3{1.3f, 1.1f, 0}, {0.16f, 2.2f, 0.16f}); });
  NameBoard(b, name, foot + Vec3{0, 2.f, 0.1f}, {3.2f, 0.9f}, colour);
}

void Conveyor(Builder& b, Vec3 low, Vec3 high) {
  b.Paint(kIron).Beam(low, high, {0.9f, 0.25f});
  b.Paint(kRubber).Beam(low + kUp * 0.16f, high + kUp * 0.16f, {0.7f, 0.06f});
  for (const float share : {0.3f, 0.65f}) {
    const Vec3 at = low + (high - low) * share;
    b.Paint(kSteel).Mirrored([&] { b.Beam({0.4f, kSlabTop, at.z}, {0.4f, at.y, at.z}, {0.14f, 0.14f}); });
  }
}

void StoneHeap(Builder& b, Vec3 foot, float radius) {
  // The height follows the radius, so heaps of different size keep much the same slope: 1.9 gives
  // 1.33 high, 1.1 gives 0.77. The top stays 0.25 wide in radius, so the foot must be wider than
  // that.
  b.Paint(kLimestone).Cone(foot, foot + kUp * radius * 0.7f, radius, 0.25f, 12).Roughen(0.15f, 0.6f, 3).Solid();
}

}  // namespace

void StoneMineBuilt(Builder& b, std::string_view name) {
  Slab(b);
  {
    const auto house = b.At({-2.2f, kSlabTop, -1.f});
    Raise(b, {.size = {6.5f, 6.f},
              .eaves = 4.2f,
              .wall = kStone,
              .cladding = Cladding::kPlaster,
              .trim = kCharcoal,
              .roof = {.colour = kSlate, .roofing = Roofing::kSheets, .rise = 1.6f}});
    // Must be given the size passed to Raise, or the door and window leave the wall.
    const auto front = OnWall(b, {6.5f, 6.f}, Wall::kFront);
    RollerDoor(b, -1.f, {2.8f, 3.2f}, kOchre);
    Window(b, {2.1f, 2.6f}, {.frame = kCharcoal});
  }
  // The hopper on legs at the right, fed by the conveyor from the heap behind.
  {
    const auto hopper = b.At({3.8f, kSlabTop, 1.2f});
    Trestle(b, 2.4f, 1.8f, 3.6f, 0.16f, 2);
    b.Paint(kRust).TaperedBox({0, 3.6f, 0}, {0.8f, 0.8f}, {2.6f, 2.6f}, 2.f, 0.04f).Solid();
    b.Paint(kIron).Box({0, 3.2f, 0}, {0.7f, 0.8f, 0.7f});
  }
  // The upper end hangs over the hopper: its rim is at 0.5 + 3.6 + 2 = 6.1 and its back edge at z
  // -0.1, while the belt ends at 6.4 and z 0.6. The lower end is buried in the large heap.
  Conveyor(b, {3.8f, kSlabTop + 0.4f, -3.6f}, {3.8f, 6.4f, 0.6f});
  StoneHeap(b, {3.4f, kSlabTop, -3.2f}, 1.9f);
  StoneHeap(b, {-4.6f, kSlabTop, 3.4f}, 1.1f);
  FrontBoard(b, name, kNavy);
}

void IronMineBuilt(Builder& b, std::string_view name) {
  Slab(b);
  {
    const auto house = b.At({-3.f, kSlabTop, -1.2f});
    Raise(b, {.size = {5.5f, 5.5f},
              .eaves = 3.6f,
              .wall = kBrick,
              .cladding = Cladding::kBrick,
              .trim = kCream,
              .roof = {.colour = kSlate, .rise = 1.8f}});
    Chimney(b, {1.6f, 8.4f, -1.4f}, 3.4f);
    const auto front = OnWall(b, {5.5f, 5.5f}, Wall::kFront);
    Door(b, -1.2f, kNavy, kCream);
    Window(b, {1.3f, 2.f}, {.frame = kCream, .panesAcross = 3});
  }
  // The headframe over the shaft, with its sheave wheel and the rope down to the winding house.
  {
    const auto frame = b.At({3.2f, kSlabTop, -0.5f});
    b.Paint(kIron).Box({0, 0.15f, 0}, {3.f, 0.3f, 3.f}).Solid();
    // Trestle is given no colour and draws in the current paint; without this line the frame would
    // come out in the iron of its base.
    b.Paint(kRed);
    Trestle(b, 3.f, 1.4f, 8.f, 0.2f, 4);
    b.Paint(kIron).Beam({-2.6f, 0, 2.4f}, {0, 8.f, 0}, {0.18f, 0.18f});
    b.Paint(kSteel).Torus({0, 8.5f, 0}, Axis::kX, 0.9f, 0.09f, 16, 5);
    b.Paint(kIron).Cylinder({-0.3f, 8.5f, 0}, {0.3f, 8.5f, 0}, 0.14f, 8);
    // Runs from the front rim of the wheel into the winding house. The far end is at x 3.2 - 4 =
    // -0.8 on the slab, past the house's right wall at -0.25.
    b.Paint(kSoot).Beam({0, 8.5f, 0.9f}, {-4.f, 2.8f, -0.7f}, {0.05f, 0.05f});
  }
  // Rails out of the shaft to the front, with a loaded cart.
  b.Paint(kIron).Mirrored([&] { b.Box({3.2f + 0.45f, kSlabTop + 0.05f, 2.6f}, {0.08f, 0.1f, 3.6f}); });
  {
    const auto cart = b.At({3.2f, kSlabTop + 0.1f, 3.1f});
    b.Paint(kRust).TaperedBox({0, 0.3f, 0}, {0.9f, 1.2f}, {1.2f, 1.5f}, 0.7f, 0.04f);
    b.Paint(kSoot).Blob({0, 1.05f, 0}, {0.55f, 0.22f, 0.7f}, 0.3f, 4);
    // Mirrored works about the cart's own middle here, so two cylinders make four wheels.
    b.Paint(kRubber).Mirrored([&] {
      for (const float z : {-0.45f, 0.45f}) b.Cylinder({0.42f, 0.2f, z}, {0.5f, 0.2f, z}, 0.18f, 8);
    });
  }
  FrontBoard(b, name, kRust);
}

void HarvesterShedBuilt(Builder& b, std::string_view name) {
  Slab(b);
  // Shared by Raise and OnWall, which must agree.
  const Vec2 size{9.f, 8.f};
  {
    const auto shed = b.At({-1.2f, kSlabTop, -0.3f});
    Raise(b, {.size = size,
              .eaves = 5.f,
              .wall = kGreen,
              .cladding = Cladding::kUpright,
              .trim = kChalk,
              .roof = {.colour = kIron, .roofing = Roofing::kSheets, .rise = 2.f}});
    const auto front = OnWall(b, size, Wall::kFront);
    RollerDoor(b, 0.f, {6.f, 4.4f}, kSteel);
  }
  // A lean-to at the right for the header, open at the front.
  {
    // Its left edge, 4.6 - 1.3 = 3.3, meets the shed's right wall at -1.2 + 4.5 = 3.3. Moving or
    // widening either one opens a gap or makes them overlap.
    const auto lean = b.At({4.6f, kSlabTop, -0.3f});
    Shelter(b, {2.6f, 7.f}, 3.f, {.colour = kIron, .roofing = Roofing::kSheets, .rise = 0.6f, .overhang = 0.3f},
            kTimber);
    b.Paint(kYellow).Box({0, 0.45f, 0.6f}, {1.8f, 0.7f, 3.2f}, 0.05f);
    b.Paint(kCharcoal).Cylinder({0, 0.55f, -1.f}, {0, 0.55f, 2.2f}, 0.28f, 10);
  }
  b.Paint(kOchre).Cylinder({-5.2f, kSlabTop + 0.6f, 3.6f}, {-3.9f, kSlabTop + 0.6f, 3.6f}, 0.6f, 12);
  FrontBoard(b, name, kOlive);
}

}  // namespace content::props
