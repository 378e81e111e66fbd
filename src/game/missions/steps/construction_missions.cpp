#include "game/missions/steps/construction_missions.h"

#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/machines/motion.h"
#include "game/machines/trailers/tipping_beds.h"
#include "game/missions/cargo/building_site.h"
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
  KOV_GorevSistem::GorevBitti();
  raising_ = true;
  _insaOlanEv->StartConstructionAnim();
  SetArrowTarget(nullptr);
  Raising();
}

void ConstructionMission::EvInsaEdildi() {
  // Another building's end, while this one still rises, is not this job's.
  if (!raising_ || _insaOlanEv->IsRaising()) return;
  raising_ = false;
  if (Telefon::instance) Telefon::instance->SetMissionCompleted(true);
  Owner().SetActive(false);
}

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
  Stage = Preferences::GetInt(kStageKey) == 1 ? 1 : 0;
  Checkpoint = Clamp(Preferences::GetInt(kCheckpointKey), 0, 1);
  const bool second = Stage == 1;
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
  Preferences::SetInt(kStageKey, Stage);
  for (const size_t step : {size_t{1}, size_t{2}}) {
    if (step < etaplar.size()) OtherExtentions::SetActive(etaplar[step].target, false);
  }
  if (!_takeControllers.empty() && _takeControllers[0])
    OtherExtentions::SetActive(_takeControllers[0]->Owner().Parent(), true);
}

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
  if (end == StepEnd::kHitched) return Stage == 1 || TowsSand();
  return ConstructionMission::IsFinished(end);
}

void HotelCostruct::Raising() { Common::OnDunmirHotelChallenge.Raise(0); }
