#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

/// Objects by name, for components that content hands a list. A repeated name ends the filling, with a line in the log.
template <class T>
class NamedTable {
 public:
  /// Moves the records over and empties their list.
  template <class Record>
  void Fill(std::vector<Record>& records, std::string Record::*name, engine::Ref<T> Record::*value) {
    for (const Record& record : std::exchange(records, {})) {
      if (!entries_.emplace(record.*name, record.*value).second) {
        return engine::LogError("The name \"{}\" is registered twice", record.*name);
      }
    }
  }
  engine::Ref<T> Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second;
  }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::map<std::string, engine::Ref<T>, std::less<>> entries_;
};
