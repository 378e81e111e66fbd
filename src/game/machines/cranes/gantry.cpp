/*
 * Runs a harbour gantry crane from keys and on-screen buttons. Taking the controls switches the
 * character's own input off and leaving them switches it on again; in between, each late frame
 * moves the cabin, the arm and then the whole gantry before the cables are redrawn. The grab is a
 * separate trigger that the crane arms and disarms: it takes a container by itself on touch, so
 * arming and holding are two different moments.
 */
#include "game/machines/cranes/gantry.h"

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/lines.h"
#include "game/foundation/common.h"
#include "game/machines/motion.h"
#include "game/machines/tags.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/character_lookup.h"
#include "game/player/on_foot/walk_input.h"

using namespace engine;

namespace {

constexpr float kSlideSpeed = 2.f;
constexpr Key kControlsKey = Key::kF;  ///< Takes and leaves the controls, as it leaves a car.
/// The walking controls' buttons, which give way to the crane's; the look-around pad behind them stays.
constexpr std::string_view kWalkButtons = "ButtonScreen";

/// Its key, or a held on-screen button that way.
bool IsHeld(Key key, int held, int way) { return Input::IsHeld(key) || held == way; }

// Each test counts once, so a key and its button together are no faster than one, and opposite
// ways cancel out. With D held in a frame of 0.02 s the step is (1 - 0) * 2 * 0.02 = 0.04.
float StepBy(Key more, Key less, int held) {
  return float(IsHeld(more, held, 1) - IsHeld(less, held, -1)) * kSlideSpeed * Time::Delta();
}

}  // namespace

// Runs on staying, not on entering, so a container already inside the trigger is taken as soon as
// the grab is armed. The touch is noted before the armed test, because `IsAttachable` needs it
// before the grab may be armed at all.
void HarbCraneTrigger::OnTriggerStay(Collider& other) {
  if (!other.HasTag(tag::kContainer)) return;
  contacted_ = true;
  if (!armed_ || coolingDown_ || container_) return;
  // Off while something is held; `CoolDownForAttachment` turns it on again a second after the
  // drop.
  Owner().Get<Collider>()->SetEnabled(false);
  container_ = other.Owner();
  machine::HangOn(*container_, *attach_point);
}

void HarbCraneTrigger::AttachContainer() {
  if (coolingDown_) return;
  Owner().Get<Collider>()->SetEnabled(true);
  armed_ = true;
}

void HarbCraneTrigger::DetachContainer() {
  armed_ = false;
  Object* container = std::exchange(container_, nullptr);
  // Disarmed with nothing held, the grab needs no rest and can be armed again at once.
  if (!container) return;
  container->SetParent(nullptr);
  // Undoes the kinematic state that `HangOn` set, or the container would stay hanging in the air.
  if (Body* body = container->Get<Body>()) body->SetKinematic(false);
  coolingDown_ = true;
  CallAfter("CoolDownForAttachment", 1.f, &HarbCraneTrigger::CoolDownForAttachment);
}

void HarbCraneTrigger::CoolDownForAttachment() {
  Owner().Get<Collider>()->SetEnabled(true);
  coolingDown_ = false;
}

void KOV_CraneHarbour::SetWithinReach(bool within) {
  withinReach_ = within;
  // `withinReach_` must be set by now: `LeaveControls` raises `offered` from it and would
  // otherwise show the prompt to someone walking away.
  if (!within) LeaveControls();
  offered.Raise(withinReach_ && !worked_);
}

void KOV_CraneHarbour::OnEnabled() { Common::OnEnterInCar.Bind(this, &KOV_CraneHarbour::CharacterInCar); }

void KOV_CraneHarbour::OnDisabled() {
  Common::OnEnterInCar.UnbindAll(this);
  LeaveControls();
}

void KOV_CraneHarbour::CharacterInCar(bool inCar) {
  if (inCar && withinReach_) SetWithinReach(false);
}

void KOV_CraneHarbour::TakeControls() {
  const Ref<CharCont> character = LocalCharacter();
  if (worked_ || !withinReach_ || (character && character->inCar)) return;
  if (character && character->Input) character->Input->SetEnabled(false);
  if (character) FaceCrane(*character);
  worked_ = true;
  ShowWalkControls(false);
  offered.Raise(false);
  worked.Raise(true);
}

void KOV_CraneHarbour::LeaveControls() {
  // A second call does nothing, so callers need not check whether the crane is worked. `grabbing_`
  // is left alone: a held container stays on the grab.
  if (!std::exchange(worked_, false)) return;
  // A button still down would otherwise move the crane as soon as the controls are taken again.
  for (int& held : held_) held = 0;
  if (const Ref<CharCont> character = LocalCharacter(); character && character->Input) {
    character->Input->SetEnabled(true);
  }
  ShowWalkControls(true);
  worked.Raise(false);
  offered.Raise(withinReach_);
}

void KOV_CraneHarbour::ShowWalkControls(bool shown) const {
  // Only the buttons: seated, the whole of the walking controls hides above them, and shows again on getting out.
  const Ref<CharCont> character = LocalCharacter();
  if (!character || !character->Input) return;
  const Ref<Object> controls = character->Input->PfrentForUI;
  if (!controls) return;
  if (const Ref<Object> buttons = controls->FindChild(kWalkButtons)) buttons->SetActive(shown);
}

void KOV_CraneHarbour::FaceCrane(CharCont& character) const {
  const Vec3 way = Arm->Position() - character.Owner().Position();
  // Yaw 0 looks along z and 90 along x: a spreader 3 m away along x gives atan2(3, 0), or 90
  // degrees. Height plays no part.
  const float yaw = std::atan2(way.x, way.z) * kRadToDeg;
  character.Owner().SetAngles({0.f, yaw, 0.f});
  character._vistrelTargetYaw = yaw;
}

// Stores the way in the crane's own terms. For a player looking against the travel axis, 1 becomes
// 1 * -1 = -1, which `Travel` reads as the down arrow; letting go stores 0 either way.
void KOV_CraneHarbour::Hold(Motion motion, int direction) { held_[motion] = Clamp(direction, -1, 1) * AsSeen(motion); }

int KOV_CraneHarbour::AsSeen(Motion motion) const {
  const Ref<CharCont> character = LocalCharacter();
  if (motion == kSpreader || !character || !character->VistrelCameraTarget) return 1;
  const Object& view = *character->VistrelCameraTarget;
  const float along =
      motion == kTravel ? glm::dot(view.Forward(), Owner().Forward()) : glm::dot(view.Right(), Owner().Right());
  // A view exactly across the axis gives 0 and counts as along it.
  return along < 0.f ? -1 : 1;
}

void KOV_CraneHarbour::ToggleGrab() {
  // While the grab rests this returns before the flip, which keeps `grabbing_` in step with the
  // trigger's armed state.
  if (!worked_ || !trigger->IsAttachable()) return;
  grabbing_ = !grabbing_;
  grabbing_ ? trigger->AttachContainer() : trigger->DetachContainer();
  grabbing.Raise(grabbing_);
}

void KOV_CraneHarbour::OnLateFrame() {
  if (Input::WentDown(kControlsKey)) {
    worked_ ? LeaveControls() : TakeControls();
  }
  if (worked_) Work();
}

void KOV_CraneHarbour::Work() {
  machine::Slide(*Cabine, machine::kX, StepBy(Key::kD, Key::kA, held_[kTrolley]), cabine_min, cabine_max);
  machine::Slide(*Arm, machine::kY, StepBy(Key::kW, Key::kS, held_[kSpreader]), arm_min, arm_max);
  if (Input::WentDown(Key::kX)) ToggleGrab();
  Travel();
  // Last, since the cable ends are taken from where the cabin and arm stand after this frame's
  // moves.
  DrawCables();
}

void KOV_CraneHarbour::Travel() {
  float z = Owner().LocalPosition().z;
  if (IsHeld(Key::kUp, held_[kTravel], 1)) {
    z += Owner().Forward().z * Time::Delta() * moveSpeed;
    // Tested before the clamp below, so the wheels stand still when the gantry is pushed against
    // its stop.
    if (z < maxZ) WheelRots(1.f);
  }
  if (IsHeld(Key::kDown, held_[kTravel], -1)) {
    z -= Time::Delta() * moveSpeed;
    if (z > minZ) WheelRots(-1.f);
  }
  // Sets local x and y to 0 as well, so the parent's z axis has to lie along the rails.
  Owner().SetLocalPosition({0.f, 0.f, Clamp(z, minZ, maxZ)});
}

void KOV_CraneHarbour::DrawCables() const {
  for (const Cable& cable : cables) {
    cable.line->points = {Cabine->PointToWorld(cable.onCabin), Arm->PointToWorld(cable.onArm)};
  }
}

void KOV_CraneHarbour::WheelRots(float dir) {
  // One angle serves all the wheels; wrapping keeps it from growing without end, so 359 + 2
  // becomes 1.
  wheel_rot.x = Wrap(wheel_rot.x + Time::Delta() * wheelSpeed * dir, 360.f);
  for (const Ref<Object>& wheel : Wheels) wheel->SetLocalAngles(wheel_rot);
}
