// Parkour courses: short timed runs over ramps on the open maps. Driving into a course's start area offers it;
// starting shows that course alone and runs the clock; its checkpoints lead to the one finish gate, which pays a
// fixed reward and shows the result; closing the result, or cancelling a run, gives the start areas back.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/scene_event.h"

namespace engine {
class Button;
class SoundSource;
class Text;
}  // namespace engine
class KOV_Timer;

namespace ParkourSystem {

/// The courses of a map and their start areas. Each course has a child "FinishPoint" where the gate stands.
class ParkourContainer : public engine::Component {
 public:
  static constexpr const char* kFinishPoint = "FinishPoint";
  /// Shows course i alone, or with false stops the course in play. One owner: the map's container.
  static inline SceneEvent<int, bool> OnParkourStart;

  std::vector<engine::Ref<engine::Object>> _parkourStartObjects;
  std::vector<engine::Ref<engine::Object>> _parkours;
  int _parkourIndex = 0;  ///< The course in play.
  engine::Ref<engine::Object> _finishGate;
  engine::Ref<engine::SoundSource> _parkourSource;  ///< The course music; optional.

  /// The course's last checkpoint was reached: the gate goes up at its finish point.
  void OnParkourFinish();
  /// The gate was crossed.
  void ParkourFinish();

 private:
  void OnCreate() override;
  void StartStop(int index, bool start);
  /// Hides every course and the gate and puts the arrow and the music away.
  void StopCourse();
  void ShowStartAreas(bool shown);
  void FadeMusic(float volume);

  bool inPlay_ = false;
};

/// On a course's start area.
class ParkourNotifyObject : public engine::Component {
 public:
  int _parkourIndex = 0;

  void ParkourObjectEnter();
  void ParkourObjectExit();
};

/// The offer, the clock and the result of the courses.
class ParkourNotifyUI : public engine::Component {
 public:
  static constexpr int kGold = 500;
  static constexpr float kXp = 20.f;

  static inline SceneEvent<int, bool> OnParkourNotify;  ///< A start area was entered, or left.
  static inline SceneEvent<> OnParkourStartNotify;      ///< Nothing raises it.
  static inline SceneEvent<> OnParkourEndNotify;        ///< The gate was crossed.

  engine::Ref<engine::Object> _parkourUI;            ///< The offer, with the start button.
  engine::Ref<engine::Object> _completedUI;          ///< The result, with the close button.
  engine::Ref<engine::Button> _startButton;          ///< On the offer.
  engine::Ref<engine::Button> _endButton;            ///< Closes the result.
  engine::Ref<engine::Button> _cancelParkourButton;  ///< Shown with the clock; ends a run for nothing.
  engine::Ref<KOV_Timer> timer;
  engine::Ref<engine::Text> _timeText;  ///< The result's time.
  int _parkourIndex = 0;                ///< The course last offered.
  engine::Ref<engine::Object> _money;   ///< The result's gold; the sibling after it is the XP.

  void StartParkour();
  void EndParkour();
  void CancelParkour() { EndParkour(); }

 private:
  void OnCreate() override;
  void ParkourNotify(int index, bool entered);
  void ParkourEnd();
  void Busy(bool busy);
  void PopRewards();

  bool busy_ = false;     ///< A mode runs, or its result is open.
  bool running_ = false;  ///< A course of this map, until its result is closed.
};

}  // namespace ParkourSystem
