/*
 * Moves the tutorial through its row of stages and recognises the goals that end them.
 * `currentStage` guards the order: a call for another stage is ignored, so a goal reported twice
 * can't skip ahead. The goal components know nothing of stages and only raise events. What the
 * player did with car and trailer is remembered from creation on, while the box, the look around
 * and the yard begin afresh each time they are switched on.
 */
#include "game/missions/modes/tutorial.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/foundation/common.h"
#include "game/player/cameras/touch_orbit.h"
#include "game/world/world_tags.h"

using namespace engine;

// `currentStage` moves on before the finish event, so a listener that reports the same stage again
// is ignored. With three stages, -1 makes stage 0 current and finishes nothing; 2 finishes the
// last and leaves 3, which starts nothing.
void TutorialStageManager::NextStage(int index) {
  if (index != currentStage) return;
  const int count = int(tutorialStages.size());
  currentStage = index + 1;
  if (currentStage > count) return;
  if (index >= 0) tutorialStages[index].SetStageFinish();
  if (currentStage < count && tutorialStages[currentStage].AutoStart) StartRoutine(StartStage(currentStage));
}

void TutorialStageManager::StageStartTrigger(int index) {
  if (index != currentStage || index < 0 || index >= int(tutorialStages.size())) return;
  StartRoutine(StartStage(index));
}

Routine TutorialStageManager::StartStage(int index) {
  co_await Seconds(tutorialStages[index].StageStartTime);
  // A stage finished while its start waited would otherwise show its hint and goal again, with nothing left to end
  // them.
  if (index == currentStage) tutorialStages[index].StageStartEvent.Raise();
}

// The car and its trailer

void TutorialCarWatch::OnCreate() {
  Common::OnArabaEnterExit.Bind(this, &TutorialCarWatch::CarEnteredOrLeft);
  Common::OnRomorkAttachDetach.Bind(this, &TutorialCarWatch::TrailerCoupled);
}

void TutorialCarWatch::CarEnteredOrLeft(Qz::CarController* car) {
  seated_ = car != nullptr;
  if (seated_) gotIn.Raise();
}

void TutorialCarWatch::TrailerCoupled(Object* trailer) {
  towed_ = trailer;
  if (trailer) hitched.Raise();
}

void TutorialCarWatch::CheckGotIn() const {
  if (seated_) gotIn.Raise();
}

void TutorialCarWatch::CheckHitched() const {
  if (towed_) hitched.Raise();
}

// Stopping in a box

void TutorialStopBox::OnEnabled() {
  stillFor_ = 0.f;
  stillInside_ = false;
  done_ = false;
}

void TutorialStopBox::OnTriggerStay(Collider& other) {
  if (!other.HasTag(world_tag::kPlayer)) return;
  const Ref<Body> body = other.AttachedBody();
  if (body && body->Speed() < stillSpeed) stillInside_ = true;
}

// One step without a still car clears the time, so short stops don't add up: at 0.02 s a step,
// half a second takes about 25 steps in a row.
void TutorialStopBox::OnPhysicsStep() {
  // What the triggers saw after the last step's solver.
  stillFor_ = std::exchange(stillInside_, false) ? stillFor_ + Time::Delta() : 0.f;
  if (done_ || stillFor_ < holdSeconds) return;
  done_ = true;
  stopped.Raise();
}

// Looking around

void TutorialLookAround::OnEnabled() {
  dragged_ = turned_ = 0.f;
  done_ = false;
  Common::OnCameraDrag.Bind(this, &TutorialLookAround::AddDrag);
  TouchOrbitCamera::OnTurnedByPlayer.Bind(this, &TutorialLookAround::AddTurn);
}

void TutorialLookAround::OnDisabled() {
  Common::OnCameraDrag.UnbindAll(this);
  TouchOrbitCamera::OnTurnedByPlayer.UnbindAll(this);
}

void TutorialLookAround::AddDrag(const PointerEvent& pointer) { Count(dragged_, glm::length(pointer.delta), pixels); }

void TutorialLookAround::AddTurn(Vec2 turned) { Count(turned_, glm::length(turned), degrees); }

// Pixels and degrees keep separate totals: 200 pixels and 30 degrees finish nothing, but 200
// pixels one way and 160 back do.
void TutorialLookAround::Count(float& total, float more, float enough) {
  total += more;
  if (done_ || total < enough) return;
  done_ = true;
  lookedAround.Raise();
}

// Towing into the yard

void TutorialTowYard::OnTriggerBegin(Collider& other) {
  // The towing car's own body doesn't count, only one that belongs to the trailer coupled at that
  // moment.
  const Object* trailer = watch->Towed();
  const Ref<Body> body = other.AttachedBody();
  if (done_ || !trailer || !body || !body->Owner().IsWithin(*trailer)) return;
  done_ = true;
  reached.Raise();
}
