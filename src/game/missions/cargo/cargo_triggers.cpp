/*
 * Turns trigger contacts and repeated calls into mission events. The sand and field triggers
 * remember what is inside them between physics callbacks, so that a lasting contact is reported
 * once rather than at each step. The gauge and the harvest counter have no trigger: they advance
 * when their methods are called, and raise their events at a threshold.
 */
#include "game/missions/cargo/cargo_triggers.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/foundation/common.h"
#include "game/foundation/ui/gauge.h"
#include "game/machines/tags.h"
#include "game/machines/trailers/tipping_beds.h"
#include "game/missions/cargo/trailer_load.h"

using namespace engine;

void SandVerici::OnTriggerBegin(Collider& other) {
  const Body* body = other.HasTag(tag::kTrailerBed) ? other.AttachedBody().Get() : nullptr;
  TrailerDirt* bed = body ? body->Owner().GetBelow<TrailerDirt>().Get() : nullptr;
  if (!bed) return;
  bed->Load();
  Common::OnKargoYuklendi.Raise(QuestType::Sand, true);
}

void KumDetected::OnTriggerBegin(Collider& other) {
  if (other.HasTag(tag::kTrailerBed)) bed_ = other.Owner().GetAbove<TrailerDirt>();
}

void KumDetected::OnTriggerStay(Collider& other) {
  // The emptiness test runs on every fifth frame. The bed must have been remembered on entry, and
  // forgetting it before the event is raised keeps later steps from reporting it again.
  if (Time::Frame() % 5 != 0 || !other.HasTag(tag::kTrailerBed) || !bed_ || !bed_->KumBittimi()) return;
  bed_ = nullptr;
  Common::OnKargoYuklendi.Raise(QuestType::Sand, false);
}

void KumDetected::OnTriggerEnd(Collider& other) {
  if (other.HasTag(tag::kTrailerBed)) bed_ = nullptr;
}

bool SugarCaneTrigger::IsOver(Vec3 point) const {
  const Collider* area = Owner().Get<Collider>();
  if (!area) return false;
  const Bounds bounds = area->WorldBounds();
  // Height is ignored, so a car counts as over the area at whatever level its origin lies.
  return !bounds.IsEmpty() && point.x >= bounds.min.x && point.x <= bounds.max.x && point.z >= bounds.min.z &&
         point.z <= bounds.max.z;
}

void SugarCaneTrigger::OnTriggerBegin(Collider& other) {
  if (!byCentre && other.HasTag(tag::kCarBody)) Common::OnSekerKamisiTarlasi.Raise();
}

void SugarCaneTrigger::OnTriggerStay(Collider& other) {
  Body* car = byCentre && other.HasTag(tag::kCarBody) ? other.AttachedBody().Get() : nullptr;
  if (!car) return;
  const auto known = std::ranges::find(inside_, car, [](const Ref<Body>& body) { return body.Get(); });
  const bool over = IsOver(car->Owner().Position());
  // Nothing to do while the remembered state matches the new one; past this line the car has just
  // crossed the edge, inwards or outwards.
  if (over == (known != inside_.end())) return;
  if (!over) {
    inside_.erase(known);
    return;
  }
  std::erase_if(inside_, [](const Ref<Body>& body) { return !body; });
  inside_.emplace_back(*car);
  Common::OnSekerKamisiTarlasi.Raise();
}

void SugarCaneTrigger::OnTriggerEnd(Collider& other) {
  const Body* car = other.AttachedBody().Get();
  // Also drops cars that no longer exist, which could not be matched by pointer.
  std::erase_if(inside_, [car](const Ref<Body>& body) { return !body || body.Get() == car; });
}

void KayikParcalariDetected::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(tag::kTrailerBed)) return;
  if (TrailerLoad* bed = other.Owner().Get<TrailerLoad>()) bed->UnloadTrailer();
}

void KumDokulmeKontrol::OnEnabled() {
  slider->maxValue = istenenKum;
  slider->ChangeFillAmount(0.f);
}

void KumDokulmeKontrol::KumDokmeKontrol() {
  constexpr float kInterval = 0.3f;
  // Tested before the interval, so the full event comes with the call after the one that filled
  // the gauge, and again with each further call. With the defaults, 10 / 0.05 is about 200 counted
  // calls, or at least a minute.
  if (CurrentKum >= istenenKum) return AfterKumFilledEvent.Raise();
  if (Time::Now() - lastCounted_ <= kInterval) return;
  lastCounted_ = Time::Now();
  CurrentKum += DokulmeHizi;
  slider->ChangeFillAmount(CurrentKum);
  UpdateKumFilledEvent.Raise(CurrentKum);
}

void KumDokulmeKontrol::KontrolFinished() {
  // Up to one unit may be lacking: of 10 asked for, 9 does not fail and 8.9 does.
  if (CurrentKum < istenenKum - 1.f) FailedEvent.Raise();
}

void HarvestBasic::Harvest() {
  if (++currentCount >= spawnPerObjectCount) {
    ++spawnedCount;
    currentCount = 0;
  }
  // With 5 crops to a bundle and 2 bundles required, the tenth call raises the event. The flag is
  // set only once the count is reached, as && skips the exchange until then.
  if (spawnedCount >= requiredSpawnCount && !std::exchange(EventIsTriggered, true)) AfterRequiredFinishedEvent.Raise();
}
