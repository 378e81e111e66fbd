/*
 * Steers three hauling jobs that finish with a building going up. Reports of cargo and trailers
 * move a job's stage or checkpoint; DurumKontrol then combines these with the car being driven to
 * aim the arrow, and IsFinished reads the same state to tell which steps are behind. GorevBitti
 * starts the building and leaves the job open, and EvInsaEdildi completes it on the phone and
 * hides it once that building stands.
 */
#include "game/missions/steps/construction_missions.h"

#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/machines/motion.h"
#include "game/machines/trailers/tipping_beds.h"
#include "game/machines/vehicles/forklift.h"
#include "game/missions/cargo/building_site.h"
#include "game/missions/cargo/cargo_bed.h"
#include "game/missions/cargo/container_site.h"
#include "game/missions/cargo/drop_off_point.h"
#include "game/missions/mission_config.h"
#include "game/missions/phone/phone.h"
#include "game/player/hud/control_panel.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

using namespace engine;

// --- What the construction missions share ---

void ConstructionMission::GorevBitti() {
  // Not the haul's own end, which would hide the job before its building stands.
  KOV_GorevSistem::GorevBitti();  // NOLINT(bugprone-parent-virtual-call)
  // Set before the animation starts, because EvInsaEdildi ignores a building's end while this is
  // false.
  raising_ = true;
  // The slot is written already: the job is paid when its building stands, on this visit or, if left, the next.
  if (Telefon::instance) Telefon::instance->HoldUntilCompleted();
  _insaOlanEv->StartConstructionAnim();
  SetArrowTarget(nullptr);
  Raising();
}

void ConstructionMission::EvInsaEdildi() {
  // Another building's end, while this one still rises, is not this job's.
  if (!raising_ || _insaOlanEv->IsRaising()) return;
  // Cleared first, so that the end of a building reported later does not complete the job again.
  raising_ = false;
  if (Telefon::instance) Telefon::instance->SetMissionCompleted(true);
  Owner().SetActive(false);
}

// With all the cargo in, a hitching step stays finished even if the trailer has been unhitched
// since. A step with kNone still gets the haul's own answer.
bool ConstructionMission::IsFinished(StepEnd end) const {
  if (end != StepEnd::kNone && HaulMission::IsFinished(StepEnd::kDelivered)) return true;
  return HaulMission::IsFinished(end);
}

// --- The bridge ---

void GarageBridgeRepair::GorevAktiveEdildi() {
  if (!etaplar.empty()) OtherExtentions::SetActive(etaplar[0].target, false);
  ConstructionMission::GorevAktiveEdildi();
}

void GarageBridgeRepair::Raising() { Common::OnUpdateVisuals.Raise(); }

// --- The hotel ---

void HotelCostruct::GorevAktiveEdildi() {
  // A saved stage other than 1 is read as 0, and the checkpoint is held to 0 or 1, so a saved 5
  // becomes 1.
  Stage = Preferences::GetInt(kStageKey) == 1 ? 1 : 0;
  Checkpoint = Clamp(Preferences::GetInt(kCheckpointKey), 0, 1);
  const bool second = Stage == 1;
  // The hopper and the tipping place serve the sand only, so they show in stage 0 and the drop-off
  // point's parent shows in stage 1.
  for (const size_t step : {size_t{1}, size_t{2}}) {
    if (step < etaplar.size()) OtherExtentions::SetActive(etaplar[step].target, !second);
  }
  if (!_takeControllers.empty() && _takeControllers[0]) {
    OtherExtentions::SetActive(_takeControllers[0]->Owner().Parent(), second);
    // Hidden, it still lists what the second stage will ask for.
    _takeControllers[0]->MissionActivated();
  }
  DurumKontrol();
}

void HotelCostruct::GorevDeAktiveEdildi() {
  Preferences::SetInt(kStageKey, Stage);
  Preferences::SetInt(kCheckpointKey, Checkpoint);
}

void HotelCostruct::BeginSecondStage() {
  Stage = 1;
  Checkpoint = 0;
  // Written at once, so the stage is kept without waiting for GorevDeAktiveEdildi, which writes
  // the checkpoint.
  Preferences::SetInt(kStageKey, Stage);
  for (const size_t step : {size_t{1}, size_t{2}}) {
    if (step < etaplar.size()) OtherExtentions::SetActive(etaplar[step].target, false);
  }
  if (!_takeControllers.empty() && _takeControllers[0])
    OtherExtentions::SetActive(_takeControllers[0]->Owner().Parent(), true);
}

// A load is counted when it is poured, and only if Checkpoint says one was aboard. With
// istenenSayisi at 2, the first load and pour leave CurrentSandCount at 1 and Checkpoint at 0; the
// second pour makes it 2 and opens stage 1. A repeated report of the same loading or pouring
// changes nothing. A Checkpoint of 1 restored from the save lets the first pour of a visit count.
void HotelCostruct::KargoYuklendi(QuestType type, bool loaded) {
  if (type == QuestType::Sand && Stage == 0) {
    if (loaded && Checkpoint == 0) Checkpoint = 1;
    if (!loaded && Checkpoint == 1) {
      Checkpoint = 0;
      if (++CurrentSandCount >= istenenSayisi) BeginSecondStage();
    }
  }
  DurumKontrol();
}

void HotelCostruct::SekerKamisiTarlasi() {
  if (Stage != 0 || Checkpoint != 1 || !TowsSand()) return;
  if (KOV_InteractManager* panel = KOV_InteractManager::Instance) panel->SandTrailerPing();
  SetArrowTarget(nullptr);
}

// The dump trailer is known by a TrailerDirt below it, whether sand is aboard or not; Checkpoint
// keeps track of the sand.
bool HotelCostruct::TowsSand() const {
  const Qz::CarController* car = machine::DrivenCar();
  const Qz::TrailerController* trailer = car ? car->ConnectedTrailer().Get() : nullptr;
  return trailer && trailer->Owner().GetBelow<TrailerDirt>();
}

void HotelCostruct::DurumKontrol() {
  if (!IsRunning()) return SetArrowTarget(nullptr);
  if (Stage == 1) return HaulMission::DurumKontrol();
  const Qz::CarController* car = machine::DrivenCar();
  if (!car) {
    const Qz::CarController* own = Qz::GameController::PlayersOwnCar();
    return SetArrowTarget(own ? &own->Owner() : nullptr);
  }
  // Without the dump trailer, to it; with it, to the hopper and then to the tipping place.
  if (!TowsSand()) return SetArrowTarget(etaplar.at(0).target.Get());
  SetArrowTarget(etaplar.at(Checkpoint == 0 ? 1 : 2).target.Get());
}

bool HotelCostruct::IsFinished(StepEnd end) const {
  // The sand's two lines: the dump trailer hitched, and the second stage reached.
  if (end == StepEnd::kReached) return Stage == 1;
  // Stage 1 has no use for the dump trailer, so leaving it behind does not reopen this line.
  if (end == StepEnd::kHitched) return Stage == 1 || TowsSand();
  return ConstructionMission::IsFinished(end);
}

void HotelCostruct::Raising() { Common::OnDunmirHotelChallenge.Raise(0); }

// --- The house of containers ---

Object* TarvekHome_1::FirstTrailer() const {
  // An entry whose trailer is gone tests false and is passed over, so the next one becomes the one
  // to fetch.
  const auto found = std::ranges::find_if(Trailers, [](const Ref<Object>& trailer) { return bool(trailer); });
  return found != Trailers.end() ? found->Get() : nullptr;
}

DenemeGorev* TarvekHome_1::TowedContainerBed() const {
  const Qz::CarController* car = machine::DrivenCar();
  const Qz::TrailerController* trailer = car ? car->ConnectedTrailer().Get() : nullptr;
  DenemeGorev* bed = trailer ? trailer->Owner().GetBelow<DenemeGorev>().Get() : nullptr;
  return bed && bed->myQuestType == QuestType::Container ? bed : nullptr;
}

// Also false when there is no drop-off point, and then no pallet moves StageOneCheckpoint.
bool TarvekHome_1::DropOffShort() const {
  return !_takeControllers.empty() && _takeControllers[0] && !_takeControllers[0]->RequiredElemtPassed();
}

void TarvekHome_1::Aim(size_t step) const {
  SetArrowTarget(step < etaplar.size() ? etaplar[step].target.Get() : nullptr);
}

void TarvekHome_1::OpenForkliftStage() {
  Checkpoint = 3;
  if (!_takeControllers.empty() && _takeControllers[0])
    OtherExtentions::SetActive(_takeControllers[0]->Owner().Parent(), true);
}

void TarvekHome_1::GorevAktiveEdildi() {
  // The containers of an earlier visit still stand at the plot.
  const bool enough = site && 1 + site->Placed() >= istenenContainerSayisi;
  if (!_takeControllers.empty() && _takeControllers[0]) {
    OtherExtentions::SetActive(_takeControllers[0]->Owner().Parent(), enough);
    _takeControllers[0]->MissionActivated();
  }
  if (enough) Checkpoint = 3;
  ConstructionMission::GorevAktiveEdildi();
  // Aimed after the shared activation, so that this target is the one that stays.
  if (Checkpoint == 0) SetArrowTarget(FirstTrailer());
}

void TarvekHome_1::RomorkTakildi(Object* trailer) {
  // Only a first hitch counts: nothing in this class sets Checkpoint back to 0, so unhitching
  // later does not undo it.
  if (trailer && Checkpoint == 0 && TowedContainerBed()) Checkpoint = 1;
  DurumKontrol();
}

// The type is checked on loading only. On unloading, Checkpoint 2 with no loaded container bed in
// tow is what tells that the container has been set down.
void TarvekHome_1::KargoYuklendi(QuestType type, bool loaded) {
  if (loaded && type == QuestType::Container) {
    if (Checkpoint == 1) Checkpoint = 2;
  } else if (loaded) {
    if (StageOneCheckpoint == 0 && DropOffShort()) StageOneCheckpoint = 1;
  } else if (Checkpoint == 2 && !(TowedContainerBed() && TowedContainerBed()->loadCount > 0)) {
    // The container has left the bed at the site, where it now stands with those before it.
    const int count = 1 + (site ? site->Placed() : 0);
    // With istenenContainerSayisi at 3, one container at the site gives 2 and sends the trailer
    // back to the gantry; two give 3 and open the forklift's stage.
    if (count < istenenContainerSayisi) {
      Checkpoint = 1;
    } else {
      OpenForkliftStage();
    }
  } else if (StageOneCheckpoint == 1 && DropOffShort()) {
    // Back to the pallets only while more are wanted. Once the drop-off point has all it needs,
    // this stays 1 and the arrow does not return to them.
    StageOneCheckpoint = 0;
  }
  DurumKontrol();
}

void TarvekHome_1::DurumKontrol() {
  if (!IsRunning()) return SetArrowTarget(nullptr);
  // With no container trailer left, the containers are skipped.
  if (Checkpoint < 2 && !FirstTrailer()) OpenForkliftStage();
  const Qz::CarController* car = machine::DrivenCar();
  // The forklift is tested before other cars, since at Checkpoint 3 any other car is led to the
  // forklift itself.
  if (car && car->Owner().Get<KOV_Forklift>()) {
    if (Checkpoint == 0) return Aim(1);
    if (Checkpoint == 1) return SetArrowTarget(nullptr);
    if (Checkpoint == 2) {
      const Qz::CarController* own = Qz::GameController::PlayersOwnCar();
      return SetArrowTarget(own ? &own->Owner() : nullptr);
    }
    return Aim(StageOneCheckpoint == 1 ? 4 : 5);
  }
  if (car) {
    if (Checkpoint == 0) return SetArrowTarget(FirstTrailer());
    // From 1 on, the checkpoint is also the number of the step to drive to: 1 the gantry, 2 the
    // container site, 3 the forklift.
    return Aim(size_t(Checkpoint));
  }
  // On foot, the arrow leads straight to the gantry or the forklift; at 0 and 2 it leads to the
  // player's own car first.
  if (Checkpoint == 1 || Checkpoint == 3) return Aim(size_t(Checkpoint));
  const Qz::CarController* own = Qz::GameController::PlayersOwnCar();
  SetArrowTarget(own ? &own->Owner() : nullptr);
}

bool TarvekHome_1::IsFinished(StepEnd end) const {
  if (end == StepEnd::kHitched) return Checkpoint >= 1 || TowedContainerBed();
  if (end == StepEnd::kLoaded) return Checkpoint >= 2;
  if (end == StepEnd::kReached) return Checkpoint == 3;
  return ConstructionMission::IsFinished(end);
}

// The drop-off points are hidden here because the job's own object is hidden only when the
// building stands.
void TarvekHome_1::GorevBitti() {
  for (const Ref<TakeController>& point : _takeControllers) {
    if (point) OtherExtentions::SetActive(point->Owner().Parent(), false);
  }
  ConstructionMission::GorevBitti();
}

void TarvekHome_1::Raising() { Common::OnDunmirHomeChallenge.Raise(0); }
