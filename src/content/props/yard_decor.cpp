/*
 * Sorts placeable props into four fixed categories and hands them out as one span. Three ramps and
 * a cone are built here; the other entries go through small functions that look a prop up by name
 * and run it on the same builder. The tables are constant and have static storage, so the span and
 * the entries behind it stay valid for the whole run.
 */
#include "content/props/yard_decor.h"

#include "content/props/props.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

/// A plank kicker on two stringers: 2.4 m long, 0.6 m high at its lip.
void KickerRamp(Builder& b) {
  // The angle ties in with the centre height: 2.5 long at 14 degrees rises 0.6, so a centre at 0.3
  // puts the low end on the ground. The negative sign lifts the +z end.
  constexpr float kSlope = -14.f;
  b.Paint(kPlank).Box({0, 0.3f, 0}, {1.8f, 0.08f, 2.5f}).Turn({kSlope, 0, 0}).Solid();
  b.Paint(kTimber).Mirrored([&] {
    b.Box({0.82f, 0.28f, 0}, {0.1f, 0.1f, 2.5f}).Turn({kSlope, 0, 0});
    b.Box({0.82f, 0.3f, 1.05f}, {0.1f, 0.62f, 0.1f});
  });
  b.Paint(kAmberLight).Box({0, 0.62f, 1.2f}, {1.8f, 0.04f, 0.08f});
}

/// Two steel tracks, wide enough for a car's wheels, up to a metre.
void TrackRamp(Builder& b) {
  // As with the kicker, 3.6 at 16 degrees rises 1 metre about a centre at 0.5.
  constexpr float kSlope = -16.f;
  b.Paint(kSteel).Mirrored([&] {
    // Each track spans x from 0.45 to 1.05, which leaves 0.9 open between them; the yellow strip
    // runs along the outer edge.
    b.Box({0.75f, 0.5f, 0}, {0.6f, 0.06f, 3.6f}, 0.02f).Turn({kSlope, 0, 0}).Solid();
    b.Paint(kYellow).Box({1.06f, 0.55f, 0}, {0.04f, 0.12f, 3.6f}).Turn({kSlope, 0, 0});
    b.Paint(kIron).Box({0.75f, 0.5f, 1.6f}, {0.08f, 1.f, 0.08f});
    b.Box({0.75f, 0.25f, 0.6f}, {0.08f, 0.5f, 0.08f});
  });
}

/// A hump of earth with a log laid across its top, for a slow crawl.
void LogStep(Builder& b) {
  b.Paint(kDirt).Blob({0, 0, 0}, {1.6f, 0.5f, 1.2f}, 0.15f, 3).Solid();
  b.Paint(kBark).Cylinder({-1.5f, 0.45f, 0}, {1.5f, 0.45f, 0}, 0.22f, 10);
  // Slightly smaller than the log's 0.22, so a ring of bark is left round the pale cut face.
  b.Paint(kCutWood).Cylinder({-1.52f, 0.45f, 0}, {-1.5f, 0.45f, 0}, 0.2f, 10);
  b.Cylinder({1.5f, 0.45f, 0}, {1.52f, 0.45f, 0}, 0.2f, 10);
}

void Cone(Builder& b) {
  b.Paint(kOrange).Box({0, 0.02f, 0}, {0.42f, 0.04f, 0.42f}, 0.02f).Solid();
  b.Cone({0, 0.04f, 0}, {0, 0.72f, 0}, 0.17f, 0.03f, 12);
  // Drawn at nearly the cone's own radius, then widened by 3 per cent in x and z alone, which
  // lifts the band off the surface and leaves its height as it was.
  b.Paint(kChalk).Cone({0, 0.32f, 0}, {0, 0.44f, 0}, 0.113f, 0.093f, 12, Ends::kOpen).Scale(Vec3{1.03f, 1, 1.03f});
}

// Plain functions, because the constant tables below need addresses known at compile time. The
// lookup thus waits until the prop is built.
void Flagpole(Builder& b) { FindProp("Flagpole")(b); }
void Barrier(Builder& b) { FindProp("Barrier")(b); }
void Tyres(Builder& b) { FindProp("Tyres")(b); }
void Barrels(Builder& b) { FindProp("Barrels")(b); }
void Crates(Builder& b) { FindProp("Crates")(b); }
void PlankStack(Builder& b) { FindProp("PlankStack")(b); }
void Lamp(Builder& b) { FindProp("Lamp")(b); }
void Floodlight(Builder& b) { FindProp("Floodlight")(b); }
void Shed(Builder& b) { FindProp("Shed")(b); }
void Bench(Builder& b) { FindProp("Bench")(b); }

constexpr DecorProp kRamps[] = {{"KickerRamp", "KICKER", KickerRamp, {1.9f, 0.7f, 2.5f}},
                                {"TrackRamp", "TRACKS", TrackRamp, {2.2f, 1.f, 3.5f}},
                                {"LogStep", "LOG STEP", LogStep, {3.f, 0.7f, 2.4f}}};
constexpr DecorProp kMarkers[] = {{"Cone", "CONE", Cone, {0.45f, 0.75f, 0.45f}},
                                  {"Barrier", "BARRIER", Barrier, {2.f, 1.f, 0.5f}},
                                  {"Flagpole", "FLAG", Flagpole, {0.6f, 6.f, 0.6f}}};
constexpr DecorProp kStacks[] = {{"Tyres", "TYRES", Tyres, {1.6f, 1.f, 1.6f}},
                                 {"Barrels", "BARRELS", Barrels, {1.6f, 1.f, 1.6f}},
                                 {"Crates", "CRATES", Crates, {1.6f, 1.3f, 1.6f}},
                                 {"PlankStack", "PLANKS", PlankStack, {1.4f, 0.8f, 3.f}}};
constexpr DecorProp kBuildings[] = {{"Lamp", "LAMP", Lamp, {0.5f, 4.5f, 0.5f}},
                                    {"Floodlight", "FLOODLIGHT", Floodlight, {1.7f, 8.3f, 0.6f}},
                                    {"Bench", "BENCH", Bench, {1.9f, 1.f, 0.7f}},
                                    {"Shed", "SHED", Shed, {4.f, 3.f, 3.5f}}};

// Each category refers to its table, not to a copy, so the tables must stay at namespace scope. A
// new entry in a table needs no change here.
constexpr DecorCategory kCategories[] = {
    {"RAMPS", kRamps}, {"MARKERS", kMarkers}, {"STACKS", kStacks}, {"BUILDINGS", kBuildings}};

}  // namespace

std::span<const DecorCategory> YardDecor() { return kCategories; }

}  // namespace content::props
