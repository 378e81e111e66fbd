#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

/// A loading indicator that the scene makes: shown and turning while started.
class LoaderAnime : public engine::Component {
 public:
  void StartAnimation() { Owner().SetActive(true); }
  void StopAnimation() { Owner().SetActive(false); }
};

/// The online panel of the menu: connects to the room service and joins the room of the chosen online map, whose first
/// player takes everyone who follows into the community map.
class Launcher : public engine::Component {
 public:
  static constexpr char kRoomPrefix[] = "OnlineMap";  ///< Followed by the map's number.
  static constexpr int kRoomLimit = 10;

  engine::Ref<engine::Object> controlPanel;  ///< Hidden while connecting.
  engine::Ref<engine::Text> feedbackText;    ///< Progress, a line each.
  int maxPlayersPerRoom = kRoomLimit;        ///< Of a room made when no random room has space.
  engine::Ref<LoaderAnime> loaderAnime;
  /// Chosen by the map buttons; it names the room.
  static inline int OnlineMapIndex = 1;
  bool isConnecting = false;  ///< The player asked for it.
  std::string gameVersion = "1";

  /// Bound to the map buttons.
  static void SelectOnlineMap(int index) { OnlineMapIndex = index; }
  /// Bound to the connect button. Already connected, it joins any room with space.
  void Connect();
  /// Adds a line under what the feedback shows.
  void LogFeedback(const std::string& text);
  /// The service went away while the player was in a room, far from the panel: the panel says why when it opens.
  static void ReportLostService(const std::string& cause);

 private:
  void OnCreate() override;
  void OnConnectedToMaster();
  void OnJoinFailed(const std::string& cause);
  void OnDisconnected(const std::string& cause);
  void OnJoinedRoom();
  /// The controls back and the indicator stopped: nothing is under way any more.
  void GiveBackControls();

  bool joiningRandom_ = false;
  static inline std::string lostService_;  ///< The line the panel shows when it next opens.
};
