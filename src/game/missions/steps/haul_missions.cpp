#include "game/missions/steps/haul_missions.h"

#include "game/foundation/common.h"
#include "game/machines/motion.h"
#include "game/missions/cargo/cargo_bed.h"
#include "game/missions/cargo/drop_off_point.h"
#include "game/missions/cargo/loader_station.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

using namespace engine;

void HaulMission::DurumKontrol() {
  if (!IsRunning()) return SetArrowTarget(nullptr);
  const Qz::CarController* car = machine::DrivenCar();
  if (!car) {
    // On foot the job goes on in the player's own car, not in a machine that was driven on the way.
    const Qz::GameController* game = Qz::GameController::Instance;
    const Qz::CarController* own = game ? (game->OwnCar ? game->OwnCar : game->PlayerCar1).Get() : nullptr;
    return SetArrowTarget(own ? &own->Owner() : nullptr);
  }
  const Qz::TrailerController* trailer = car->ConnectedTrailer();
  if (const DenemeGorev* bed = trailer ? trailer->Owner().GetBelow<DenemeGorev>().Get() : nullptr) return AimWith(*bed);
  if (!_denemeGorevs.empty()) SetArrowTarget(&_denemeGorevs[0]->Owner());
}

void HaulMission::AimWith(const DenemeGorev& bed) const {
  const TakeController& dropOff = *_takeControllers.at(0);
  if (dropOff.GetRequiredElement(bed.myQuestType)) return SetArrowTarget(&dropOff.Owner());
  for (const Ref<Deneme>& station : _loaders) {
    if (dropOff.GetRequiredElement(station->missionInfo.questType)) return SetArrowTarget(&station->Owner());
  }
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
