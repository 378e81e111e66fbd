// The parkour level list of the cars' menu: which levels are open, the chosen level's stored result, and the button
// that plays it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/missions/modes/parkour_map.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine
class ScaleEffectControl;
class ScrollViewFocus;

class ParkourModeLevelSelect : public engine::Component {
 public:
  static constexpr int kNumberChild = 2, kLockChild = 3;  ///< Of a level button.
  static constexpr float kInfoStep = 50.f;                ///< Of the info bar's width, a frame.
  static constexpr float kInfoClosed = 10.f;              ///< The info bar's width while it changes.
  static constexpr float kInfoPause = 0.25f;  ///< Seconds the bar waits, closed, before it opens with a result.
  static constexpr float kFocusDelay = 0.2f;

  /// One level button a child, in level order.
  engine::Ref<engine::Object> _content;
  engine::Ref<ScaleEffectControl> _scaleEffect;
  engine::Ref<ScrollViewFocus> _scollFocus;
  engine::Ref<engine::Button> _PlayButton;
  int currentActiveLevel = 0;                       ///< The highest open level.
  engine::Ref<engine::Widget> _levelInfoTr;         ///< The info bar; its child 0 is its text.
  float infoOpenWidth = 800.f, infoHeight = 140.f;  ///< Of the open info bar, canvas units.
  std::vector<ParkourLevelsPlayerData> playerData;

  /// Chooses a level: an open one becomes the level to play.
  void SelectLevel(int index);
  /// A developer's entry: stores a made-up result for the level before the chosen one and lays the list out again.
  void SetParkoureLevelVisual();

  /// The two lines of the info bar for a stored result.
  static std::string InfoText(int index, const ParkourLevelsPlayerData& result);

 private:
  void OnCreate() override { Setup(); }
  void Setup();
  engine::Routine ShowInfo(int index);
  engine::Routine ResizeInfo(float width);

  engine::RoutineHandle _levelInfoRoutine;
};
