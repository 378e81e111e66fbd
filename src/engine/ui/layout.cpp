/*
 * Places the shown children of a widget in a row, a column or a grid. Arrange collects the items,
 * puts them in order of arrival if asked, and lets ArrangeLine or ArrangeGrid measure the content,
 * resize the frame to it if wanted, and then place each item. Offsets count right and down from
 * the top left corner until PutAt turns them into anchored positions.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/system/interface.h"

namespace engine {
namespace {

/// Puts the item's top left corner `offset` right of and below its parent's.
void PutAt(Widget& item, Vec2 offset, Vec2 size) {
  const Vec2 pivot = item.Anchors().pivot;
  // The position is that of the pivot, with y up: an item of 100 by 40 with a centred pivot at
  // offset 10, 20 goes to 60, -40.
  item.Place({{0, 1}, {0, 1}, pivot}, {offset.x + size.x * pivot.x, -offset.y - size.y * (1.f - pivot.y)}, size);
}

void Resize(Widget& widget, int axis, float length) {
  Vec2 offset = widget.SizeOffset();
  // Changes the offset by the missing length only, so it also works for a widget whose anchors
  // stretch it.
  offset[axis] += length - widget.Size()[axis];
  widget.SetSizeOffset(offset);
}

/// The share of spare room that goes left of and above the content.
Vec2 Lead(Vec2 align) { return {align.x, 1.f - align.y}; }

}  // namespace

void Layout::OnEnabled() {
  Owner().GetOrAdd<Widget>().layout_ = this;
  stale_ = true;
  Interface::Get().Add(*this);
}

void Layout::OnDisabled() { Interface::Get().Remove(*this); }

void Layout::Arrange() {
  order_ = Owner().Children();
  items_.clear();
  for (const Object* child : order_) {
    Widget* item = child->Get<Widget>();
    if (item && child->IsActiveSelf() && !item->ignoresLayout) items_.push_back(item);
  }
  if (byArrival) OrderByArrival();
  Widget& frame = Owner().GetOrAdd<Widget>();
  flow == Flow::kGrid ? ArrangeGrid(frame) : ArrangeLine(frame, flow == Flow::kRow ? 0 : 1);
  stale_ = false;
}

void Layout::OrderByArrival() {
  // A child that was hidden at one arrangement loses its place and returns as the newest: A, B, C
  // becomes A, C and then A, C, B.
  std::erase_if(arrivals_, [this](const Widget* gone) { return std::ranges::find(items_, gone) == items_.end(); });
  for (const Widget* item : items_) {
    if (std::ranges::find(arrivals_, item) == arrivals_.end()) arrivals_.push_back(item);
  }
  // Every item is in the arrivals now, and the arrivals are all items.
  std::ranges::sort(items_, {},
                    [this](const Widget* item) { return std::ranges::find(arrivals_, item) - arrivals_.begin(); });
}

void Layout::ArrangeLine(Widget& frame, int along) {
  const int across = 1 - along;
  float length = spacing[along] * std::max(0.f, float(items_.size()) - 1.f);
  float totalFlex = 0.f;
  for (Widget* item : items_) {
    // First, since the length of a wrapped text or an inner layout may follow from it.
    if (fillsAcross) Resize(*item, across, (frame.Size() - padding.Total())[across]);
    // An inner layout may resize its own widget, so it must act before that size is added up
    // below.
    if (Layout* inner = item->layout_; inner && inner->IsRunning() && inner->IsStale()) inner->Arrange();
    totalFlex += item->flex;
    if (item->flex <= 0.f) length += item->Size()[along];
  }
  if (fitsContent) Resize(frame, along, length + padding.Total()[along]);

  const Vec2 room = frame.Size() - padding.Total();
  const float spare = room[along] - length;
  // Flexible items use up the spare room, so there is none to shift the line by.
  float cursor = totalFlex > 0.f ? 0.f : spare * Lead(align)[along];
  for (Widget* item : items_) {
    Vec2 size = item->Size();
    // Shared by weight: 90 spare units go as 30 and 60 to items with a flex of 1 and 2. When the
    // rest is already too long, flexible items shrink to nothing.
    if (item->flex > 0.f) size[along] = std::max(0.f, spare) * item->flex / totalFlex;
    Vec2 offset = (room - size) * Lead(align);
    offset[along] = cursor;
    PutAt(*item, offset + Vec2{padding.left, padding.top}, size);
    cursor += size[along] + spacing[along];
  }
}

void Layout::ArrangeGrid(Widget& frame) {
  Vec2 cell{1.f};
  for (const Widget* item : items_) cell = glm::max(cell, item->Size());
  const Vec2 pitch = glm::max(cell + spacing, 1.f);
  const int count = int(items_.size());
  // The last cell needs no gap after it, hence the added spacing: cells of 100 with gaps of 10 fit
  // three times into 320, as 330 / 110. The 0.01 keeps rounding from losing a column that fits
  // exactly.
  const int fitting = int((frame.Size().x - padding.Total().x + spacing.x + 0.01f) / pitch.x);
  const int perRow = columns > 0 ? columns : std::max(fitting, 1);
  // Rows are rounded up, so 7 items at 3 per row take 3 rows; the gap after the last row and
  // column is taken off again.
  const Vec2 extent = glm::max(Vec2(Int2{perRow, (count + perRow - 1) / perRow}) * pitch - spacing, 0.f);
  if (fitsContent) Resize(frame, 1, extent.y + padding.Total().y);

  const Vec2 origin = (frame.Size() - padding.Total() - extent) * Lead(align) + Vec2{padding.left, padding.top};
  for (int i = 0; i < count; ++i) {
    Widget& item = *items_[size_t(i)];
    PutAt(item, origin + Vec2(Int2{i % perRow, i / perRow}) * pitch + (cell - item.Size()) * 0.5f, item.Size());
  }
}

}  // namespace engine
