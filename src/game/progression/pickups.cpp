/*
 * Handles what the player collects on a map and shows the count at the side of the screen. A
 * pickup checks the tag of what touched it, switches off its collider or itself, and adds to a
 * balance. A hidden box also saves its own taken key and a count for the scene, then raises the
 * event that makes the side table read that count. Hİdden_Objects_Controller reads the same taken
 * keys to choose which boxes to show.
 */
#include "game/progression/pickups.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/world/impact_sounds.h"

using namespace engine;

namespace {

constexpr int kGoldSound = 0, kBoxSound = 1;
// These numbers are also the child indexes of the rows in the table.
constexpr int kFlyRow = 0, kBoxRow = 1;
constexpr int kGates = 3;  ///< The air-time gates of a map.

bool PicksUp(const Collider& other) {
  return other.Owner().HasTag(pickup_tag::kCar) || other.Owner().HasTag(pickup_tag::kOnFoot);
}

std::string SceneKey(std::string_view word) { return Scenes::Active().Name() + std::string(word); }

void PlayPickupSound(int index, Vec3 position) {
  if (ZarnSounds::Instance) ZarnSounds::Instance->PlayPickupSound(index, position);
}

// A pickup stays in the scene while it shrinks; without this, a second touch in that time could
// pay again.
void SwitchOffCollider(Object& object) {
  if (Ref<Collider> collider = object.Get<Collider>()) collider->SetEnabled(false);
}

}  // namespace

void Altin_Pickup::OnTriggerBegin(Collider& other) {
  constexpr float kShrinkTo = 0.3f, kRise = 1.5f, kSeconds = 0.8f;
  if (!PicksUp(other)) return;
  SwitchOffCollider(Owner());
  TweenScale(Owner(), Vec3{kShrinkTo}, kSeconds);
  TweenPosition(Owner(), Owner().Position() + kUp * kRise, kSeconds).Then(Owner(), &Object::Destroy, 0.f);
  balance::kGold.Add(kGold);
  Common::OnGoldCollected.Raise();
  PlayPickupSound(kGoldSound, Owner().Position());
}

// The key depends on the sibling index, so reordering the boxes in a scene ties existing saves to
// different boxes.
std::string Pickup_Item::TakenKey() const {
  return fmt::format("{}{}{}", Scenes::Active().Name(), NameOf(type), Owner().SiblingIndex());
}

bool Pickup_Item::IsTaken() const { return Preferences::GetInt(TakenKey()) != 0; }

void Pickup_Item::OnTriggerBegin(Collider& other) {
  constexpr float kShrinkSeconds = 1.f;
  if (!PicksUp(other)) return;
  SwitchOffCollider(Owner());
  Preferences::SetInt(TakenKey(), 1);
  sayi = balance::Of(type).Get() + 1;
  balance::Of(type).Set(sayi);
  const std::string taken = SceneKey("MysteryAlindi");
  // Saved before the event below, because the table reads this count when it refreshes.
  Preferences::SetInt(taken, Preferences::GetInt(taken) + 1);
  Object& shrinking = anim ? *anim : Owner();
  TweenScale(shrinking, Vec3{0.f}, kShrinkSeconds).Then(Owner(), &Object::SetActive, false);
  Common::OnSetYandaToplananlar.Raise(kBoxRow);
  PlayPickupSound(kBoxSound, Owner().Position());
}

// The first matching row wins, so the rows must rise by level. With rows (5, 2) and (10, 3), level
// 4 gets 2 boxes, level 7 gets 3 and level 12 gets 1.
int Hİdden_Objects_Controller::OpenCount(const std::vector<HiddenObjesLevelBased>& rows, int level) {
  for (const HiddenObjesLevelBased& row : rows) {
    if (level < row.plyr_level) return row.open_count;
  }
  return 1;
}

void Hİdden_Objects_Controller::OnStart() {
  // An empty list must stop here, because ShowOneAtRandom reads the first box unconditionally.
  if (is_funMode || hiddens.empty()) return;
  if (is_level_based) return ShowByLevel();
  StartRoutine(ShowOneAtRandom());
}

void Hİdden_Objects_Controller::ShowByLevel() {
  const int open = OpenCount(hidden_levels, Preferences::GetInt("PlayerLevel"));
  // Looks only at the first `open` boxes. If 3 are open and one of them is taken, 2 appear and no
  // later box replaces it.
  for (int i = 0; i < std::min(open, int(hiddens.size())); ++i) {
    if (!hiddens[i]->IsTaken()) hiddens[i]->Owner().SetActive(true);
  }
}

// Starts with box 0 and rolls only while the candidate is taken, one roll a frame. The limit on
// tries ends the search even if every box is taken.
Routine Hİdden_Objects_Controller::ShowOneAtRandom() {
  const int boxes = int(hiddens.size());
  int candidate = 0;
  for (int tries = 0; tries < boxes && hiddens[candidate]->IsTaken(); ++tries) {
    candidate = Dice().Range(0, boxes);
    co_await NextFrame();
  }
  hiddens[candidate]->Owner().SetActive(true);
}

void Soru_Isaret_Trigger::OnTriggerBegin(Collider& other) {
  // Unlike the coins and boxes, this ignores the player on foot.
  if (!other.Owner().HasTag(pickup_tag::kCar)) return;
  Preferences::SetInt(fmt::format("{}_isaret_{}", Scenes::Active().Name(), Owner().SiblingIndex()), 1);
  balance::Of(type).Add(1);
  Owner().SetActive(false);
}

void YandaToplananlar::OnStart() {
  if (!_toplananTable) return;
  Common::OnSetYandaToplananlar.Assign(this, &YandaToplananlar::Refresh);
  Common::OnSetFlyCount.Assign(this, &YandaToplananlar::CountFlight);
  Refresh(kFlyRow);
  Refresh(kBoxRow);
}

void YandaToplananlar::CountFlight() {
  ++FlyCount;
  Refresh(kFlyRow);
}

void YandaToplananlar::Refresh(int row) {
  if (!_toplananTable || (row != kFlyRow && row != kBoxRow)) return;
  Text& text = *_toplananTable->Child(row).Child(1).Get<Text>();
  if (row == kFlyRow) {
    // Once the saved key is 1 the row reads 3/3, even though FlyCount starts at 0 in each visit.
    // Otherwise the number of gates comes first: two flights read 3/2.
    const bool allFlown = Preferences::GetInt(SceneKey("flyCount")) == 1;
    text.SetValue(allFlown ? fmt::format("{0}/{0}", kGates) : fmt::format("{}/{}", kGates, FlyCount));
  } else {
    text.SetValue(fmt::format("{}/{}", toplananSayisi, Preferences::GetInt(SceneKey("MysteryAlindi"))));
  }
}
