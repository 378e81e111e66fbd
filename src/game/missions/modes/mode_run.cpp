/*
 * Brackets a run with the phone's call switch and the shared busy event; Begin and End set the
 * switch first, so the event's listeners find it already changed.
 */
#include "game/missions/modes/mode_run.h"

#include "game/foundation/common.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/phone/phone.h"
#include "game/player/hud/press_button.h"

namespace mode_run {

namespace {

void EnableCalls(bool enable) {
  if (Telefon::instance) Telefon::instance->enableCalls = enable;
}

}  // namespace

void Begin() {
  EnableCalls(false);
  Common::OnAnyMissionActived.Raise(true);
}

void End() {
  EnableCalls(true);
  Common::OnAnyMissionActived.Raise(false);
}

// An unset getter counts as no job, and so does an active mission with an empty saveSlot.
bool JobTracked() { return Common::GetActiveMission && !Common::GetActiveMission().saveSlot.empty(); }

void HoldCar() {
  if (!Qz::KOV_Handbrake::instance) return;
  Qz::KOV_Handbrake::instance->SetManualHandbrake();
  Qz::KOV_Handbrake::instance->ResetHandbrake();
}

void ClearArrow() {
  if (MissionHelper_Arrow::instance) MissionHelper_Arrow::instance->SetTarget(nullptr);
}

}  // namespace mode_run
