/*
 * Moves a container from the ground to a trailer's bed, and from the bed to a plot. The physical
 * container is switched off on loading; from then on the bed's count of 1 stands for it, until the
 * plot shows one of its own and the bed is emptied.
 */
#include "game/missions/cargo/container_site.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "game/machines/tags.h"
#include "game/missions/cargo/cargo_bed.h"

using namespace engine;

void ContainerBedLoader::OnTriggerStay(Collider& other) {
  // The count that EnableContainer sets below is what refuses a second container. Checked at each
  // step, because a container may enter while still hanging.
  if (!other.HasTag(tag::kContainer) || !bed || bed->loadCount > 0) return;
  Object& container = other.Owner();
  // Still on the gantry's spreader, or falling.
  if (container.Parent()) return;
  const Body* body = other.AttachedBody().Get();
  if (body && body->Speed() > restingSpeed) return;
  container.SetActive(false);
  bed->EnableContainer(true);
  Common::OnKargoYuklendi.Raise(QuestType::Container, true);
}

int PlacedContainers::Placed() const {
  return int(std::ranges::count_if(containers, [](const Ref<Object>& each) { return each && each->IsActiveSelf(); }));
}

void PlacedContainers::OnStart() { Show(Preferences::GetInt(saveKey)); }

void PlacedContainers::Show(int placed) {
  // With placed = 2, the tests see 2, 1, 0 and so on: the first two stand, the rest are hidden.
  for (const Ref<Object>& each : containers) each->SetActive(placed-- > 0);
}

void PlacedContainers::PlaceOne() {
  const int placed = Placed() + 1;
  Show(placed);
  Preferences::SetInt(saveKey, placed);
}

namespace TarvekDedecteds {

void tarvekDedected::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(tag::kTrailerBed)) return;
  DenemeGorev* bed = other.Owner().Get<DenemeGorev>();
  // IsFull keeps PlaceOne from storing a count beyond the list's size.
  if (!bed || bed->myQuestType != QuestType::Container || bed->loadCount <= 0 || OpeningCont->IsFull()) return;
  OpeningCont->PlaceOne();
  bed->EnableContainer(false);
  Common::OnKargoYuklendi.Raise(QuestType::None, false);
}

}  // namespace TarvekDedecteds
