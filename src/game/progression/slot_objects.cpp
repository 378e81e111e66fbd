/*
 * Reads save slots and switches scene objects to match. The simple components decide once at
 * start; the two that listen to Common::OnConstruct also decide at start, then run the same code
 * again on each event. RuntimeSave writes a slot but raises no event, so its change shows at the
 * next decision.
 */
#include "game/progression/slot_objects.h"

#include "engine/storage/preferences.h"
#include "game/foundation/common.h"

using namespace engine;

namespace {

bool Done(const std::string& slot) { return Preferences::GetInt(slot) == 1; }

}  // namespace

void LockedObjectsBasic::OnStart() {
  if (SaveSlot.empty() || (!Done(SaveSlot) && !_useNone)) return;
  Owner().SetActive(!inverse);
}

void LockedObjectsTwoObject::OnStart() {
  if (SaveSlot.empty()) return;
  const bool done = Done(SaveSlot);
  if (Saved) Saved->SetActive(done);
  if (Unsaved) Unsaved->SetActive(!done);
}

void LockedObjesDynamicRefresh::OnStart() {
  Common::OnConstruct.Bind(this, &LockedObjesDynamicRefresh::Refresh);
  Refresh();
}

void LockedObjesDynamicRefresh::OnDisabled() { Common::OnConstruct.Unbind(this, &LockedObjesDynamicRefresh::Refresh); }

void LockedObjesDynamicRefresh::Refresh() {
  if (!TargetObject) return;
  // A required slot counts with any value but 0, while the target slot must hold exactly 1. An
  // empty list of required slots counts as met.
  const bool required =
      std::ranges::all_of(RequiredSlots, [](const std::string& slot) { return Preferences::GetInt(slot) != 0; });
  const bool target = !TargetSlot.empty() && Done(TargetSlot);
  // Without _inverse the object stands while the target is not done; with it, once the target is
  // done.
  TargetObject->SetActive(required && (target ? _inverse : !_inverse));
}

void LockedObjectsController::OnStart() {
  Common::OnConstruct.Bind(this, &LockedObjectsController::OnConstructed);
  OnConstructed();
}

// Later rules override earlier ones, so their order matters. A plain mine gives Load while its
// slot is 0 and Unlock afterwards; one with SonradanAcilan gives the reverse. A missing required
// slot then turns either into Lock, but a wood cutter ignores it.
LockedType::LockerType LockedObjectsController::StateOf() const {
  using enum LockedType::LockerType;
  LockedType::LockerType state = lockType;
  if (WoodCutter) {
    state = Load;
    if (Maden) state = SonradanAcilan ? Load : Unlock;
  } else if (Maden) {
    state = SonradanAcilan ? Load : Unlock;
  } else if (SonradanAcilan) {
    state = Unlock;
  }
  if (Harvester) state = Unlock;
  if (Preferences::GetInt(SaveSlot) == 0) {
    if (Maden) state = SonradanAcilan ? Unlock : Load;
    if (Harvester) state = Unlock;
  }
  const bool missing =
      std::ranges::any_of(RequiredSlots, [](const std::string& slot) { return Preferences::GetInt(slot) == 0; });
  if (missing && !WoodCutter) state = Lock;
  return state;
}

void LockedObjectsController::OnConstructed() {
  if (use_new_mode) return;
  lockType = StateOf();
  if (lockType == LockedType::LockerType::None) return;
  // The number of the state is also how many groups are touched: Unlock is 2, so groups 0 and 1
  // are switched and a third stays as it was. Reordering LockerType would change this.
  const int groups = std::min(int(lockType), int(LockedTypes.size()));
  for (int i = 0; i < groups; ++i) {
    for (const Ref<Object>& object : LockedTypes[i].transforms) {
      if (object) object->SetActive(LockedTypes[i].type == lockType);
    }
  }
}

void RuntimeSave::Save() { Preferences::SetInt(_saveSlot, 1); }
