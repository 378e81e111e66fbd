#include "game/missions/hud/guidance_arrow.h"

#include "game/foundation/object_helpers.h"
#include "game/machines/motion.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/world/indicators.h"
#include "game/world/track_routes.h"

using namespace engine;

void MissionHelper_Arrow::SetTarget(Object* goal) {
  target_ = goal;
  askIn_ = 0.f;
  // The marker of what it points at shows however far or near that is.
  if (IndicatorManager::Instance) IndicatorManager::Instance->SetGoal(goal);
  if (!arrowParent || !TargetImage) return;
  arrowParent->SetActive(goal);
  TargetImage->SetActive(goal);
}

namespace {

/// How far the arrow leans out of the level towards the camera's line of sight, from 0 (level) to 1 (flat across it).
/// Under the chase camera, whose eye is only some degrees above the roof, an arrow pointing ahead must rise well out
/// of the level to show its length and not just its end.
constexpr float kLeanToViewer = 0.85f;

/// The way the flat arrow points: towards the goal's bearing, its nose raised or lowered across the camera's line of
/// sight, so that an arrow pointing away from the camera is seen from above rather than end on.
Vec3 Pointing(Vec3 toGoal, Vec3 toCamera) {
  const Vec3 ahead = glm::normalize(toGoal);
  const Vec3 leant = ahead - toCamera * (glm::dot(ahead, toCamera) * kLeanToViewer);
  const Vec3 level{ahead.x, 0.f, ahead.z}, leantLevel{leant.x, 0.f, leant.z};
  if (!(glm::length(level) > 1e-3f)) return glm::normalize(leant);
  return glm::normalize(glm::normalize(level) * glm::length(leantLevel) + kUp * leant.y);
}

/// Where its face looks: at the camera as far as the way it points allows; up when the camera is straight ahead of
/// it or behind it.
Vec3 Facing(Vec3 pointing, Vec3 toCamera) {
  const Vec3 across = toCamera - pointing * glm::dot(toCamera, pointing);
  return glm::length(across) > 1e-3f ? glm::normalize(across) : kUp;
}

}  // namespace

void MissionHelper_Arrow::Hover() {
  const Ref<Qz::CarController> car = machine::DrivenCar();
  if (car.Get() != car_.Get()) {
    car_ = car;
    carPoint_ = car ? OtherExtentions::FindInChildren(car->Owner(), kHoverPoint) : Ref<Object>{};
  }
  // Over a walker it is smaller, just over the head, so that it reads as his and not as something of the place.
  constexpr float kOnFootSize = 0.6f;
  const Object* over = carPoint_ ? carPoint_.Get() : onFoot.Get();
  if (!over || !arrowParent) return;
  arrowParent->SetPosition(over->Position());
  arrowParent->SetLocalScale(Vec3{carPoint_ ? 1.f : kOnFootSize});
}

void MissionHelper_Arrow::Aim() {
  // The way changes only as the car moves on by some metres, so a few times a second is enough.
  constexpr float kAskEvery = 0.25f;
  const Vec3 goal = target_->Position();
  if (!TrackRoutes::instance) {
    aim_ = goal;
    return;
  }
  askIn_ -= Time::Delta();
  if (askIn_ > 0.f) return;
  askIn_ = kAskEvery;
  aim_ = TrackRoutes::instance->SteerPoint(arrowParent ? arrowParent->Position() : arrow->Position(), goal);
}

void MissionHelper_Arrow::OnLateFrame() {
  constexpr float kFollowRate = 10.f;
  if (!target_) return;
  Hover();
  Aim();
  if (Time::Frame() % 3 != 0) return;
  lookPos_ = Lerp(lookPos_, aim_, Time::Delta() * kFollowRate);
  const Vec3 from = arrow->Position(), toCamera = Owner().Position() - from;
  if (!(glm::length(lookPos_ - from) > 1e-3f) || !(glm::length(toCamera) > 1e-3f)) return;
  const Vec3 eye = glm::normalize(toCamera), pointing = Pointing(lookPos_ - from, eye);
  arrow->LookAt(from + pointing, Facing(pointing, eye));
}
