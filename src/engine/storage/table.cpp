/*
 * Reads JSON files from the assets and hands out values checked for type, throwing a Fault that
 * names the place when one does not fit. Load gives the root, indexing steps inward and lengthens
 * place_, and the typed getters end the walk. A Table only points into its Json, which the map in
 * Load keeps alive.
 */
#include "engine/storage/table.h"

#include <charconv>
#include <fstream>
#include <map>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"

namespace engine {
namespace {

Json ReadFile(const std::string& file) {
  std::ifstream stream(ShippedFile("assets/" + file));
  if (!stream) throw Fault(file + ": cannot be read");
  std::string error;
  std::optional<Json> json = Json::Parse(std::string(std::istreambuf_iterator<char>(stream), {}), &error);
  if (!json) throw Fault(file + ": " + error);
  return std::move(*json);
}

// Reject always throws, so the dereference is reached only with a value.
template <class T>
T Required(const Table& place, std::optional<T> value, std::string_view complaint) {
  if (!value) place.Reject(complaint);
  return std::move(*value);
}

}  // namespace

Table Table::Load(const std::string& file) {
  // Map nodes stay put as files are added, so the pointers in earlier Tables hold. A failed read
  // throws before anything is stored, and the next Load tries again.
  static std::map<std::string, Json> files;
  if (!files.contains(file)) files.emplace(file, ReadFile(file));
  return {files.at(file), file + ": "};
}

Table Table::operator[](std::string_view key) const {
  // Built before the check so that the fault names the missing key. The root's place ends in a
  // space and takes no dot: "vehicles.json: " grows to "vehicles.json: roster", and
  // "vehicles.json: roster[2]" to "vehicles.json: roster[2].mass".
  Table member((*value_)[key], fmt::format("{}{}{}", place_, place_.ends_with(' ') ? "" : ".", key));
  if (!Has(key)) member.Reject("is missing");
  return member;
}

Table Table::operator[](int index) const {
  if (!value_->IsArray()) Reject("expected an array");
  if (index < 0 || index >= std::ssize(value_->Items())) Reject(fmt::format("has no item {}", index));
  return {value_->Items()[size_t(index)], fmt::format("{}[{}]", place_, index)};
}

// A member written as null counts as missing.
bool Table::Has(std::string_view key) const { return !(*value_)[key].IsNull(); }

std::vector<Table> Table::Items() const {
  if (!value_->IsArray() && !value_->IsRecord()) Reject("expected an array or an object");
  std::vector<Table> items;
  for (size_t i = 0; i < value_->Items().size(); ++i) {
    // Goes through the checked operators so that each item carries its own place; a null member of
    // an object is therefore a fault.
    items.push_back(value_->IsArray() ? (*this)[int(i)] : (*this)[value_->Names()[i]]);
  }
  return items;
}

const std::vector<std::string>& Table::Keys() const {
  if (!value_->IsRecord()) Reject("expected an object");
  return value_->Names();
}

bool Table::Bool() const { return Required(*this, value_->AsBool(), "expected true or false"); }
int Table::Int() const { return Required(*this, value_->AsInt(), "expected a whole number"); }
float Table::Float() const { return Required(*this, value_->AsFloat(), "expected a number"); }
std::string Table::String() const { return Required(*this, value_->AsString(), "expected a text"); }

Vec2 Table::Vector2() const {
  if (value_->Items().size() != 2) Reject("expected [x, y]");
  return {(*this)[0].Float(), (*this)[1].Float()};
}

Vec3 Table::Vector3() const {
  if (value_->Items().size() != 3) Reject("expected [x, y, z]");
  return {(*this)[0].Float(), (*this)[1].Float(), (*this)[2].Float()};
}

Colour Table::Colour() const {
  const std::string text = String();
  const char* end = text.data() + text.size();
  std::uint32_t hex = 0;
  // from_chars stops at the first character that is not a hex digit, so "#12G456" falls short of
  // the end and is rejected.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, hex, 16).ptr != end) {
    Reject("expected \"#RRGGBB\"");
  }
  return Rgb(hex);
}

Curve Table::Curve() const {
  std::vector<engine::Curve::Key> keys;
  for (const Table& item : Items()) {
    const Vec2 key = item.Vector2();
    // Times 0, 2, 1 are a fault at item [2].
    if (!keys.empty() && key.x < keys.back().time) item.Reject("the keys must rise in time");
    keys.push_back({key.x, key.y});
  }
  return engine::Curve(std::move(keys));
}

std::vector<float> Table::Floats() const {
  std::vector<float> numbers;
  for (const Table& item : Items()) numbers.push_back(item.Float());
  return numbers;
}

std::vector<int> Table::Ints() const {
  std::vector<int> numbers;
  for (const Table& item : Items()) numbers.push_back(item.Int());
  return numbers;
}

void Table::Reject(std::string_view complaint) const {
  throw Fault(fmt::format("{}{}{}", place_, place_.ends_with(' ') ? "" : ": ", complaint));
}

}  // namespace engine
