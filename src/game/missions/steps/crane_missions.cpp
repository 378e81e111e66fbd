#include "game/missions/steps/crane_missions.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/machines/motion.h"
#include "game/machines/vehicles/harvester.h"
#include "game/missions/cargo/drop_off_point.h"
#include "game/missions/cargo/trailer_load.h"
#include "game/missions/mission_config.h"
#include "game/player/hud/control_panel.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

using namespace engine;

namespace {

Object* OwnCarObject() {
  const Qz::CarController* own = Qz::GameController::PlayersOwnCar();
  return own ? &own->Owner() : nullptr;
}

TrailerLoad* LoadTowedBy(const Qz::CarController* car) {
  const Qz::TrailerController* trailer = car ? car->ConnectedTrailer().Get() : nullptr;
  return trailer ? trailer->Owner().GetBelow<TrailerLoad>().Get() : nullptr;
}

bool IsHarvester(const Qz::CarController& car) { return car.Owner().Get<KOV_HarvestController>() != nullptr; }

/// Whether a point lies within a rectangle of the ground around a centre.
bool Within(const Object& centre, Vec2 halfSize, Vec3 point) {
  const Vec3 offset = point - centre.Position();
  return std::abs(offset.x) <= halfSize.x && std::abs(offset.z) <= halfSize.y;
}

void PingLoaderControl() {
  if (KOV_InteractManager* panel = KOV_InteractManager::Instance) panel->CraneTrailerPing();
}

}  // namespace

// --- What the crane missions share ---

int CraneMission::Remaining() const {
  if (_takeControllers.empty() || !_takeControllers[0]) return 0;
  const KOV_QuestInfo& info = _takeControllers[0]->info;
  int remaining = 0;
  for (const KOV_QuestInfo::RequiredElement& each : info.Requirements) {
    if (each.type != cargo) continue;
    const int delivered = Preferences::GetInt(info.saveSlot + std::string(NameOf(each.type)));
    remaining += std::max(0, each.required - delivered);
  }
  return remaining;
}

TrailerLoad* CraneMission::TowedLoad() const {
  if (TrailerLoad* load = LoadTowedBy(machine::DrivenCar().Get())) return load;
  return LoadTowedBy(Qz::GameController::PlayersOwnCar());
}

int CraneMission::Aboard() const {
  const TrailerLoad* load = TowedLoad();
  return load && load->myQuestType == cargo ? load->loadCount : 0;
}

bool CraneMission::IsFinished(StepEnd end) const {
  switch (end) {
    case StepEnd::kNone:
    case StepEnd::kCut:
    case StepEnd::kReached:
    case StepEnd::kTied:
      return false;
    case StepEnd::kHitched:
      return TowedLoad() != nullptr;
    case StepEnd::kLoaded:
      return Remaining() > 0 && HoldsEnough();
    case StepEnd::kDelivered:
      return Remaining() == 0;
  }
  return false;
}

bool CraneMission::AimAtCarTrailerOrDropOff() {
  const Qz::CarController* car = machine::DrivenCar();
  if (!car) {
    SetArrowTarget(OwnCarObject());
    return true;
  }
  if (!LoadTowedBy(car)) {
    const auto fetch = std::ranges::find_if(Trailers, [](const Ref<Object>& trailer) { return bool(trailer); });
    SetArrowTarget(fetch != Trailers.end() ? fetch->Get() : nullptr);
    return true;
  }
  if (!HoldsEnough()) return false;
  SetArrowTarget(_takeControllers.empty() ? nullptr : &_takeControllers[0]->Owner());
  return true;
}

void CraneMission::GorevAktiveEdildi() {
  for (const Ref<Object>& object : standAside) OtherExtentions::SetActive(object, false);
  KOV_GorevSistem::GorevAktiveEdildi();
}

void CraneMission::GorevDeAktiveEdildi() {
  for (const Ref<Object>& object : standAside) OtherExtentions::SetActive(object, true);
  SetArrowTarget(nullptr);
}

void CraneMission::GorevBitti() {
  KOV_GorevSistem::GorevBitti();
  SetArrowTarget(nullptr);
  Owner().SetActive(false);
}

// --- Boat parts ---

void KayikParcalari_1::GorevAktiveEdildi() {
  // Parts delivered on an earlier visit are at the beach already: the deck keeps only what is still wanted.
  int wanted = Remaining() - Aboard();
  for (const Ref<Object>& part : container) {
    if (!part || part->Parent().Get() != etaplar.at(0).target.Get()) continue;
    part->SetActive(wanted-- > 0);
  }
  CraneMission::GorevAktiveEdildi();
}

void KayikParcalari_1::SekerKamisiTarlasi() { DurumKontrol(); }

bool KayikParcalari_1::AtDeck() const {
  const Qz::CarController* car = machine::DrivenCar();
  return car && Within(*etaplar.at(0).target, deckHalfSize, car->Owner().Position());
}

void KayikParcalari_1::KargoYuklendi(QuestType type, bool loaded) {
  SuankiItemSayisi = Aboard();
  if (loaded && type == cargo && HoldsEnough()) Checkpoint = 2;
  DurumKontrol();
}

void KayikParcalari_1::DurumKontrol() {
  if (!IsRunning()) return SetArrowTarget(nullptr);
  if (HoldsEnough() && Remaining() > 0) Checkpoint = 2;
  if (AimAtCarTrailerOrDropOff()) return;
  // Towing the loader trailer, short of parts: to the deck, and there to the next part for the crane to lift.
  const auto next = std::ranges::find_if(container, [this](const Ref<Object>& part) {
    return part && part->IsActive() && part->Parent().Get() == etaplar.at(0).target.Get();
  });
  Checkpoint = AtDeck() ? 1 : 0;
  if (Checkpoint == 0 || next == container.end()) return SetArrowTarget(etaplar.at(0).target.Get());
  PingLoaderControl();
  SetArrowTarget(next->Get());
}

// --- Hay bales and sugar cane ---

void CropMission::GorevAktiveEdildi() {
  // The harvester asks for as many bales as are still to be delivered, not for those of an earlier visit too.
  istenilenSayisi = std::max(1, Remaining());
  loading_ = false;
  StartRoutine(FollowBales());
  CraneMission::GorevAktiveEdildi();
}

Routine CropMission::FollowBales() {
  constexpr float kEverySeconds = 0.5f;
  while (true) {
    co_await Seconds(kEverySeconds);
    if (!loading_) continue;
    if (Object* bale = NearestLooseBale()) SetArrowTarget(bale);
  }
}

const KOV_Harvester::HarvesterLoad* CropMission::Stack() const {
  if (!harvester) return nullptr;
  const std::string_view crop = cargo == QuestType::Hay ? "Hay" : "SugarCane";
  const auto stack = std::ranges::find(harvester->Stacks, crop, &KOV_Harvester::HarvesterLoad::name);
  return stack != harvester->Stacks.end() ? &*stack : nullptr;
}

bool CropMission::Cut() const {
  if (HoldsEnough()) return true;
  const KOV_Harvester::HarvesterLoad* stack = Stack();
  return stack && stack->CurrentLoadCount >= Remaining();
}

Object* CropMission::NearestLooseBale() const {
  const KOV_Harvester::HarvesterLoad* stack = Stack();
  const TrailerLoad* load = TowedLoad();
  if (!stack || !load) return nullptr;
  const Vec3 crane = load->Owner().Position();
  Object* nearest = nullptr;
  float nearestDistance = 0.f;
  for (const Ref<Object>& bale : stack->bales) {
    // A bale on the hook hangs below the crane; one aboard is gone, shown by the bed's own load.
    if (!bale || bale->Parent()) continue;
    const float distance = glm::distance(bale->Position(), crane);
    if (nearest && distance >= nearestDistance) continue;
    nearest = bale.Get();
    nearestDistance = distance;
  }
  return nearest;
}

bool CropMission::InField() const {
  const Qz::CarController* car = machine::DrivenCar();
  return car && Within(*etaplar.at(1).target, fieldHalfSize, car->Owner().Position());
}

bool CropMission::IsFinished(StepEnd end) const {
  if (end == StepEnd::kCut) return Cut();
  // The harvester in the field, or what it was there for done: the line that asks for the cutting follows.
  if (end == StepEnd::kReached) {
    const Qz::CarController* car = machine::DrivenCar();
    return (car && IsHarvester(*car) && InField()) || Cut();
  }
  return CraneMission::IsFinished(end);
}

void CropMission::SekerKamisiTarlasi() {
  if (!InField()) return;
  if (Checkpoint == 0) Checkpoint = 1;
  if (Checkpoint == 3) Checkpoint = 4;
  DurumKontrol();
}

void CropMission::Bicilenler(int /*count*/) { DurumKontrol(); }

void CropMission::KargoYuklendi(QuestType type, bool /*loaded*/) {
  if (type == cargo || type == QuestType::None) DurumKontrol();
}

void CropMission::DurumKontrol() {
  loading_ = false;
  if (!IsRunning()) return SetArrowTarget(nullptr);
  const Qz::CarController* car = machine::DrivenCar();
  if (car && IsHarvester(*car)) {
    // In the harvester: to the field until enough is cut, then back to the player's own car.
    Checkpoint = Cut() ? 2 : InField() ? 1 : 0;
    return SetArrowTarget(Cut() ? OwnCarObject() : etaplar.at(1).target.Get());
  }
  if (!Cut()) {
    Checkpoint = 0;
    return SetArrowTarget(etaplar.at(0).target.Get());
  }
  if (HoldsEnough()) Checkpoint = 5;
  if (AimAtCarTrailerOrDropOff()) return;
  // Towing the loader trailer to the bales: they lie in the field, and there the crane lifts them.
  Checkpoint = InField() ? 4 : 3;
  if (Checkpoint == 4) PingLoaderControl();
  loading_ = Checkpoint == 4;
  Object* bale = loading_ ? NearestLooseBale() : nullptr;
  SetArrowTarget(bale ? bale : etaplar.at(1).target.Get());
}
