/*
 * Plays one stage of a fun map, from the menu's choice to the result. The manager copies the
 * chosen stage on creation, shows its points and boxes at the start and, with a time limit, ticks
 * once a second. A point the player enters reports to its container, which aims the arrow onward
 * or, past the last, has the manager store the stars and show the result. The static `instance`
 * joins these parts, and `IsOver` is checked both by a point and by the win.
 */
#include "game/missions/modes/fun_maps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/printer.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/hud/mission_panels.h"
#include "game/progression/balances.h"
#include "game/progression/level_system.h"
#include "game/progression/pickups.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "game/world/world_tags.h"

using namespace engine;

int FunGameManager::selected_mission_index = 0;

namespace {

constexpr int kSecondsInMinute = 60;
constexpr float kTickSeconds = 1.f;
constexpr float kStarsAfter = 2.3f, kStarEvery = 0.3f, kStarPop = 0.3f;
constexpr float kPercentPerStar = 32.888f;
// The result's summary, by child index.
constexpr int kMapNameText = 2, kPercentText = 3, kBoxIcons = 4;
constexpr int kStageTitle = 1;  ///< Of the stars' parent.

void AimArrow(Object* target) {
  if (MissionHelper_Arrow::instance) MissionHelper_Arrow::instance->SetTarget(target);
}

/// A stage that is over leaves nothing to drive for: its panel stands alone on the screen.
void HideDrivingControls() {
  const Ref<Qz::PlayerController> rig = Qz::PlayerController::Instance;
  if (!rig) return;
  for (const Ref<Object>& controls : {rig->VehicleUI, rig->CharacterUI}) {
    if (controls) controls->SetActive(false);
  }
}

/// The box icons of the result, by the kind's place among them.
int IconOf(PickupItemType type) { return int(type) - int(PickupItemType::GiftBox); }

}  // namespace

// The manager

std::string FunGameManager::CountdownText(int minutes, int seconds) { return fmt::format("{}:{}", minutes, seconds); }

// A timed stage halves in whole numbers: of 7 points, 4 reached give three stars and 3 give two.
// Untimed, the bounds are fractions: of 11 points they are 6.1 and 5.5, so 7, 6 and 5 reached give
// 3, 2 and 1.
int FunGameManager::StarsFor(int reached, int points, bool timed) {
  if (timed) return reached > points / 2 ? 3 : 2;
  if (float(reached) > float(points) / 1.8f) return 3;
  return float(reached) > float(points) * 0.5f ? 2 : 1;
}

int FunGameManager::PercentFor(int stars) { return int(std::nearbyint(float(stars) * kPercentPerStar)); }

// The index is one static for all fun maps, so it is clamped here: 7 on a map of five stages plays
// stage 4.
int FunGameManager::StageIndex() const {
  if (missions.empty()) return 0;
  return std::clamp(selected_mission_index, 0, int(missions.size()) - 1);
}

// With "Map" as `mapKey`, stage 2 gives "Map2" and "Map2EarnedStar". KOV_MapSelector builds the
// same keys from the map name it is given, so the two forms must change together.
std::string FunGameManager::StageKey(std::string_view word) const {
  return fmt::format("{}{}{}", mapKey.empty() ? Scenes::Active().Name() : mapKey, StageIndex(), word);
}

void FunGameManager::OnCreate() {
  instance = this;
  if (missions.empty()) return;
  mission = missions[size_t(StageIndex())];
  if (StartPoint && mission.spawnPointPos) {
    StartPoint->SetPose(mission.spawnPointPos->Position(), mission.spawnPointPos->Rotation());
  }
}

void FunGameManager::OnDestroyed() {
  // A newer manager may already have taken `instance`, and then it must stay.
  if (instance == this) instance = nullptr;
}

void FunGameManager::OnStart() {
  if (missions.empty()) return;
  if (mission.IsTimed()) {
    Dakika = mission.challenge_dakika;
    Saniye = mission.challenge_saniye;
    StartCountdown();
  } else if (clock || ZamanText) {
    (clock ? *clock : ZamanText->Owner()).SetActive(false);
  }
  Object& container = *mission.pointContainer;
  container.SetActive(true);
  pointCount = container.ChildCount();
  // The first target is the point after the start gate, which stands at child 0.
  if (pointCount > 1) AimArrow(&container.Child(1));
  ShowBoxes();
  Printer::PrintError(fmt::format("FunMap {}", StageIndex()));
  if (SpawnPoint) SpawnPoint->SetActive(true);
}

void FunGameManager::ShowBoxes() {
  for (const Ref<Pickup_Item>& box : mission.pickup_items) {
    // A box already taken stays hidden, and ShowResult reads a hidden box as found, so its icon
    // shows too.
    if (box && !box->IsTaken()) box->Owner().SetActive(true);
  }
}

void FunGameManager::StartCountdown() {
  // The first tick comes at once: a limit of 2 minutes is first shown as "1:60", one of 1:30 as
  // "1:29".
  Tick();
  CallEvery(kTimer, kTickSeconds, kTickSeconds, &FunGameManager::Tick);
}

void FunGameManager::Tick() {
  if (Saniye > 0) {
    --Saniye;
  } else if (Dakika > 0) {
    // A new minute opens at 60, so "1:0" is followed by "0:60".
    --Dakika;
    Saniye = kSecondsInMinute;
  } else {
    // From here IsOver holds, so a point entered behind the panel is ignored. Without the cancel
    // this branch would run again every second.
    lost_ = true;
    CancelCalls(kTimer);
    AimArrow(nullptr);
    HideDrivingControls();
    if (GameOverUI) GameOverUI->SetActive(true);
  }
  if (ZamanText) ZamanText->SetValue(CountdownText(Dakika, Saniye));
}

void FunGameManager::SetNewTime(int seconds) {
  Saniye += seconds;
  // Exactly 60 is not carried: 0:50 and 10 more is "0:60", and 15 more is "1:5".
  if (Saniye > kSecondsInMinute) {
    ++Dakika;
    Saniye -= kSecondsInMinute;
  }
  if (ZamanText) ZamanText->SetValue(CountdownText(Dakika, Saniye));
}

FunMapPointContainer* FunGameManager::Container() const {
  return mission.pointContainer ? mission.pointContainer->Get<FunMapPointContainer>().Get() : nullptr;
}

void FunGameManager::MissionCompleted() {
  // A second run would give another gift box and add the stage number to the title again.
  if (IsOver()) return;
  completed_ = true;
  Preferences::SetInt(StageKey(), 0);
  const FunMapPointContainer* container = Container();
  const int reached = container ? container->reached : 0;
  // ShowResult makes the percentage from the stars, so they are worked out first.
  acilacakYildizlar = StarsFor(reached, pointCount, mission.IsTimed());
  Printer::PrintError(fmt::format("inactiveChilds {} acilacakYildizlar {}", reached, acilacakYildizlar));
  Preferences::SetInt(StageKey("EarnedStar"), acilacakYildizlar);
  Preferences::SetInt(StageKey(), 1);
  ShowResult();
  balance::kGiftBoxes.Add(1);
  countLoop = 0;
  CallAfter(kStarsAnim, kStarsAfter, &FunGameManager::ShowNextStar);
}

void FunGameManager::ShowResult() {
  HideDrivingControls();
  if (MissionCompletedUI) MissionCompletedUI->SetActive(true);
  if (Stars) {
    // The picture shows as drawn, no longer tinted as the strip that stood in for it.
    if (const Ref<Image> picture = Stars->Get<Image>(); picture && mission.stage_image) {
      picture->sprite = mission.stage_image;
      picture->colour = kWhite;
    }
    if (const Ref<Text> title = Stars->Parent()->Child(kStageTitle).GetBelow<Text>()) {
      // Adds to the text already there: "Stage" becomes "Stage 3" for index 2.
      title->SetValue(fmt::format("{} {}", title->Value(), StageIndex() + 1));
    }
  }
  if (!Respect) return;
  Respect->Child(kMapNameText).GetBelow<Text>()->SetValue(_map_name);
  Respect->Child(kPercentText)
      .GetBelow<Text>()
      ->SetValue(fmt::format("You have completed % {} of the stage ", PercentFor(acilacakYildizlar)));
  Object& icons = Respect->Child(kBoxIcons);
  // The icon's child is the type counted from GiftBox, so the box types must follow it in the enum
  // in the order of the icons.
  for (const Ref<Pickup_Item>& box : mission.pickup_items) {
    if (box && !box->Owner().IsActiveSelf()) icons.Child(IconOf(box->type)).SetActive(true);
  }
}

void FunGameManager::ShowNextStar() {
  if (!Stars || countLoop >= Stars->ChildCount()) return;
  Object& star = Stars->Child(countLoop);
  star.SetActive(true);
  RewardItemScale::DORewardScale(star, 1.f, kStarPop);
  ++countLoop;
  if (countLoop < acilacakYildizlar) CallAfter(kStarsAnim, kStarEvery, &FunGameManager::ShowNextStar);
}

void FunGameManager::LoadLevel() {
  // Time stood still behind the game-over panel; the menu runs at the normal pace.
  Time::SetScale(1.f);
  Common::OnSceneChange.Raise();
  Scenes::Load(scene_name::kMainMenu);
}

void FunGameManager::SetTimeScale() { Time::SetScale(0.f); }

// The points

void FunMapPointContainer::SetNextPoint(Object& point) {
  // With no points left, the code below would take any call for the last point and win.
  if (points.empty()) return;
  const auto found = std::ranges::find_if(points, [&](const Ref<Object>& p) { return p.Get() == &point; });
  // Points may be skipped. Of A, B and C, entering B first aims at C and leaves A in the list;
  // entering C then wins with 2 reached and hides A.
  const int k = found == points.end() ? -1 : int(found - points.begin());
  if (k >= 0) ++reached;
  if (k + 1 < int(points.size())) {
    AimArrow(points[size_t(k + 1)].Get());
    if (LevelSystem::GetInstance() && FunGameManager::instance) {
      LevelSystem::GetInstance()->GainXp(FunGameManager::instance->mission.gained_Xp);
    }
  } else {
    AimArrow(nullptr);
    for (const Ref<Object>& left : points) {
      // The point just reached is left to Reach, which hides it after this call.
      if (left && left.Get() != &point) left->SetActive(false);
    }
    if (FunGameManager::instance) FunGameManager::instance->MissionCompleted();
  }
  if (k >= 0) points.erase(points.begin() + k);
}

void FunGamePoint::OnTriggerBegin(Collider& other) {
  if (other.Owner().HasTag(world_tag::kPlayer)) Reach();
}

void FunGamePoint::Reach() {
  // Losing does not hide the points, so they must refuse the car themselves.
  if (FunGameManager::instance && FunGameManager::instance->IsOver()) return;
  OnReached();
  if (const Ref<FunMapPointContainer> container = Owner().Parent()->Get<FunMapPointContainer>()) {
    container->SetNextPoint(Owner());
  }
  Owner().SetActive(false);
}

void ZamanPoint::OnReached() {
  if (FunGameManager::instance) FunGameManager::instance->SetNewTime(saniye);
}
