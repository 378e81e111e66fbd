#pragma once

#include <string>

#include "engine/scene/component.h"

/// The two bundles sold once each for gold: the standard one ("StundartEdition") and the deluxe one ("DeluxeEdition").
/// A bundle bought is no longer offered.
class EditionsBuy : public engine::Component {
 public:
  static constexpr int kPrice = 1500;  ///< Gold, for either.
  /// What the standard bundle holds.
  static constexpr int kStandardGear = 5, kStandardRepairKits = 3, kStandardGold = 2000, kStandardMysteryBoxes = 1;
  /// What the deluxe bundle holds, all in gold.
  static constexpr int kDeluxeGold = 2 + 9000;

  engine::Ref<engine::Object> standardOffer, deluxeOffer;
  engine::Ref<engine::Object> popups;  ///< Its children are hidden on every refresh.

  /// Hides the offers already bought, and the pop-ups.
  void EditionKontrol();
  void StundartEdition();
  void DeluxeEdition();

  /// "999", "12.3K", "1.2M".
  static std::string FormatNumber(float value);

 private:
  void OnStart() override { EditionKontrol(); }
  /// Rewrites the balance texts that carry the balances' tags.
  static void ShowBalances();
};
