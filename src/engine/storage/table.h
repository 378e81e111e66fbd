#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace engine {

class Json;

/// A place in one of the tuning tables in assets/. A value that is missing or of the wrong type is a fault that names
/// the file and the key: "vehicles.json: roster[2].mass: expected a number".
class Table {
 public:
  /// Reads assets/<file> on first use and keeps it.
  static Table Load(const std::string& file);

  Table operator[](std::string_view key) const;
  Table operator[](int index) const;
  bool Has(std::string_view key) const;
  /// The items of an array, or the values of an object.
  std::vector<Table> Items() const;
  /// The member names of an object, in the file's order.
  const std::vector<std::string>& Keys() const;

  bool Bool() const;
  int Int() const;
  float Float() const;
  std::string String() const;
  Vec2 Vector2() const;           ///< [x, y]
  Vec3 Vector3() const;           ///< [x, y, z]
  engine::Colour Colour() const;  ///< "#RRGGBB"
  engine::Curve Curve() const;    ///< [[time, value], ...]
  std::vector<float> Floats() const;
  std::vector<int> Ints() const;

  /// Optional members.
  bool Bool(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }
  int Int(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
  float Float(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].Float() : fallback; }

  /// For the reader's own checks: faults with this place and the complaint.
  [[noreturn]] void Reject(std::string_view complaint) const;

 private:
  Table(const Json& value, std::string place) : value_(&value), place_(std::move(place)) {}

  const Json* value_;
  std::string place_;
};

}  // namespace engine
