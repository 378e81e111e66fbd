/*
 * Converts JSON text to Json values and back by way of nlohmann's tree. Parsing builds the tree
 * under a depth limit, then copies it recursively; writing builds a tree and prints it without
 * white space. A record keeps names and values in two vectors that must stay in step, which lookup
 * by name relies on. Typed reads check the kind and give none on a mismatch.
 */
#include "engine/core/json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

/// Converts to and from the library's tree, which keeps floats as floats so that they print at their shortest.
struct JsonCodec {
  using Tree =
      nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

  /// No record of ours comes near it; text from a peer or a damaged save must not exhaust the stack.
  static constexpr int kDeepest = 64;

  static Tree Parse(std::string_view text) {
    return Tree::parse(text, [](int depth, Tree::parse_event_t, Tree&) {
      // Throwing leaves the parser at once, and Json::Parse turns it into none. The limit also
      // bounds the recursion in FromTree.
      if (depth > kDeepest) throw std::runtime_error("nested too deeply");
      return true;
    });
  }

  static Json FromTree(const Tree& tree) {
    if (tree.is_boolean()) return tree.get<bool>();
    if (tree.is_string()) return tree.get<std::string>();
    if (tree.is_number()) return FromNumber(tree);
    if (tree.is_null()) return {};
    Json json = tree.is_array() ? Json::Array() : Json::Record();
    for (const auto& member : tree.items()) {
      // Arrays yield their indices as keys here, so only objects store names.
      if (tree.is_object()) json.names_.push_back(member.key());
      json.items_.push_back(FromTree(member.value()));
    }
    return json;
  }

  static Json FromNumber(const Tree& tree) {
    using Limits = std::numeric_limits<int>;
    // A double holds every int exactly, so the range test below is exact. 7 stays an int, 7.0 is a
    // float, and 3000000000, too large for an int, becomes a float too.
    const auto number = tree.get<double>();
    if (tree.is_number_integer() && number >= Limits::min() && number <= Limits::max()) return int(number);
    return float(number);
  }

  static Tree ToTree(const Json& json) {
    switch (json.kind_) {
      case Json::Kind::kNull:
        return nullptr;
      case Json::Kind::kBool:
        return json.number_ != 0;
      case Json::Kind::kInt:
        return int(json.number_);
      case Json::Kind::kFloat:
        return float(json.number_);
      case Json::Kind::kString:
        return json.string_;
      case Json::Kind::kArray:
      case Json::Kind::kRecord:
        break;
    }
    Tree tree = json.IsArray() ? Tree::array() : Tree::object();
    // Indexing an array at its size appends an item, and a new name appends a member, so the order
    // is kept.
    for (size_t i = 0; i < json.items_.size(); ++i) {
      (json.IsArray() ? tree[i] : tree[json.names_[i]]) = ToTree(json.items_[i]);
    }
    return tree;
  }
};

Json::Json(Vec3 value) : Json(Record({{"x", value.x}, {"y", value.y}, {"z", value.z}})) {}

Json Json::Array(std::vector<Json> items) {
  Json json;
  json.kind_ = Kind::kArray;
  json.items_ = std::move(items);
  return json;
}

Json Json::Record(std::vector<Member> members) {
  Json json;
  json.kind_ = Kind::kRecord;
  for (Member& member : members) {
    json.names_.push_back(std::move(member.first));
    json.items_.push_back(std::move(member.second));
  }
  return json;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  try {
    return JsonCodec::FromTree(JsonCodec::Parse(text));
  } catch (const std::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

std::string Json::Write() const {
  // Invalid UTF-8 in a string is written as the replacement character instead of throwing.
  return JsonCodec::ToTree(*this).dump(-1, ' ', false, JsonCodec::Tree::error_handler_t::replace);
}

std::optional<bool> Json::AsBool() const { return kind_ == Kind::kBool ? std::optional(number_ != 0) : std::nullopt; }

std::optional<int> Json::AsInt() const { return kind_ == Kind::kInt ? std::optional(int(number_)) : std::nullopt; }

std::optional<float> Json::AsFloat() const {
  // Infinity and NaN can come in through the float constructor, so the kind alone is not enough.
  const bool isNumber = kind_ == Kind::kInt || kind_ == Kind::kFloat;
  return isNumber && std::isfinite(number_) ? std::optional(float(number_)) : std::nullopt;
}

std::optional<std::string> Json::AsString() const {
  return kind_ == Kind::kString ? std::optional(string_) : std::nullopt;
}

std::optional<Vec3> Json::AsVec3() const {
  const auto x = (*this)["x"].AsFloat(), y = (*this)["y"].AsFloat(), z = (*this)["z"].AsFloat();
  return x && y && z ? std::optional(Vec3{*x, *y, *z}) : std::nullopt;
}

const Json& Json::operator[](std::string_view name) const {
  // Shared by every failed lookup, so a chain such as json["a"]["b"] still works when "a" is
  // absent.
  static const Json kNull;
  const auto found = std::ranges::find(names_, name);
  return found == names_.end() ? kNull : items_[size_t(found - names_.begin())];
}

}  // namespace engine
