/*
 * Models tyres, treads, rims and the cover disc, and puts them into catalogues whose item 0 is the
 * stock one. The kTreads and kRims tables tie a name in bodywork.json to its drawing function and,
 * by position, to its item number. MakeWheelCatalogue builds the general lists, WheelCatalogueFor
 * replaces item 0 for one vehicle, and TreadGrips returns its rows in the order of the treads. The
 * parts share the measures below, so a change to one radius moves several of them.
 */
#include "content/vehicles/items/wheel_items.h"

#include "content/kit/mesh/library.h"
#include "content/vehicles/items/paint_items.h"
#include "engine/storage/table.h"

namespace content::vehicles {
using namespace engine;
using mesh::Axis;
using mesh::Builder;
namespace palette = mesh::palette;

namespace {

constexpr int kSides = 20;
constexpr float kCarcass = 0.312f;  ///< The radius under the tread.
constexpr float kCrown = 0.345f;    ///< A little over the rolling radius, since the tyre is flattened where it bears.
constexpr float kRim = 0.225f;      ///< At a rim scale of 1.
constexpr float kFace = 0.085f;     ///< The x of the rim's lip.
constexpr Colour kTread = Rgb(0x373432);
constexpr Colour kBronze = Rgb(0xB08A4A);

/// A tyre around a rim of that scale. Its picture runs twice around the outer wall, from the rim up to the shoulder.
mesh::MeshPtr Carcass(float rimScale) {
  struct Ring {
    float radius, x, v, outward;
  };
  // The bead lies 0.006 inside the rim so that no gap shows between them. At a scale of 1 it is
  // 0.219, and the wall's middle ring 0.2655.
  const float bead = kRim * rimScale - 0.006f, wall = (bead + kCarcass) * 0.5f;
  // From the outer bead over the top to the inner one. v climbs from 0.02 to 0.98 on the outer
  // wall and then stays there, so the tread side and the inner wall show a single line of the
  // picture.
  const Ring rings[] = {{bead, kFace - 0.004f, 0.02f, -0.4f}, {wall, 0.102f, 0.5f, 0.f},
                        {kCarcass, 0.088f, 0.98f, 0.9f},      {kCarcass, -0.088f, 0.98f, 0.9f},
                        {wall, -0.102f, 0.98f, 0.f},          {bead, -kFace, 0.98f, -0.4f}};
  auto tyre = std::make_shared<Mesh>();
  for (const Ring& ring : rings) {
    // One vertex more than there are sides: the last lies on the first but has u = 2 instead of 0.
    // Sharing them would squeeze the whole picture backwards into the last side.
    for (int side = 0; side <= kSides; ++side) {
      const float turn = float(side) / kSides;
      const Vec3 radial{0, std::cos(turn * 2.f * kPi), std::sin(turn * 2.f * kPi)};
      tyre->positions.push_back(radial * ring.radius + kRight * ring.x);
      // `outward` is the radial part of the normal and the rest points sideways. At the beads,
      // -0.4 leans the normal in towards the axle with 0.6 to the side.
      tyre->normals.push_back(
          Normalized(radial * ring.outward + kRight * Sign(ring.x) * (1.f - std::abs(ring.outward))));
      tyre->uvs.emplace_back(turn * 2.f, ring.v);
    }
  }
  for (std::uint32_t ring = 0; ring + 1 < std::size(rings); ++ring) {
    for (std::uint32_t side = 0; side < kSides; ++side) {
      // A ring takes 21 vertices, so ring 1, side 3 gives 24 and 45, and the triangles 24, 45, 46
      // and 24, 46, 25. Both run the same way round, so they face the same way.
      const std::uint32_t here = ring * (kSides + 1) + side, next = here + kSides + 1;
      tyre->indices.insert(tyre->indices.end(), {here, next, next + 1, here, next + 1, here + 1});
    }
  }
  return tyre;
}

/// A block at the top of the tyre, `size` across and along it, slanted by some degrees.
void Lug(Builder& b, float x, Vec2 size, float slant = 0.f) {
  // The foot is sunk to 0.29. Between its corners the 20-sided carcass dips to about 0.308, and a
  // lug standing at 0.312 would float there. The underside is buried, so its faces are cut away.
  constexpr float kFoot = kCarcass - 0.022f;
  b.TaperedBox({x, kFoot, 0}, size, size * Vec2{0.9f, 0.8f}, kCrown - kFoot)
      .Turn({0, slant, 0})
      .Cut([](Vec3, Vec3 normal) { return normal.y < -0.9f; })
      .PaintFacing(kUp, kTread.Shaded(1.2f), 20.f);
}

/// `count` lugs around each shoulder, those of one side between those of the other.
void StaggeredLugs(Builder& b, int count, float x, Vec2 size, float slant) {
  // The second shoulder is turned by half a step: 18 lugs stand 20 degrees apart, and those
  // opposite 10 degrees further on. Its slant is negated to mirror the first.
  b.Paint(kTread).Around(Axis::kX, count, [&] {
    Lug(b, x, size, slant);
    auto between = b.At({}, {180.f / float(count), 0, 0});
    Lug(b, -x, size, -slant);
  });
}

void AllTerrainTread(Builder& b) { StaggeredLugs(b, 18, 0.053f, {0.098f, 0.082f}, 6.f); }
void ChevronTread(Builder& b) { StaggeredLugs(b, 16, 0.048f, {0.125f, 0.05f}, 32.f); }
void CrawlerTread(Builder& b) { StaggeredLugs(b, 13, 0.058f, {0.105f, 0.095f}, -12.f); }

/// Three ribs.
void RoadTread(Builder& b) {
  constexpr float kRib = kCrown - 0.004f, kGroove = kRib - 0.012f, kShoulder = kCarcass - 0.008f;
  const mesh::Outline profile{{kShoulder, -0.098f},   {kRib - 0.005f, -0.08f}, {kRib, -0.04f},      {kGroove, -0.03f},
                              {kRib, -0.02f},         {kRib, 0.02f},           {kGroove, 0.03f},    {kRib, 0.04f},
                              {kRib - 0.005f, 0.08f}, {kShoulder, 0.098f},     {kShoulder, -0.098f}};
  // The painted faces are the walls of the two grooves. Their centres are at 0.025 and 0.035,
  // within 0.01 of 0.03, while the ribs beside them are centred at 0 and 0.06.
  b.Lathe(profile, Axis::kX, kSides)
      .Paint([](Vec3 centre, Vec3) { return std::abs(std::abs(centre.x) - 0.03f) < 0.01f ? palette::kSoot : kTread; })
      .Smooth(25.f);
}

/// The lip and the well that every rim has, and the brake that closes it from behind.
void Barrel(Builder& b, Colour colour, float lip = 0.018f) {
  // The profile ends on its first point to close the ring. `lip` is how far the edge reaches in
  // from the rim: the usual 0.018 leaves an opening of radius 0.207.
  b.Paint(colour)
      .Lathe({{kRim, kFace - 0.012f},
              {kRim, kFace + 0.008f},
              {kRim - lip, kFace + 0.008f},
              {kRim - lip - 0.012f, 0.f},
              {kRim, kFace - 0.012f}},
             Axis::kX, kSides)
      .Smooth(35.f);
  // Its front at x = 0.004 stands just ahead of the well's inner end at 0, so one cannot see past
  // it.
  b.Paint(palette::kSoot).Cylinder({-kFace, 0, 0}, {0.004f, 0, 0}, kRim - 0.004f, 12);
}

/// Small flat dots in a circle on the face: nuts, bolts and vents.
void Dots(Builder& b, Colour colour, int count, float around, float x, float radius, int sides = 6) {
  b.Paint(colour).Around(Axis::kX, count, [&] {
    // The dots have no thickness, so x has to be a little in front of the surface behind, as 0.052
    // is on a dish at 0.05. In the same plane the two would flicker.
    b.Polygon(mesh::Section(mesh::Circle(radius, sides, {0, around}), Axis::kX, x), kRight);
  });
}

void Hub(Builder& b, Colour colour, float radius, float x) {
  b.Paint(colour).Cone({0, 0, 0}, {x, 0, 0}, radius * 1.3f, radius, 8);
}

void Spokes(Builder& b, Colour colour, int count, Vec2 section) {
  b.Paint(colour).Around(Axis::kX, count, [&] {
    // The inner end, at a radius of 0.03, is buried in the hub, and the outer one stops 0.012
    // short of the rim.
    b.Beam({0.055f, 0.03f, 0}, {0.068f, kRim - 0.012f, 0}, {section.y, section.x});
  });
}

void Dish(Builder& b, Colour colour, float x) {
  // The face is flat out to a radius of 0.18 and then slopes back. Dots have to stay within that:
  // on the steel rim they reach 0.135 + 0.026 = 0.161.
  b.Paint(colour).Lathe({{0, 0}, {kRim - 0.022f, 0.f}, {kRim - 0.045f, x}, {0, x}}, Axis::kX, 12).Smooth(20.f);
}

void SteelRim(Builder& b) {
  Barrel(b, palette::kCream);
  Dish(b, palette::kCream, 0.05f);
  Dots(b, palette::kSoot, 8, 0.135f, 0.052f, 0.026f);
  Hub(b, palette::kIron, 0.045f, 0.095f);
}

void TruckRim(Builder& b) {
  Barrel(b, palette::kSteel);
  Dish(b, palette::kSteel, 0.06f);
  Dots(b, palette::kSoot, 6, 0.145f, 0.062f, 0.022f);
  Dots(b, palette::kIron, 10, 0.095f, 0.062f, 0.011f, 4);
  Hub(b, palette::kBarnRed, 0.055f, 0.11f);
}

void FiveSpokeRim(Builder& b) {
  Barrel(b, palette::kChrome);
  Spokes(b, palette::kChrome, 5, {0.062f, 0.028f});
  Hub(b, palette::kSteel, 0.05f, 0.085f);
}

void RallyRim(Builder& b) {
  Barrel(b, kBronze);
  Spokes(b, kBronze, 10, {0.024f, 0.024f});
  Hub(b, kBronze.Shaded(0.7f), 0.05f, 0.078f);
}

void BeadlockRim(Builder& b) {
  // The wide lip runs from 0.185 to 0.225, which puts the ring of bolts, at 0.205, along its
  // middle.
  Barrel(b, palette::kOrange, 0.04f);
  Dots(b, palette::kChrome, 14, kRim - 0.02f, kFace + 0.01f, 0.009f, 4);
  Spokes(b, palette::kIron, 6, {0.055f, 0.024f});
  Hub(b, palette::kCharcoal, 0.05f, 0.095f);
}

/// Open, and alike from both sides.
void WireRim(Builder& b) {
  // Barrel is not used here, because its brake disc would close the back.
  b.Paint(palette::kChrome)
      .Lathe({{kRim, -kFace}, {kRim, kFace}, {kRim - 0.025f, 0}, {kRim, -kFace}}, Axis::kX, kSides);
  // Each of the eight steps adds a spoke at the front and one at the back, 16 in all.
  b.Around(Axis::kX, 8, [&] {
    b.Cone({0.06f, 0.03f, 0.03f}, {0, kRim - 0.02f, 0}, 0.006f, 0.006f, 3, mesh::Ends::kOpen);
    b.Cone({-0.06f, 0.03f, -0.03f}, {0, kRim - 0.035f, 0.08f}, 0.006f, 0.006f, 3, mesh::Ends::kOpen);
  });
  b.Paint(palette::kSteel).Cylinder({-0.08f, 0, 0}, {0.08f, 0, 0}, 0.055f, 8);
}

struct Design {
  std::string_view name;
  void (*draw)(Builder&);
};

// After the stock item, in the order of the save.
constexpr Design kTreads[] = {
    {"allTerrain", AllTerrainTread}, {"road", RoadTread}, {"chevron", ChevronTread}, {"crawler", CrawlerTread}};
// The first of each table is also the general catalogue's item 0, so putting another in front
// changes the commonest one.
constexpr Design kRims[] = {{"steel", SteelRim},       {"fiveSpoke", FiveSpokeRim}, {"rally", RallyRim},
                            {"beadlock", BeadlockRim}, {"truck", TruckRim},         {"wire", WireRim}};

std::vector<mesh::MeshPtr> MakeAll(std::span<const Design> designs) {
  std::vector<mesh::MeshPtr> meshes;
  for (const Design& design : designs) meshes.push_back(mesh::Make(design.draw));
  // Item 0 shares the mesh of item 1 instead of making it again. `designs` must not be empty, or
  // there is no front to share.
  meshes.insert(meshes.begin(), mesh::MeshPtr(meshes.front()));
  return meshes;
}

int ItemNamed(std::span<const Design> designs, const Table& name) {
  const auto design = std::ranges::find(designs, name.String(), &Design::name);
  if (design == designs.end()) name.Reject("no such tread or rim");
  // Counted from 1, because item 0 is the stock one: "road" is the second tread and gives 2.
  return 1 + int(design - designs.begin());
}

}  // namespace

ChangableWheelData MakeWheelCatalogue() {
  // The two carcasses are for the ends of the range of rim scales. They have the same 126 vertices
  // in the same order and differ just in the radii of the bead and wall rings.
  return {.tireTreads = MakeAll(kTreads),
          .tireDiffuseMaps = TyreWalls(),
          .rimCovers = RimCovers(),
          .rimMeshes = MakeAll(kRims),
          .smallMesh = Carcass(ChangableWheelParameters::RimScale(0.f)),
          .bigMesh = Carcass(ChangableWheelParameters::RimScale(1.f))};
}

std::shared_ptr<const ChangableWheelData> WheelCatalogueFor(const std::string& key) {
  const Table stocks = Table::Load("bodywork.json")["stockWheels"];
  const Table stock = stocks[stocks.Has(key) ? key : "other"];
  // A copy, since the catalogue is shared by all vehicles; the meshes themselves are still shared.
  // Stock wheels of "road" and "rally" put tread 2 and rim 3 in place of item 0.
  auto own = std::make_shared<ChangableWheelData>(*ChangableWheelData::GetOrCreateInstance());
  own->tireTreads[0] = own->tireTreads[ItemNamed(kTreads, stock[0])];
  own->rimMeshes[0] = own->rimMeshes[ItemNamed(kRims, stock[1])];
  return own;
}

std::vector<std::array<float, Qz::kGroundTypeCount>> TreadGrips(const std::string& key) {
  const Table grips = Table::Load("bodywork.json")["treadGrip"];
  const Table stocks = Table::Load("bodywork.json")["stockWheels"];
  std::vector<std::array<float, Qz::kGroundTypeCount>> byTread;
  for (const Design& tread : kTreads) {
    const Table row = grips[tread.name];
    const std::vector<float> shares = row.Floats();
    // Has to come before the copy, which writes into an array of fixed size.
    if (shares.size() != Qz::kGroundTypeCount) row.Reject("expected a share for each of the nine grounds");
    std::ranges::copy(shares, byTread.emplace_back().begin());
  }
  // The car drives on its stock tyres as the ground alone lets it, as every map was laid out for; another tread keeps
  // its share of the grip over the stock tread's.
  const std::array<float, Qz::kGroundTypeCount> stock =
      byTread[ItemNamed(kTreads, stocks[stocks.Has(key) ? key : "other"][0]) - 1];
  // `stock` is a copy, because this loop also divides the stock tread's own row, to 1, and the
  // rows after it still need the old figures. With 0.8 for the stock tread, another's 0.6 becomes
  // 0.75. No share of the stock tread may be 0.
  for (std::array<float, Qz::kGroundTypeCount>& shares : byTread) {
    for (int ground = 0; ground < Qz::kGroundTypeCount; ++ground) shares[ground] /= stock[ground];
  }
  // Added last, so that the lookup and the division above work on the named treads alone. From
  // here on an index matches the catalogue's, and the stock tread gives 1 both as item 0 and under
  // its own number.
  byTread.insert(byTread.begin(), {});
  byTread.front().fill(1.f);
  return byTread;
}

std::shared_ptr<Mesh> CoverDisc() {
  const auto disc = [](Builder& b) {
    // It bulges to x = 0.117 in the middle, enough to clear the longest hub, the truck rim's at
    // 0.11.
    b.Lathe({{0, kFace}, {kRim - 0.01f, kFace}, {kRim - 0.03f, kFace + 0.018f}, {0, kFace + 0.032f}}, Axis::kX, kSides);
  };
  // Maps the rim's diameter onto the picture, with the axle at its middle. The disc ends at a
  // radius of 0.215, where the coordinate is 0.978, so the outermost edge of the picture stays
  // unseen.
  return mesh::Cached("rim cover", disc, [](Vec3 point, Vec3) { return Vec2{point.z, point.y} / (2.f * kRim) + 0.5f; });
}

}  // namespace content::vehicles
