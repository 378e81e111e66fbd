/*
 * Runs a side job: the crane truck hooks a piece of scrap and loads it on the bed of Zil, which
 * tips it out in the yard. A piece is known throughout by its hook point, checked against the list
 * of points still left. Hook events and the bed zone decide which piece is loaded; the yard zone
 * starts a short wait, after which the phone is told that the mission is completed and the job
 * switches itself off. A board starts and stops the job through the phone.
 */
#include "game/missions/side/scrap_job.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/foundation/common.h"
#include "game/foundation/ui/car_functions.h"
#include "game/machines/motion.h"
#include "game/machines/ropes/crane_points.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/machines/tags.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/phone/phone.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/world/indicator_interfaces.h"

using namespace engine;

namespace {

constexpr std::string_view kFinish = "Finish";

/// The point that the crane hooks on the piece that a collider belongs to: below its body, or below the collider's
/// own object.
Object* PointOf(const Collider& other) {
  // A collider with no hook point below it gives null, which the callers take as no piece.
  const Body* body = other.AttachedBody();
  const Object& load = body ? body->Owner() : other.Owner();
  const Ref<AttachPointTargetIndicator> point = load.GetBelow<AttachPointTargetIndicator>(Include::kInactiveToo);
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
  dumped_ = tipped_ = nullptr;
  // Whoever starts the job already sitting in a truck is in it.
  if (const Ref<Qz::CarController> car = machine::DrivenCar()) ArabaEnterExit(car);
  // Aims last, since the step above may have moved the arrow. Whoever starts in Zil is still sent
  // to the crane truck.
  Aim(inCraneTruck ? hurdalarinYeri.Get() : CraneTruck.Get());
}

void CraneHurdaTasimaYanGorevi::OnDisabled() {
  Common::OnArabaEnterExit.UnbindAll(this);
  RigidAttachManager::OnAttachToPoint.UnbindAll(this);
  // A piece dumped just before the job is stopped must not complete it afterwards.
  CancelCalls(kFinish);
  Aim(nullptr);
  ShowMarkers(false);
  if (Telefon::instance && Telefon::instance->IsRunning()) Telefon::instance->SetEnableCalls(true);
}

void CraneHurdaTasimaYanGorevi::Aim(Object* goal) const {
  if (MissionHelper_Arrow::instance) MissionHelper_Arrow::instance->SetTarget(goal);
}

void CraneHurdaTasimaYanGorevi::ArabaEnterExit(Qz::CarController* car) {
  // Leaving comes with a null car, so the name of the car last entered tells which one was left.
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
  // Once a loaded piece is due at the yard, boarding or leaving the crane truck must not turn the
  // arrow back to the scrap.
  if (asama != 0) return;
  Aim(entered ? hurdalarinYeri.Get() : CraneTruck.Get());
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
  // The bed already holds a piece when the hook reports something other than a remaining one, so
  // the next goal is the yard.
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
  Object* point = PointOf(other);
  if (!point || point != kasadakiHurda.Get()) return;
  kasadakiHurda = nullptr;
  // A piece can leave the bed before it touches the yard zone, so the moment is kept for IsTipped
  // to bridge the fall.
  if (IsOverYard(*point)) {
    tipped_ = point;
    tippedAt_ = Time::Now();
  }
}

bool CraneHurdaTasimaYanGorevi::IsOverYard(const Object& point) const {
  const Ref<BoxCollider> area = hurdaMekani ? hurdaMekani->Get<BoxCollider>() : Ref<BoxCollider>{};
  if (!area) return false;
  // The piece may hang past the edge as it slides off the tailgate.
  constexpr float kMargin = 1.5f;
  const Vec3 local = hurdaMekani->PointToLocal(point.Position());
  // Height is ignored, and the box is taken as centred on its object. A yard 10 wide accepts a
  // piece up to 5 + 1.5 = 6.5 from the middle.
  return std::abs(local.x) <= area->Size().x / 2 + kMargin && std::abs(local.z) <= area->Size().z / 2 + kMargin;
}

bool CraneHurdaTasimaYanGorevi::IsTipped(const Object* point) const {
  return point && (point == kasadakiHurda.Get() || (point == tipped_.Get() && Time::Now() - tippedAt_ < fallSeconds));
}

void CraneHurdaTasimaYanGorevi::HurdaDokuldu(Collider& other) {
  // The piece is taken now: by the time the job ends it has left the bed. Nothing is no piece.
  Object* point = PointOf(other);
  // A second collider of the same piece, or another piece, may arrive while the first settles and
  // must not schedule a second finish.
  if (!IsTipped(point) || dumped_) return;
  dumped_ = point;
  CallAfter(kFinish, settleSeconds, &CraneHurdaTasimaYanGorevi::Finish);
}

void CraneHurdaTasimaYanGorevi::Finish() {
  const Ref<Object> dumped = std::exchange(dumped_, nullptr);
  if (!dumped || !IsRunning()) return;
  if (Object* load = dumped->Parent()) load->SetActive(false);
  // OnEnabled does not clear kasadakiHurda, so a leftover would send Zil to the yard with an empty
  // bed on the next start.
  if (kasadakiHurda == dumped) kasadakiHurda = nullptr;
  if (tipped_ == dumped) tipped_ = nullptr;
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
  // Any car body in the zone leads here, so the check is on the car being driven, not on the one
  // that touched it.
  const Qz::CarController* car = machine::DrivenCar();
  if (car && CraneTruck && car->Owner().Name() == CraneTruck->Name()) Ping("CraneTruckControl");
}

void ScrapJobTrigger::OnTriggerBegin(Collider& other) {
  if (!job || !job->IsRunning()) return;
  switch (place) {
    case Place::kBed:
      return job->HurdaKasaIcinde(other);
    case Place::kYard:
      // Car bodies are sorted out first; whatever else touches the yard is tried as a piece.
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

void ScrapBoard::OnPointerClick(const PointerEvent&) {
  if (job && job->IsActive()) return StopScrapJob();
  StartScrapJob();
}

void ScrapBoard::OnFrame() {
  constexpr int kEvery = 10;
  // Polled every tenth frame, so the board also follows a job that ended by itself or through the
  // phone.
  if (Time::Frame() % kEvery != 0 || !job) return;
  const bool running = job->IsActive();
  Owner().Child(0).SetActive(!running);
  Owner().Child(1).SetActive(running);
}
