/*
 * Works two kinds of tipping bed from the shared pour-button event. The sand bed runs one motion
 * routine at a time: Pour tips it and empties the heap step by step, Close stops the effects and
 * brings it back. Refill runs apart from these and counts val down again. The truck's bed keeps no
 * load and just tweens itself and its door.
 */
#include "game/machines/trailers/tipping_beds.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/sound_source.h"
#include "engine/render/particles.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"

using namespace engine;

namespace {

constexpr float kPouredPerStep = 0.25f;
constexpr float kRefillPerSecond = 20.f;
constexpr float kProgressPerStep = 0.2f;
constexpr float kOpenTailgate = 60.f;
constexpr AnimatorParameter kBlend = "Blend";

template <class Bed>
void FollowPourButton(Bed* bed, void (Bed::*motor)(bool), bool follow) {
  // Removing first keeps a repeated bind from leaving the motor bound twice.
  Common::OnTrailerPourMotor.Unbind(bed, motor);
  if (follow) Common::OnTrailerPourMotor.Bind(bed, motor);
}

}  // namespace

void TrailerDirt::BindDokulmeEvent(bool bind) {
  FollowPourButton(this, &TrailerDirt::Motor, bind);
  // Uncoupled with the button held, it would never hear of the release.
  if (!bind && pouring_) Motor(false);
}

void TrailerDirt::Motor(bool value) {
  pouring_ = value;
  // Two routines turning the bed would pull it both ways, so the old one ends before the next
  // starts.
  motion_.Stop();
  motion_ = StartRoutine(value ? Pour() : Close());
}

Routine TrailerDirt::Pour() {
  // LocalRotation().x is a quaternion component, not degrees: 0 for a level bed, about 0.42 at 50
  // degrees. With DokumSpeed 0.5 progress gains 0.1 a step, so from level the share becomes 1
  // after about ten steps. The loop has no end of its own; Motor stops it.
  for (float progress = kasa->LocalRotation().x;; progress += DokumSpeed * kProgressPerStep) {
    MoveTowards(true, progress < 1.f ? DokumSpeed : 1.f);
    KumDokme();
    co_await NextPhysicsStep();
  }
}

Routine TrailerDirt::Close() {
  ThinOutFallingSand();
  sandParticle->Stop();
  dokulmeSound->Stop();
  for (float progress = kasa->LocalRotation().x; progress < 1.f; progress += DokumSpeed * kProgressPerStep) {
    MoveTowards(false, DokumSpeed);
    co_await NextFrame();
  }
  // Shares below 1 only approach the pose, so the last move sets it exactly.
  MoveTowards(false, 1.f);
}

void TrailerDirt::MoveTowards(bool tipped, float share) {
  kasa->SetLocalPose(Lerp(kasa->LocalPosition(), tipped ? Dokum : Normal, share),
                     Slerp(kasa->LocalRotation(), Euler(tipped ? DokumEsnasi : NormalTime, 0, 0), share));
  trunk->SetLocalRotation(Slerp(trunk->LocalRotation(), Euler(tipped ? kOpenTailgate : 0.f, 0, 0), share));
}

void TrailerDirt::ThinOutFallingSand() {
  if (!DokulenMesh) return;
  constexpr float kThin = 0.1f, kSeconds = 0.2f;
  const Vec3 scale = DokulenMesh->LocalScale();
  TweenScale(*DokulenMesh, {scale.x, kThin, scale.z}, kSeconds).Then(this, [this, scale] {
    TweenScale(*DokulenMesh, {kThin, kThin, scale.z}, kSeconds).Then(DokulenMesh, &Object::SetActive, false);
  });
}

void TrailerDirt::KumDokme() {
  // A full bed is empty after 100 / 0.25 = 400 steps.
  val = std::min(val + kPouredPerStep, kEmpty);
  if (KumBittimi()) {
    KumAnim->Owner().SetActive(false);
    OtherExtentions::SetActive(DokulenMesh, false);
    SandFinishEvent.Raise();
    sandParticle->Stop();
    return;
  }
  KumAnim->SetFloat(kBlend, val);
  if (!sandParticle->IsPlaying()) sandParticle->Play();
  if (!dokulmeSound->IsPlaying()) dokulmeSound->Play();
}

void TrailerDirt::Load() {
  if (!refill_.IsRunning()) refill_ = StartRoutine(Refill());
}

Routine TrailerDirt::Refill() {
  KumAnim->Owner().SetActive(true);
  // From empty this takes 100 / 20 = 5 seconds. The local count overwrites val each frame, so
  // pouring meanwhile does not hold the refill up.
  for (float left = val; left > 0.f; co_await NextFrame()) {
    val = left = std::max(left - kRefillPerSecond * Time::Delta(), 0.f);
    KumAnim->SetFloat(kBlend, val);
  }
}

void KasaBosaltma::Bind(bool value) { FollowPourButton(this, &KasaBosaltma::Tip, value); }

void KasaBosaltma::Tip(bool up) {
  constexpr float kSeconds = 3.f, kBedAngle = -55.f, kDoorAngle = -135.f;
  const auto turn = [&](Object& part, float angle) {
    TweenLocalRotation(part, Euler(up ? angle : 0.f, 0, 0), kSeconds).Eased(Ease::kLinear);
  };
  turn(Owner(), kBedAngle);
  if (_kasaDoor) turn(*_kasaDoor, kDoorAngle);
}
