/*
 * Swaps body parts by showing one object of a group and hiding the rest, or by putting another
 * mesh into one renderer. Both object swaps go through GroupWith, so a bad group or index ends
 * them before anything changes. The one that takes plain numbers also destroys the hidden parts
 * outside customisation, then has the damage controller set up again after a pause.
 */
#include "game/vehicles/facade/changable_parts.h"

#include "engine/render/mesh_renderer.h"
#include "game/foundation/indexing.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/scene_manager.h"
#include "game/vehicles/effects/damage/vehicle_damage_controller.h"

using namespace engine;

namespace {

/// Long enough for a burst of changes to be learnt in one go.
constexpr float kRelearnDelay = 0.5f;

}  // namespace

const CarParts* KOV_ChangableParts::GroupWith(int partType, int index) const {
  return HasIndex(carParts, partType) && HasIndex(carParts[partType].Parts, index) ? &carParts[partType] : nullptr;
}

// The chosen slot may be empty: then the group's other parts are still hidden or destroyed, and
// the attached objects stay put.
void KOV_ChangableParts::ChangePart(int partType, int index) {
  const CarParts* group = GroupWith(partType, index);
  if (!group) return;
  const bool forGood = !KOV_SceneManager::IsCustomisation();
  const Ref<Object> chosen = group->Parts[index];
  for (const Ref<Object>& part : group->Parts) {
    if (!part) continue;
    part->SetActive(part == chosen);
    if (forGood && part != chosen) part->Destroy();
  }
  if (chosen && group->isAttachPoint && group->AttachedObjes) {
    group->AttachedObjes->SetPose(chosen->Child(0).Position(), chosen->Child(0).Rotation());
  }
  if (forGood) OtherExtentions::RetriggerableDelay(this, "Clear", kRelearnDelay, &KOV_ChangableParts::Clear);
}

void KOV_ChangableParts::ChangePart(PartType partType, int partIndex) {
  const CarParts* group = GroupWith(int(partType), partIndex);
  if (!group) return;
  OtherExtentions::ShowOnly(group->Parts, partIndex);
  const Ref<Object> chosen = group->Parts[partIndex];
  if (chosen && group->isAttachPoint && group->AttachedObjes) {
    group->AttachedObjes->SetPose(chosen->Child(0).Position(), chosen->Rotation());
  }
}

void KOV_ChangableParts::Clear() {
  if (const auto damage = Owner().GetAbove<Qz::VehicleDamageController>()) damage->Initalize();
}

void KOV_CustomPart::ChangePart(MeshRenderer& target, const std::string& name, int index) {
  // The previous part must not stay visible when the search below finds nothing. Under the same
  // name, a failed search leaves the renderer as it is.
  if (name != lastPart) target.Owner().SetActive(false);
  std::shared_ptr<Mesh> found;
  for (const CustomPart& part : Parts) {
    // With no break, the last matching entry wins.
    if (part.name == name && HasIndex(part.CustomMeshes, index)) found = part.CustomMeshes[index];
  }
  if (found) {
    target.mesh = found;
    target.Owner().SetActive(true);
  }
  lastPart = name;
}
