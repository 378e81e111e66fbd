/*
 * Changes single coordinates, shows one object of a list and finds objects below another. The
 * setters read the position first and write it back whole, so the other coordinates keep their
 * values.
 */
#include "game/foundation/object_helpers.h"

#include "engine/ui/widget.h"

using namespace engine;

void TransformExtensions::SetLocalX(Object& object, float x) {
  const Vec3 position = object.LocalPosition();
  object.SetLocalPosition({x, position.y, position.z});
}

void TransformExtensions::SetLocalY(Object& object, float y) {
  const Vec3 position = object.LocalPosition();
  object.SetLocalPosition({position.x, y, position.z});
}

void OtherExtentions::ShowOnly(std::span<const Ref<Object>> objects, int index) {
  // Goes through the pointer overload of SetActive, so empty entries in the list are skipped.
  for (int i = 0; i < std::ssize(objects); ++i) SetActive(objects[i], i == index);
}

Ref<Object> OtherExtentions::GetChilderen(Object& object, std::initializer_list<int> childsIndex) {
  Object* reached = nullptr;
  // The first index counts from the object itself, each later one from the child just reached: {1,
  // 0} gives child 0 of child 1.
  for (const int index : childsIndex) reached = &(reached ? *reached : object).Child(index);
  return reached;
}

Ref<Object> OtherExtentions::FindInChildren(Object& object, std::string_view name) {
  if (object.Name() == name) return object;
  for (Object* child : object.Children()) {
    // An inactive child hides its whole branch from the search, but the object that the search
    // starts from is not checked. The search goes depth first, so a match deep under an earlier
    // child wins over a later direct child.
    if (!child->IsActiveSelf()) continue;
    if (const Ref<Object> found = FindInChildren(*child, name)) return found;
  }
  return nullptr;
}

void TransformExtensions::SetAnchoredY(Object& object, float y) {
  const Ref<Widget> widget = object.Get<Widget>();
  widget->SetAnchoredPosition({widget->AnchoredPosition().x, y});
}
