/*
 * Turns crops that enter the intake into bales, and switches the cutter that lets it do so. A crop
 * is matched to a stack, untagged, removed in that stack's way and counted; the count makes bales,
 * whose number is compared with what the job wants. The controller sets isActive, so crops met
 * while the cutter is up or moving are left alone.
 */
#include "game/machines/vehicles/harvester.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/foundation/common.h"
#include "game/machines/tags.h"
#include "game/missions/steps/mission_step.h"

using namespace engine;

namespace {

constexpr size_t kPushedStack = 0, kVanishingStack = 1;
constexpr float kCropPush = 150.f, kBalePush = 100.f;  ///< Newtons, for one step.
constexpr float kCutterSeconds = 1.f;

void Push(const Object& thing, Vec3 force) {
  if (Body* body = thing.GetBelow<Body>()) body->AddForce(force);
}

}  // namespace

void KOV_Harvester::OnTriggerBegin(Collider& other) {
  Object& crop = other.Owner();
  if (!isActive || !tag::IsCrop(crop.Tag()) || !HasLayer(mask, crop.Layer())) return;
  const auto named = std::ranges::find(Stacks, crop.Tag(), &HarvesterLoad::name);
  // A crop whose tag no stack bears leaves the switch as it was and counts for the stack used
  // last, or the first one at the start.
  if (named != Stacks.end()) harvestSwitch_ = size_t(named - Stacks.begin());
  // Without its tag, a crop that is still toppling or sinking fails the test above and is not
  // counted twice.
  crop.SetTag(kUntagged);
  if (harvestSwitch_ == kVanishingStack) crop.Destroy();
  if (harvestSwitch_ == kPushedStack) {
    Push(crop, Owner().Forward() * kCropPush);
    StartRoutine(Sink(crop));
  }

  HarvesterLoad& stack = Stacks.at(harvestSwitch_);
  ++stack.harvestCount;
  // With 10, the tenth crop makes a bale and MakeBale sets the count back to 0. Zero is tested
  // first because a remainder by it is undefined.
  if (stack.spawnDuration != 0 && stack.harvestCount % stack.spawnDuration == 0) MakeBale(stack);
}

void KOV_Harvester::MakeBale(HarvesterLoad& stack) {
  Object& bale = Instantiate(stack.spawnObje, SpawnPos->Position(), SpawnPos->Rotation());
  std::erase_if(stack.bales, [](const Ref<Object>& made) { return !made; });
  stack.bales.emplace_back(bale);
  if (harvestSwitch_ == kPushedStack) Push(bale, ForcePos->Forward() * kBalePush);
  stack.harvestCount = 0;
  ++stack.CurrentLoadCount;
  // From the wanted number on, each further bale of the first two stacks reports again with its
  // new total.
  if (harvestSwitch_ <= kVanishingStack && stack.CurrentLoadCount >= KOV_Gorev_Sistem::KOV_GorevSistem::istenenSayisi) {
    Common::OnBicilenler.Raise(stack.CurrentLoadCount);
  }
}

// Something else may destroy the crop during a wait, so it is held as a Ref and tested after each
// one.
Routine KOV_Harvester::Sink(Ref<Object> crop) {
  constexpr float kToppleSeconds = 0.625f, kSinkSpeed = 0.5f, kDepth = 1.f;
  co_await Seconds(kToppleSeconds);
  if (Body* body = crop ? crop->GetBelow<Body>().Get() : nullptr) {
    // A kinematic body does not fall or get pushed, so the loop alone sets the pace: 1 m at 0.5
    // m/s, two seconds.
    body->SetKinematic(true);
    if (Collider* collider = body->Owner().Get<Collider>()) collider->SetEnabled(false);
  }
  for (float sunk = 0.f; crop && sunk < kDepth; sunk += kSinkSpeed * Time::Delta()) {
    crop->SetPosition(crop->Position() - kUp * (kSinkSpeed * Time::Delta()));
    co_await NextFrame();
  }
  if (crop) crop->Destroy();
}

void KOV_HarvestController::OnCreate() {
  Common::OnHarvestToggle.Assign(this, &KOV_HarvestController::OnHarvestToggle);
}

void KOV_HarvestController::OnHarvestToggle() {
  if (isActive()) {
    SetRunning(false);
    TweenLocalRotation(*cutter, Euler(-30, 0, 0), kCutterSeconds);
  } else {
    // Cutting begins only once the cutter is level, whereas stopping takes effect before it rises.
    TweenLocalRotation(*cutter, {}, kCutterSeconds).Then(this, &KOV_HarvestController::SetRunning, true);
  }
}

void KOV_HarvestController::SetRunning(bool running) {
  cutter->Get<ClipPlayer>()->SetEnabled(running);
  harvester->isActive = running;
  if (!cutterSound) return;
  running ? cutterSound->Play() : cutterSound->Stop();
}
