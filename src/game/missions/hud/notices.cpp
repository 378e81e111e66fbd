/*
 * Shows place notices to drivers and pays the needle bonus. A TransportNotifyTrigger raises a
 * shared event with its panel's name, and TransportNotifyManager answers by switching its panels.
 * ClaimFingetTrigger works apart from them: a tap turns the needle's position into a zone and
 * hands the payment to the advert call.
 */
#include "game/missions/hud/notices.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "game/foundation/common.h"
#include "game/machines/tags.h"
#include "game/progression/adverts.h"
#include "game/progression/balances.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

const Qz::CarController* CarOf(const Collider& other) {
  const Body* body = other.AttachedBody();
  return body ? body->Owner().GetAbove<Qz::CarController>().Get() : nullptr;
}

}  // namespace

void TransportNotifyManager::OnCreate() {
  instance = this;
  Common::OnTransportNotify.Bind(this, &TransportNotifyManager::TransportNotify);
}

void TransportNotifyManager::TransportNotify(bool active, const std::string& name) {
  for (const Ref<Object>& panel : _transpotUIs) {
    // With `active` false every panel hides, whatever the name, so an area that is left or
    // disabled also takes down another area's notice.
    if (panel) panel->SetActive(active && panel->Name() == name);
  }
}

void TransportNotifyTrigger::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(tag::kCarBody)) return;
  const Qz::CarController* car = CarOf(other);
  if (car && !car->ConnectedTrailer()) Common::OnTransportNotify.Raise(true, notifyName);
}

// A trailer coupled inside the area does not keep the notice up.
void TransportNotifyTrigger::OnTriggerEnd(Collider& other) {
  if (useExit && other.HasTag(tag::kCarBody) && CarOf(other)) Common::OnTransportNotify.Raise(false, notifyName);
}

void TransportNotifyTrigger::OnDisabled() { Common::OnTransportNotify.Raise(false, notifyName); }

int ClaimFingetTrigger::ZoneAt(float x) {
  for (int zone = 0; zone < std::ssize(kZoneEnds); ++zone) {
    // The bounds are exclusive: an x of -180 is already in zone 1, and 370 is past the last zone.
    if (x < kZoneEnds[zone]) return zone;
  }
  return -1;
}

void ClaimFingetTrigger::OnEnabled() {
  // Each enabling allows one new stop.
  Hangisi = currentTime = -1;
  if (anim) anim->Play();
}

void ClaimFingetTrigger::GetReward() {
  if (Hangisi >= 0) return;  // Stopped once, paid once.
  const Ref<AdsManager> ads = AdsManager::Instance;
  const int zone = ZoneAt(finger->AnchoredPosition().x);
  if (!ads || zone < 0) return;
  // With no advert ready the tap only asks for one, and the needle sweeps on for the next tap.
  if (!ads->IsReady()) return ads->OdulluReklamiCagir({});
  if (anim) anim->Stop();
  // Set before the advert is called, so that further taps return at the top. The callback holds
  // its own copy of the zone, so zone 2 pays 750 even if Hangisi has been reset by then.
  Hangisi = currentTime = zone;
  ads->OdulluReklamiCagir([zone] { balance::kGold.Add(kGoldPerZone * (zone + 1)); });
}
