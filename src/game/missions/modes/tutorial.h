// The tutorial: a fixed row of stages that the scene fills in. The manager only keeps their order; each stage's hint,
// marker and goal show and hide on its start and finish events, and the goals below call the manager back.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Qz {
class CarController;
}

/// Finishes the current stage and starts the next, at once after the stage's delay or when a trigger asks for it.
class TutorialStageManager : public engine::Component {
 public:
  struct TutorialStage {
    std::string StageComment;  ///< A note for the designer.
    bool AutoStart = true;     ///< Starts by itself when the stage before it finishes; else only by StageStartTrigger.
    float StageStartTime = 0.f;  ///< Seconds of scaled time between the start request and the start event.
    engine::Event<> StageStartEvent;
    engine::Event<> StageFinishEvent;

    void SetStageFinish() const { StageFinishEvent.Raise(); }
  };

  static constexpr int kNotStarted = -1;

  int currentStage = kNotStarted;  ///< Equals the stage count once the last one has finished.
  std::vector<TutorialStage> tutorialStages;

  /// Finishes stage `index` and moves on; ignored unless it is the current stage. The scene's start calls it with -1.
  void NextStage(int index);
  /// Starts stage `index` when it is current and exists, even when it already started by itself. A start that is
  /// still waiting out its delay when its stage finishes never comes.
  void StageStartTrigger(int index);

 private:
  void OnStart() override { NextStage(kNotStarted); }
  engine::Routine StartStage(int index);
};

/// Tells the tutorial what the player did with the car and its trailer. Both checks raise at once when the thing is
/// already done, so that a stage whose goal was reached early still finishes as it starts.
class TutorialCarWatch : public engine::Component {
 public:
  engine::Event<> gotIn;    ///< The player sat in a car.
  engine::Event<> hitched;  ///< A trailer was coupled to the player's car.

  bool Seated() const { return seated_; }
  engine::Object* Towed() const { return towed_ ? &*towed_ : nullptr; }
  void CheckGotIn() const;
  void CheckHitched() const;

 private:
  void OnCreate() override;
  void CarEnteredOrLeft(Qz::CarController* car);
  void TrailerCoupled(engine::Object* trailer);

  bool seated_ = false;
  engine::Ref<engine::Object> towed_;
};

/// A box on the ground, on its trigger, in which the player's car must come to a stop.
class TutorialStopBox : public engine::Component {
 public:
  float stillSpeed = 0.6f;   ///< Metres a second under which the car counts as stopped.
  float holdSeconds = 0.5f;  ///< How long it must stay that slow inside.
  engine::Event<> stopped;   ///< Once each time the box is switched on.

 private:
  void OnEnabled() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnPhysicsStep() override;

  float stillFor_ = 0.f;
  bool stillInside_ = false;  ///< A still car was inside in the last step.
  bool done_ = false;
};

/// Counts how far the player has turned the view: on foot by dragging the camera pad, at the wheel by orbiting the
/// driving camera with a finger or the mouse. Either one that goes far enough counts as a look around.
class TutorialLookAround : public engine::Component {
 public:
  float pixels = 360.f;          ///< Screen pixels of dragging the pad, in any direction.
  float degrees = 45.f;          ///< Degrees of turning the driving camera, in any direction.
  engine::Event<> lookedAround;  ///< Once each time it is switched on.

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void AddDrag(const engine::PointerEvent& pointer);
  void AddTurn(engine::Vec2 turned);
  void Count(float& total, float more, float enough);

  float dragged_ = 0.f, turned_ = 0.f;
  bool done_ = false;
};

/// The yard's bay, on its trigger: the trailer that the player's car tows has been brought into it.
class TutorialTowYard : public engine::Component {
 public:
  engine::Ref<TutorialCarWatch> watch;
  engine::Event<> reached;  ///< Once each time the bay is switched on.

 private:
  void OnEnabled() override { done_ = false; }
  void OnTriggerBegin(engine::Collider& other) override;

  bool done_ = false;
};
