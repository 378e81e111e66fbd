#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace engine {

/// Lines up the shown children of its widget, each in its own size, from the top left. It acts at the end of a frame
/// in which a child was shown, hidden, resized or reordered.
class Layout : public Component {
 public:
  enum class Flow { kRow, kColumn, kGrid };

  Flow flow = Flow::kColumn;
  Vec2 spacing;
  Insets padding;
  Vec2 align{0.5f, 0.5f};    ///< Where the children sit in spare room: 0 left or bottom, 1 right or top.
  bool fillsAcross = false;  ///< Makes the children of a column as wide as it is, and those of a row as high.
  bool fitsContent = false;  ///< Makes a row as wide as its children, and a column or grid as high.
  int columns = 0;           ///< Of a grid, whose cells are as large as its largest child; 0 for as many as fit.
  /// Lines the shown children up in the order they were shown, the newest last, rather than in child order: notices
  /// that come and go then take the next free place. Children shown in the same frame keep their child order.
  bool byArrival = false;

  /// Call it after changing a field of a layout that is showing.
  void Invalidate() { stale_ = true; }
  /// Acts now, for code that reads positions straight after a change.
  void Arrange();

 private:
  friend class Interface;

  void OnEnabled() override;
  void OnDisabled() override;
  bool IsStale() const { return stale_ || order_ != Owner().Children(); }
  void ArrangeLine(Widget& frame, int along);
  void ArrangeGrid(Widget& frame);
  /// Puts `items_` in the order the children were shown, keeping that order in `arrivals_`.
  void OrderByArrival();

  std::vector<Object*> order_;  ///< The children when last arranged; only compared.
  std::vector<Widget*> items_;
  std::vector<const Widget*> arrivals_;  ///< The shown children, the newest last; only compared.
  bool stale_ = true;
};

}  // namespace engine
