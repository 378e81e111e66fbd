// Lists that move by themselves.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class ScrollView;
class Slider;
}  // namespace engine

/// Scrolls a vertical list to a button that is not wholly in view.
class ScrollViewFocus : public engine::Component {
 public:
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<engine::Button> buttonToFocus;  ///< The last one.

  /// Does nothing for an object without a button.
  void FocusButton(engine::Object& object);
};

/// Sweeps a list from end to end and back.
class AutoScroll : public engine::Component {
 public:
  engine::Ref<engine::ScrollView> scrollRect;
  float scrollSpeed = 0.1f;  ///< Lengths of the list a second.
  bool scrollingMod = true;  ///< Vertical; else horizontal.
  /// Each is set while its position falls.
  bool scrollingDown = true;
  bool scrollingRight = true;

 private:
  void OnEnabled() override;
  void OnStart() override { OnEnabled(); }
  void OnFrame() override;
};

/// A carousel, on the parent of two or more items: it snaps to the nearest and enlarges the one in the middle.
class Swipe_Menu : public engine::Component {
 public:
  engine::Ref<engine::Slider> scrollBar;  ///< 1 centres the first item and 0 the last.
  float MinSize = 0.5f;
  float maxSize = 1.f;
  float rowDelta = 2.f;  ///< An item counts as centred within its spacing divided by this.
  bool snap = true;
  float startValue = 1.f;

  /// Collects the items anew.
  void SetChilds();
  /// Whether the bar is within the items' spacing, divided by `delta`, of item `i`.
  bool scrollDelta(int i, float delta) const;

 private:
  void OnStart() override { SetChilds(); }
  void OnFrame() override;
  void Snap();
  void ScaleItems();
  float PositionOf(int i) const { return distance * float(std::ssize(childs) - 1 - i); }

  std::vector<engine::Ref<engine::Object>> childs;
  float scroll_Pos = 0.f;
  float distance = 0.f;
};
