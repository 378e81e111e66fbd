/*
 * Keeps, for each pair of name and type, the maker of a resource and what it made, so one name can
 * serve several types.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/service.h"

namespace engine {

/// What stands behind Resources.
struct ResourceShelf : Service<ResourceShelf> {
  struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
  };

  std::map<std::pair<std::string, std::type_index>, Entry> entries;
};

}  // namespace engine
