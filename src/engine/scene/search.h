// Searches through every loaded scene, in the order things were added. They walk everything: not for per-frame code.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
namespace detail {

std::vector<void*> FindComponents(Object::Caster cast, Include include, bool firstOnly);

}  // namespace detail

template <class T>
std::vector<Ref<T>> FindAll(Include include = Include::kActive) {
  return Object::Typed<T>(detail::FindComponents(&Object::Cast<T>, include, false));
}

template <class T>
Ref<T> FindFirst(Include include = Include::kActive) {
  const std::vector<void*> found = detail::FindComponents(&Object::Cast<T>, include, true);
  return found.empty() ? nullptr : static_cast<T*>(found.front());
}

std::vector<Ref<Object>> FindObjects(Include include = Include::kActive);
std::vector<Ref<Object>> FindAllTagged(std::string_view tag, Include include = Include::kActive);
Ref<Object> FindTagged(std::string_view tag, Include include = Include::kActive);
Ref<Object> FindNamed(std::string_view name, Include include = Include::kActive);

}  // namespace engine
