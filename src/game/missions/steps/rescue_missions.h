// The jobs in which the player's own car works with its winch: the mast at the lookout raised with the free rope
// (karani duzelt: set the mast right) and the stuck car towed out of the ford.
#pragma once

#include <string>

#include "game/missions/steps/mission_step.h"

namespace engine {
class HingeJoint;
}  // namespace engine
class MissionPointContainer;
class StuckedClick;

/// Leads the player's own car to the fallen mast. Step 0 is the mast standing, shown once the job is done; step 1 is
/// where the rope is tied; step 2 the fallen mast, shown while the job runs. It ends when its mast stands.
class KaraniDuzelt : public KOV_Gorev_Sistem::KOV_GorevSistem {
 public:
  std::string SaveSlot;             ///< The job's own; its end counts only once that is done.
  engine::Ref<::StuckedClick> tie;  ///< Ties the winch's free rope to the mast.

  void DurumKontrol() override;
  void GorevAktiveEdildi() override;
  /// A job stopped with the rope tied lets it go: the mast stays as far up as it came.
  void GorevDeAktiveEdildi() override;
  void GorevBitti() override;
  bool IsOwnEnd() const override;
  bool IsFinished(StepEnd end) const override;
};

/// Leads along its chain of points to its stuck car, and once that is in tow to the chain's end point, which ends
/// the job. Step 0 is the first point.
class StuckedCar_1 : public KOV_Gorev_Sistem::KOV_GorevSistem {
 public:
  engine::Ref<MissionPointContainer> point_container;
  std::string SaveSlot;
  engine::Ref<::StuckedClick> tie;  ///< On the stuck car: ties the tow rope.

  void DurumKontrol() override;
  void GorevAktiveEdildi() override;
  void GorevDeAktiveEdildi() override;
  void StuckedClick() override { DurumKontrol(); }
  void GorevBitti() override;
  bool IsOwnEnd() const override;
  bool IsFinished(StepEnd end) const override;
};

/// On a thing to be raised (dikilen: set upright), such as the lookout's mast, with the body it moves by: once it
/// reaches the trigger tagged "TriggerPoint" where it stands raised, while its job is the one tracked, it stays up,
/// the winch lets go of it, the job's slot is done and its end is announced.
class DikilenOBJs : public engine::Component {
 public:
  static constexpr std::string_view kTriggerTag = "TriggerPoint";

  std::string SaveSlot;
  engine::Ref<engine::HingeJoint> hinge;  ///< Its foot's; tied to the ground as it lies when the job first runs.

 private:
  void OnStart() override;
  void OnTriggerBegin(engine::Collider& other) override;
  bool raised_ = false;
};

/// Shows its object from the start only once that save slot is done: what a finished job leaves standing.
class ShownWhenDone : public engine::Component {
 public:
  std::string SaveSlot;

 private:
  void OnStart() override;
};
