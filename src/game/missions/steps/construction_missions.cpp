#include "game/missions/steps/construction_missions.h"

#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/missions/cargo/building_site.h"
#include "game/missions/mission_config.h"
#include "game/missions/phone/phone.h"

using namespace engine;

void GarageBridgeRepair::GorevAktiveEdildi() {
  if (!etaplar.empty()) OtherExtentions::SetActive(etaplar[0].target, false);
  HaulMission::GorevAktiveEdildi();
}

void GarageBridgeRepair::GorevBitti() {
  KOV_GorevSistem::GorevBitti();
  raising_ = true;
  _insaOlanEv->StartConstructionAnim();
  SetArrowTarget(nullptr);
  Common::OnUpdateVisuals.Raise();
}

void GarageBridgeRepair::EvInsaEdildi() {
  // Another building's end, while this one still rises, is not this job's.
  if (!raising_ || _insaOlanEv->IsRaising()) return;
  raising_ = false;
  if (Telefon::instance) Telefon::instance->SetMissionCompleted(true);
  Owner().SetActive(false);
}

bool GarageBridgeRepair::IsFinished(StepEnd end) const {
  if (end != StepEnd::kNone && HaulMission::IsFinished(StepEnd::kDelivered)) return true;
  return HaulMission::IsFinished(end);
}
