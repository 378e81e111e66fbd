/*
 * Fills in the mission's delivery checklists and the short notice of a delivery. A
 * DeliveryItemsCaller shows its row when enabled and passes new counts to DeliveryItems, which
 * finds the row by name, writes the counter and marks it when complete. The callers reach the list
 * through its static Instance, so it has to be created before one of them is enabled.
 * Delivered_Item shares the counter lookup but leaves ticks and row order alone.
 */
#include "game/missions/hud/checklist.h"

#include <cctype>
#include <climits>

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/ui/text.h"
#include "game/missions/quest_info.h"

using namespace engine;

namespace {

/// Returns the row, if there is one of that name.
const DeliveredItem* WriteCounter(const std::vector<DeliveredItem>& items, std::string_view name, int max,
                                  int current) {
  const auto row = std::ranges::find(items, name, &DeliveredItem::name);
  if (row == items.end()) return nullptr;
  row->text->SetValue(DeliveryCounter(max, current));
  return &*row;
}

// The swing fades as share runs from 0 to 1: the sine's argument reaches 5 pi, so the scale peaks
// near 1.95 at share 0.1, dips to about 0.27 at 0.3 and ends at exactly 1. Linear easing keeps the
// swings evenly spaced.
void Wobble(Object& object) {
  constexpr float kStrength = 1.05f, kSwingsPerSecond = 10.f, kSeconds = 0.5f;
  Tween(object, kSeconds, [&object](float share) {
    object.SetLocalScale(Vec3{1.f + kStrength * (1.f - share) * std::sin(share * kSeconds * kSwingsPerSecond * kPi)});
  }).Eased(Ease::kLinear);
}

}  // namespace

// The rows are walked, not the names, so the shown rows end up in the order of `items`, and a
// repeated name changes nothing.
void DeliveryItems::AddDeliveredItems(const std::vector<std::string>& names) {
  for (const DeliveredItem& row : items) {
    if (std::ranges::count(names, row.name) == 0) continue;
    row.trans->SetActive(true);
    row.trans->SetSiblingIndex(INT_MAX);
  }
}

void DeliveryItems::SetFirstDeliveredItem(std::string_view name) {
  for (const DeliveredItem& row : items) {
    if (row.name == name) row.trans->SetSiblingIndex(0);
  }
}

void DeliveryItems::SetDeliveredItemText(std::string_view name, int max, int current) {
  const DeliveredItem* row = WriteCounter(items, name, max, current);
  if (!row) return;
  // Only equality completes a row: 3 of 3 ticks it, while 2 of 3 clears the tick and leaves the
  // row where it is. Each call with a complete count moves and wobbles the row again.
  row->_tick->SetActive(max == current);
  if (max != current) return;
  row->trans->SetSiblingIndex(INT_MAX);
  Wobble(row->text->Owner());
}

void DeliveryItems::ResetDeliverdItems() {
  for (const DeliveredItem& row : items) {
    row.trans->SetActive(false);
    row._tick->SetActive(false);
    row.text->SetValue(DeliveryCounter(0, 0));
  }
}

void DeliveryItemsCaller::OnEnabled() {
  DeliveryItems::Instance->AddDeliveredItems({std::string(NameOf(_itemType))});
  UpdateDeliveryItem(0);
}

void DeliveryItemsCaller::OnDisabled() {
  // The checklist may already be gone when this is disabled, hence the test. The reset clears all
  // of its rows.
  if (DeliveryItems::Instance) DeliveryItems::Instance->ResetDeliverdItems();
}

void DeliveryItemsCaller::UpdateDeliveryItem(int count) {
  DeliveryItems::Instance->SetDeliveredItemText(NameOf(_itemType), _maxCount, count);
}

void DeliveredText::SetDeliveredText(std::string text) {
  // The cast is needed because std::tolower is undefined for negative values, which a plain char
  // can hold.
  for (char& letter : text) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  deliveredText->SetValue("You delivered " + text);
  _anim->Play("DeliveredText");
}

void Delivered_Item::AddDeliveredItems(const std::vector<std::string>& names) {
  for (const DeliveredItem& row : items) {
    if (std::ranges::count(names, row.name)) row.trans->SetActive(true);
  }
}

void Delivered_Item::SetDeliveredItemText(std::string_view name, int max, int current) {
  WriteCounter(items, name, max, current);
}

void Delivered_Item::SetText(std::string_view value) { Owner().GetBelow<Text>()->SetValue(value); }

void Delivered_Item::ResetDeliverdItems() {
  for (const DeliveredItem& row : items) row.trans->SetActive(false);
}
