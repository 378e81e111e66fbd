#pragma once

#include <vector>

#include "engine/scene/component.h"

/// A list of tabs of which one is unfolded at a time. A tab's child 0 is its header, with a Button and an arrow as its
/// child 1; the tab's other children are its items.
class WrapMenu : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Tabs;
  int ActiveTabIndex = -1;  ///< Changes once the unfolding is over; -1 for none.

  /// Unfolds the tab item by item, or folds it if it is the open one.
  void OpenTab(int index) { StartRoutine(Toggle(index)); }

 private:
  void OnStart() override;
  engine::Routine Toggle(int index);
};

/// Shows one page of sliders.
class WrapperMenuInteraction : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Sliders;

  /// An index outside hides all.
  void OpenSlider(int index);
};
