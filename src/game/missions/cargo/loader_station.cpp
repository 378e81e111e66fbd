/*
 * Serves the trailer behind a car that enters, in one of two ways. A station with a stock raises a
 * prompt, and the load moves when the player accepts; a station with ignoreIncreament fills the
 * bed on arrival. The stock lives in the save and is read from there at each use, so growth and
 * loading need no shared counter.
 */
#include "game/missions/cargo/loader_station.h"

#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/saving/counters.h"
#include "game/machines/tags.h"
#include "game/machines/trailers/tipping_beds.h"
#include "game/missions/cargo/cargo_bed.h"
#include "game/missions/hud/checklist.h"
#include "game/missions/hud/load_prompt.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

using namespace engine;

namespace {

constexpr float kSecondsPerUnit = 4.f;

const Qz::CarController* CarOf(const Collider& collider) {
  return collider.HasTag(tag::kCarBody) ? collider.Owner().GetAbove<Qz::CarController>().Get() : nullptr;
}

}  // namespace

void Deneme::OnStart() {
  CallAfter("Configure", 2.f, [this] { configured_ = true; });
  // Without a text the stock does not grow by itself, though it can still be loaded from.
  if (text && !ignoreIncreament) StartRoutine(RefreshStack());
}

Routine Deneme::RefreshStack() {
  while (true) {
    // The sum is made in 64 bits before it is cut to range, so a stock at the greatest int does
    // not overflow. The first unit comes at the start, before the first wait.
    SetStock(Saturated(std::int64_t{Preferences::GetInt(missionInfo.MissionName)} + 1));
    co_await Seconds(kSecondsPerUnit);
  }
}

void Deneme::SetStock(int stock) {
  stock = std::max(stock, 0);
  Preferences::SetInt(missionInfo.MissionName, stock);
  if (text) text->SetValue(std::to_string(stock));
}

void Deneme::OnTriggerBegin(Collider& other) {
  const Qz::CarController* car = CarOf(other);
  // Reacts to the car, not the bed, so a trailer standing here uncoupled is not served.
  if (!configured_ || !car || !car->ConnectedTrailer()) return;
  const Object& trailer = car->ConnectedTrailer()->Owner();
  if (DenemeGorev* bed = trailer.GetBelow<DenemeGorev>()) return Serve(*bed);
  if (TrailerDirt* sandBed = trailer.GetBelow<TrailerDirt>(); sandBed && ignoreIncreament) {
    sandBed->Load();
    Announce(questType);
  }
}

void Deneme::OnTriggerEnd(Collider& other) {
  if (configured_ && CarOf(other)) ResourceManager::OnResetResource.Raise();
}

bool Deneme::HoldsOtherCargo(const DenemeGorev& bed) const {
  return bed.myQuestType != missionInfo.questType && bed.loadCount > 0;
}

void Deneme::Serve(DenemeGorev& bed) {
  // A bed full of this station's cargo gets no offer; one full of something else does, as it can
  // be emptied first.
  if (!HoldsOtherCargo(bed) && bed.loadCount >= DenemeGorev::kCapacity) return;
  if (ignoreIncreament) {  // It loads on arrival, so it takes what was there on arrival too.
    if (HoldsOtherCargo(bed)) bed.UnloadCargo(0);
    bed.EnableContainer(true);
    return Announce(questType);
  }
  ResourceManager::OnSetResource.Raise(missionInfo.questType,
                                       [station = Ref<Deneme>(this), bed = Ref<DenemeGorev>(bed)] {
                                         // Either may be gone by the time the player accepts.
                                         if (station && bed) station->Load(*bed);
                                       });
}

void Deneme::Load(DenemeGorev& bed) {
  // A bed holds one cargo: what another station loaded goes when the player takes this one, never by driving through.
  if (HoldsOtherCargo(bed)) bed.UnloadCargo(0);
  // Must follow the unloading, so that only units added now are charged to the stock.
  const int stock = std::max(Preferences::GetInt(missionInfo.MissionName), 0), before = bed.loadCount;
  // At least one unit is given, even from an empty stock. With 9 in stock and 10 on the bed, 9 are
  // offered, 5 fit, and 4 stay in stock; with none, the result of -1 is stored as 0.
  bed.EnableCargo(missionInfo.questType, Clamp(stock, 1, DenemeGorev::kCapacity));
  Announce(missionInfo.questType);
  SetStock(stock - (bed.loadCount - before));
  ResourceManager::OnResetResource.Raise();
}

void Deneme::Announce(QuestType type) const {
  Common::OnKargoYuklendi.Raise(type, true);
  if (DeliveryItems::Instance) DeliveryItems::Instance->SetFirstDeliveredItem(NameOf(missionInfo.questType));
}
