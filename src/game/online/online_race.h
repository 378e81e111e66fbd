// The race of the community map: the players wait for each other, get ready, and drive to the finish line, where
// every client writes down the time at which each finisher's word reached it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/missions/modes/mode_timer.h"

namespace engine {
class NetView;
class Text;
struct NetCall;
}  // namespace engine

/// The finish board: a row for each player of the room, their name and their time.
class OnlineFinishUI : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Text>> playerTimeTexts;  ///< One a player, in the room's order.
  /// Beside them. Names come from the network: the scene makes these texts plain, never read as markup.
  std::vector<engine::Ref<engine::Text>> playerNameTexts;
  /// The rows, one a text line, hidden past the players there are.
  std::vector<engine::Ref<engine::Object>> rows;

  /// Names the first `names.size()` rows and hides the rest; the board stays as it is, shown or not.
  void Fill(const std::vector<std::string>& names);
  /// Bound to the board's button too, for those who watch rather than race.
  void Open();
  void MissionFinished(const std::vector<ClockData>& times);
  /// "03m:07s".
  static void SetTimerText(ClockData time, engine::Text& text);
  static std::string TimerText(ClockData time);
  void Close();
};

/// On the room's one object, which the scene places and the master speaks for: waits for a second player, asks
/// everyone to get ready, starts the race once all are, and keeps the finishers' times. The room's calls that it
/// receives act once each, however many copies send them. The board opens by itself only for a player who has
/// finished, so that it never stops the fingers of one still racing.
class OnlineMissionManager : public engine::Component {
 public:
  static constexpr char kReadyKey[] = "PlayerIsReady";
  static constexpr float kFoundPause = 3.f;   ///< Seconds between the other player found and the ready check.
  static constexpr float kReadyPoll = 0.25f;  ///< Seconds between looks at who is ready.

  engine::Event<> OtherPlayerFoundedEvent;
  engine::Event<> OtherPlayerReadyEvent;  ///< Everyone is ready: the race starts.
  engine::Event<bool> OnEndPointEvent;    ///< True for the first finish this client hears of, false for later ones.
  bool _allPlayersIsReady = false;
  engine::Ref<KOV_Timer> _timer;  ///< The race clock.
  int _bitirenSayisi = 0;         ///< How many have finished (bitiren sayısı).
  engine::Ref<OnlineFinishUI> onlineFinishUI;
  int _readyPlayersCount = 0;                ///< At the last look.
  engine::Ref<engine::Text> readyCountText;  ///< "READY 3/10", kept up at each look.

  /// The local player is in the map: the wait begins, once.
  void PlayerSpawned();
  /// Publishes the local player's ready flag, once.
  void ReadyButtonPressed();
  /// The local player's car crossed the finish: everyone hears of it, once.
  void EndPointTriggered();
  /// The time recorded for that player, if they finished.
  const ClockData* FinishTime(int playerNumber) const;

 private:
  void OnCreate() override;
  engine::Routine Wait();
  void OtherPlayerFounded();
  void OtherPlayerReady();
  void EndPointTriggeredRPC(const engine::NetCall& call);
  /// The ready flag goes with the player out of the room, so that the next room asks again.
  void OnLeftRoom();
  /// Counts the ready players and shows the count; true when all of two or more are.
  bool CountReady();

  engine::Ref<engine::NetView> view_;
  bool waiting_ = false;
  bool found_ = false;
  bool started_ = false;
  bool finished_ = false;
  std::map<int, ClockData> times_;  ///< By player number: when their finish reached this client.
};
