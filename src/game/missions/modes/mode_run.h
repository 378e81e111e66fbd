// What every timed mode of the open maps does as a run begins and ends. Only one mode runs at a time: a run, or its
// result still on the screen, keeps every other mode's start areas hidden and its offers unheard. A job taken on the
// phone keeps the offers unheard too, so that a start area on a job's way never covers its load or unload prompt.
#pragma once

namespace mode_run {

/// The phone stops ringing and the other modes hide their start areas.
void Begin();
/// The phone rings again and every start area comes back.
void End();
/// Whether a job is tracked on the phone: while one is, no mode offers itself.
bool JobTracked();
/// Sets the handbrake, so that the car waits where the run left it.
void HoldCar();
/// Puts the guidance arrow away.
void ClearArrow();

}  // namespace mode_run
