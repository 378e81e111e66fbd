/*
 * Turns the finished run's clock into a ranking, a payout and a saved record. The first finish
 * draws the rivals' times, sorts the player's in among them and writes the player's name and car
 * at the index found; that index then decides the highlighted row, the gold and the stored place.
 * Results are loaded at creation because a finish changes one record and saves the whole list. The
 * reward lines pop in separately, through OpenRewards.
 */
#include "game/missions/modes/parkour_score_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/missions/hud/mission_panels.h"
#include "game/progression/balances.h"
#include "game/vehicles/facade/roster.h"

using namespace engine;

namespace {

constexpr char kUserName[] = "UserName";
constexpr int kNameChild = 1;  // Then the car and the time.
constexpr Colour kPlayerRow{1, 1, 1, 1}, kPlayerText{0, 0, 0, 1};

/// Fisher-Yates, from the last item down.
template <class T, size_t N>
void ShuffleWith(Random& random, std::array<T, N>& items) {
  for (int n = int(N); n >= 2; --n) std::swap(items[size_t(n - 1)], items[size_t(random.Range(0, n))]);
}

}  // namespace

std::string GroupedAmount(int amount) {
  // Widened to 64 bits before the sign is turned, as the lowest int has no positive counterpart in
  // 32.
  const std::string digits = fmt::format("{:02}", amount < 0 ? -std::int64_t(amount) : std::int64_t(amount));
  std::string grouped = amount < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A dot goes in where the number of digits left is a multiple of three: for 1500 that is
    // before the 5. The first digit gets none, so 150 stays as it is.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
    grouped += digits[i];
  }
  return grouped;
}

void ParkourScoreTable::OnCreate() { playerData = ParkourLevelsPlayerData::Load(); }

void ParkourScoreTable::ParkourFinish(ClockData clock, const ParkourMapLevel& level) {
  if (isFinished) return;
  isFinished = true;
  const float time = float(clock.second + clock.minute * 60);
  for (float& rival : Time) rival = Dice().Range(level._minMaxTime.x, level._minMaxTime.y);
  Time.back() = time;
  // The pools are shuffled before the player's name and car are written in; afterwards they would
  // land in a random row.
  Shuffle();
  std::ranges::sort(Time);
  // The exact comparison works because this same float was put into the array. On a tie with a
  // rival the first equal entry is taken, so the player gets the better place.
  const int player = int(std::ranges::find(Time, time) - Time.begin());
  PlayerName[size_t(player)] = Preferences::GetString(kUserName);
  CarName[size_t(player)] = KOV_Vehicles::GetPlayerVehicle();
  FillRows(player);

  const int place = player + 1;
  const std::string shownTime = ParkourTimeText(time);
  for (const Ref<Text>& text : {topPosText, topPosText2}) text->SetValue(fmt::format("{}", place));
  for (const Ref<Text>& text : {topTimeText, topTimeText2}) text->SetValue(shownTime);
  Pay(place, level._flagCount);
  StoreResult(place, time, CarName[size_t(player)]);
  CallAfter("PopPlace", kPlacePopDelay,
            [this] { RewardItemScale::DORewardScale(topPosText->Owner(), 1.f, kPopSeconds); });
}

void ParkourScoreTable::Shuffle() {
  Random& random = Dice();
  ShuffleWith(random, PlayerName);
  ShuffleWith(random, CarName);
}

void ParkourScoreTable::FillRows(int player) {
  for (int r = 0; r < int(Time.size()); ++r) {
    Object& row = Table->Child(r + 1);
    const std::array<std::string, 3> cells{PlayerName[size_t(r)], CarName[size_t(r)], ParkourTimeText(Time[size_t(r)])};
    for (int cell = 0; cell < 3; ++cell) row.Child(kNameChild + cell).Get<Text>()->SetValue(cells[size_t(cell)]);
    if (r != player) continue;
    row.Get<Image>()->colour = kPlayerRow;
    for (Object* part : row.Children())
      if (const Ref<Text> text = part->Get<Text>()) text->colour = kPlayerText;
  }
}

void ParkourScoreTable::Pay(int place, int flags) {
  // Place 2 with 4 flags pays 900 / 2 = 450 and 4 * 150 = 600, together 1.050 on the panel. The
  // place must be at least 1, which ParkourFinish ensures by adding 1 to the row index.
  const int forPlace = kPlaceReward / place;
  const int forFlags = flags * kFlagReward;
  posText->SetValue(GroupedAmount(forPlace));
  flagText->SetValue(GroupedAmount(forFlags));
  totalText->SetValue(GroupedAmount(forPlace + forFlags));
  balance::kGold.Add(forPlace + forFlags);
}

void ParkourScoreTable::StoreResult(int place, float time, const std::string& car) {
  // The latest run is stored, better or not.
  const ParkourLevelsPlayerData result{car, time, place};
  const int level = ParkourMapLevelManager::LevelIndex();
  if (level >= 0 && level < std::ssize(playerData)) {
    playerData[size_t(level)] = result;
  } else {
    playerData.push_back(result);
  }
  ParkourLevelsPlayerData::Save(playerData);
}

void ParkourScoreTable::OpenRewards() { StartRoutine(PopRewards()); }

Routine ParkourScoreTable::PopRewards() {
  co_await Seconds(1.f);
  for (const Ref<Text>& line : {posText, flagText, totalText}) {
    // The text's parent is scaled, not the text alone. The three pops start about 1.0, 1.3 and 1.6
    // seconds after the call.
    RewardItemScale::DORewardScale(*line->Owner().Parent(), 1.f, kPopSeconds);
    co_await Seconds(kPopSeconds);
  }
}
