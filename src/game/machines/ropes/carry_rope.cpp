/*
 * Hooks a load to one end of a rope and lets it go again. Hooking holds the load's body kinematic
 * while the rope takes its new length, and a delayed call then frees the body and fades the line
 * in. A new request first cancels that call and frees a load that is still settling, so a change
 * of mind does not leave a body kinematic.
 */
#include "game/machines/ropes/carry_rope.h"

#include "engine/physics/body.h"
#include "engine/physics/rope.h"
#include "engine/render/lines.h"
#include "game/machines/ropes/rigid_attach_manager.h"

using namespace engine;

namespace {

constexpr std::string_view kSettle = "AttachDelay";
constexpr float kSettleSeconds = 0.75f;

}  // namespace

void AttachRBToCraneHook::OnCreate() {
  rope_ = Owner().Get<Rope>();
  line_ = Owner().Get<LineRenderer>();
  AttachToPoint(nullptr);
}

void AttachRBToCraneHook::AttachToPoint(Object* point) {
  if (!rope_) return;
  // A call left over from the last hooking would free the new load too early, or fade the line in
  // after a release.
  CancelCalls(kSettle);
  FreeSettlingLoad();
  attached_ = point != nullptr;
  RopeEnd& end = rope_->ends.at(size_t(connectionIndex));
  end.anchor = point;
  end.body = point ? point->GetAbove<Body>() : Ref<Body>{};
  point ? Hook(*point) : Release();
}

Object* AttachRBToCraneHook::HookedPoint() const {
  return attached_ && rope_ ? rope_->ends.at(size_t(connectionIndex)).anchor.Get() : nullptr;
}

void AttachRBToCraneHook::Hook(Object& point) {
  constexpr float kLongest = 1.99f;
  rope_->SetEnabled(true);
  rope_->simulated = true;
  // The multiplier stretches the rope to the gap: a 4 m rope with its load 6 m away gets 1.5, and
  // one 10 m away gets 1.99 instead of 2.5.
  rope_->lengthMultiplier = std::min(distance(Owner().Position(), point.Position()) / rope_->length, kLongest);
  settling_ = point.GetAbove<Body>();
  if (settling_) settling_->SetKinematic(true);
  CallAfter(kSettle, kSettleSeconds, &AttachRBToCraneHook::AttachDelay);
}

void AttachRBToCraneHook::Release() {
  fade_.Stop();
  if (line_) line_->colour.a = 0.f;
  if (isCrane) return;
  rope_->SetEnabled(false);
  rope_->simulated = false;
  rope_->lengthMultiplier = 2.f;
}

void AttachRBToCraneHook::AttachDelay() {
  if (line_) fade_ = TweenField(*line_, &LineRenderer::colour, line_->colour.WithAlpha(1.f), 1.f);
  FreeSettlingLoad();
}

void AttachRBToCraneHook::FreeSettlingLoad() {
  if (Body* load = std::exchange(settling_, nullptr)) load->SetKinematic(false);
}

void KOV_CarryRope::OnCreate() { RigidAttachManager::onDetachRope.Bind(this, &KOV_CarryRope::AttactToPoint, nullptr); }
