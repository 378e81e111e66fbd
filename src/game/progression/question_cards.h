// The finds that are tapped rather than driven into: question cards (soru kartlari) that are turned over on a board
// for gold or gear, single items that count towards the map's progress, and the plush toys (pelus) of the profile.
//
// Keys of a card set with prefix P and item name N ("\" is a character of the key):
//     P\N\i      the card at spawn point i was found (1)      P\N   cards found and not yet turned
//     P\All\N    cards found in all                           "SoruCard_" + j   slot j of the board holds a card (1)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
class SoundSource;
class Text;
}  // namespace engine
class PickupCardsUI;

namespace question_cards {
/// Found and not yet turned: the unopened count never leaves 0..kMostUnopened.
inline constexpr int kMostUnopened = 99999;
inline constexpr int kPrize = 250;  ///< Of gold or of gear.
std::string SpotKey(std::string_view prefix, std::string_view item, int spot);
std::string UnopenedKey(std::string_view prefix, std::string_view item);
std::string FoundKey(std::string_view prefix, std::string_view item);
std::string SlotKey(int slot);
}  // namespace question_cards

/// Puts a card at each spawn point whose card has not been found. The template's tap relay (OnMouseUpObject,
/// anywhere below it) reports the find.
class PickupableItemActiver : public engine::Component {
 public:
  engine::Template pickupItem;
  std::vector<engine::Ref<engine::Object>> spawnPoints;
  std::string Prefix_ID;  ///< The map's number.
  std::string ItemName;
  engine::Ref<PickupCardsUI> cardsUI;  ///< The scene's board, found at start when not set.

  /// Records the card of spawn point i once.
  void PickupItem(int i);

 private:
  void OnStart() override;
};

/// The card board: each slot of `Cards` shows one card found and not yet turned, face down.
class PickupCardsUI : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Cards;  ///< The slots, each with a PickupCardGUI.
  int Prefix_ID = 0;
  std::string ItemName;
  engine::Ref<engine::Object> cardPickupWorld;  ///< The card that flies to the box when one is found.
  engine::Ref<engine::Object> cardBox;          ///< Where it flies.
  engine::Ref<engine::SoundSource> cardFlipSource;
  engine::Ref<engine::Object> turnHint;   ///< How to turn a card: shown while there is one to turn.
  engine::Ref<engine::Object> noneFound;  ///< Shown instead, so that a board without cards reads as meant.

  /// Lays out the cards found and not yet turned.
  void OpenCards();
  /// Uses up the card of slot j.
  void RollCard(int j);
  void CardPickuped();
  int Unopened() const;

 private:
  void OnDisabled() override;
  std::string Prefix() const;
  void ShowHints(bool anyToTurn);

  engine::Vec3 flightHome_;  ///< Where the flying card starts, in its parent.
};

/// One slot of the board. Its child 0 turns; below it, child 0 is the back and child 1 holds the faces.
class PickupCardGUI : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> CardVariations;  ///< Face 0 pays gold, face 1 gear, any other nothing.
  engine::Ref<PickupCardsUI> cardsUI;
  int CardSide = 0;  ///< The slot's index.

  /// Turns the card over and pays its face, once for each card laid out.
  void OpenCard();
  void ShowFaceDown();
  void HideTurnedBack();
  /// Pays face a, as OpenCard does after drawing it.
  void Pay(int face);
};

/// A single find, tapped once and gone for good. Its key is _mapName + _slot + _objectID.
class PickupableItem : public engine::Component {
 public:
  std::string _mapName, _slot;
  std::string _increaseSlot;  ///< A counter raised with each take, or none.
  int _objectID = 0;
  engine::Ref<engine::Object> _interactButton;  ///< Its OnMouseUpObject reports the tap.

  std::string Key() const;
  void Interact();

 private:
  void OnCreate() override;
};

/// The plush toys of the game, in the order of the profile's shelf.
struct PelusData {
  struct PelusDataList {
    std::string Name;  ///< The toy's key: 1 once found.
    int ID = 0;
    engine::SpritePtr Icon;
    int SavedData = 0;  ///< What the key held when the list was last looked at.

    void SetSavedData();
  };
  std::vector<PelusDataList> data;
};

/// A hidden plush toy: found by a tap, gone from then on at each visit.
class PelusSetter : public engine::Component {
 public:
  int ID = 0;
  std::shared_ptr<const PelusData> pelusData;

  void SetPelusData();

 private:
  void OnStart() override;
};

/// The popup of a toy found: its child 0, with the toy's picture and name, for 7 s.
class PelusUI : public engine::Component {
 public:
  static inline engine::Event<int> OnPelusWin;  ///< A toy's id; the newest popup takes it.
  static constexpr float kShownSeconds = 7.f;

  engine::Ref<engine::Image> Pelus;  ///< The toy's picture.
  engine::Ref<engine::Text> PelusName;
  std::shared_ptr<const PelusData> pelusData;

  void PelusWin(int id);
  void PelusClose();

 private:
  void OnCreate() override;
};
