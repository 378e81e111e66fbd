// An early frame for story missions built in code rather than in a scene: a manager that plays its first mission,
// a mission that holds stages, and stages that each say whether they are done. Only the first stage kind does
// anything yet; no scene carries the manager.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace Qz {
class CarController;
}

namespace StoryMode {

/// One step of a mission (gorev), which says when it is done.
class GorevStage : public engine::Tracked {
 public:
  bool _isCompleted = false;

  virtual void Initialize() = 0;
  /// One step of work; true once the stage is complete.
  virtual bool Process() = 0;
  /// True when already complete; otherwise processes once and keeps the answer.
  bool TryComplete();
};

/// Complete once the player has got out of a car.
class Stage1 : public GorevStage {
 public:
  bool _completed = false;

  void Initialize() override;
  bool Process() override;

 private:
  void CarEnteredOrLeft(Qz::CarController* car);
};

/// Never complete yet.
class Stage2 : public GorevStage {
 public:
  void Initialize() override {}
  bool Process() override;
};

/// A mission: it builds its stages as it is created and steps them once a frame while it is played.
class GorevBase : public engine::Component {
 public:
  std::vector<std::unique_ptr<GorevStage>> _stages;

  /// Builds and initialises the stages; run as the mission is created.
  virtual void SetUpStages() = 0;
  /// One frame of the mission.
  virtual void UpdateProcess() = 0;

 protected:
  /// Adds the stages in order and initialises each.
  template <class... Stages>
  void UseStages() {
    (_stages.push_back(std::make_unique<Stages>()), ...);
    for (const std::unique_ptr<GorevStage>& stage : _stages) stage->Initialize();
  }

 private:
  void OnCreate() override { SetUpStages(); }
};

/// Stages: getting out of a car, then the one that never ends. Every stage not yet complete is processed each frame.
class Gorev1 : public GorevBase {
 public:
  void SetUpStages() override { UseStages<Stage1, Stage2>(); }
  void UpdateProcess() override;
};

/// The same stages the other way round; nothing steps them.
class Gorev2 : public GorevBase {
 public:
  void SetUpStages() override { UseStages<Stage2, Stage1>(); }
  void UpdateProcess() override {}
};

/// Empty.
class Gorev3 : public GorevBase {
 public:
  void SetUpStages() override {}
  void UpdateProcess() override {}
};

/// Adds the first mission to its own object as it is created, and plays it every frame. It never moves on.
class StoryManager : public engine::Component {
 public:
  int _currentGorevIndex = 0;  ///< Not read yet.
  engine::Ref<GorevBase> _currentGorev;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace StoryMode
