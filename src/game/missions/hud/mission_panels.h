// The panels at the start and at the end of a mission.
#pragma once

#include "engine/scene/component.h"
#include "game/missions/mission_config.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Shows one of the two panels at a time. Opening the passed panel is what pays the listed rewards.
///
/// A rewards layout has a child for each ERewardType, in order, whose child 0 is its text; on the passed panel each
/// also has a WidgetGroup and a CanvasAlphaSetter. The progression icons are the two children of their group.
class MissionCanvas : public engine::Component {
 public:
  engine::Ref<engine::Object> _missionStartPanel, _misssionStartRewardsLayout, _startProgressionIcons;
  engine::Ref<engine::Image> _missionStartCharacterImage;
  /// A child for each line, whose children are: the highlight of the next step, the text, the bullet, the tick.
  engine::Ref<engine::Object> _introductions;

  engine::Ref<engine::Object> _missionPassedPanel, _missionPassedRewardsLayout, _passedProgressionIcons;
  engine::Ref<engine::Image> _missionPassedCharacterImage;
  engine::Ref<engine::Object> _passedIntroductions;  ///< Its child 0 is the text.
  /// Under the rewards of each panel: what closing the passed panel pays on top. Either may be missing.
  engine::Ref<engine::Text> _startClaimText, _passedClaimText;
  /// The bonus on the passed panel, offered once, when the mission is passed, and not when the panel is shown again
  /// on a later visit. May be missing.
  engine::Ref<engine::Object> _claimNeedle;
  /// The start panel's title: it greets a job just taken, and names the job running when its steps are read again.
  /// May be missing.
  engine::Ref<engine::Text> _startTitle;
  std::string newJobTitle = "NEW JOB";
  std::string runningJobTitle = "YOUR JOB";

  /// Shows the start panel. Each line whose step is finished shows a tick and is dimmed, and the first other one is
  /// highlighted as the next; with no list of finished steps no line is either.
  /// `running` for a job already under way, whose steps the player reads again.
  void TrackMission(const MissionCanvasConfig& config, const std::vector<bool>& finished = {}, bool running = false);
  /// Makes it the mission that the panels are for, and shows neither.
  void FollowMission(const MissionCanvasConfig& config) { config_ = config; }
  /// For the mission last tracked or followed.
  void PassMission();
  /// The passed panel of a mission passed before, whose listed rewards were paid then.
  void ShowPassedAgain(const MissionCanvasConfig& config);
  /// Writes what the claim pays under the rewards of both panels.
  void ShowClaim(std::string_view text);
  static std::string_view GetRewardSlot(ERewardType type) { return balance::Of(type).key; }

 private:
  void ShowPanel(bool passed);
  void ShowLines(const std::vector<bool>& finished);
  void ShowPassed(bool pays);
  const MissionReward* RewardOf(int slot) const;
  engine::Routine PopRewardsIn();

  MissionCanvasConfig config_;
};

class RewardItemScale {
 public:
  /// Has a reward fall into place from far above the screen.
  static void DORewardScale(engine::Object& target, float scale, float time);
};

/// Shows a hint for a player who has not closed the passed panel after eight seconds.
class MissionPassedClaimerFinger : public engine::Component {
 public:
  engine::Ref<engine::Object> Next;

 private:
  void OnStart() override {
    CallAfter("SetActiveNext", 8.f, [this] { Next->SetActive(true); });
  }
};

/// Drains a bar over ten seconds and then hides its object. The bar is full again for the next showing.
class ScrollMission : public engine::Component {
 public:
  engine::Ref<engine::Image> scrollBar;
  engine::Event<> ranOut;  ///< Once it has put its panel away.

 private:
  void OnFrame() override;
  void OnDisabled() override;
};
