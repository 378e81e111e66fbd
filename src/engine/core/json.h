#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A JSON value for the records in saves and messages. Members keep their order and floats read back exactly. Reading
/// never fails: what is missing or of another type comes back as none. For tuning tables see Table.
class Json {
 public:
  using Member = std::pair<std::string, Json>;

  Json() = default;
  Json(bool value) : kind_(Kind::kBool), number_(value) {}
  Json(int value) : kind_(Kind::kInt), number_(value) {}
  Json(float value) : kind_(Kind::kFloat), number_(value) {}
  Json(std::string value) : kind_(Kind::kString), string_(std::move(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  /// An object with the members x, y and z.
  Json(Vec3 value);
  static Json Array(std::vector<Json> items = {});
  static Json Record(std::vector<Member> members = {});

  /// None for malformed text; `error` then says why.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// Compact, without white space.
  std::string Write() const;

  bool IsNull() const { return kind_ == Kind::kNull; }
  bool IsArray() const { return kind_ == Kind::kArray; }
  bool IsRecord() const { return kind_ == Kind::kRecord; }
  std::optional<bool> AsBool() const;
  std::optional<int> AsInt() const;
  /// Whole numbers too. Always finite.
  std::optional<float> AsFloat() const;
  std::optional<std::string> AsString() const;
  std::optional<Vec3> AsVec3() const;

  /// The items of an array, or the values of a record; empty for anything else.
  const std::vector<Json>& Items() const { return items_; }
  /// The names of a record's members, in step with Items.
  const std::vector<std::string>& Names() const { return names_; }
  /// A record's member; null when there is none.
  const Json& operator[](std::string_view name) const;

 private:
  enum class Kind { kNull, kBool, kInt, kFloat, kString, kArray, kRecord };
  friend struct JsonCodec;

  Kind kind_ = Kind::kNull;
  double number_ = 0;
  std::string string_;
  std::vector<std::string> names_;
  std::vector<Json> items_;
};

}  // namespace engine
