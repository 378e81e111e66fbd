#include "game/missions/hud/guidance_arrow.h"

using namespace engine;

void MissionHelper_Arrow::SetTarget(Object* goal) {
  target_ = goal;
  if (!arrowParent || !TargetImage) return;
  arrowParent->SetActive(goal);
  TargetImage->SetActive(goal);
}

void MissionHelper_Arrow::OnLateFrame() {
  constexpr float kFollowRate = 10.f;
  if (!target_ || Time::Frame() % 3 != 0) return;
  lookPos_ = Lerp(lookPos_, target_->Position(), Time::Delta() * kFollowRate);
  arrow->LookAt(lookPos_);
}
