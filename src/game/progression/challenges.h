// Challenges: long goals paid in gold, opened three at a time. Each listens to one of the challenge events of Common
// and is done for good once its save slot holds 1.
#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

/// The challenge events, by the number that a challenge names.
namespace challenge_event {
inline constexpr int kCount = 11;
/// None outside 0..10.
engine::Event<int>* ByIndex(int index);
}  // namespace challenge_event

/// One challenge. Each is its own object in the scene, so that it stops listening with its scene.
class Challenge : public engine::Component {
 public:
  std::string title;     ///< What the notice says.
  std::string saveSlot;  ///< 1 once done.
  int Reward = 1500;     ///< Gold.
  int TargetDelegateIndex = 0;

  bool IsDone() const;
  virtual void OnTriggered(int value) = 0;
  /// Called when its group opens.
  virtual void SetChallengeEnabled() = 0;
};

/// Done at a count: a threshold that one event's value reaches, or a number of events within one scene.
class IntReachableChallenge : public Challenge {
 public:
  int targetCount = 1;
  int currentCount = 0;
  bool incremental = false;  ///< Counts events and ignores their values; the count is not kept between scenes.
  bool enableLogs = false;

  void OnTriggered(int value) override;
  void SetChallengeEnabled() override;

 private:
  void Finish();
};

/// The challenges of a scene: opens the groups whose predecessors are all done, binds the open ones, and pays and
/// announces each one that finishes.
class ChallengeManager : public engine::Component {
 public:
  static constexpr int kGroupSize = 3;

  struct ChallengeDatas {
    std::string name = "None";
    int TargetDelegateIndex = 0;
    engine::Ref<Challenge> QuestChallenge;
    bool isPassed = false;
    bool isActive = false;
  };

  std::vector<ChallengeDatas> challengeDatas;  ///< In order; each three make a group.
  int group = 0;                               ///< The groups walked at the start.

  static void BindDelegate(int index, Challenge& challenge, bool bind);
  void FinishChallenge(const std::string& slot);

 private:
  void OnStart() override;
  void Open(ChallengeDatas& entry);
};

/// The challenge screen: each row lists a challenge, the done ones under CompletedScroll, and three summary rows show
/// the first group that is not all done. A row's children: 1 its title, 2 the done mark, 3 the reward, whose child 0
/// has the Text. A summary row's children: 0 its Text, 1 its check mark.
class ChallengeManagerMenu : public engine::Component {
 public:
  struct MenuChallenge {
    std::string Name;
    std::string saveSlot;
    std::string countSlot;  ///< The progress key; unused when maxValue is 0 or less.
    int maxValue = 0;
    int reward = 0;
    engine::Ref<engine::Object> ButtonTrans;
  };

  std::vector<engine::Ref<engine::Object>> VisualChallenges;
  std::vector<MenuChallenge> challenges;
  engine::Ref<engine::Object> CompletedScroll;
  int group = 0;

  /// "Name", or "Name (count/max)".
  static std::string TitleOf(const MenuChallenge& row);

 private:
  void OnStart() override;
  void FillSummary(int firstRow);
  void MarkCompleted(MenuChallenge& row);
};
