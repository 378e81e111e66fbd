// Shorthands for objects and delayed calls.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/scene/component.h"

namespace TransformExtentions {

inline void SetActive(engine::Object& object, bool value) { object.SetActive(value); }

}  // namespace TransformExtentions

namespace TransformExtensions {

void SetLocalX(engine::Object& object, float x);
void SetLocalY(engine::Object& object, float y);
/// For a widget.
void SetAnchoredY(engine::Object& object, float y);

/// The T of the highest object above this one that has one.
template <class T>
engine::Ref<T> GetTopmostParentComponent(const engine::Object& object) {
  engine::Ref<T> topmost;
  for (const engine::Object* above = object.Parent(); above; above = above->Parent()) {
    if (const engine::Ref<T> found = above->Get<T>()) topmost = found;
  }
  return topmost;
}

}  // namespace TransformExtensions

/// Those that take a pointer do nothing for none.
namespace OtherExtentions {

inline void SetActive(engine::Object* object, bool value) {
  if (object) object->SetActive(value);
}
inline void SetActive(const engine::Component* component, bool value) {
  if (component) component->Owner().SetActive(value);
}
/// Shows the object at `index` and hides the others; an index outside hides all.
void ShowOnly(std::span<const engine::Ref<engine::Object>> objects, int index);

/// Follows child indices downwards. None for an empty path; a missing child is a fault.
engine::Ref<engine::Object> GetChilderen(engine::Object& object, std::initializer_list<int> childsIndex);
/// The object itself or the first active one below it with that name; none when there is none.
engine::Ref<engine::Object> FindInChildren(engine::Object& object, std::string_view name);

/// `call` is a method of the component or a closure.
template <class F>
void Delay(engine::Component* component, std::string_view name, float delay, F call) {
  if (component) component->CallAfter(name, delay, call);
}
/// A Delay that replaces a pending one of that name.
template <class F>
void RetriggerableDelay(engine::Component* component, std::string_view name, float delay, F call) {
  if (component) component->CancelCalls(name);
  Delay(component, name, delay, call);
}

}  // namespace OtherExtentions
