#include "game/missions/side/scrap_job.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/foundation/common.h"
#include "game/foundation/ui/car_functions.h"
#include "game/machines/motion.h"
#include "game/machines/ropes/attach_point.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/machines/tags.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/phone/phone.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/world/indicator_interfaces.h"

using namespace engine;

namespace {

constexpr std::string_view kFinish = "Finish";

/// The attach point of the piece that a collider belongs to: below its body, or below the collider's own object.
Object* PointOf(const Collider& other) {
  const Body* body = other.AttachedBody();
  const Object& load = body ? body->Owner() : other.Owner();
  const Ref<AttachPoint> point = load.GetBelow<AttachPoint>(Include::kInactiveToo);
  return point ? &point->Owner() : nullptr;
}

void Ping(std::string_view function) {
  if (CarFunctionsPing::Instance) CarFunctionsPing::Instance->AddFunction(function);
}

}  // namespace

void CraneHurdaTasimaYanGorevi::OnEnabled() {
  Common::OnArabaEnterExit.Bind(this, &CraneHurdaTasimaYanGorevi::ArabaEnterExit);
  RigidAttachManager::OnAttachToPoint.Bind(this, &CraneHurdaTasimaYanGorevi::AttachToPoint);
  if (Telefon::instance) Telefon::instance->SetEnableCalls(false);
  dumped_ = nullptr;
  // Whoever starts the job already sitting in a truck is in it.
  if (const Ref<Qz::CarController> car = machine::DrivenCar()) ArabaEnterExit(car);
  Aim(inCraneTruck ? nullptr : CraneTruck.Get());
}

void CraneHurdaTasimaYanGorevi::OnDisabled() {
  Common::OnArabaEnterExit.UnbindAll(this);
  RigidAttachManager::OnAttachToPoint.UnbindAll(this);
  CancelCalls(kFinish);
  Aim(nullptr);
  ShowMarkers(false);
  if (Telefon::instance && Telefon::instance->IsRunning()) Telefon::instance->SetEnableCalls(true);
}

void CraneHurdaTasimaYanGorevi::Aim(Object* goal) const {
  if (MissionHelper_Arrow::instance) MissionHelper_Arrow::instance->SetTarget(goal);
}

void CraneHurdaTasimaYanGorevi::ArabaEnterExit(Qz::CarController* car) {
  const std::string& name = car ? car->Owner().Name() : lastCarName_;
  const bool entered = car != nullptr;
  if (Zil && name == Zil->Name()) {
    ZilStep(entered);
  } else if (CraneTruck && name == CraneTruck->Name()) {
    CraneTruckStep(entered);
  }
  if (car) lastCarName_ = car->Owner().Name();
}

void CraneHurdaTasimaYanGorevi::ZilStep(bool entered) {
  if (!kasadakiHurda) return;
  inZil = entered;
  Aim(hurdaMekani);
}

void CraneHurdaTasimaYanGorevi::CraneTruckStep(bool entered) {
  inCraneTruck = entered;
  if (asama != 0) return;
  Aim(entered ? nullptr : CraneTruck.Get());
  ShowMarkers(true);
}

void CraneHurdaTasimaYanGorevi::ShowMarkers(bool shown) const {
  for (const Ref<Object>& point : hurdalar) {
    if (!point || !point->Parent()) continue;
    if (const Ref<IObjectIndicatorEnabler> marker = point->Parent()->GetBelow<IObjectIndicatorEnabler>())
      marker->EnableIndicator(!shown);
  }
}

bool CraneHurdaTasimaYanGorevi::IsRemaining(const Object* point) const {
  return point && std::ranges::any_of(hurdalar, [point](const Ref<Object>& each) { return each.Get() == point; });
}

void CraneHurdaTasimaYanGorevi::AttachToPoint(Object* point) {
  if (IsRemaining(point)) {
    attachedHurda = point;
    return Aim(Zil);
  }
  if (kasadakiHurda) {
    if (!IsRemaining(kasadakiHurda)) return;
    Aim(hurdaMekani);
    asama = 1;
    return;
  }
  if (attachedHurda) {
    kasadakiHurda = attachedHurda;
    Aim(Zil);
  }
}

void CraneHurdaTasimaYanGorevi::HurdaKasaIcinde(Collider& other) {
  if (Object* point = PointOf(other); IsRemaining(point)) kasadakiHurda = point;
}

void CraneHurdaTasimaYanGorevi::HurdaKasaDisinda(Collider& other) {
  if (PointOf(other) == kasadakiHurda.Get()) kasadakiHurda = nullptr;
}

void CraneHurdaTasimaYanGorevi::HurdaDokuldu(Collider& other) {
  // The piece is taken now: by the time the job ends it has left the bed. Nothing is no piece.
  Object* point = PointOf(other);
  if (!point || point != kasadakiHurda.Get() || dumped_) return;
  dumped_ = point;
  CallAfter(kFinish, settleSeconds, &CraneHurdaTasimaYanGorevi::Finish);
}

void CraneHurdaTasimaYanGorevi::Finish() {
  const Ref<Object> dumped = std::exchange(dumped_, nullptr);
  if (!dumped || !IsRunning()) return;
  if (Object* load = dumped->Parent()) load->SetActive(false);
  if (kasadakiHurda == dumped) kasadakiHurda = nullptr;
  if (attachedHurda == dumped) attachedHurda = nullptr;
  std::erase_if(hurdalar, [&](const Ref<Object>& each) { return each == dumped; });
  asama = 0;
  if (Telefon::instance) Telefon::instance->SetMissionCompleted(true);
  Owner().SetActive(false);
}

void CraneHurdaTasimaYanGorevi::HurdaMekanaGirdi(Collider& other) {
  const Body* body = other.AttachedBody();
  const Qz::CarController* car = body ? body->Owner().GetAbove<Qz::CarController>().Get() : nullptr;
  if (car && Zil && car->Owner().Name() == Zil->Name()) Ping("TruckKasa");
}

void CraneHurdaTasimaYanGorevi::HurdalarinOlduguYerler() {
  const Qz::CarController* car = machine::DrivenCar();
  if (car && CraneTruck && car->Owner().Name() == CraneTruck->Name()) Ping("CraneTruckControl");
}

void ScrapJobTrigger::OnTriggerBegin(Collider& other) {
  if (!job || !job->IsRunning()) return;
  switch (place) {
    case Place::kBed:
      return job->HurdaKasaIcinde(other);
    case Place::kYard:
      if (other.HasTag(tag::kCarBody)) return job->HurdaMekanaGirdi(other);
      return job->HurdaDokuldu(other);
    case Place::kScrap:
      if (other.HasTag(tag::kCarBody)) job->HurdalarinOlduguYerler();
      return;
  }
}

void ScrapJobTrigger::OnTriggerEnd(Collider& other) {
  if (job && job->IsRunning() && place == Place::kBed) job->HurdaKasaDisinda(other);
}

void ScrapBoard::StartScrapJob() {
  if (Telefon::instance) Telefon::instance->StartTrackingSideMission(Slot);
}

void ScrapBoard::StopScrapJob() {
  if (Telefon::instance) Telefon::instance->StopSideMission();
}

void ScrapBoard::OnFrame() {
  constexpr int kEvery = 10;
  if (Time::Frame() % kEvery != 0 || !job) return;
  const bool running = job->IsActive();
  Owner().Child(0).SetActive(!running);
  Owner().Child(1).SetActive(running);
}
