/*
 * Stores makers without calling them, and runs one on the first Find for its name and type.
 */
#include "engine/scene/resources.h"

#include "engine/core/log.h"
#include "engine/scene/resource_shelf.h"

namespace engine {

void Resources::Add(std::string name, const std::type_info& type, std::function<std::shared_ptr<void>()> make) {
  // Registering the same pair again replaces the entry, and the next Find makes the resource anew.
  ResourceShelf::Get().entries[{std::move(name), type}] = {std::move(make), nullptr};
}

std::shared_ptr<void> Resources::Find(const std::string& name, const std::type_info& type) {
  auto& entries = ResourceShelf::Get().entries;
  const auto found = entries.find({name, type});
  if (found == entries.end()) {
    LogError("there is no resource \"{}\"", name);
    return nullptr;
  }
  ResourceShelf::Entry& entry = found->second;
  // A maker that returns null leaves nothing to remember, so it is asked again next time.
  if (!entry.made) entry.made = entry.make();
  return entry.made;
}

}  // namespace engine
