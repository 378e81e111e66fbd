// The mission maps: short staged missions on maps of their own, chosen in the map menu by map and level, or the map
// opened for free driving. A mission is an ordered list of stages; each shows its own objects, raises its events as it
// starts and finishes, watches what fails it and aims the arrow at its first open target. The scene's triggers and
// buttons move the stages on; after the last one the mission is passed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}
namespace Qz {
class CarController;
}
class ModeMissionManager;

/// One per mission map scene. The map menu sets the choice before it loads the map, and the choice outlives the load.
/// At the start it shows the chosen map's mission root and, of the missions below it, the chosen one; in free mode the
/// map's free-driving set-up instead. Nothing is shown without a choice.
class MissonLevelSelector : public engine::Component {
 public:
  static constexpr int kUnset = -1;

  static int MapIndex;      ///< The chosen map; kUnset until the menu chooses one.
  static int MissionIndex;  ///< The chosen mission of that map; kUnset until chosen.
  static bool isFreeMode;   ///< Free driving on the map instead of a mission.

  struct MissionMapsConfig {
    engine::Ref<engine::Object> MapTransform;          ///< The map's mission root, with its missions below.
    engine::Ref<engine::Object> FreeModeSolulManager;  ///< What free driving on this map adds.
    engine::Ref<engine::Object> StartPoint;            ///< Where the player's car starts on this map.
    engine::Event<> ActiveMapEvent;                    ///< Not raised.
  };

  bool isFree = false;  ///< Not read: the static decides.
  std::vector<MissionMapsConfig> missionMapsConfig;
  /// The scene's one start of the player's car, which goes to the chosen map's StartPoint as the scene is created.
  engine::Ref<engine::Object> PlayerStart;

  /// The stored key of the chosen level, which holds 1 once it is passed: "LvlMis_<map>_<mission>".
  static std::string GetLevelName();
  /// The next mission of the chosen map, or the same one on the last. It shows when the map is loaded again.
  void SetNextMission();

 private:
  void OnCreate() override;
  void OnStart() override;
  const MissionMapsConfig* ChosenMap() const;
  std::vector<engine::Ref<ModeMissionManager>> MissionsOf(const MissionMapsConfig& map) const;
};

/// What fails a stage while it is in play. A stage binds its watchers as it starts and unbinds them as it ends.
class MissionFailedObject : public engine::Tracked {
 public:
  bool AlertOnFail = true;

  virtual void BindFunction() = 0;
  virtual void UnBindFunction() = 0;
  virtual bool ControlFailed() = 0;
};

/// Fails the mission when the player leaves the car (AlertOnFail set), or gets into one (AlertOnFail clear).
class M1Cont : public MissionFailedObject {
 public:
  /// Bound once, however often it is asked.
  void BindFunction() override;
  void UnBindFunction() override;
  bool ControlFailed() override { return false; }

  bool IsBound() const { return bound_; }

 private:
  void OnArabaEnterExit(Qz::CarController* car);

  bool bound_ = false;
};

/// The stages of one mission, in order. The newest enabled one is the Instance that the watchers fail.
class ModeMissionStageManager : public engine::Component {
 public:
  struct ModeMissionStage {
    std::string StageComment;   ///< A note for whoever reads the scene.
    bool AlwaysActive = false;  ///< Its object is never hidden by the manager.
    engine::Ref<engine::Object> StageTransform;
    std::vector<engine::Ref<engine::Object>> StageTargets;  ///< Not read.
    engine::Event<> StageStartEvent;
    engine::Event<> StageFinishEvent;
    std::vector<std::shared_ptr<MissionFailedObject>> missionFailedObjects;
  };

  static inline engine::Ref<ModeMissionStageManager> Instance;

  std::vector<ModeMissionStage> MissionStages;
  engine::Event<> MissionPassedEvent;
  engine::Event<> MissionFailedEvent;
  int CurrentStageIndex = -1;  ///< Equal to the number of stages once passed.
  bool isPassed = false;
  /// Set by the first failure: a failed mission is over, and neither moves on nor fails again until it is played anew.
  bool isFailed = false;
  bool isStartControlled = false;  ///< Not read.

  /// Starts the next stage; after the last one the mission is passed. Nothing once it is passed or failed.
  void SetNextStage();
  /// Fails the mission, once, unless it is passed already: its watchers stop and the arrow leads nowhere.
  void MissionFailedControl();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  /// Finishes the stage before the current one and starts the current one.
  void EnterCurrentStage();
  void Pass();
  void HideStages();
  static void Watch(ModeMissionStage& stage, bool on);
};

/// One mission, below a map's mission root. Its stages start as it is first shown.
class ModeMissionManager : public engine::Component {
 public:
  engine::Ref<ModeMissionStageManager> modeMissionStageManager;
  engine::Event<> EndPointEvent;

  void SetNextMissionStage();
  void EndPointDetected();

 private:
  void OnStart() override;
};

/// The places of a stage, reached in order. The stage manager aims the arrow at the first open one unless ManualActive.
class MissionTargets : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Targets;
  std::vector<bool> targetsPassed;  ///< One flag a target, made as the scene starts.
  bool ManualActive = false;        ///< Set, the stage's own content aims the arrow.
  int activeTarget = 0;

  /// The first target not passed, which becomes the active one; none once all are.
  engine::Object* GetTarget();
  /// Marks the active target passed; the argument is not used.
  void SetTargetPassed(int index);
  /// Aims the arrow at target `index`.
  void SetActiveTarget(int index);

 private:
  void OnStart() override;
};

/// Requirement records: data that nothing evaluates.
class IRequirementControl {
 public:
  virtual ~IRequirementControl() = default;
};

struct IntRequirement : IRequirementControl {
  int Requirement = 0;
  bool ControlRequirement(int value) const { return value >= Requirement; }
};

struct BoolRequirement : IRequirementControl {
  bool Requirement = false;
  bool ControlRequirement(bool value) const { return value == Requirement; }
};

struct Requirement {
  IntRequirement RequiredInt;
  BoolRequirement RequiredBool;
  void RequiredControl(int, bool) {}
};

/// The two result panels of a mission.
class PassedFailedManager : public engine::Component {
 public:
  static constexpr int kReward = 250;  ///< Gold for each pass, replays too.

  engine::Ref<engine::Object> Passed;
  engine::Ref<engine::Object> Failed;

  /// Shows the outcome; a pass marks the level passed and pays. The player's controls are put away meanwhile: the
  /// panel's buttons are the way on.
  void SetMissionPassed(bool passed);
};

/// The passed panel's portrait of whoever gave the mission.
class MissionPassedUI : public engine::Component {
 public:
  engine::Ref<engine::Object> characterImage;
  std::vector<engine::Ref<engine::Object>> characterSprites;  ///< Each shown alone in characterImage's place.

  /// Shows characterSprites[c + 1].
  void SetCharacterImaage(int c);
};

/// A building stage: pieces carried by rope to their places. Each piece's placing trigger, reaching the site, sets the
/// piece in its place and moves the mission on.
class LegoBuildingController : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Collider>> _colliders;  ///< The pieces' placing triggers, in order.
  std::vector<engine::Ref<engine::Object>> _parents;      ///< Where each piece goes, in the same order.
  bool _passed = false;                                   ///< Not read.
  int _currentIndex = 0;
  engine::Ref<ModeMissionManager> _missionManager;

  void TriggerEnter(engine::Collider& collider);
};

/// Sets trigger points down on the ground below them.
class MisTriggerConfigure : public engine::Component {
 public:
  enum class MisTriggerCondition { disable, enable, reset };

  engine::LayerMask mask = engine::kAllLayers;
  MisTriggerCondition info = MisTriggerCondition::disable;
  std::vector<engine::Ref<engine::Object>> points;
  engine::Vec3 rayOffset{};
  float allowOffset = 1.f;  ///< Metres up and down from the object's height that the ground is looked for.
  float addOffset = 0.f;    ///< Metres above the ground.
  bool isRotate = false;    ///< Not read.
  bool getChilds = false;   ///< Not read.

  void SetOffset();
  /// Takes every object below this one as the points, and snaps them.
  void GetChilds();
};

/// Snaps its points whenever it is switched on.
class MissionPointOffset : public MisTriggerConfigure {
 private:
  void OnEnabled() override { SetOffset(); }
};
