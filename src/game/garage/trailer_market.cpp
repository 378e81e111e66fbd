/*
 * Lets the player step through the trailers, buy one and choose an owned one. The current index is
 * the shared state: stepping, buying and selecting act on it and then refresh the badge and
 * buttons from the preferences, while the frame update slides and scales the strip toward it. The
 * index changes at once and the picture follows over the next frames.
 */
#include "game/garage/trailer_market.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/foundation/common.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/balances.h"
#include "game/progression/currency_panel.h"

using namespace engine;

namespace {

void SetChildShown(const Ref<Object>& parent, int child, bool shown) {
  if (parent && child < parent->ChildCount()) parent->Child(child).SetActive(shown);
}

}  // namespace

int TrailerMarket::Count() const { return content ? content->Owner().ChildCount() : 0; }

void TrailerMarket::ChangeTrailer(int step) {
  // With five trailers, +1 at index 4 gives 5 and is held at 4. The inner max keeps the upper
  // bound at 0 for an empty strip, since clamp needs bounds in order.
  currentIndex = std::clamp(currentIndex + step, 0, std::max(0, Count() - 1));
  if (fiyatText && currentIndex < int(fiyatlar.size()))
    fiyatText->SetValue(std::to_string(fiyatlar[size_t(currentIndex)]) + "K");
  Common::OnPlayUIButtonSound.Raise(button_sound::kSelect);
  TrailerKontrol();
}

void TrailerMarket::TrailerKontrol() {
  if (currentIndex >= Count()) return;
  const Ref<Object> badge =
      content->Owner().Child(currentIndex).ChildCount() > 0 ? &content->Owner().Child(currentIndex).Child(0) : nullptr;
  const bool owned = Preferences::GetInt(OwnedKey(currentIndex)) == 1;
  // The default of -1 matters: with 0 an untouched save would show trailer 0 as selected.
  const bool selected = Preferences::GetInt(kSelectedKey, kNone) == currentIndex;
  if (badge) badge->SetActive(!owned);
  // At most one of the three children is shown: buy when not owned, select when owned, and the
  // mark when owned and selected.
  SetChildShown(buyButton, 0, !owned);
  SetChildShown(buyButton, 1, owned && !selected);
  SetChildShown(buyButton, 2, owned && selected);
}

void TrailerMarket::TrailerSatinAl() {
  if (currentIndex >= int(fiyatlar.size())) return;
  // A price of 25 takes 25000 gold. The spending is tried before anything is stored, so a refusal
  // leaves the trailer unowned.
  if (!balance::kGold.TrySpend(fiyatlar[size_t(currentIndex)] * kGoldPerUnit)) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return;
  }
  Preferences::SetInt(OwnedKey(currentIndex), 1);
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
  TrailerKontrol();
}

void TrailerMarket::SelectTrailer() {
  // Only a trailer that is owned can come along.
  if (Preferences::GetInt(OwnedKey(currentIndex)) != 1) return;
  Preferences::SetInt(kSelectedKey, currentIndex);
  TrailerKontrol();
}

void TrailerMarket::OnFrame() {
  if (!content) return;
  // Not clamped: on a long frame the strip overshoots and comes back.
  const float share = Time::Delta() * kEasing;
  const Vec2 at = content->AnchoredPosition();
  content->SetAnchoredPosition({at.x + (currentIndex * kSpacing - at.x) * share, at.y});
  for (int i = 0; i < Count(); ++i) {
    Object& trailer = content->Owner().Child(i);
    const float goal = i == currentIndex ? kMiddleScale : kSideScale;
    const Vec3 scale = trailer.LocalScale();
    trailer.SetLocalScale(scale + (Vec3{goal} - scale) * share);
  }
}
