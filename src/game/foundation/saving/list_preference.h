// A list of records kept in one string of the save, as {"list":[{...},{...}]}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/storage/preferences.h"

/// A record has `engine::Json ToJson() const` and `static std::optional<Record> FromJson(const engine::Json&)`.
/// A missing key or unreadable text is an empty list, and a record that FromJson refuses is left out.
namespace ListPreference {

std::string WriteItems(std::vector<engine::Json> items);
std::vector<engine::Json> ReadItems(std::string_view text);

template <class Record>
std::string ToText(const std::vector<Record>& records) {
  std::vector<engine::Json> items;
  for (const Record& record : records) items.push_back(record.ToJson());
  return WriteItems(std::move(items));
}

template <class Record>
std::vector<Record> FromText(std::string_view text) {
  std::vector<Record> records;
  for (const engine::Json& item : ReadItems(text)) {
    if (std::optional<Record> record = Record::FromJson(item)) records.push_back(std::move(*record));
  }
  return records;
}

template <class Record>
void Save(std::string_view key, const std::vector<Record>& records) {
  engine::Preferences::SetString(key, ToText(records));
}

template <class Record>
std::vector<Record> Load(std::string_view key) {
  return FromText<Record>(engine::Preferences::GetString(key));
}

}  // namespace ListPreference
