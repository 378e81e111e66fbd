// The rewards for reaching levels. Row r stands for level r + 1, and is passed on leaving that level behind.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace level_row {

enum Column { kEliteTeam, kMembership, kFree, kColumnCount };
inline constexpr int kCount = 30;

/// The first row is passed from level 1 on.
bool IsPassed(int row);
/// 0..1.
float Progress(int row);
bool IsClaimed(int row, Column column);
/// Marks a cell of a passed row as claimed. False when it may not be claimed.
bool Claim(int row, Column column);

}  // namespace level_row

/// The phone's page of level rewards: three cells to a row, each paid once.
class PhoneLvlSystem : public engine::Component {
 public:
  /// What a cell holds. The numbers are those of the reward tables, and the places of the icons.
  enum Prize { kGiftBox, kMysteryBox, kChest, kGold, kTokens, kRepairKits, kGear, kPrizeCount };

  struct Cell {
    engine::Ref<engine::Button> claim;
    engine::Ref<engine::Image> icon;
    /// The page writes amounts of gold. Of tokens, kits and gear the cell pays what content wrote here.
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Object> claimed;  ///< The marker; its child 0 is the confetti.
  };
  struct Row {
    std::array<Cell, level_row::kColumnCount> cells;
    engine::Ref<engine::Image> bar, badge;
    engine::Ref<engine::Text> label;
  };

  std::vector<Row> LvlContent;  ///< Up to level_row::kCount.
  std::array<std::shared_ptr<const engine::Sprite>, kPrizeCount> icons;
  engine::Ref<engine::Object> LvlPinch;  ///< The badge that says that rewards are waiting.

  static Prize PrizeOf(int row, level_row::Column column);

  /// Redraws the rows.
  void Kontrol();
  void TakeGiftEliteTeam(int row) { Take(row, level_row::kEliteTeam); }
  void TakeGiftMembership(int row) { Take(row, level_row::kMembership); }
  void TakeGift(int row) { Take(row, level_row::kFree); }
  /// Shows or hides `LvlPinch`. It may be called while the page is hidden.
  void AllGiftsReceipt();
  void OpenTGGR(const std::string& page);
  void StopKonfetiAnim();

 private:
  void OnEnabled() override;
  void OnStart() override;
  void Draw(const Cell& cell, int row, level_row::Column column) const;
  void Take(int row, level_row::Column column);

  engine::Ref<engine::Object> confetti_;
};
