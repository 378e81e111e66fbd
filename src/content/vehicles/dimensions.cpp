/*
 * Reads a vehicle's measures from its row in the table and derives the wheel positions and overall
 * bounds from them. Boxes and points that the row leaves out come back as default values.
 */
#include "content/vehicles/dimensions.h"

namespace content::vehicles {
using namespace engine;

namespace {

Bounds ReadBox(const Table& row, std::string_view key) {
  return row.Has(key) ? Bounds{row[key][0].Vector3(), row[key][1].Vector3()} : Bounds{};
}

Vec3 ReadPoint(const Table& row, std::string_view key) { return row.Has(key) ? row[key].Vector3() : Vec3{}; }

}  // namespace

Table Row(const std::string& key) { return Table::Load("vehicles.json")[key]; }

Dimensions Dimensions::Read(const Table& row) {
  const Table size = row["size"];
  return {.wheelbase = size["wheelbase"].Float(),
          .track = size["track"].Float(),
          .wheelRadius = size["wheelRadius"].Float(),
          .wheelWidth = size["wheelWidth"].Float(),
          .body = ReadBox(size, "body"),
          .cab = ReadBox(size, "cab"),
          .seat = ReadPoint(size, "seat"),
          .steeringWheel = ReadPoint(size, "steeringWheel"),
          .hitch = ReadPoint(size, "hitch"),
          .winch = ReadPoint(size, "winch"),
          .paint = row["paint"].Colour()};
}

// With a track of 1.6 and a wheelbase of 2.6, wheel 3 is neither front nor left and lands at x
// 0.8, z -1.3. On a motorbike the track is 0, so left and right coincide and wheel 1 is the rear.
Vec3 Dimensions::Hub(int wheel) const {
  const bool front = wheel < WheelCount() / 2;
  const bool left = wheel % 2 == 0;
  return {(left ? -track : track) / 2, wheelRadius, (front ? wheelbase : -wheelbase) / 2};
}

Bounds Dimensions::Whole() const {
  Bounds whole = body;
  whole.Include(cab);
  return whole;
}

}  // namespace content::vehicles
