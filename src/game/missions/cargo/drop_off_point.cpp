/*
 * Runs a delivery from the offer at the trigger to the end of the mission. A bed or loader trailer
 * that enters raises an unload prompt, and accepting it empties the vehicle and calls Deliver; a
 * pallet is taken without asking. Deliver writes the new count to the save and SetProperties reads
 * everything back, so the save is the one source for the gauge, the checklist and the test for
 * completion. A point without a save slot takes nothing.
 */
#include "game/missions/cargo/drop_off_point.h"

#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/ui/gauge.h"
#include "game/machines/tags.h"
#include "game/machines/vehicles/forklift.h"
#include "game/missions/cargo/cargo_bed.h"
#include "game/missions/cargo/trailer_load.h"
#include "game/missions/hud/checklist.h"
#include "game/missions/hud/load_prompt.h"
#include "game/missions/mission_controller.h"
#include "game/missions/phone/phone.h"

using namespace engine;

namespace {

std::optional<std::string> ActiveMissionName() {
  const KOV_MissionController* missions = KOV_MissionController::Instance;
  return missions ? missions->GetActiveMissionName() : std::nullopt;
}

void CompleteOnThePhone() {
  if (Telefon::instance) Telefon::instance->SetMissionCompleted(true);
}

}  // namespace

void TakeController::OnEnabled() {
  Common::OnMissionActivated.Bind(this, &TakeController::MissionActivated);
  // Reads the save again at each enabling, so a point whose counts are already complete ends its
  // mission here.
  SetProperties();
}

void TakeController::OnDisabled() {
  Common::OnMissionActivated.UnbindAll(this);
  // A prompt left standing would still call into this point.
  WithdrawOffer();
}

void TakeController::SetProperties() {
  int delivered = 0, total = 0;
  for (Requirement& requirement : info.Requirements) {
    if (info.saveSlot.empty()) break;
    // The game never stores more than is asked for: a greater count is a spoilt save, and delivers nothing.
    const int stored = Preferences::GetInt(KeyOf(requirement));
    requirement.currentStack = stored > requirement.required ? 0 : std::max(stored, 0);
    if (requirement.text) requirement.text->SetValue(DeliveryCounter(requirement.required, requirement.currentStack));
    delivered += requirement.currentStack;
    total += requirement.required;
  }
  // Comes before the test for completion, so that the checklist gets the final counts too.
  MissionActivated();
  if (slider) {
    slider->maxValue = float(total);
    slider->ChangeFillAmount(float(delivered));
  }
  // No count exceeds its requirement, so the sums are equal only when every requirement is met: 20
  // of 20 logs and 4 of 10 stones give 24 of 30. The test for total keeps a point that asks for
  // nothing, or has no slot, from completing.
  if (total > 0 && delivered == total) return Complete();
  Common::OnKargoYuklendi.Raise(QuestType::None, false);
}

void TakeController::Complete() {
  Preferences::SetInt(info.saveSlot, 1);
  const std::optional<std::string> active = ActiveMissionName();
  // Three cases: this mission is the active one, another is, or none is. In the last, the phone
  // and the parent are left alone. The slot is stored and both events are raised in all three.
  if (active == info.saveSlot) {
    // A script that raises a building completes the mission itself, once that stands.
    if (!Common::OnEvInsaEdildi.HasHandler()) CompleteOnThePhone();
    if (endPoint) OtherExtentions::SetActive(Owner().Parent(), false);
  } else if (active) {
    if (endPoint) LogError("{}", info.saveSlot);
    if (endPoint) CompleteOnThePhone();
    OtherExtentions::SetActive(Owner().Parent(), false);
  }
  Common::OnGorevBitti.Raise();
  Common::OnConstruct.Raise();
}

void TakeController::MissionActivated() {
  // The tracked job is known before its objects are switched on, and the controller's name only after: a point that
  // its script asks while it starts still finds its job.
  const bool tracked = Common::GetActiveMission && Common::GetActiveMission().saveSlot == info.saveSlot;
  if (!tracked || info.saveSlot.empty() || !DeliveryItems::Instance) return;
  for (const Requirement& each : info.Requirements) {
    DeliveryItems::Instance->SetDeliveredItemText(NameOf(each.type), each.required, each.currentStack);
  }
}

KOV_QuestInfo::RequiredElement TakeController::GetRequiredElement() const {
  const auto lacking = std::ranges::find_if(info.Requirements, &Requirement::IsShort);
  return info.saveSlot.empty() || lacking == info.Requirements.end() ? Requirement{} : *lacking;
}

bool TakeController::GetRequiredElement(QuestType type) const {
  const auto lacks = [type](const Requirement& each) { return each.type == type && each.IsShort(); };
  return !info.saveSlot.empty() && std::ranges::any_of(info.Requirements, lacks);
}

bool TakeController::RequiredElemtPassed() const {
  // Does not look at the save slot, unlike the two lookups above, and is true for an empty list.
  return std::ranges::none_of(info.Requirements, &Requirement::IsShort);
}

void TakeController::OnTriggerBegin(Collider& other) {
  if (info.saveSlot.empty()) return;
  if (other.HasTag(tag::kPallet)) return TakePallet(other.Owner());
  if (!other.HasTag(tag::kTrailerBed)) return;
  if (DenemeGorev* bed = other.Owner().Get<DenemeGorev>()) return OfferToUnload(*bed);
  if (TrailerLoad* trailer = other.Owner().Get<TrailerLoad>()) OfferToUnload(*trailer);
}

void TakeController::OnTriggerEnd(Collider& other) {
  if (other.HasTag(tag::kTrailerBed)) WithdrawOffer();
}

void TakeController::OfferToUnload(DenemeGorev& bed) {
  const auto need = std::ranges::find_if(
      info.Requirements, [&](const Requirement& each) { return each.type == bed.myQuestType && each.IsShort(); });
  if (bed.loadCount == 0 || need == info.Requirements.end()) return;
  // The callback keeps an iterator into info.Requirements, so that list must not be resized while
  // an offer stands. The bed is tested again because it may be gone, or carry something else, by
  // the time the player accepts.
  Offer(need->type, [this, need, bed = Ref<DenemeGorev>(bed)] {
    if (!bed || bed->myQuestType != need->type) return;
    const int taken = std::min(bed->loadCount, need->required - need->currentStack);
    // UnloadCargo wants what remains, not what is taken. A bed of 12 at a point that has 15 of 20
    // gives 5 and keeps 7.
    bed->UnloadCargo(bed->loadCount - taken);
    Deliver(*need, taken);
  });
}

void TakeController::OfferToUnload(TrailerLoad& trailer) {
  const auto need = std::ranges::find(info.Requirements, trailer.myQuestType, &Requirement::type);
  if (need == info.Requirements.end()) return;
  Offer(need->type, [this, need, trailer = Ref<TrailerLoad>(trailer)] {
    if (!trailer) return;
    // Read first, because UnloadTrailer sets it to 0. The trailer is emptied whole: if 3 are
    // lacking and 5 are aboard, Deliver counts 3 and the others are gone.
    const int count = trailer->loadCount;
    trailer->UnloadTrailer();
    Deliver(*need, count);
  });
}

void TakeController::Offer(QuestType type, std::function<void()> unload) {
  offering_ = true;
  ResourceManager::OnSetUnloadResource.Raise(type, [this, unload = std::move(unload)] {
    unload();
    // Delivering may hide this point and so withdraw the offer already; the flag makes a second
    // withdrawal do nothing.
    WithdrawOffer();
  });
}

void TakeController::WithdrawOffer() {
  // A point that has offered nothing must not clear a prompt that another place has raised.
  if (std::exchange(offering_, false)) ResourceManager::OnResetResource.Raise();
}

void TakeController::TakePallet(Object& pallet) {
  const PaletteObjes* cargo = pallet.Get<PaletteObjes>();
  const auto need = std::ranges::find(info.Requirements, cargo ? cargo->type : QuestType::None, &Requirement::type);
  if (!cargo || need == info.Requirements.end()) return;
  // It lasts until the end of the frame, and must not count again in a second physics step.
  pallet.SetTag(kUntagged).Destroy();
  if (KOV_Forklift* forklift = pallet.GetAbove<KOV_Forklift>()) forklift->DetachForklift();
  // A pallet of a type that is asked for but no longer short is used up as well, without being
  // counted.
  if (need->IsShort()) return Deliver(*need, 1);
  Common::OnKargoYuklendi.Raise(cargo->type, false);
}

void TakeController::Deliver(const Requirement& requirement, int count) {
  // The clamp matters for reading back: 18 + 5 of 20 would be stored as 23, which SetProperties
  // takes for a spoilt save and counts as 0.
  Preferences::SetInt(KeyOf(requirement), Clamp(requirement.currentStack + count, 0, requirement.required));
  SetProperties();
}

std::string TakeController::KeyOf(const Requirement& requirement) const {
  // Two requirements of one type at the same point would share a counter. A change to a type's
  // name or to the slot loses the counts stored so far.
  return info.saveSlot + std::string(NameOf(requirement.type));
}
