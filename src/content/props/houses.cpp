// Where people live, shop and pray.
#include "content/props/architecture.h"
#include "content/props/lettering.h"
#include "content/props/props.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

// Filled by position in Houses(), so the order of the fields matters: wall, roof and accent share
// a type, and swapping them would still compile with the wrong colours. The trim is last so that a
// livery can leave it out.
struct Livery {
  Colour wall;
  Cladding cladding;
  Colour roof;
  Colour accent;  ///< Of the door and the shutters.
  Colour trim = kChalk;
};

/// With windows all round, but for the ground floor of the wall that has the door.
void Dwelling(Builder& b, const Hall& hall, Wall entrance, Colour shutters) {
  // Expects the caller's frame to be that of the hall. The entrance wall's ground floor is left
  // bare, and the caller adds the door and windows there afterwards.
  Raise(b, hall);
  // Set by the hall's proportions, to end 0.7 above the ridge: a cottage of 7 by 10 with eaves at
  // 3.5 and a rise of 2.7 gives x 1.12, y 6.9, z -2.5.
  Chimney(b, {hall.size.x * 0.16f, hall.eaves + hall.roof.rise + 0.7f, -hall.size.y * 0.25f}, 2.2f);
  for (const Wall wall : {Wall::kFront, Wall::kRight, Wall::kBack, Wall::kLeft}) {
    const bool gabled = int(wall) % 2 == 0;
    const float width = gabled ? hall.size.x : hall.size.y;
    // One window for each full 3.1 m, rounded down: 7 m gets two, 10 m three. A wall shorter than
    // 3.1 m would get none.
    const int across = int(width / 3.1f);
    const auto on = OnWall(b, hall.size, wall);
    if (wall != entrance) Windows(b, across, width, 1.8f, {.shutters = shutters});
    // The eaves decide whether there is an upper floor: the townhouse (5.6) and the shop (5.9)
    // have one, the cottage (3.5) and the cabin (3.1) do not. The entrance wall is included here,
    // with flowers.
    if (hall.eaves > 5.f) Windows(b, across, width, 4.3f, {.shutters = shutters, .flowers = wall == entrance});
    if (gabled) Window(b, {0, hall.eaves + hall.roof.rise * 0.3f}, {.size = {0.7f, 0.8f}});
  }
}

// The accent is not part of a hall; callers pass it on to the doors and shutters themselves.
Hall HallOf(const Livery& livery, Vec2 size, float eaves, float rise) {
  return {size, eaves, livery.wall, livery.cladding, livery.trim, {.colour = livery.roof, .rise = rise}};
}

/// Its long side, with a porch and a dormer, faces the street.
void Cottage(Builder& b, const Livery& livery) {
  // Turns the hall's right wall, its long side, to face +z. The variable has to live to the end of
  // the function, as the later frames are nested in it.
  const auto turned = b.At({}, {0, -90, 0});
  const Hall hall = HallOf(livery, {7, 10}, 3.5f, 2.7f);
  Dwelling(b, hall, Wall::kRight, livery.accent);
  const auto front = OnWall(b, hall.size, Wall::kRight);
  Door(b, 0, livery.accent);
  Porch(b, 0, {3.6f, 1.9f}, livery.roof, livery.trim);
  b.Mirrored([&] { Window(b, {3.3f, 1.8f}, {.shutters = livery.accent, .flowers = true}); });
  // Placed so that the main roof swallows the back. The dormer reaches from 0.7 to 3.1 behind the
  // wall, where the roof is at about 4.04 and 5.89; its foot at 3.9 and its ridge at 5.85 stay
  // just below those. A change of the hall's size, eaves or rise needs new numbers here.
  const auto dormer = b.At({0, 3.9f, -1.9f});
  b.Paint(livery.wall).Extrude(Symmetric({{0.85f, 0}, {0.85f, 1.3f}, {0, 1.95f}}), Axis::kZ, -1.2f, 1.2f);
  // Repeats the outline above: 1.7 wide, upright to 1.3, then 0.65 up to the peak at 1.95.
  GabledRoof(b, {1.7f, 2.4f}, 1.3f, {.colour = livery.roof, .rise = 0.65f, .overhang = 0.22f}, livery.trim);
  const auto face = b.At({0, 0, 1.2f});
  Window(b, {0, 0.85f}, {.size = {0.8f, 0.75f}});
}

void Townhouse(Builder& b, const Livery& livery) {
  const Hall hall = HallOf(livery, {7.4f, 9}, 5.6f, 3.2f);
  Dwelling(b, hall, Wall::kFront, livery.accent);
  const auto front = OnWall(b, hall.size, Wall::kFront);
  Door(b, -1.85f, livery.accent);
  Window(b, {1.85f, 1.8f}, {.shutters = livery.accent, .flowers = true});
  // Tapers to no width, which makes a small ridged roof over the door; its back sinks 0.15 into
  // the wall.
  b.Paint(livery.roof).TaperedBox({-1.85f, 2.6f, 0.4f}, {2.1f, 1.1f}, {0, 1.1f}, 0.55f);
}

void Shop(Builder& b, const Livery& livery, std::string_view name) {
  const auto turned = b.At({}, {0, -90, 0});
  const Hall hall = HallOf(livery, {8, 11}, 5.9f, 2.6f);
  Dwelling(b, hall, Wall::kRight, kClear);
  const auto front = OnWall(b, hall.size, Wall::kRight);
  Door(b, 0, livery.accent);
  NameBoard(b, name, {0, 3.f, 0.1f}, {3.f, 0.72f}, livery.accent);
  b.Mirrored([&] {
    Window(b, {3.3f, 1.55f}, {.size = {2.8f, 1.5f}, .frame = livery.accent, .panesAcross = 3});
    // The awnings start 3.3 - 1.65 = 1.65 from the middle, just clear of the name board, which
    // ends at 1.5.
    Awning(b, {3.3f, 3.1f, 0}, {3.3f, 1.3f}, livery.accent);
  });
}

void Cabin(Builder& b) {
  const Hall hall{{5.4f, 6.6f},    3.1f,  kTimber,
                  Cladding::kLogs, kBark, {.colour = kMoss, .rise = 1.9f, .overhang = 0.7f}};
  Dwelling(b, hall, Wall::kFront, kClear);
  const auto front = OnWall(b, hall.size, Wall::kFront);
  Door(b, 0, kBarnRed, kPlank);
  Porch(b, 0, {5.f, 1.9f}, kMoss, kBark);
}

void Chapel(Builder& b) {
  const Hall nave{{7.6f, 13}, 4.8f, kChalk, Cladding::kBrick, kLimestone, {.colour = kSlate, .rise = 3.8f}};
  Raise(b, nave);
  for (const Wall wall : {Wall::kRight, Wall::kLeft}) {
    const auto on = OnWall(b, nave.size, wall);
    Windows(b, 4, nave.size.y, 2.7f, {.size = {0.9f, 2.3f}, .frame = kLimestone});
  }
  // The tower reaches from z 5.5 to 9.3 and the nave ends at 6.5, so they overlap by a metre and
  // no gap shows.
  const auto tower = b.At({0, 0, 7.4f});
  b.Paint(kChalk).Box({0, 6, 0}, {3.8f, 13, 3.8f}).ShadeDown(0.9f).Solid();
  for (const float y : {0.2f, 4.6f, 9.2f, 12.5f}) b.Paint(kLimestone).Box({0, y, 0}, {4.05f, 0.35f, 4.05f});
  // Four sides make a pyramid. The radius runs to the corners, so 3.3 gives a half width of about
  // 2.33 over the tower's 1.9.
  b.Paint(kTeal).Lathe({{0, 12.65f}, {3.3f, 12.65f}, {1.7f, 14.2f}, {0, 20.f}}, Axis::kY, 4).Flat();
  b.Paint(kYellow).Sphere({0, 20, 0}, 0.28f, 6);
  b.Around(Axis::kY, 4, [&] {
    // The layers on a tower face are stepped outward to stay visible: wall 1.9, opening 1.93,
    // clock face 1.98, hands 2.01.
    b.Paint(kSoot).Polygon(
        Section(Join({{{-0.55f, 9.9f}, {0.55f, 9.9f}}, Arc({0, 11.3f}, 0.55f, 0, 180, 4)}), Axis::kZ, 1.93f), kForward);
    b.Paint(kNavy).Cylinder({0, 7.6f, 1.9f}, {0, 7.6f, 1.98f}, 0.85f, 12);
    b.Paint(kYellow).Polygon(Section(Stroke({{0, 8.3f}, {0, 7.6f}, {-0.45f, 7.4f}}, 0.1f), Axis::kZ, 2.01f), kForward);
  });
  // Counted from the tower, whose frame is still open, so the door goes into the tower's front and
  // not the nave's.
  const auto front = b.At({0, 0, 1.95f});
  Door(b, 0, kBarnRed, kLimestone);
}

void Garage(Builder& b) {
  const Hall hall{{12, 10}, 4.4f, kSkyBlue, Cladding::kUpright, kChalk, {kSlate, Roofing::kSheets, 2.3f}};
  Raise(b, hall);
  for (const Wall wall : {Wall::kRight, Wall::kBack, Wall::kLeft}) {
    const auto on = OnWall(b, hall.size, wall);
    Windows(b, 2, hall.size.y, 2.4f, {.size = {2.f, 1.1f}, .panesAcross = 4});
  }
  const auto front = OnWall(b, hall.size, Wall::kFront);
  b.Mirrored([&] { RollerDoor(b, 2.8f, {4.2f, 3.4f}, kOrange); });
  NameBoard(b, "GARAGE", {0, 4.65f, 0.1f}, {4.6f, 1.05f}, kNavy);
}

/// A first-aid post for cars, with its bay in front.
void RescuePost(Builder& b) {
  const Hall hall{{6, 5}, 3.3f, kChalk, Cladding::kBoards, kRed, {kRed, Roofing::kSheets, 1.7f}};
  Raise(b, hall);
  for (const Wall wall : {Wall::kRight, Wall::kLeft}) {
    const auto on = OnWall(b, hall.size, wall);
    Window(b, {0, 1.8f});
  }
  const auto front = OnWall(b, hall.size, Wall::kFront);
  Door(b, -1.5f, kRed);
  Window(b, {1.1f, 1.7f}, {.size = {1.8f, 1.1f}, .panesAcross = 3});
  NameBoard(b, "RESCUE", {0, 3.2f, 0.1f}, {3.4f, 0.8f}, kRed);
  // Still in the front wall's frame: the pad starts 2 m before the wall and runs to 11 m. Its top
  // is at 0.03, and the yellow line lies at 0.05 to clear it.
  b.Paint(kConcrete).Box({0, -0.17f, 6.5f}, {6, 0.4f, 9});
  b.Paint(kYellow).Polygon(
      Section(Stroke({{-2.5f, 10.5f}, {-2.5f, 2.6f}, {2.5f, 2.6f}, {2.5f, 10.5f}}, 0.2f), Axis::kY, 0.05f), kUp);
}

void SiteHut(Builder& b) {
  const auto turned = b.At({}, {0, -90, 0});
  const Hall hall{{3.4f, 7}, 2.9f, kYellow, Cladding::kUpright, kIron, {kSteel, Roofing::kSheets, 0.5f, 0.25f}};
  Raise(b, hall);
  const auto front = OnWall(b, hall.size, Wall::kRight);
  Door(b, -2, kNavy);
  Window(b, {1.1f, 1.8f}, {.size = {2.4f, 0.9f}, .panesAcross = 3});
}

void Shed(Builder& b) {
  const Hall hall{{3.4f, 4}, 2.5f, kDriftwood, Cladding::kUpright, kBark, {kRust, Roofing::kSheets, 1.1f, 0.3f}};
  Raise(b, hall);
  const auto front = OnWall(b, hall.size, Wall::kFront);
  BarnDoor(b, {0, 0.1f}, {1.9f, 2.1f}, kTimber, kPlank);
}

}  // namespace

// Pairs names with drawing functions and draws nothing itself. The lambdas bind a livery, and a
// sign where there is one, to a shared shape; a fifth colour, as for the inn, replaces the chalk
// trim.
PropList Houses() {
  return {
      {"RedCottage",
       [](Builder& b) {
         Cottage(b, {kBarnRed, Cladding::kBoards, kSlate, kGreen});
       }},
      {"CreamCottage",
       [](Builder& b) {
         Cottage(b, {kCream, Cladding::kPlaster, kRoofTile, kTeal});
       }},
      {"BlueCottage",
       [](Builder& b) {
         Cottage(b, {kSkyBlue, Cladding::kBoards, kRoofTile, kNavy});
       }},
      {"TimberedHouse",
       [](Builder& b) {
         Townhouse(b, {kChalk, Cladding::kHalfTimber, kRoofTile, kBarnRed, kBark});
       }},
      {"OchreHouse",
       [](Builder& b) {
         Townhouse(b, {kOchre, Cladding::kPlaster, kBarnRed, kGreen});
       }},
      {"BrickHouse",
       [](Builder& b) {
         Townhouse(b, {kBrick, Cladding::kBrick, kSlate, kNavy, kCream});
       }},
      {"Store",
       [](Builder& b) {
         Shop(b, {kCream, Cladding::kBoards, kRoofTile, kGreen}, "STORE");
       }},
      {"Bakery",
       [](Builder& b) {
         Shop(b, {Rgb(0xE3B49A), Cladding::kPlaster, kSlate, kRed}, "BAKERY");
       }},
      {"Inn",
       [](Builder& b) {
         Shop(b, {kCream, Cladding::kHalfTimber, kBarnRed, kBlue, kBark}, "INN");
       }},
      {"Cabin", Cabin},
      {"Chapel", Chapel},
      {"Garage", Garage},
      {"RescuePost", RescuePost},
      {"SiteHut", SiteHut},
      {"Shed", Shed},
  };
}

}  // namespace content::props
