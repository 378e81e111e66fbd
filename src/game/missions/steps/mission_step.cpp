/*
 * Ties a mission script to its object's active state: enabling binds the hub's events and runs the
 * activation hook, disabling unbinds them and runs the other. An announced end is matched to the
 * script by IsOwnEnd and handled once per run, through GorevBitti.
 */
#include "game/missions/steps/mission_step.h"

#include "engine/physics/body.h"
#include "game/foundation/common.h"
#include "game/machines/motion.h"
#include "game/missions/cargo/drop_off_point.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/vehicles/framework/car_controller.h"

namespace KOV_Gorev_Sistem {
using namespace engine;

void KOV_GorevSistem::OnEnabled() {
  _gorev_bitti_mi = false;
  BindingFunctions(true);
  GorevAktiveEdildi();
  // Read after the hook, so a count that GorevAktiveEdildi sets is the one published.
  istenenSayisi = istenilenSayisi;
}

void KOV_GorevSistem::OnDisabled() {
  disabledInFrame_ = Time::Frame();
  BindingFunctions(false);
  GorevDeAktiveEdildi();
  istenenSayisi = -1;
}

void KOV_GorevSistem::BindingFunctions(bool bind) {
  using Script = KOV_GorevSistem;
  // Unbinding first keeps a repeated call from leaving two handlers. The flags are read only here,
  // so changing one on a running script takes effect at the next BindingFunctions.
  const auto listen = [&](auto& event, auto handler, bool wanted) {
    event.UnbindAll(this);
    if (wanted) event.Bind(this, handler);
  };
  // This one stays: the phone deactivates a finished mission before its end is announced.
  if (bind) listen(Common::OnGorevBitti, &Script::OnAnyMissionEnded, true);
  listen(Common::OnKargoYuklendi, &Script::KargoYuklendi, bind && kargo_yuklenme);
  // The lambda picks the overload that takes the trailer object; the handler's name alone would be
  // ambiguous.
  listen(
      Common::OnRomorkAttachDetach, [this](Object* trailer) { RomorkTakildi(trailer); }, bind && romork_takilma);
  listen(Common::OnHarvesterBindi, &Script::HarvesterBindi, bind && harvest_binme);
  listen(Common::OnForkliftBindi, &Script::ForkliftBindi, bind && forklift_binme);
  listen(Common::OnSekerKamisiTarlasi, &Script::SekerKamisiTarlasi, bind && seker_kamisi_tarlasi);
  listen(Common::OnEvInsaEdildi, &Script::EvInsaEdildi, bind && ev_insa_etme);
  listen(Common::OnStuckedClick, &Script::StuckedClick, bind && vinch_stucked);
  listen(Common::OnBicilenler, &Script::Bicilenler, bind);
  listen(Common::OnBicilenerAlindimi, &Script::BicilenerAlindimi, bind);
  listen(Common::OnArabaEnterExit, &Script::ArabaEnterExit, bind);
}

// The event names no mission. It is this one's if the script ran until just now and a point of its own, if it has any,
// has all its cargo.
void KOV_GorevSistem::OnAnyMissionEnded() {
  // If the script is disabled in frame 500, an end announced in frame 500 still counts, one in
  // frame 501 does not.
  const bool wasRunning = IsRunning() || disabledInFrame_ == Time::Frame();
  // The flag is set before GorevBitti runs, so an end announced from inside it is not handled
  // again.
  if (wasRunning && IsOwnEnd() && !std::exchange(_gorev_bitti_mi, true)) GorevBitti();
}

bool KOV_GorevSistem::IsOwnEnd() const {
  return _takeControllers.empty() || std::ranges::any_of(_takeControllers, [](const TakeController* point) {
           return point && point->RequiredElemtPassed();
         });
}

void KOV_GorevSistem::GorevBitti() {
  // Only the vertical speed is kept, so a car in the air goes on falling: (3, -2, 8) becomes (0,
  // -2, 0).
  if (const Qz::CarController* car = machine::DrivenCar()) car->RB()->SetVelocity(kUp * car->RB()->Velocity().y);
}

void KOV_GorevSistem::SetArrowTarget(Object* target) const {
  if (MissionHelper_Arrow* arrow = MissionHelper_Arrow::instance)
    arrow->SetTarget(Owner().IsActive() ? target : nullptr);
}

void KOV_GorevSistem::RequiredElementControl() {
  for (const Ref<TakeController>& point : _takeControllers) CurrentRequiredElement = point->GetRequiredElement();
}

}  // namespace KOV_Gorev_Sistem
