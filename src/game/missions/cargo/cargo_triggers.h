// Triggers and counters that turn what happens to cargo into events.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Body;
}
class KOV_Slider;
class TrailerDirt;

/// The sand source (kum: sand): fills the dump bed that enters.
class SandVerici : public engine::Component {
 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// The tipping place: reports, once, a dump bed that is poured empty inside it.
class KumDetected : public engine::Component {
 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;

  engine::Ref<TrailerDirt> bed_;
};

/// Reports a car that reaches a field, or another area of a mission: once the car's centre is over the area (within
/// its collider's bounds on the ground), not when the car's nose first touches it, so that a mission that asks whether
/// the car is in the field hears it when the answer is yes. A car that drives out and in again is reported again.
class SugarCaneTrigger : public engine::Component {
 public:
  /// False reports a car as soon as it touches the area: for a place that a trailer is backed onto.
  bool byCentre = true;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
  bool IsOver(engine::Vec3 point) const;

  std::vector<engine::Ref<engine::Body>> inside_;  ///< Cars whose centres are over the area.
};

/// The place for boat parts (kayik parcalari): empties the loader bed that enters.
class KayikParcalariDetected : public engine::Component {
 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// A gauge of the sand poured at one place.
class KumDokulmeKontrol : public engine::Component {
 public:
  float istenenKum = 10.f;  ///< What is asked for.
  float CurrentKum = 0.f;
  float DokulmeHizi = 0.05f;  ///< What one accepted call adds.
  engine::Ref<KOV_Slider> slider;
  engine::Event<float> UpdateKumFilledEvent;
  engine::Event<> AfterKumFilledEvent;
  engine::Event<> FailedEvent;

  /// Called while sand pours; it counts at most every 0.3 s.
  void KumDokmeKontrol();
  /// Called when the pouring is over.
  void KontrolFinished();

 private:
  void OnEnabled() override;

  float lastCounted_ = 0.f;
};

/// Counts a field's harvest, and says once when there is enough.
class HarvestBasic : public engine::Component {
 public:
  int spawnPerObjectCount = 0;  ///< Crops to a bundle.
  int requiredSpawnCount = 0;
  int currentCount = 0;
  int spawnedCount = 0;
  bool EventIsTriggered = false;
  engine::Event<> AfterRequiredFinishedEvent;

  void Harvest();
};
