#include "game/missions/hud/guidance_arrow.h"

#include "game/world/indicators.h"

using namespace engine;

void MissionHelper_Arrow::SetTarget(Object* goal) {
  target_ = goal;
  // The marker of what it points at shows however far or near that is.
  if (IndicatorManager::Instance) IndicatorManager::Instance->SetGoal(goal);
  if (!arrowParent || !TargetImage) return;
  arrowParent->SetActive(goal);
  TargetImage->SetActive(goal);
}

namespace {

/// Where the flat arrow's face looks: up, and rolled towards the camera as far as the camera stands to its side, so
/// that it still reads as an arrow when the camera is turned to look at the car from the side.
Vec3 FaceUp(Vec3 pointing, Vec3 toCamera) {
  constexpr float kRollToViewer = 1.5f;
  const Vec3 ahead = glm::normalize(pointing);
  const Vec3 up = kUp - ahead * glm::dot(kUp, ahead);
  if (!(glm::length(up) > 1e-3f)) return kUp;
  const Vec3 upright = glm::normalize(up), across = glm::cross(upright, ahead);
  return upright + across * glm::dot(toCamera, across) * kRollToViewer;
}

}  // namespace

void MissionHelper_Arrow::OnLateFrame() {
  constexpr float kFollowRate = 10.f;
  if (!target_ || Time::Frame() % 3 != 0) return;
  lookPos_ = Lerp(lookPos_, target_->Position(), Time::Delta() * kFollowRate);
  const Vec3 from = arrow->Position(), toCamera = Owner().Position() - from;
  if (!(glm::length(lookPos_ - from) > 1e-3f) || !(glm::length(toCamera) > 1e-3f)) return;
  arrow->LookAt(lookPos_, FaceUp(lookPos_ - from, glm::normalize(toCamera)));
}
