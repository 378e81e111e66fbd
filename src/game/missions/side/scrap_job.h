// The scrapyard's side job (hurda: scrap): the crane truck lifts a piece of scrap from the old mill into the tipper's
// bed (kasa), and the tipper tips it out in the scrapyard (hurda mekani).
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Qz {
class CarController;
}
class IObjectIndicatorEnabler;

/// On the job's root, active while the job runs. While it runs the phone neither rings nor starts other jobs from
/// calls; when it ends or its root hides, both resume.
class CraneHurdaTasimaYanGorevi : public engine::Component {
 public:
  engine::Ref<engine::Object> Zil;         ///< The tipper; cars are known by its name.
  engine::Ref<engine::Object> CraneTruck;  ///< Known by name too.
  /// The scrap still to move: the attach point on each piece. A piece's marker is on its load, beside the point.
  std::vector<engine::Ref<engine::Object>> hurdalar;
  engine::Ref<engine::Object> hurdaMekani;     ///< The scrapyard, where the arrow leads with a piece in the bed.
  engine::Ref<engine::Object> hurdalarinYeri;  ///< Where the scrap lies: the arrow leads there in the crane truck.
  engine::Ref<engine::Object> kasadakiHurda;   ///< The piece in the tipper's bed, or none.
  engine::Ref<engine::Object> attachedHurda;   ///< The piece hooked last, or none.
  bool inCraneTruck = false, inZil = false;
  int asama = 0;              ///< The step: 0 until a piece has been in the bed, then 1.
  float settleSeconds = 1.f;  ///< From the dump to the job's end.
  /// A piece that slides out of the bed over the yard still counts as the bed's while it falls this long: tipped,
  /// it leaves the bed before it lands.
  float fallSeconds = 3.f;

  /// A piece came into the bed, or left it. One that leaves it over the yard is being tipped there.
  void HurdaKasaIcinde(engine::Collider& other);
  void HurdaKasaDisinda(engine::Collider& other);
  /// A piece fell into the yard: the one in the bed ends the job a moment later.
  void HurdaDokuldu(engine::Collider& other);
  /// A car drove into the yard: the tipper is shown its TIP button.
  void HurdaMekanaGirdi(engine::Collider& other);
  /// The player reached the scrap: in the crane truck, its controls are pointed out.
  void HurdalarinOlduguYerler();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void ArabaEnterExit(Qz::CarController* car);
  void AttachToPoint(engine::Object* point);
  void ZilStep(bool entered);
  void CraneTruckStep(bool entered);
  void ShowMarkers(bool shown) const;
  bool IsRemaining(const engine::Object* point) const;
  bool IsOverYard(const engine::Object& point) const;
  bool IsTipped(const engine::Object* point) const;
  void Aim(engine::Object* goal) const;
  void Finish();

  std::string lastCarName_;
  engine::Ref<engine::Object> dumped_;  ///< Taken at the moment it fell into the yard.
  engine::Ref<engine::Object> tipped_;  ///< Left the bed over the yard, at `tippedAt_`.
  float tippedAt_ = 0.f;
};

/// What a trigger of the scrap job reports to it: a piece in the tipper's bed, a piece or a car in the yard, or the
/// player at the scrap.
class ScrapJobTrigger : public engine::Component {
 public:
  enum class Place { kBed, kYard, kScrap };

  engine::Ref<CraneHurdaTasimaYanGorevi> job;
  Place place = Place::kBed;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
};

/// The board at the scrapyard that starts the scrap job, and stops it while it runs. Its child "Start" and child
/// "Stop" are its two faces; a tap on the board works the one shown.
class ScrapBoard : public engine::Component, public engine::PointerClickHandler {
 public:
  std::string Slot = "HurdaMekan";
  engine::Ref<engine::Object> job;  ///< The job's root.

  void StartScrapJob();
  void StopScrapJob();
  void OnPointerClick(const engine::PointerEvent& pointer) override;

 private:
  void OnFrame() override;
};
