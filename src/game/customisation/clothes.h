// What the on-foot character wears: one garment of each of four categories, chosen in the clothes shop.
//
// Keys, the player's and not a car's: "_Head", "_Body", "_Bottom" and "_Shoe" hold the chosen item of head, body, legs
// and shoes; the key followed by an item's number holds 1 once the item is bought (see cart_shop.h).
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

/// A garment: shown, it shows its pieces, which sit on the bones they follow; hidden, it hides them.
class Worn : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> pieces;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Dresses a character in the saved choices. The figure of the clothes shop also follows the shop's previews, for as
/// long as it is shown.
class CharacterCutom : public engine::Component {
 public:
  static constexpr int kCategories = 4;
  /// The categories' keys, in category order.
  static constexpr std::array<const char*, kCategories> _ItemMenus{"_Head", "_Body", "_Bottom", "_Shoe"};

  bool isCustomisation = false;  ///< The clothes shop's figure: dressed by its previews and purchases.
  bool OverrideCustom = false;   ///< Not the player: wears a garment of each category picked at random.
  /// A character in a room: the player's own publishes the saved choices, the copies of the others' wear what their
  /// owners published.
  bool isOnline = false;
  /// Each category's garments, in item order; exactly one is shown.
  std::vector<engine::Ref<engine::Object>> _heads, _torsos, _legs, _shoes;

  std::vector<engine::Ref<engine::Object>>& Items(int category);
  /// Shows item partID of the category and hides its others; an item the category lacks hides them all.
  void ChangeCloth(int kategoryID, int partID);
  /// The saved choices; a category with nothing saved keeps what it wears.
  void DressAsSaved();
  void DressAsPublished();
  void DressAtRandom();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
};
