/*
 * Keeps a load as a type and a count, from which the stack, icon, sound and save are derived.
 * Loading and unloading change that pair first, then refresh the rest. A container bed is handled
 * through EnableContainer, with a count of 0 or 1 that is not saved.
 */
#include "game/missions/cargo/cargo_bed.h"

#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/object_helpers.h"
#include "game/machines/motion.h"

using namespace engine;

namespace {

constexpr std::string_view kCountKey = "TrailerName/LoadCount";
constexpr std::string_view kTypeKey = "TrailerName/QuestType";

}  // namespace

void DenemeGorev::OnStart() {
  if (myQuestType == QuestType::Container) return;
  const auto type = QuestType(Preferences::GetInt(kTypeKey));
  // A stored type without a stack gives no load, whatever count is stored with it.
  loadCount = StackOf(type) ? Clamp(Preferences::GetInt(kCountKey), 0, kCapacity) : 0;
  myQuestType = loadCount > 0 ? type : QuestType::None;
  ShowLoad();
}

void DenemeGorev::EnableCargo(QuestType type, int count) {
  myQuestType = type;
  loadCount = Clamp(loadCount + count, 0, kCapacity);
  ShowLoad();
  if (loadCount == 0) return;
  Save();
  PlayCargoSound();
}

void DenemeGorev::ShowLoad() {
  // All three stacks are reset, so a change of cargo hides the old one and the new one rises from
  // 0.
  for (const Ref<Object>& stack : {LogParent, StoneParent, IronParent}) {
    StopTweens(*stack);
    TransformExtensions::SetLocalY(*stack, 0.f);
    stack->SetActive(loadCount > 0 && stack == StackOf(myQuestType));
    if (stack->IsActiveSelf()) TweenLocalPositionAxis(*stack, machine::kY, StackHeight(), 0.3f);
  }
  SetItemIcon();
}

void DenemeGorev::UnloadCargo(int count) {
  if (myQuestType == QuestType::Container) return EnableContainer(false);
  loadCount = Clamp(count, 0, kCapacity);
  if (Object* stack = StackOf(myQuestType)) {
    PlayCargoSound();
    TweenLocalPositionAxis(*stack, machine::kY, StackHeight(), 0.8f).Eased(Ease::kLinear).Then(this, [this, stack] {
      // Read when the tween ends, so the stack stays visible while it sinks, and afterwards if
      // something is left.
      stack->SetActive(loadCount > 0);
    });
  }
  // Cleared last, because the stack and the sound are chosen by type.
  if (loadCount == 0) myQuestType = QuestType::None;
  Save();
  SetItemIcon();
}

void DenemeGorev::EnableContainer(bool enable) {
  if (myQuestType != QuestType::Container) return;
  LogParent->SetActive(enable);
  loadCount = enable ? 1 : 0;
}

void DenemeGorev::SetItemIcon() {
  counting_.Stop();
  if (loadCount == 0) return _itemIcon->SetActive(false);
  if (!sprites.contains(myQuestType)) return;
  _iconImage->sprite = sprites.at(myQuestType);
  _itemIcon->SetActive(true);
  counting_ = StartRoutine(CountUp());
}

Routine DenemeGorev::CountUp() {
  for (int shown = 1; shown <= loadCount; ++shown) {
    text->SetValue(std::to_string(shown));
    co_await Seconds(0.05f);
  }
}

Ref<Object> DenemeGorev::StackOf(QuestType type) const {
  if (type == QuestType::Log) return LogParent;
  if (type == QuestType::Stone) return StoneParent;
  return type == QuestType::Iron ? IronParent : Ref<Object>{};
}

// Six units give 6 / 75 = 0.08, a full bed 15 / 75 = 0.2.
float DenemeGorev::StackHeight() const { return float(loadCount) / 75.f; }

void DenemeGorev::PlayCargoSound() const {
  // Log, Stone and Iron must be consecutive in QuestType, in the order of the clips. The stack
  // test keeps other types from indexing outside the array.
  if (StackOf(myQuestType)) CargoSource->PlayOneShot(cargoClips[size_t(myQuestType) - size_t(QuestType::Log)]);
}

void DenemeGorev::Save() const {
  Preferences::SetInt(kCountKey, loadCount);
  Preferences::SetInt(kTypeKey, int(myQuestType));
}
