/*
 * Turns taps on objects in the world into saved finds, and saved finds into rewards and popups. A
 * tapped card marks its spawn point and raises the unopened count; the board reads that count,
 * marks that many slots as filled, and each turned card empties its slot, lowers the count and
 * pays by its face. Spawner and board share the count through its Preferences key, so their
 * prefixes and item names must agree. Single finds and plush toys each have a key that keeps them
 * from coming back.
 */
#include "game/progression/question_cards.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/relays/object_relays.h"
#include "game/progression/balances.h"

using namespace engine;

namespace question_cards {

std::string SpotKey(std::string_view prefix, std::string_view item, int spot) {
  return fmt::format("{}\\{}\\{}", prefix, item, spot);
}
std::string UnopenedKey(std::string_view prefix, std::string_view item) { return fmt::format("{}\\{}", prefix, item); }
std::string FoundKey(std::string_view prefix, std::string_view item) {
  return fmt::format("{}\\All\\{}", prefix, item);
}
std::string SlotKey(int slot) { return fmt::format("SoruCard_{}", slot); }

}  // namespace question_cards

namespace {

using namespace question_cards;

constexpr int kGoldFace = 0, kGearFace = 1;
/// The progress counter that a single find raises.
constexpr int kItemsCounter = 2;

void AddTo(const std::string& key, int amount) { Preferences::SetInt(key, Preferences::GetInt(key) + amount); }

}  // namespace

void PickupableItemActiver::OnStart() {
  // The index is part of the saved key, so reordering the spawn points would change which of them
  // count as found.
  for (int i = 0; i < std::ssize(spawnPoints); ++i) {
    if (Preferences::GetInt(SpotKey(Prefix_ID, ItemName, i)) != 0) continue;
    Object& card = Instantiate(pickupItem, &*spawnPoints[i]);
    card.SetPosition(spawnPoints[i]->Position());
    // The index is captured by value, so each card reports its own spawn point.
    if (Ref<OnMouseUpObject> relay = card.GetBelow<OnMouseUpObject>())
      relay->BindEvent(this, [this, i] { PickupItem(i); });
  }
  // The board may be closed when the scene starts, so inactive objects are searched too.
  if (!cardsUI) cardsUI = FindFirst<PickupCardsUI>(Include::kInactiveToo);
}

void PickupableItemActiver::PickupItem(int i) {
  const std::string spot = SpotKey(Prefix_ID, ItemName, i);
  // A card is counted when it is found, not each time its card is tapped.
  if (Preferences::GetInt(spot) != 0) return;
  // The spot is marked before anything is counted, so a second tap on the same card ends at the
  // check above.
  Preferences::SetInt(spot, 1);
  const std::string unopened = UnopenedKey(Prefix_ID, ItemName);
  Preferences::SetInt(unopened, std::clamp(Preferences::GetInt(unopened) + 1, 0, kMostUnopened));
  AddTo(FoundKey(Prefix_ID, ItemName), 1);
  // Raised after the counts are stored, so a listener that reads them gets the new values.
  Common::OnUpdateVisuals.Raise();
  if (cardsUI) cardsUI->CardPickuped();
}

// The spawner keeps its prefix as text and the board as a number, so the keys meet only when the
// text is the plain decimal form: 3 matches "3" but not "03".
std::string PickupCardsUI::Prefix() const { return std::to_string(Prefix_ID); }

int PickupCardsUI::Unopened() const { return Preferences::GetInt(UnopenedKey(Prefix(), ItemName)); }

// Clears the board, then lays out from the saved count. With three cards found and slot 0 turned,
// the count is 2: slot 0 is filled again, and slots 0 and 1 are shown. Slot 2 keeps its mark but
// lies beyond the count.
void PickupCardsUI::OpenCards() {
  const int unopened = Unopened();
  for (const Ref<Object>& card : Cards) card->SetActive(false);
  ShowHints(unopened > 0);
  if (unopened <= 0) return;
  for (int j = 0; j < unopened; ++j) {
    if (Preferences::GetInt(SlotKey(j)) == 0) Preferences::SetInt(SlotKey(j), 1);
  }
  // With more cards than slots, the rest stay in the count and appear at a later opening, once
  // some have been turned.
  for (int j = 0; j < std::min(unopened, int(Cards.size())); ++j) {
    if (Preferences::GetInt(SlotKey(j)) != 1) continue;
    Cards[j]->SetActive(true);
    Cards[j]->Get<PickupCardGUI>()->ShowFaceDown();
  }
}

void PickupCardsUI::ShowHints(bool anyToTurn) {
  if (turnHint) turnHint->SetActive(anyToTurn);
  if (noneFound) noneFound->SetActive(!anyToTurn);
}

void PickupCardsUI::OnDisabled() {
  for (const Ref<Object>& card : Cards) {
    if (!card) continue;
    card->SetActive(false);
    card->Get<PickupCardGUI>()->HideTurnedBack();
  }
}

// Emptying the slot is what stops OpenCard from paying for it twice. The count drops with it, so
// the next layout has one card fewer.
void PickupCardsUI::RollCard(int j) {
  Preferences::SetInt(SlotKey(j), 0);
  const std::string unopened = UnopenedKey(Prefix(), ItemName);
  Preferences::SetInt(unopened, std::clamp(Preferences::GetInt(unopened) - 1, 0, kMostUnopened));
  if (cardFlipSource) cardFlipSource->Play();
}

void PickupCardsUI::CardPickuped() {
  constexpr float kStartScale = 0.5f, kEndScale = 0.05f, kShownFor = 2.f, kFlight = 1.f;
  if (!cardPickupWorld || !cardBox) return;
  // The board is mostly closed, so the card's own tweens carry the flight.
  Object& card = *cardPickupWorld;
  // The home position is read only while the card is hidden. During a flight its position is
  // somewhere on the way, and taking that as home would shift each later flight.
  if (!card.IsActiveSelf()) flightHome_ = card.LocalPosition();
  StopTweens(card);
  card.SetLocalPosition(flightHome_);
  card.SetLocalScale(Vec3{kStartScale});
  card.SetActive(true);
  const Vec3 home = flightHome_, box = cardBox->Position();
  // Start and end scale are both 0.5, so this first tween is a pause of two seconds. The card then
  // moves to the box while shrinking to 0.05 within one second, and is hidden and put back home.
  TweenScale(card, Vec3{kStartScale}, kShownFor).Then(card, [&card, home, box] {
    TweenPosition(card, box, kFlight);
    TweenScale(card, Vec3{kEndScale}, kFlight).Then(card, [&card, home] {
      card.SetActive(false);
      card.SetLocalPosition(home);
    });
  });
}

// Undoes what OpenCard did to the slot: the button takes taps again, and the back covers the
// faces. Tweens are stopped first, as a running one could overwrite the rotation set here.
void PickupCardGUI::ShowFaceDown() {
  if (Ref<Button> button = Owner().Get<Button>()) button->interactable = true;
  Object& turning = Owner().Child(0);
  StopTweens(turning);
  turning.SetLocalRotation(Quat{1, 0, 0, 0});
  turning.Child(0).SetActive(true);
  turning.Child(1).SetActive(false);
}

void PickupCardGUI::HideTurnedBack() {
  Object& turning = Owner().Child(0);
  turning.SetLocalRotation(Quat{1, 0, 0, 0});
  turning.Child(0).SetActive(false);
  turning.Child(1).SetActive(true);
}

void PickupCardGUI::OpenCard() {
  // A turned card stays turned until the board is laid out again, and pays nothing more.
  if (Preferences::GetInt(SlotKey(CardSide)) != 1 || CardVariations.empty()) return;
  if (Ref<Button> button = Owner().Get<Button>()) button->interactable = false;
  const int face = Dice().Range(0, int(CardVariations.size()));
  Object& turning = Owner().Child(0);
  turning.Child(0).SetActive(false);
  turning.Child(1).SetActive(true);
  // The drawn number is both the face shown and the one paid, so the order of CardVariations
  // decides the prizes.
  for (int i = 0; i < std::ssize(CardVariations); ++i) CardVariations[i]->SetActive(i == face);
  Pay(face);
}

// The card is used up whichever face it shows. With three variations, face 2 adds nothing but
// still empties the slot.
void PickupCardGUI::Pay(int face) {
  if (face == kGoldFace) {
    balance::kGold.Add(kPrize);
    Common::OnGoldCollected.Raise();
  } else if (face == kGearFace) {
    balance::kGear.Add(kPrize);
  }
  cardsUI->RollCard(CardSide);
}

std::string PickupableItem::Key() const { return fmt::format("{}{}{}", _mapName, _slot, _objectID); }

void PickupableItem::OnCreate() {
  if (Preferences::GetInt(Key()) == 1) {
    Owner().SetActive(false);
    return Owner().Destroy();
  }
  Ref<OnMouseUpObject> relay = _interactButton ? _interactButton->Get<OnMouseUpObject>() : Ref<OnMouseUpObject>();
  if (relay) relay->BindEvent(this, &PickupableItem::Interact);
}

// The key is stored before the events go out, so a repeated tap returns at once and the counter is
// raised once for each find.
void PickupableItem::Interact() {
  if (Preferences::GetInt(Key()) == 1) return;
  Preferences::SetInt(Key(), 1);
  if (!_increaseSlot.empty()) AddTo(_increaseSlot, 1);
  Common::OnSetPogressionSave.Raise(kItemsCounter);
  Common::OnUpdateVisuals.Raise();
  Common::OnPlaySoundByKey.Raise("Pickups");
  Owner().Destroy();
}

void PelusData::PelusDataList::SetSavedData() { SavedData = Preferences::GetInt(Name); }

void PelusSetter::OnStart() {
  if (pelusData && ID < std::ssize(pelusData->data) && Preferences::GetInt(pelusData->data[ID].Name) == 1)
    Owner().SetActive(false);
}

// The toy is saved under its name, but announced by its index in the list, which PelusWin uses to
// look up the picture and name.
void PelusSetter::SetPelusData() {
  Preferences::SetInt(pelusData->data.at(ID).Name, 1);
  PelusUI::OnPelusWin.Raise(ID);
}

void PelusUI::OnCreate() { OnPelusWin.Assign(this, &PelusUI::PelusWin); }

void PelusUI::PelusWin(int id) {
  Owner().Child(0).SetActive(true);
  if (pelusData && id >= 0 && id < std::ssize(pelusData->data)) {
    if (Pelus) Pelus->sprite = pelusData->data[id].Icon;
    if (PelusName) PelusName->SetValue(pelusData->data[id].Name);
  }
  // A second find restarts the time: with toys found at 0 s and 5 s, the popup closes at 12 s, not
  // at 7 s.
  CancelCalls("PelusClose");
  CallAfter("PelusClose", kShownSeconds, &PelusUI::PelusClose);
}

void PelusUI::PelusClose() { Owner().Child(0).SetActive(false); }
