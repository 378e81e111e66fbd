// The score table at the finish of a parkour level: the player against four made-up rivals whose times are drawn from
// the level's time range. It highlights the player's row, pays gold for the place and for the level's flags, and
// stores the run as the level's result.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/missions/modes/mode_timer.h"
#include "game/missions/modes/parkour_map.h"

namespace engine {
class Text;
}

/// An amount with its digits grouped by three, "." between the groups, and at least two digits: "05", "1.500".
std::string GroupedAmount(int amount);

/// On the result panel.
class ParkourScoreTable : public engine::Component {
 public:
  static constexpr int kPlaceReward = 900;  ///< Gold, divided by the place.
  static constexpr int kFlagReward = 150;   ///< Gold for each of the level's flags.
  static constexpr float kPlacePopDelay = 1.f, kPopSeconds = 0.3f;

  /// Child 0 is the header and children 1 to 5 the rows; in a row child 1 is the name, 2 the car and 3 the time, and
  /// the row itself carries the background image.
  engine::Ref<engine::Object> Table;
  /// The rivals' handles, shuffled at each finish.
  std::array<std::string, 7> PlayerName{"Dusty_K", "MudLark", "Ridge77", "Vex", "NoBrakes", "Kipper", "Tarvek"};
  std::array<std::string, 6> CarName{"Nada", "Rover", "Cruiser", "Merso", "Chero", "Vaz"};
  std::array<float, 5> Time{};                             ///< The table's times, seconds, fastest first once filled.
  engine::Ref<engine::Text> topPosText, topPosText2;       ///< The player's place.
  engine::Ref<engine::Text> topTimeText, topTimeText2;     ///< The player's time.
  engine::Ref<engine::Text> posText, flagText, totalText;  ///< The place's gold, the flags' gold, their sum.
  bool isFinished = false;                                 ///< Set by the first finish; a later one pays nothing.
  std::vector<ParkourLevelsPlayerData> playerData;

  /// Fills the table for the run's time, pays and stores the result, once.
  void ParkourFinish(ClockData clock, const ParkourMapLevel& level);
  /// Pops the three reward lines in, one after another.
  void OpenRewards();

 private:
  void OnCreate() override;
  void Shuffle();
  void FillRows(int player);
  void Pay(int place, int flags);
  void StoreResult(int place, float time, const std::string& car);
  engine::Routine PopRewards();
};
