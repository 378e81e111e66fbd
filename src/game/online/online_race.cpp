#include "game/online/online_race.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/net/net_view.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

constexpr char kFoundCall[] = "OtherPlayerFounded";
constexpr char kReadyCall[] = "OtherPlayerReady";
constexpr char kFinishCall[] = "EndPointTriggeredRPC";

/// A player who gave no name is still told apart.
std::string NameOf(const NetPlayer& player) {
  return player.nickname.empty() ? fmt::format("Player {}", player.number) : player.nickname;
}

}  // namespace

// The board

std::string OnlineFinishUI::TimerText(ClockData time) { return fmt::format("{:02}m:{:02}s", time.minute, time.second); }

void OnlineFinishUI::SetTimerText(ClockData time, Text& text) { text.SetValue(TimerText(time)); }

void OnlineFinishUI::MissionFinished(const std::vector<ClockData>& times) {
  for (std::size_t i = 0; i < times.size() && i < playerTimeTexts.size(); ++i) {
    SetTimerText(times[i], *playerTimeTexts[i]);
  }
}

void OnlineFinishUI::Fill(const std::vector<std::string>& names) {
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetActive(i < names.size());
  for (std::size_t i = 0; i < names.size() && i < playerNameTexts.size(); ++i) {
    playerNameTexts[i]->SetValue(names[i]);
  }
}

void OnlineFinishUI::Open() { Owner().SetActive(true); }

void OnlineFinishUI::Close() { Owner().SetActive(false); }

// The race

void OnlineMissionManager::OnCreate() {
  view_ = Owner().Get<NetView>();
  // Only the room's voice, its master, says who is here and that all are ready; anyone may say they finished.
  view_->Received(kFoundCall).Bind(this, [this](const NetCall& call) {
    if (view_->IsOwnedBy(call.sender)) OtherPlayerFounded();
  });
  view_->Received(kReadyCall).Bind(this, [this](const NetCall& call) {
    if (view_->IsOwnedBy(call.sender)) OtherPlayerReady();
  });
  view_->Received(kFinishCall).Bind(this, &OnlineMissionManager::EndPointTriggeredRPC);
  Net::Left().Bind(this, &OnlineMissionManager::OnLeftRoom);
  // A newcomer has not heard that others are here: the master says it again, and the others let it pass.
  Net::PlayerJoined().Bind(this, [this](const NetPlayer&) {
    if (found_ && view_->IsMine()) view_->Call(kFoundCall, CallTarget::kAll);
  });
}

void OnlineMissionManager::PlayerSpawned() {
  LogError("PlayerSpawned");
  if (std::exchange(waiting_, true)) return;
  StartRoutine(Wait());
}

// Every client looks, and the master speaks, so that a new master carries on where one who left stopped.
Routine OnlineMissionManager::Wait() {
  bool announced = false;
  while (!found_) {
    if (!announced && Net::InRoom() && Net::Players().size() >= 2 && view_->IsMine()) {
      view_->Call(kFoundCall, CallTarget::kAll);
      announced = true;
    }
    CountReady();
    co_await RealSeconds(kReadyPoll);
  }
  co_await RealSeconds(kFoundPause);
  bool told = false;
  while (!started_) {
    if (_allPlayersIsReady) {
      if (!told && view_->IsMine()) view_->Call(kReadyCall, CallTarget::kAll);
      told = told || view_->IsMine();
    }
    // Set here, said on the next look.
    _allPlayersIsReady = CountReady();
    co_await RealSeconds(kReadyPoll);
  }
}

bool OnlineMissionManager::CountReady() {
  const std::vector<NetPlayer>& players = Net::Players();
  _readyPlayersCount = int(std::ranges::count_if(
      players, [](const NetPlayer& player) { return player.Property(kReadyKey).AsBool().value_or(false); }));
  if (readyCountText) readyCountText->SetValue(fmt::format("READY {}/{}", _readyPlayersCount, players.size()));
  return players.size() >= 2 && _readyPlayersCount == int(players.size());
}

void OnlineMissionManager::ReadyButtonPressed() {
  if (!Net::InRoom() || Net::LocalPlayer().Property(kReadyKey).AsBool()) return;
  Net::Publish({{kReadyKey, true}});
  CountReady();
}

void OnlineMissionManager::OnLeftRoom() { Net::Unpublish(kReadyKey); }

void OnlineMissionManager::OtherPlayerFounded() {
  if (std::exchange(found_, true)) return;
  LogError("PlayerSpawned1");
  OtherPlayerFoundedEvent.Raise();
}

void OnlineMissionManager::OtherPlayerReady() {
  if (std::exchange(started_, true)) return;
  _allPlayersIsReady = true;
  OtherPlayerReadyEvent.Raise();
}

void OnlineMissionManager::EndPointTriggered() {
  if (!started_ || std::exchange(finished_, true)) return;
  view_->Call(kFinishCall, CallTarget::kAll);
}

const ClockData* OnlineMissionManager::FinishTime(int playerNumber) const {
  const auto found = times_.find(playerNumber);
  return found == times_.end() ? nullptr : &found->second;
}

// The time is the one on this client's clock when the word arrived, for the player who sent it, and a player
// finishes once.
void OnlineMissionManager::EndPointTriggeredRPC(const NetCall& call) {
  if (!started_ || times_.contains(call.sender)) return;
  times_[call.sender] = _timer ? _timer->GetClockData() : ClockData{};
  if (_bitirenSayisi++ == 0) {
    OnEndPointEvent.Raise(true);
    return;
  }
  std::vector<ClockData> times;
  std::vector<std::string> names;
  for (const NetPlayer& player : Net::Players()) {
    const ClockData* time = FinishTime(player.number);
    times.push_back(time ? *time : ClockData{});
    names.push_back(NameOf(player));
  }
  if (onlineFinishUI) {
    onlineFinishUI->Fill(names);
    onlineFinishUI->MissionFinished(times);
    if (FinishTime(Net::LocalPlayer().number)) onlineFinishUI->Open();
  }
  OnEndPointEvent.Raise(false);
}
