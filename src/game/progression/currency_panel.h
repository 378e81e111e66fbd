#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Text;
}
struct Balance;

/// The currency panel: shows the balances and sells packs. Its pages are the entries of the MenuActiver beside it.
/// Fiyat is a price, adet an amount, and "satin al" is "buy".
class KOV_TGGR : public engine::Component {
 public:
  static constexpr char kCashPage[] = "Cash";
  static constexpr char kTokenPage[] = "Token";
  static constexpr char kRepairKitPage[] = "RepKit";
  static constexpr char kFuelPage[] = "Fuel";

  /// Both reach the panel that was initialised last, for as long as it lives.
  static inline engine::Event<const std::string&> OnOpenTGGR;  ///< Opens it on a page.
  static inline engine::Event<> OnTGGRKontrolEvent;            ///< Raise it after changing a balance.

  /// Each is optional.
  engine::Ref<engine::Text> GoldText, TokenText, GearText, RepKitText, FuelText;
  /// By pack. Gold is priced in tokens, the others in gold.
  std::vector<int> GoldFiyat, GearFiyat, RepKitFiyat, FuelFiyat;
  std::vector<int> GoldAdet, GearAdet, RepKitAdet, FuelAdet;

  /// Takes the two static events, and pays the start bonus once in a save. The panel may still be hidden.
  void Initialize();
  void OpenTGGR(const std::string& page);
  /// Refreshes the texts.
  void TGGRKontrol();

  void GoldSatinAl(int i);
  void GearSatinAl(int i);
  void RepKitSatinAl(int i);
  void FuelSatinAl(int i);

  /// "999", "1.0K", "12.3K".
  static std::string FormatNumber(float value);

 private:
  void OnEnabled() override { TGGRKontrol(); }

  /// Hands the goods over, or refuses them; returns `paid`.
  bool Deliver(bool paid, const Balance& goods, int amount);
  bool SellForGold(int price, const Balance& goods, int amount);
};
