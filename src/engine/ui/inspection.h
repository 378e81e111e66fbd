// What is on the screen, for tools and tests. "Visible" is: shown on a canvas, not faded out, and not wholly outside
// the screen or its masks. See also HitTest in pointer.h.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Text;

/// The centre of the object's widget in screen pixels. None for an object that is no widget on a canvas, or is behind
/// the camera.
std::optional<Vec2> WidgetCentre(const Object& object);
/// In the order drawn; empty ones are left out.
std::vector<Ref<Text>> VisibleTexts();
/// The widgets that react to a press or a drag and that a finger at their centre would reach.
std::vector<Ref<Object>> VisibleControls();
/// Whether a finger at that screen point would hit `target`, something below it, or the control that it is a part of.
bool WouldReach(Vec2 screenPoint, const Object& target);

}  // namespace engine
