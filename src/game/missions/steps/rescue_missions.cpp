/*
 * Runs the two winch jobs, whose ends are recognised by their save slots instead of by drop-off
 * points. For the mast, the trigger in DikilenOBJs writes the slot and then announces the end,
 * which KaraniDuzelt accepts by reading its own slot. The stuck car's script follows its point
 * container until the rope is tied, then leads to the end point.
 */
#include "game/missions/steps/rescue_missions.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/machines/motion.h"
#include "game/machines/ropes/stuck_car.h"
#include "game/missions/mission_config.h"
#include "game/missions/mission_controller.h"
#include "game/missions/phone/phone.h"
#include "game/missions/side/tow_points.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"

using namespace engine;

namespace {

Object* OwnCarObject() {
  const Qz::CarController* own = Qz::GameController::PlayersOwnCar();
  return own ? &own->Owner() : nullptr;
}

bool IsDone(const std::string& slot) { return !slot.empty() && Preferences::GetInt(slot) == 1; }

// Steps are optional: an index past the list or an unset target is passed over.
void SetShown(const KOV_Gorev_Sistem::KOV_GorevSistem& script, size_t step, bool shown) {
  if (step < script.etaplar.size() && script.etaplar[step].target) script.etaplar[step].target->SetActive(shown);
}

}  // namespace

// The mast

void KaraniDuzelt::GorevAktiveEdildi() {
  SetShown(*this, 0, false);
  SetShown(*this, 2, true);
  KOV_GorevSistem::GorevAktiveEdildi();
}

void KaraniDuzelt::GorevDeAktiveEdildi() {
  if (tie && tie->attached()) ReleaseWinchesHolding(Owner());
  KOV_GorevSistem::GorevDeAktiveEdildi();
}

// Only the player's own car is led to the tying place; on foot or in another machine the arrow
// goes back to that car. There is no check for a stopped job, because SetArrowTarget hides the
// arrow while the script's object is inactive.
void KaraniDuzelt::DurumKontrol() {
  const Qz::CarController* car = machine::DrivenCar();
  const bool inOwnCar = car && car == Qz::GameController::PlayersOwnCar();
  SetArrowTarget(inOwnCar && etaplar.size() > 1 ? etaplar[1].target.Get() : OwnCarObject());
}

bool KaraniDuzelt::IsOwnEnd() const { return IsDone(SaveSlot); }

void KaraniDuzelt::GorevBitti() {
  KOV_GorevSistem::GorevBitti();
  SetShown(*this, 2, false);
  SetShown(*this, 0, true);  // It stands now.
  Owner().SetActive(false);
  SetArrowTarget(nullptr);
  if (Telefon::instance) Telefon::instance->SetMissionCompleted(true);
  Common::OnUpdateVisuals.Raise();
}

bool KaraniDuzelt::IsFinished(StepEnd end) const {
  switch (end) {
    case StepEnd::kTied:
      return tie && tie->attached();
    case StepEnd::kReached: {
      // Near enough to tie the rope, or tied already.
      constexpr float kTieRange = 20.f;
      // A tied rope keeps the step finished when the car pulls away: at 35 units it counts with
      // the rope tied, but not without. Untied, exactly 20 is still too far.
      const Qz::CarController* car = machine::DrivenCar();
      return tie &&
             (tie->attached() || (car && distance(car->Owner().Position(), tie->Owner().Position()) < kTieRange));
    }
    default:
      return false;
  }
}

void DikilenOBJs::OnStart() {
  if (hinge) hinge->Connect(nullptr);
}

void DikilenOBJs::OnTriggerBegin(Collider& other) {
  const KOV_MissionController* missions = KOV_MissionController::Instance.Get();
  // The mission's name must equal SaveSlot. Entering the trigger while another job is tracked
  // leaves raised_ false, so a later entry can still count.
  const bool tracked = missions && missions->GetActiveMissionName() == SaveSlot;
  if (raised_ || !other.HasTag(kTriggerTag) || !tracked) return;
  raised_ = true;
  if (Body* body = Owner().Get<Body>().Get()) body->SetKinematic(true);  // It stays up without the rope.
  ReleaseWinchesHolding(Owner());
  // The slot has to be written before the end is announced, because IsOwnEnd reads it while the
  // event is being handled.
  Preferences::SetInt(SaveSlot, 1);
  Common::OnGorevBitti.Raise();
}

void ShownWhenDone::OnStart() { Owner().SetActive(IsDone(SaveSlot)); }

// The stuck car

void StuckedCar_1::GorevAktiveEdildi() {
  Object& chain = point_container->Owner();
  chain.SetActive(true);
  if (chain.ChildCount() > MissionPointContainer::kExtra) chain.Child(MissionPointContainer::kExtra).SetActive(true);
  // The container is set up before the base call, which runs DurumKontrol and so asks it for a
  // goal.
  point_container->SetActiveTarget();
  KOV_GorevSistem::GorevAktiveEdildi();
}

void StuckedCar_1::GorevDeAktiveEdildi() {
  // A job left with the car in tow leaves no rope tied to a car that is put away with it.
  if (tie && tie->attached()) ReleaseWinchesHolding(*tie->Owner().Parent());
  // The base is not called: its DurumKontrol could move the chain on with SetNext while the job is
  // being put away.
  SetArrowTarget(nullptr);
}

void StuckedCar_1::DurumKontrol() {
  if (!machine::DrivenCar()) return SetArrowTarget(OwnCarObject());
  if (tie && tie->attached()) {
    // Tying the rope early skips what is left of the chain: SetNext runs once per call while
    // points remain or the end point is inactive, but the arrow goes straight to the end point.
    if (!point_container->EndPoint().IsActive() || !point_container->points.empty()) point_container->SetNext();
    return SetArrowTarget(&point_container->EndPoint());
  }
  SetArrowTarget(point_container->NextGoal());
}

bool StuckedCar_1::IsOwnEnd() const { return IsDone(SaveSlot); }

void StuckedCar_1::GorevBitti() {
  KOV_GorevSistem::GorevBitti();
  Preferences::SetInt(SaveSlot, 1);
  Common::OnStuckedCarChallenge.Raise(0);
}

bool StuckedCar_1::IsFinished(StepEnd end) const {
  switch (end) {
    case StepEnd::kReached:
      return point_container && point_container->points.empty();
    case StepEnd::kTied:
      return tie && tie->attached();
    default:
      return false;
  }
}
