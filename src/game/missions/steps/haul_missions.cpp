/*
 * Leads a hauling job and answers how far it has come, both read afresh from the car, the towed
 * bed and the drop-off point, with no stage stored here. The base's events call DurumKontrol,
 * which aims the arrow and hands over to AimWith once a bed is in tow.
 */
#include "game/missions/steps/haul_missions.h"

#include <algorithm>

#include "game/foundation/common.h"
#include "game/machines/motion.h"
#include "game/missions/cargo/cargo_bed.h"
#include "game/missions/cargo/drop_off_point.h"
#include "game/missions/cargo/loader_station.h"
#include "game/missions/mission_config.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

using namespace engine;

void HaulMission::DurumKontrol() {
  if (!IsRunning()) return SetArrowTarget(nullptr);
  const Qz::CarController* car = machine::DrivenCar();
  if (!car) {
    // On foot the job goes on in the player's own car, not in a machine that was driven on the way.
    const Qz::CarController* own = Qz::GameController::PlayersOwnCar();
    return SetArrowTarget(own ? &own->Owner() : nullptr);
  }
  const Qz::TrailerController* trailer = car->ConnectedTrailer();
  // A bed outside _denemeGorevs counts here too, whereas IsTowed accepts only the mission's own. A
  // trailer without a bed falls through to the first own bed.
  if (const DenemeGorev* bed = trailer ? trailer->Owner().GetBelow<DenemeGorev>().Get() : nullptr) return AimWith(*bed);
  if (!_denemeGorevs.empty()) SetArrowTarget(&_denemeGorevs[0]->Owner());
}

// Needs a drop-off point, since at(0) throws without one. Stations are tried in list order: if the
// point has all of the first station's cargo but lacks the second's, the arrow goes to the second.
// When nothing is lacking, the arrow stays as it was.
void HaulMission::AimWith(const DenemeGorev& bed) const {
  const TakeController& dropOff = *_takeControllers.at(0);
  if (dropOff.GetRequiredElement(bed.myQuestType)) return SetArrowTarget(&dropOff.Owner());
  for (const Ref<Deneme>& station : _loaders) {
    if (dropOff.GetRequiredElement(station->missionInfo.questType)) return SetArrowTarget(&station->Owner());
  }
}

bool HaulMission::IsFinished(StepEnd end) const {
  switch (end) {
    case StepEnd::kNone:
    case StepEnd::kCut:
      return false;
    case StepEnd::kHitched:
      return IsTowed();
    case StepEnd::kLoaded:
      return IsLoaded();
    case StepEnd::kDelivered:
      return !_takeControllers.empty() && _takeControllers[0] && _takeControllers[0]->RequiredElemtPassed();
    case StepEnd::kReached:
    case StepEnd::kTied:
      return false;
  }
  return false;
}

bool HaulMission::IsOwnBed(const DenemeGorev* bed) const {
  return bed && std::ranges::any_of(_denemeGorevs, [bed](const Ref<DenemeGorev>& own) { return own.Get() == bed; });
}

/// By the car driven, or by the player's own car while on foot or in a machine.
bool HaulMission::IsTowed() const {
  // The cast gives both entries one pointer type, which the braced list needs to deduce its
  // element type.
  for (const Qz::CarController* car :
       {static_cast<const Qz::CarController*>(machine::DrivenCar().Get()), Qz::GameController::PlayersOwnCar()}) {
    const Qz::TrailerController* trailer = car ? car->ConnectedTrailer().Get() : nullptr;
    if (trailer && IsOwnBed(trailer->Owner().GetBelow<DenemeGorev>().Get())) return true;
  }
  return false;
}

// The bed need not be in tow, but its cargo must still be wanted: a bed with 3 pieces of a type
// already complete at the drop-off does not count.
bool HaulMission::IsLoaded() const {
  if (_takeControllers.empty() || !_takeControllers[0]) return false;
  const TakeController& dropOff = *_takeControllers[0];
  return std::ranges::any_of(_denemeGorevs, [&dropOff](const Ref<DenemeGorev>& bed) {
    return bed && bed->loadCount > 0 && dropOff.GetRequiredElement(bed->myQuestType);
  });
}

void HaulMission::GorevBitti() {
  KOV_GorevSistem::GorevBitti();
  SetArrowTarget(nullptr);
  Owner().SetActive(false);
}

void TasMadeniOlusturma::GorevBitti() {
  HaulMission::GorevBitti();
  Common::OnStoneMineChallenge.Raise(0);
}
