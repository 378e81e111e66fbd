/*
 * Answers searches by walking the World's lists of objects or components and keeping what matches
 * and may be seen. Objects are matched by a predicate, components by a cast to the wanted type.
 */
#include "engine/scene/search.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

// Active objects are always seen. Inactive ones need kInactiveToo, and dormant ones stay hidden
// even then.
bool IsSeen(const Object& object, Include include) {
  return object.IsActive() || (include == Include::kInactiveToo && !object.IsDormant());
}

template <class Predicate>
std::vector<Ref<Object>> ObjectsWhere(Include include, Predicate matches) {
  std::vector<Ref<Object>> found;
  for (const auto& object : World::Get().Objects()) {
    if (matches(*object) && IsSeen(*object, include)) found.emplace_back(*object);
  }
  return found;
}

Ref<Object> FirstOf(const std::vector<Ref<Object>>& objects) { return objects.empty() ? Ref<Object>{} : objects[0]; }

}  // namespace

// A null from `cast` means the component does not match. The results are untyped, so the caller
// must turn them back into the very type that `cast` was made for.
std::vector<void*> detail::FindComponents(Object::Caster cast, Include include, bool firstOnly) {
  std::vector<void*> found;
  for (Component* component : World::Get().Components()) {
    void* match = cast(component);
    if (!match || !IsSeen(component->Owner(), include)) continue;
    found.push_back(match);
    if (firstOnly) break;
  }
  return found;
}

std::vector<Ref<Object>> FindObjects(Include include) {
  return ObjectsWhere(include, [](const Object&) { return true; });
}

std::vector<Ref<Object>> FindAllTagged(std::string_view tag, Include include) {
  return ObjectsWhere(include, [&](const Object& object) { return object.HasTag(tag); });
}

// Gathers every match before taking the first; the result is an empty Ref when there is none.
Ref<Object> FindTagged(std::string_view tag, Include include) { return FirstOf(FindAllTagged(tag, include)); }

Ref<Object> FindNamed(std::string_view name, Include include) {
  return FirstOf(ObjectsWhere(include, [&](const Object& object) { return object.Name() == name; }));
}

}  // namespace engine
