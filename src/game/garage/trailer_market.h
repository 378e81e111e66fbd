// The trailer market: a sliding strip of the trailers, stepped through by arrows, where one is bought with gold and
// an owned one is chosen to wait at the trailer spawner of the maps. Fiyatlar are prices, satin al "buy".
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Text;
class Widget;
}  // namespace engine

class TrailerMarket : public engine::Component {
 public:
  static constexpr char kOwnedPrefix[] = "Trailer_";         ///< + index: 1 once bought.
  static constexpr char kSelectedKey[] = "SelectedTrailer";  ///< The trailer to bring; -1 for none.
  static constexpr int kNone = -1;
  static constexpr float kSpacing = -750.f;  ///< Canvas units the strip moves for each trailer.
  static constexpr float kEasing = 5.f;      ///< The share of the way covered each second, as a rate.
  static constexpr float kMiddleScale = 1.3f, kSideScale = 0.9f;
  static constexpr int kGoldPerUnit = 1000;  ///< Prices are in thousands of gold.

  int currentIndex = 0;                   ///< The trailer in the middle.
  engine::Ref<engine::Widget> content;    ///< The strip: a child a trailer, whose child 0 is its "not bought" badge.
  engine::Ref<engine::Object> buyButton;  ///< Child 0 buy, child 1 select, child 2 the selected mark.
  std::vector<int> fiyatlar;              ///< Thousands of gold, by trailer.
  engine::Ref<engine::Text> fiyatText;

  /// +1 and -1 step through the strip, stopping at its ends; 0 refreshes.
  void ChangeTrailer(int step);
  void TrailerSatinAl();
  void SelectTrailer();
  /// Shows what can be done with the trailer in the middle.
  void TrailerKontrol();

  static std::string OwnedKey(int index) { return kOwnedPrefix + std::to_string(index); }

 private:
  void OnStart() override { ChangeTrailer(0); }
  void OnFrame() override;
  int Count() const;
};
