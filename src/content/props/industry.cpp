// The sawmill, the quarry, the ironworks and the warehouses.
#include "content/props/architecture.h"
#include "content/props/lettering.h"
#include "content/props/props.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

// Meant for wide halls: the roller door takes 2.3 to each side of the middle, while the door and
// window are placed from the corners. Below a width of about 9.7 the window would run into the
// roller door. The eaves must also leave room above its 3.9 for the name board.
void Works(Builder& b, const Hall& hall, std::string_view name, Colour accent) {
  Raise(b, hall);
  for (const Wall wall : {Wall::kRight, Wall::kLeft}) {
    const auto on = OnWall(b, hall.size, wall);
    // One window for each full 4 m of the side: 17 and 18 m get four, 20 m five. Their height
    // follows the eaves.
    Windows(b, int(hall.size.y / 4.f), hall.size.y, hall.eaves * 0.6f, {.size = {2.2f, 1.7f}, .panesAcross = 4});
  }
  const auto front = OnWall(b, hall.size, Wall::kFront);
  RollerDoor(b, 0, {4.6f, 3.9f}, accent);
  Door(b, hall.size.x * 0.5f - 1.7f, accent);
  Window(b, {1.8f - hall.size.x * 0.5f, 2}, {.size = {1.5f, 1.2f}});
  NameBoard(b, name, {0, hall.eaves - 0.1f, 0.1f}, {6, 1.2f}, accent);
}

void Sawmill(Builder& b) {
  Works(b, {{13, 18}, 5.4f, kPlank, Cladding::kUpright, kBark, {kGreen, Roofing::kSheets, 3.4f, 0.8f}}, "SAWMILL",
        kBarnRed);
  // Starts under the roof, which is at about 7.2 here, so the pipe comes out of it without a gap.
  // The cap floats 0.2 above the mouth.
  b.Paint(kIron).Cylinder({-3, 6, -5}, {-3, 12.5f, -5}, 0.35f, 8);
  b.Cone({-3, 12.7f, -5}, {-3, 13.2f, -5}, 0.65f, 0, 8);
}

/// A log on its way through the blade.
void SawShed(Builder& b) {
  Shelter(b, {7, 13}, 3.8f, {kRust, Roofing::kSheets, 1.7f}, kTimber);
  b.Paint(kGreen).Box({0, 0.75f, 0}, {1.5f, 0.25f, 11});
  b.Box({0, 0.6f, 0}, {1.5f, 1.6f, 11}).Unseen();
  b.Paint(kIron).Row(5, {0, 0, 2.5f}, [&] { b.Box({0, 0.3f, -5}, {1.3f, 0.7f, 0.15f}); });
  // The log stops at z -0.4, inside the blade's reach of 1.1, so the cut looks under way; the two
  // boards further on are its halves, 0.14 apart.
  b.Paint(kBark).Cylinder({0, 1.25f, -5.2f}, {0, 1.25f, -0.4f}, 0.4f, 8).PaintFacing(-kForward, kCutWood, 10);
  b.Paint(kCutWood).Mirrored([&] { b.Box({0.27f, 0.95f, 3}, {0.4f, 0.14f, 4}); });
  Outline teeth;
  // Points alternate between radius 1.1 and 0.95, so 28 of them make 14 teeth. The count must stay
  // even, or two outer points would meet where the outline closes. From each arc just the first
  // point is kept, as a way to turn an angle into a position.
  for (int i = 0; i < 28; ++i)
    teeth.push_back(Arc({0, 1.1f}, i % 2 ? 0.95f : 1.1f, float(i) * 360.f / 28.f, 0, 1).front());
  b.Paint(kChrome).Extrude(teeth, Axis::kX, -0.02f, 0.02f);
  b.Paint(kCutWood).Blob({1.8f, -0.1f, 0}, {1.2f, 0.7f, 1.5f}, 0.15f, 2, 1);
}

void Ironworks(Builder& b) {
  Works(b, {{14, 20}, 7, kBrick, Cladding::kBrick, kLimestone, {kSlate, Roofing::kSheets, 3.2f}}, "IRON YARD", kNavy);
  const auto stack = b.At({-9.2f, 0, -4});
  b.Paint(kBrick).Box({0, 1.5f, 0}, {3.2f, 4, 3.2f}).Solid();
  b.Cone({0, 3.5f, 0}, {0, 22, 0}, 1.35f, 0.85f, 10);
  // The stack has narrowed to about 0.99 at 17 and 0.93 at 19, so these bands stand outside it.
  for (const float y : {17.f, 19.f}) b.Paint(kChalk).Cone({0, y, 0}, {0, y + 0.9f, 0}, 1.05f, 1.02f, 10);
  // The soot on the upper face stands for the opening; the stack is not hollow.
  b.Paint(kCharcoal).Cylinder({0, 21.6f, 0}, {0, 22.3f, 0}, 1.05f, 10).PaintFacing(kUp, kSoot, 10);
}

void Furnace(Builder& b) {
  b.Paint(kRust)
      .Lathe({{0, -0.3f}, {2, -0.3f}, {2, 2}, {2.7f, 4}, {1.7f, 11}, {0.9f, 12}, {0, 12}}, Axis::kY, 10)
      .ShadeDown(0.75f)
      .Solid();
  b.Paint(kIron).Torus({0, 4, 0}, Axis::kY, 2.9f, 0.32f, 10, 5);
  // Both ends are buried: the pipe starts at 11.5 in the furnace, whose top is 12, and ends at 7
  // in the vessel beside it, whose top is 8.
  b.Tube(Bent({{0, 11.5f, 0}, {0, 14, 0}, {5.2f, 11, 0}, {5.2f, 7, 0}}, 1.f, 2), 0.45f);
  // Lathe turns its profile about the axis through the origin, so the vessel is shaped there first
  // and then moved aside.
  b.Paint(kSteel)
      .Lathe({{0, -0.3f}, {1.5f, -0.3f}, {1.5f, 6.8f}, {0.9f, 7.8f}, {0, 8}}, Axis::kY, 10)
      .Move({5.2f, 0, 0})
      .Solid();
  b.Paint(kAmberLight).Box({0, 0.8f, 1.9f}, {0.9f, 0.9f, 0.2f});
  Trestle(b.Paint(kIron), 6, 4.4f, 9, 0.24f, 2);
}

/// A hopper on legs that feeds a belt rising along +z.
void Crusher(Builder& b) {
  Trestle(b.Paint(kIron), 4.2f, 3.6f, 4, 0.26f, 1);
  b.Paint(kOrange).Box({0, 3.6f, 0}, {3, 2.2f, 3}, 0.1f).Solid();
  // Solid up to its rim; the iron on the upper face and the heap of stone over it make it look
  // like an open, filled hopper.
  b.Paint(kYellow).TaperedBox({0, 4.7f, 0}, {2.2f, 2.2f}, {5, 5}, 2).PaintFacing(kUp, kIron, 10);
  b.Paint(kLimestone).Blob({0, 6.6f, 0}, {2.1f, 0.8f, 2.1f}, 0.3f, 4, 1).Mottle();
  b.Paint(kCharcoal).Mirrored([&] { b.Cylinder({1.5f, 3.5f, 0}, {1.8f, 3.5f, 0}, 0.9f, 12); });
  const Vec3 low{0, 1.2f, 0}, high{0, 6.4f, 14};
  b.Paint(kYellow).Beam(low, high, {1.3f, 0.45f}).Solid();
  b.Paint(kRubber).Beam(low + kUp * 0.22f, high + kUp * 0.22f, {1, 0.12f});
  for (const float t : {0.35f, 0.62f}) {
    // At 0.35 the belt is 3.02 high at z 4.9, at 0.62 it is 4.42 high at z 8.68. The legs splay
    // from 0.5 beside it to 1.3 at the ground.
    const Vec3 at = Lerp(low, high, t);
    b.Paint(kIron).Mirrored([&] { b.Beam({1.3f, -0.2f, at.z}, at + kRight * 0.5f, Vec2{0.18f}).Solid(); });
  }
  b.Paint(kLimestone)
      .Lathe({{0, -0.2f}, {4.4f, -0.2f}, {2, 2.4f}, {0, 4}})
      .Move({0, 0, 14.5f})
      .Roughen(0.3f, 1.5f)
      .Flat()
      .Mottle()
      .Solid();
}

void WaterTower(Builder& b) {
  Trestle(b.Paint(kTimber), 4.6f, 3.2f, 7, 0.28f, 2);
  b.Paint(kPlank).Box({0, 7.05f, 0}, {4.6f, 0.16f, 4.6f});
  b.Cone({0, 7.1f, 0}, {0, 10.4f, 0}, 2.1f, 1.95f, 12).Flat().Mottle(0.1f);
  // Hoops at 7.6, 8.7 and 9.8 share one radius, so it has to clear the tapering tank at the
  // lowest, where the tank is about 2.08.
  b.Paint(kIron).Row(3, {0, 1.1f, 0}, [&] { b.Cone({0, 7.6f, 0}, {0, 7.72f, 0}, 2.12f, 2.1f, 12, Ends::kOpen); });
  Ladder(b, {0, 0, 2.5f}, {0, 7, 2.3f});
  b.Paint(kBarnRed).Cone({0, 10.4f, 0}, {0, 11.6f, 0}, 2.35f, 0, 12);
}

void FuelTank(Builder& b) {
  // The saddles rise to 0.9 while the tank's underside is at 0.6, so the tank rests in them.
  b.Paint(kConcrete).Mirrored([&] { b.TaperedBox({1.3f, -0.2f, 0}, {0.5f, 1.9f}, {0.4f, 1.5f}, 1.1f); });
  b.Paint(kChalk).Cylinder({-2.3f, 1.6f, 0}, {2.3f, 1.6f, 0}, 1, 12, 0.3f).Solid();
  b.Paint(kRed).Mirrored([&] { b.Cone({1.2f, 1.6f, 0}, {1.5f, 1.6f, 0}, 1.02f, 1.02f, 12, Ends::kOpen); });
  b.Paint(kIron).Cylinder({0, 2.5f, 0}, {0, 2.8f, 0}, 0.3f, 8);
}

void FireTower(Builder& b) {
  Trestle(b.Paint(kTimber), 5.4f, 3.4f, 9, 0.28f, 3);
  Ladder(b, {0, 0, 3.4f}, {0, 9, 2.4f});
  const auto deck = b.At({0, 9.1f, 0});
  b.Paint(kPlank).Box({}, {5, 0.18f, 5});
  b.Paint(kTimber).Around(Axis::kY, 4, [&] {
    // Stops 0.15 short of the corner, where the next side's railing begins, so that the corner is
    // not built twice.
    Railing(b, {{-2.35f, 0, 2.35f}, {2.2f, 0, 2.35f}}, 1, 0.08f);
    // The cabin below is 3 wide, so 1.5 is its wall; the two have to change together.
    const auto wall = b.At({0, 0, 1.5f});
    Window(b, {0, 1.65f}, {.size = {2.3f, 1}, .panesAcross = 3});
  });
  b.Paint(kBarnRed).Box({0, 1.25f, 0}, {3, 2.5f, 3});
  b.Paint(kSlate).TaperedBox({0, 2.5f, 0}, {4.8f, 4.8f}, {0, 0}, 1.5f);
}

}  // namespace

PropList IndustrialProps() {
  const auto warehouse = [](Colour wall, Colour roof, const char* name, Colour accent) {
    // Captures by value because the function outlives this call. The name is copied as a pointer,
    // so it must be a literal or live as long as the list.
    return [=](Builder& b) {
      Works(b, {{14, 17}, 5.8f, wall, Cladding::kUpright, kChalk, {roof, Roofing::kSheets, 2.4f}}, name, accent);
    };
  };
  return {{"Sawmill", Sawmill},
          {"SawShed", SawShed},
          {"Ironworks", Ironworks},
          {"Furnace", Furnace},
          {"Crusher", Crusher},
          {"WaterTower", WaterTower},
          {"FuelTank", FuelTank},
          {"FireTower", FireTower},
          {"Warehouse", warehouse(kTeal, kSteel, "HARBOUR", kNavy)},
          {"FishHall", warehouse(kBarnRed, kSlate, "FISH", kBlue)},
          {"ScrapHall", warehouse(kOlive, kRust, "SCRAP", kRed)},
          {"OpenShed", [](Builder& b) {
             Shelter(b, {6, 9}, 3.2f, {kRust, Roofing::kSheets, 1.4f}, kTimber);
           }}};
}

}  // namespace content::props
