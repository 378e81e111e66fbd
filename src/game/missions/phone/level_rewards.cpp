/*
 * Shows the level rewards and pays each cell once. The player's level decides which rows are open,
 * the reward table what a cell holds, and a stored mark per cell whether it was claimed. Drawing
 * and paying both go through `PrizeOf`, so a cell pays the kind of prize it shows. A claim is
 * marked first, then paid, and then the whole page and its waiting badge are redrawn.
 */
#include "game/missions/phone/level_rewards.h"

#include "engine/core/text.h"
#include "engine/storage/preferences.h"
#include "engine/storage/table.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/indexing.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/object_helpers.h"
#include "game/missions/phone/phone.h"
#include "game/progression/balances.h"
#include "game/progression/currency_panel.h"
#include "game/progression/level_system.h"

using namespace engine;

namespace {

constexpr Colour kReachedBadge = Rgb(0xD18C2E);
constexpr Colour kClaimedIcon = Rgb(0xAFAFAF, 100.f / 255.f);

/// By Prize.
constexpr Balance kPaidInto[] = {balance::kGiftBoxes, balance::kMysteryBoxes, balance::kChests, balance::kGold,
                                 balance::kTokens,    balance::kRepairKits,   balance::kGear};

int PlayerLevel() { return std::max(Preferences::GetInt("PlayerLevel"), 0); }

// The suffixes stand in the order of `Column`, and saved claims depend on them: row 4 of the free
// column is "Level4H".
std::string ClaimKey(int row, level_row::Column column) {
  constexpr const char* kSuffixes[] = {"HEliteTeam", "HMembership", "H"};
  return fmt::format("Level{}{}", row, kSuffixes[column]);
}

/// An amount of gold, or a Prize's number.
int ValueOf(int row, level_row::Column column) {
  constexpr const char* kTables[] = {"EliteTeamOduls", "MembershipOduls", "FreeOduls"};
  return Table::Load("level_rewards.json")[kTables[column]][row].Int();
}

}  // namespace

namespace level_row {

// Row 0 opens at level 1, but row 1 only at level 3 and row 2 at level 4.
bool IsPassed(int row) { return row == 0 ? PlayerLevel() >= 1 : row + 2 <= PlayerLevel(); }

// Only the row of the current level shows partial progress. At level 5 that is row 4; rows 0 to 3
// are full and row 5 is empty. Level 0 uses row 0 as level 1 does.
float Progress(int row) {
  if (row != std::max(PlayerLevel() - 1, 0)) return IsPassed(row) ? 1.f : 0.f;
  return LevelSystem::instance ? LevelSystem::instance->GetFillAmount() : 0.f;
}

bool IsClaimed(int row, Column column) { return Preferences::GetInt(ClaimKey(row, column)) == 1; }

bool Claim(int row, Column column) {
  if (!IsPassed(row) || IsClaimed(row, column)) return false;
  Preferences::SetInt(ClaimKey(row, column), 1);
  return true;
}

}  // namespace level_row

using level_row::Column;

// Each column has its own highest item number, and anything above it is an amount of gold. A 5 is
// repair kits in the elite column but 5 gold in the membership column; in the free column only 0
// is an item.
PhoneLvlSystem::Prize PhoneLvlSystem::PrizeOf(int row, Column column) {
  constexpr Prize kLastItemOf[] = {kGear, kTokens, kGiftBox};
  const int value = ValueOf(row, column);
  return value <= kLastItemOf[column] ? Prize(value) : kGold;
}

void PhoneLvlSystem::OnEnabled() {
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
  Kontrol();
}

void PhoneLvlSystem::OnStart() {
  for (int row = 0; row < std::ssize(LvlContent); ++row) {
    const Row& shown = LvlContent[size_t(row)];
    shown.label->SetValue(fmt::format("{} R", row + 1));
    for (size_t column = 0; column < shown.cells.size(); ++column) {
      shown.cells[column].claim->clicked.Bind(this, &PhoneLvlSystem::Take, row, Column(column));
    }
  }
}

void PhoneLvlSystem::Kontrol() {
  for (int row = 0; row < std::ssize(LvlContent); ++row) {
    const Row& shown = LvlContent[size_t(row)];
    shown.bar->SetFill(level_row::Progress(row));
    // This reaches one row further than the full bars: at level 5, row 4 has its badge coloured
    // while its bar still fills.
    if (level_row::IsPassed(row) || row < PlayerLevel()) shown.badge->colour = kReachedBadge;
    for (size_t column = 0; column < shown.cells.size(); ++column) Draw(shown.cells[column], row, Column(column));
  }
  AllGiftsReceipt();
}

void PhoneLvlSystem::Draw(const Cell& cell, int row, Column column) const {
  const Prize prize = PrizeOf(row, column);
  const bool passed = level_row::IsPassed(row), claimed = passed && level_row::IsClaimed(row, column);
  cell.icon->sprite = icons[prize];
  cell.icon->colour = claimed ? kClaimedIcon : kWhite;
  // Other prizes leave the text alone, because `Take` reads the amount of tokens, kits and gear
  // back from it.
  if (prize == kGold) cell.amount->SetValue(MoneyText::Amount(ValueOf(row, column)));
  cell.claimed->SetActive(claimed);
  cell.claim->interactable = passed && !claimed;
}

void PhoneLvlSystem::Take(int row, Column column) {
  // Claiming comes before paying, so a second tap on the same cell ends here.
  if (!HasIndex(LvlContent, row) || !level_row::Claim(row, column)) return;
  const Cell& cell = LvlContent[size_t(row)].cells[column];
  const Prize prize = PrizeOf(row, column);
  // Relies on the order of `Prize`: boxes and chests, below gold, pay one; those after gold pay
  // the number in the cell's text, or 0 if it is none.
  const int amount = prize < kGold    ? 1
                     : prize == kGold ? ValueOf(row, column)
                                      : ParseInt(cell.amount->Value()).value_or(0);
  kPaidInto[prize].Add(amount);
  if (Telefon::instance) Telefon::instance->ShowGold();  // The page's own counter, at its top.

  // Hides the previous cell's confetti before `confetti_` moves on, since the delayed call hides
  // only the one it names by then.
  StopKonfetiAnim();
  confetti_ = cell.claimed->Child(0);
  confetti_->SetActive(true);
  OtherExtentions::RetriggerableDelay(this, "StopKonfetiAnim", 2.f, &PhoneLvlSystem::StopKonfetiAnim);
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
  Kontrol();
}

void PhoneLvlSystem::AllGiftsReceipt() {
  bool waiting = false;
  // Rows are passed in order, so the first one not passed ends the search. A single unclaimed cell
  // before it is enough to show the badge.
  for (int row = 0; row < std::ssize(LvlContent) && level_row::IsPassed(row); ++row) {
    for (int column = 0; column < level_row::kColumnCount; ++column)
      waiting |= !level_row::IsClaimed(row, Column(column));
  }
  OtherExtentions::SetActive(LvlPinch, waiting);
}

void PhoneLvlSystem::OpenTGGR(const std::string& page) { KOV_TGGR::OnOpenTGGR.Raise(page); }

void PhoneLvlSystem::StopKonfetiAnim() { OtherExtentions::SetActive(confetti_, false); }
