#pragma once

#include "engine/ui/button.h"

namespace engine {

class Widget;

/// A value in a range that a finger sets. Not interactable, it serves as a progress bar; in a ScrollView, as its bar.
class Slider : public Control, public DragHandler {
 public:
  Slider();

  bool vertical = false;  ///< The low end is at the left, or at the bottom.
  bool wholeNumbers = false;
  Ref<Widget> fill;    ///< Stretched over its parent from the low end to the value. Optional.
  Ref<Widget> handle;  ///< Anchored at the value within its parent, which is the track for the finger. Optional.
  Event<float> changed;

  float Value() const { return value_; }
  /// Clamps and, when that is a change, raises `changed` at once.
  void SetValue(float value);
  void SetValueSilently(float value);
  float Min() const { return min_; }
  float Max() const { return max_; }
  /// Clamps the value as SetValue does.
  void SetRange(float min, float max);
  /// The value as 0..1 of the range.
  float Fraction() const { return InverseLerp(min_, max_, value_); }

  void OnPointerDown(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;

 protected:
  void OnEnabled() override;

 private:
  void Show();

  float min_ = 0.f, max_ = 1.f, value_ = 0.f;
};

}  // namespace engine
