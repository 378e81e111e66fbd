#pragma once

#include <optional>

#include "engine/ui/button.h"

namespace engine {

class Widget;

/// A stick on the screen: the first finger on it pulls `knob` away from the widget's centre.
class Joystick : public Control, public DragHandler {
 public:
  Joystick();

  Ref<Widget> knob;      ///< A child, anchored at the centre.
  float radius = 60.f;   ///< Canvas units of a full deflection.
  float deadZone = 0.f;  ///< A fraction of the radius that reads as zero.
  Event<Vec2> moved;     ///< With every change; with zero when let go or hidden.

  /// At most 1 long, right and up positive.
  Vec2 Value() const { return value_; }

  void OnPointerDown(const PointerEvent& pointer) override;
  void OnPointerUp(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;

 protected:
  void OnDisabled() override;

 private:
  void Deflect(Vec2 offset);

  std::optional<int> finger_;
  Vec2 value_;
};

}  // namespace engine
