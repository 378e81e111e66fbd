/*
 * Runs a towing rescue from trigger to trigger. Each point a car crosses reports to its container,
 * which moves the arrow on and shortens the list until only the target is left. With the car in
 * tow, SetNext swaps the remaining points for the end point. A stuck car brought there is unhooked
 * and destroyed, and the phone is told before the mission's end is raised.
 */
#include "game/missions/side/tow_points.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/rope.h"
#include "engine/scene/search.h"
#include "game/foundation/common.h"
#include "game/machines/ropes/stuck_car.h"
#include "game/machines/ropes/winch.h"
#include "game/machines/tags.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/phone/phone.h"
#include "game/progression/level_system.h"

using namespace engine;

namespace {

void Aim(Object* goal) {
  if (MissionHelper_Arrow::instance) MissionHelper_Arrow::instance->SetTarget(goal);
}

// Counts only a rope whose object is active and whose ends[1] is tied to the load or to something
// within it.
bool Holds(const Rope* rope, const Object& load) {
  const Object* tied = rope && rope->Owner().IsActive() ? rope->ends[1].anchor.Get() : nullptr;
  return tied && tied->IsWithin(load);
}

}  // namespace

// With points A, B and C, reaching A aims at B and leaves B and C listed. Reaching C, or a point
// not in the list, aims at the target and hides the points still listed.
void MissionPointContainer::SetCurrentPoint(Object& point) {
  const auto at = std::ranges::find(points, &point, [](const Ref<Object>& each) { return each.Get(); });
  if (at != points.end() && std::next(at) != points.end()) {
    Aim(*std::next(at));
  } else {
    Aim(target);
    for (const Ref<Object>& each : points) each->SetActive(false);
  }
  if (at != points.end()) points.erase(at);
  targetChanged = true;
}

void MissionPointContainer::SetActiveTarget() {
  if (targetType == 0 && target) target->SetActive(true);
}

void MissionPointContainer::SetNext() {
  for (const Ref<Object>& each : points) each->SetActive(false);
  points.clear();
  EndPoint().SetActive(true);
  Aim(&EndPoint());
}

Object* MissionPointContainer::NextGoal() const { return points.empty() ? target.Get() : points.front().Get(); }

void MissionPoint::OnTriggerBegin(Collider& other) {
  if (!other.HasTag(tag::kCarBody)) return;
  if (!isEndpoint) return Reach();
  // A car body with no stuck-car controller above it leaves the end point waiting.
  const Body* body = other.AttachedBody();
  KOV_StuckCarController* stuck = body ? body->Owner().GetAbove<KOV_StuckCarController>().Get() : nullptr;
  if (stuck) Deliver(stuck->Owner());
}

void MissionPoint::Reach() {
  container->SetCurrentPoint(Owner());
  if (LevelSystem::instance) LevelSystem::instance->GainXp(gainedXp);
  Owner().SetActive(false);
}

void MissionPoint::Deliver(Object& stuckCar) {
  container->EndPoint().SetActive(false);
  // The ropes go before the car does, since a rope is matched by an anchor that lies within the
  // car's object.
  ReleaseWinchesHolding(stuckCar);
  stuckCar.Destroy();
  if (Telefon::instance) Telefon::instance->SetMissionCompleted(true);
  Common::OnGorevBitti.Raise();
}

void MissionTrigger::OnTriggerBegin(Collider& other) {
  if (!other.HasTag("car") || Enter) return;
  // Enter is not set here, so it stays false for a reach point.
  if (isReachPoint) return Owner().SetActive(false);
  Enter = true;
}

void MissionTrigger::OnTriggerEnd(Collider& other) {
  if (other.HasTag("car") && !isReachPoint) Enter = false;
}

void ReleaseWinchesHolding(const Object& load) {
  for (const Ref<KOV_CarVinch>& winch : FindAll<KOV_CarVinch>()) {
    if (Holds(winch->TowedCarRope, load)) winch->AttachVinchToPoint(nullptr);
    if (Holds(winch->OtherRigidRope, load)) winch->AttachVinchToPoint(std::array<RopeBodySettings, 2>{}, nullptr);
  }
  if (const Ref<StuckedClick> click = load.GetBelow<StuckedClick>(Include::kInactiveToo)) click->DetachRope();
}
