// Highlighting the chosen entry of a row of buttons. The effects advance by a fixed amount a frame.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Widget;
}

/// On the parent of the row; each child is an entry with a Button, which this binds.
class SelectionEffect : public engine::Component {
 protected:
  /// A child without a button ends the set-up there.
  bool BindEntries(const std::function<void(int)>& select);
  /// Replaces the running effect, unless the entry is the selected one.
  void Animate(int index);

  int _lastIndex = -1;
  int _requestInactiveIndex = -1;  ///< A selection that has to wait.
  std::vector<engine::Ref<engine::Object>> _entries;

 private:
  virtual engine::Routine Effect(int index) = 0;

  engine::RoutineHandle _effect;
};

/// Enlarges the chosen entry.
class ScaleEffectControl : public SelectionEffect {
 public:
  float _minSize = 1.f;
  float _maxSize = 1.1f;

  /// Asked of a row that was never shown, it waits; of one that is hidden again, it is dropped.
  void ScaleEffect(int index);

 private:
  void OnCreate() override;
  engine::Routine Effect(int index) override;

  bool _initialized = false;
};

/// Draws out the chosen entry's slide, which is its first child.
class SlideEffectControl : public SelectionEffect {
 public:
  float _minSize = 10.f;  ///< Canvas units.
  float _maxSize = 150.f;
  engine::Vec2 _direction{1, 0};  ///< The axes above 0 change.

  /// Asked of a hidden row, it is applied when the row is shown.
  void SlideEffect(int index);
  /// At once, and forgets the selection.
  void SlideWhenInactive(int index);

 private:
  void OnCreate() override;
  void OnEnabled() override;
  engine::Routine Effect(int index) override;

  /// `sizeOf(entry, present size)` gives each slide's new size on each axis that changes.
  void Resize(const std::function<float(int, float)>& sizeOf);
};
