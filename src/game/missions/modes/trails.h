// Trails: marked routes on the open maps. Driving into a trail's start area offers it with its best time, the times
// that earn its stars and the stars earned; starting shows the trail and runs the clock; its last checkpoint shows
// the result, stores the run and pays. Flag trails are a second family built the same way, on their own events and
// keys, with another reward and no times on the offer.
//
// The keys, with P the map's number and N the trail's (the backslashes are part of them): "trail\P\N\star" the
// star value of the latest run, "trail\P\N\best" the best time in seconds (0 for none), "trail\P\N" 1 once passed,
// "trail\P\All" how many of the map's trails were passed; "FlagTrail\P\N" and "P\All\FlagTrail" for flag trails.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Text;
}
class KOV_Timer;

/// The two families, which differ only in their events, keys and reward.
enum class TrailKind { kTimed, kFlag };

/// The numbers of a map's trails.
class KOV_TrailData {
 public:
  struct TrailDataList {
    int Prefix_ID = 0;            ///< The map's number in the keys.
    int ID = 0;                   ///< The trail's number in the keys.
    std::vector<int> TimeParams;  ///< Seconds, falling: a run within TimeParams[i] earns star value i.

    /// The highest i whose time the run kept within; 0 when it kept within none. The index is not read.
    int CalculateStarCount(int trailIndex, int seconds) const;
  };
  std::vector<TrailDataList> data;  ///< By trail index.
};

namespace trail_keys {
std::string Star(int map, int trail);
std::string Best(int map, int trail);
std::string Passed(int map, int trail);
std::string PassedCount(int map);
std::string FlagPassed(int map, int trail);
std::string FlagPassedCount(int map);
}  // namespace trail_keys

/// Times as the trail panels write them: "01m 05s".
std::string TrailTime(int seconds);

/// A trail panel: the offer or the result.
class TrailUI : public engine::Component {
 public:
  int trailIndex = 0;
  engine::Ref<engine::Text> bestTime;              ///< Not read.
  std::vector<engine::Ref<engine::Text>> times;    ///< 0 the best or this run's time, then the star times.
  std::vector<engine::Ref<engine::Object>> stars;  ///< Star k stands for star value k.

  /// Codes of 0 and above start the panel's trail, -1 cancels the trail in play.
  void StartStopTrail(int code);
  void SetTrailIndex(int index) { trailIndex = index; }
  /// The offer.
  void SetTrailVisuals(const KOV_TrailData::TrailDataList& record);
  /// The result: stores the run of `timeText` seconds.
  void SetTrailVisuals(const KOV_TrailData::TrailDataList& record, const std::string& timeText);

 protected:
  TrailKind kind_ = TrailKind::kTimed;

 private:
  void ShowStars(int value);
};

class TrailUIMission : public TrailUI {
 public:
  TrailUIMission() { kind_ = TrailKind::kFlag; }
};

/// On a start area: raises the offer with the trail's index on entry and -1 on exit.
class TrailNotifyTrigger : public engine::Component {
 public:
  void NotifyTriggered(int index);

 protected:
  TrailKind kind_ = TrailKind::kTimed;
};

class TrailNotifyMission : public TrailNotifyTrigger {
 public:
  TrailNotifyMission() { kind_ = TrailKind::kFlag; }
};

/// Holds the start areas of all trails of a family.
class TrailPointContainer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> TrailTriggers;
};

/// The trails in the world: shows the one in play and hides the start areas while any mode runs.
class TrailManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> TrailTransforms;  ///< By trail index; each ends in TrailPassed.
  engine::Ref<engine::Object> trackPoint;                    ///< The trail's checkpoint.
  int activeTrailIndex = 0;
  engine::Ref<TrailPointContainer> trailPointContainer;

  /// The trail's last checkpoint was reached.
  void TrailPassed();

 protected:
  TrailKind kind_ = TrailKind::kTimed;

 private:
  void OnCreate() override;
  void StartTrail(int code);
  void HideTrails();
  void ShowStartAreas(bool shown);

  bool inPlay_ = false;
};

class TrailManagerMission : public TrailManager {
 public:
  TrailManagerMission() { kind_ = TrailKind::kFlag; }
};

/// The offer, the clock and the result of the trails. Its child 1 is what shows while a trail runs, with the button
/// that cancels it.
class TrailUIManager : public engine::Component {
 public:
  static constexpr int kRunningDisplay = 1;

  engine::Ref<TrailUI> trailNotifyUI;
  engine::Ref<TrailUI> trailCompletedUI;
  engine::Ref<engine::Object> Fade;  ///< Replayed as a trail starts and ends.
  engine::Ref<KOV_Timer> timer;
  KOV_TrailData trailData;
  int activeTrailIndex = 0;

  /// Closes the result; only then may another mode start.
  void CloseResult();

 protected:
  TrailKind kind_ = TrailKind::kTimed;

 private:
  void OnCreate() override;
  void Offer(bool entered, int index);
  void StartTrail(int code);
  void Pass();
  void Busy(bool busy);
  void ReplayFade();
  engine::Object& RunningDisplay() const { return Owner().Child(kRunningDisplay); }

  bool busy_ = false;     ///< A mode runs, or its result is open.
  bool running_ = false;  ///< A trail of this family, until its result is closed.
};

class TrailUIManagerMission : public TrailUIManager {
 public:
  TrailUIManagerMission() { kind_ = TrailKind::kFlag; }
};
