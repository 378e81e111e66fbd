// The chain of points that leads a rescue: to a stuck car, and with it in tow to where it is left.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// The parent of a rescue's points. Its child 1 is the end point; child 2 is shown with the chain.
class MissionPointContainer : public engine::Component {
 public:
  static constexpr int kEndPoint = 1, kExtra = 2;

  std::vector<engine::Ref<engine::Object>> points;  ///< In driving order; each leaves the list as it is reached.
  engine::Ref<engine::Object> target;               ///< Where the arrow leads after the last point: the stuck car.
  int targetType = 0;                               ///< 0: SetActiveTarget shows `target`.
  bool targetChanged = false;                       ///< A first point has been reached.

  /// The arrow goes on to the point after this one in the list, or to `target` past the last.
  void SetCurrentPoint(engine::Object& point);
  void SetActiveTarget();
  /// The car is in tow: the points left go, and the arrow leads to the end point.
  void SetNext();
  /// The first point still to reach, or `target`.
  engine::Object* NextGoal() const;
  engine::Object& EndPoint() const { return Owner().Child(kEndPoint); }
};

/// A trigger of the chain, crossed by the player's car (or the player on foot).
class MissionPoint : public engine::Component {
 public:
  bool isEndpoint = false;
  float gainedXp = 0.f;                          ///< For reaching it.
  engine::Ref<MissionPointContainer> container;  ///< Its chain.

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void Reach();
  void Deliver(engine::Object& stuckCar);
};

/// Notes whether a car is inside; a reach point hides when a car first enters it.
class MissionTrigger : public engine::Component {
 public:
  bool isReachPoint = false;
  bool Enter = false;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
};

/// Lets go of whatever the winches hold that lies within `load`: the tow rope or the free rope. A winch that holds
/// nothing of it, or no winch at all, is left alone.
void ReleaseWinchesHolding(const engine::Object& load);
