/*
 * Passes questions about screen points and shown boxes on to the Interface.
 */
#include "engine/ui/pointer.h"

#include "engine/ui/system/interface.h"

namespace engine {

bool IsOverInterface(Vec2 screenPoint) { return Interface::Get().Probe(screenPoint).graphic; }

bool IsPointerOverInterface() { return IsOverInterface(Input::MousePosition()); }

Ref<Object> HitTest(Vec2 screenPoint) {
  const Interface::Layers layers = Interface::Get().Probe(screenPoint);
  // A pad comes last, so it is hit only where neither a graphic nor a collider is; IsOverInterface
  // counts the graphic alone.
  return layers.graphic ? layers.graphic : (layers.collider ? layers.collider : layers.pad);
}

void ShownBoxes(int aboveOrder, std::vector<Rect>& boxes) { Interface::Get().ShownBoxes(aboveOrder, boxes); }

}  // namespace engine
