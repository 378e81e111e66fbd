/*
 * Dresses a character by switching garment objects on and off, with the choice coming from the
 * preferences, from a player's published properties or from a random draw. All of these routes end
 * in ChangeCloth. The shop's figure dresses whenever it is enabled and listens for changes until
 * it is disabled; other characters dress once, at their start.
 */
#include "game/customisation/clothes.h"

#include "engine/core/random.h"
#include "engine/net/net_view.h"
#include "engine/storage/preferences.h"
#include "game/foundation/common.h"

using namespace engine;

void Worn::OnEnabled() {
  for (const Ref<Object>& piece : pieces) {
    if (piece) piece->SetActive(true);
  }
}

void Worn::OnDisabled() {
  for (const Ref<Object>& piece : pieces) {
    if (piece) piece->SetActive(false);
  }
}

std::vector<Ref<Object>>& CharacterCutom::Items(int category) {
  switch (category) {
    case 0:
      return _heads;
    case 1:
      return _torsos;
    case 2:
      return _legs;
    default:
      // The default also catches numbers outside the four categories, so ChangeCloth checks the
      // range before it asks for the list.
      return _shoes;
  }
}

void CharacterCutom::ChangeCloth(int kategoryID, int partID) {
  if (kategoryID < 0 || kategoryID >= kCategories) return;
  const std::vector<Ref<Object>>& items = Items(kategoryID);
  // Hide first, so that a piece shared by nothing is never shown twice over.
  for (int item = 0; item < int(items.size()); ++item) {
    if (items[item] && item != partID) items[item]->SetActive(false);
  }
  if (partID >= 0 && partID < int(items.size()) && items[partID]) items[partID]->SetActive(true);
}

void CharacterCutom::DressAsSaved() {
  for (int category = 0; category < kCategories; ++category) {
    // Items are numbered from 0, which leaves -1 free to mean that nothing is saved.
    const int saved = Preferences::GetInt(_ItemMenus[category], -1);
    if (saved != -1) ChangeCloth(category, saved);
  }
}

void CharacterCutom::OnEnabled() {
  if (!isCustomisation) return;
  // Each time it is shown, not only the first: a figure hidden and shown again still follows the shop.
  Common::OnChangeCloth.Bind(this, &CharacterCutom::ChangeCloth);
  DressAsSaved();
}

void CharacterCutom::OnDisabled() {
  if (isCustomisation) Common::OnChangeCloth.UnbindAll(this);
}

void CharacterCutom::OnStart() {
  if (isCustomisation) return;
  // Being online takes precedence over the random outfit.
  if (isOnline) return DressAsPublished();
  if (OverrideCustom) return DressAtRandom();
  DressAsSaved();
}

void CharacterCutom::DressAtRandom() {
  for (int category = 0; category < kCategories; ++category) {
    ChangeCloth(category, Dice().Range(0, int(Items(category).size())));
  }
}

void CharacterCutom::DressAsPublished() {
  const Ref<NetView> view = Owner().Get<NetView>();
  // A character without a network view is treated as the player's own.
  if (!view || view->IsMine()) {
    DressAsSaved();
    std::vector<Json::Member> choices;
    // A category with nothing saved is published as -1, which the loop for other players'
    // characters skips.
    for (const char* key : _ItemMenus) choices.emplace_back(key, Preferences::GetInt(key, -1));
    Net::Publish(std::move(choices));
    return;
  }
  const NetPlayer* owner = view->Player();
  if (!owner) return;
  for (int category = 0; category < kCategories; ++category) {
    const std::optional<int> item = owner->Property(_ItemMenus[category]).AsInt();
    if (item && *item != -1) ChangeCloth(category, *item);
  }
}
