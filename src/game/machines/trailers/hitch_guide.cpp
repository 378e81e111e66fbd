/*
 * Decides afresh each frame whether the driven car could couple to this trailer, and lights or
 * darkens the markers to match. OnFrame finds the car and measures from ball to coupling. Show
 * takes that car, or null to hide everything, and records it for GuidedCar.
 */
#include "game/machines/trailers/hitch_guide.h"

#include "game/machines/motion.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/trailer_controller.h"
#include "game/world/indicators.h"

using namespace engine;

namespace {

/// While the player's next goal is a trailer, as when a job asks for its own, every other trailer leaves the way to it.
bool IsAnotherTrailerAskedFor(const Qz::TrailerController& trailer) {
  const Ref<Object> goal = IndicatorManager::Instance ? IndicatorManager::Instance->Goal() : nullptr;
  const Qz::TrailerController* asked = goal ? goal->GetAbove<Qz::TrailerController>().Get() : nullptr;
  return asked && asked != &trailer;
}

}  // namespace

void HitchGuide::OnFrame() {
  Qz::CarController* car = machine::DrivenCar();
  const bool free = car && car->TrailerConnectorPosition && !car->ConnectedTrailer() && !trailer->ConnectedToCar() &&
                    !IsAnotherTrailerAskedFor(*trailer);
  const float metres =
      free ? glm::distance(car->TrailerConnectorPosition->Position(), trailer->TrailerConnectorPosition->Position())
           : 0.f;
  // The distance is 0 when the two are not free to couple, so it means something only together
  // with that test.
  const bool wanted = free && metres < showWithin;
  if (wanted) car->NoteCouplingNear(metres);
  Show(wanted ? car : nullptr);
}

void HitchGuide::Show(Qz::CarController* car) {
  guided_ = car;
  post->SetActive(car);
  ball->SetActive(car);
  // The ready looks are children of the two objects just switched off, so they need no hiding of
  // their own.
  if (!car) return;
  const bool inReach = car->CanConnectTrailer() && car->NearestTrailer() == trailer;
  postReady->SetActive(inReach);
  ballReady->SetActive(inReach);
  ball->SetPose(car->TrailerConnectorPosition->Position(), car->Owner().Rotation());
}
