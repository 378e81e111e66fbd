// The whip poles and the flags that fly from them.
#include "content/kit/mesh/library.h"
#include "content/vehicles/fittings/fittings.h"
#include "game/customisation/flag_setter.h"
#include "game/vehicles/facade/car_facade.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

// Divided by the cells below, this gives squares of 0.06 m: 0.54 / 9 and 0.36 / 6.
const Vec2 kClothSize{0.54f, 0.36f};
const Int2 kClothCells{9, 6};

struct Pole {
  float height;
  Colour colour;
  float clothScale;
};
// Poles 1 to 12, after "none".
constexpr Pole kPoles[] = {{0.9f, kCharcoal, 0.75f}, {1.4f, kChalk, 1.f},    {1.9f, kOrange, 1.25f},
                           {0.9f, kYellow, 0.75f},   {1.4f, kBarnRed, 1.f},  {1.9f, kBlue, 1.25f},
                           {1.1f, kChrome, 0.85f},   {1.6f, kNeedles, 1.1f}, {2.2f, kCharcoal, 1.35f},
                           {1.1f, kOrange, 0.85f},   {1.6f, kChalk, 1.1f},   {2.2f, kYellow, 1.35f}};

// colourAt gets a cell with x counted from the pole outwards and y from the top down. A pointed
// cloth narrows towards its free end.
struct Cloth {
  Colour (*colourAt)(Int2 cell);
  bool pointed = false;
};
// Patterns rest on whole-number division: cell.x / 2 == 1 picks columns 2 and 3, and with rows 2
// and 3 that makes a cross. They are drawn for 9 by 6 cells, so other counts in kClothCells would
// shift them.
constexpr Cloth kCloths[] = {
    {[](Int2) { return kOrange; }, true},
    {[](Int2 cell) { return (cell.x + cell.y) % 2 ? kSoot : kChalk; }},
    {[](Int2 cell) { return cell.y < 2 ? kYellow : (cell.y < 4 ? kOrange : kBarnRed); }},
    {[](Int2 cell) { return cell.x / 2 == 1 || cell.y / 2 == 1 ? kYellow : kNeedles; }},
    {[](Int2 cell) { return cell.x / 2 % 2 ? kChalk : kBlue; }, true},
    {[](Int2 cell) { return cell.y >= 3 ? kBarnRed : kChalk; }},
    {[](Int2 cell) { return std::abs(cell.x - cell.y * 1.5f) < 1.5f ? kYellow : kSoot; }},
    {[](Int2 cell) { return cell.x < 3 ? kNeedles : (cell.x < 6 ? kChalk : kOrange); }, true},
};
// "None" has no entry in either table, hence the one added: 12 poles make 13 choices and 8 cloths
// make 9. A new entry needs the header's count raised too.
static_assert(std::size(kPoles) + 1 == kFlagPoles && std::size(kCloths) + 1 == kFlagCloths);

void DrawPole(Builder& b, const Pole& pole) {
  b.Paint(kIron).Cone({}, {0, 0.14f, 0}, 0.03f, 0.016f, 6);
  b.Paint(pole.colour).Cone({}, {0, pole.height, 0}, 0.013f, 0.008f, 5);
  b.Paint(kChrome).Sphere({0, pole.height, 0}, 0.022f, 6);
}

/// It hangs from its origin and flies along -z.
void DrawCloth(Builder& b, const Cloth& cloth) {
  const auto corner = [&cloth](int x, int y) {
    const Vec2 at = Vec2(x, y) / Vec2(kClothCells);
    // Pulls a pointed cloth's edges towards mid-height as x grows. At the free end the top edge
    // reaches 0.475 and the bottom 0.525, so a sliver of 0.05 remains and the last cells keep some
    // area.
    const float down = cloth.pointed ? glm::mix(at.y, 0.5f, at.x * 0.95f) : at.y;
    return Vec3{0, -down * kClothSize.y, -at.x * kClothSize.x};
  };
  for (int x = 0; x < kClothCells.x; ++x) {
    for (int y = 0; y < kClothCells.y; ++y) {
      b.Paint(cloth.colourAt({x, y}))
          .Polygon({corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)}, kRight);
    }
  }
}

}  // namespace

// The index starts at 1, as "none" has no mesh. It is part of the cache name, so that no two poles
// share an entry. The captured pole is in a static table and outlives the call.
std::shared_ptr<Mesh> FlagPoleMesh(int index) {
  const Pole& pole = kPoles[index - 1];
  return mesh::Cached(fmt::format("flag pole {}", index), [&pole](Builder& b) { DrawPole(b, pole); });
}

// Numbered from 1 like the poles.
std::shared_ptr<Mesh> FlagClothMesh(int index) {
  const Cloth& cloth = kCloths[index - 1];
  return mesh::Cached(fmt::format("flag cloth {}", index), [&cloth](Builder& b) { DrawCloth(b, cloth); });
}

FlagHead FlagPoleHead(int index) {
  const Pole& pole = kPoles[index - 1];
  // Just below the tip: a pole of 0.9 carries its flag at 0.87.
  return {pole.height - 0.03f, pole.clothScale};
}

void FitFlag(Vehicle& vehicle) {
  // The cloth is a single layer of polygons, so it has to be drawn from both sides.
  static const auto fabric = NewMaterial({.twoSided = true});
  Object& mount = vehicle.root.AddChild("FlagMount", vehicle.look.flagMount);
  FlagSetter& flag = mount.Add<FlagSetter>();
  flag._stick = mesh::Show(mount.AddChild("Stick"), nullptr, mesh::Finish::kSatin);
  flag._flag = mount.AddChild("Flag", {0, kClothSize.y, 0}).Add<MeshRenderer>(nullptr, fabric);
  flag._flag->Owner().Add<FlagFlutter>();

  // An empty entry holds index 0 for "none", so that the setter's indices match those of
  // FlagPoleMesh. The cloths below do the same.
  flag._flagConfig.emplace_back();
  for (int index = 1; index < kFlagPoles; ++index) {
    const FlagHead head = FlagPoleHead(index);
    Object& top = mount.AddChild("FlagRoot", {0, head.height, 0});
    // The root carries the scale, so one set of cloth meshes serves poles of all sizes.
    top.SetLocalScale(Vec3{head.clothScale});
    flag._flagConfig.push_back({FlagPoleMesh(index), top});
  }
  flag._flagMeshes.emplace_back();
  for (int index = 1; index < kFlagCloths; ++index) flag._flagMeshes.push_back(FlagClothMesh(index));
  // Only after both lists are filled, since it picks from them. The vehicle starts without a pole.
  flag.ChangeFlag(FlagSetter::kPole, 0);
  vehicle.facade->FlagSet = flag;
}

}  // namespace content::vehicles
