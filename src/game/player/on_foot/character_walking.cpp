// CharCont: walking, jumping and turning the camera target.
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/queries.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/drag_pad.h"
#include "game/player/on_foot/walk_input.h"

using namespace engine;
using namespace character_parameter;

namespace {

constexpr float kTerminalVelocity = 53.f;
constexpr float kGroundedVelocity = -2.f;  ///< Keeps the mover pressed to the ground.
constexpr float kSpeedTolerance = 0.1f;
constexpr float kLeastBlend = 0.01f;
// Squared lengths.
constexpr float kLeastMove = 1e-10f;
constexpr float kLeastDrag = 0.01f;

// Takes off one turn at most: 370 becomes 10, but 730 becomes 370. Exactly 360 stays.
float FoldOnce(float degrees) { return std::abs(degrees) > 360.f ? degrees - 360.f * Sign(degrees) : degrees; }

}  // namespace

// The order matters: the jump uses the Grounded of the last frame's check, and Move then applies
// the vertical velocity that JumpAndGravity has just set.
void CharCont::OnFrame() {
  if (inCar) return;
  JumpAndGravity();
  GroundedCheck();
  Move();
}

void CharCont::Animate(const char* parameter, float value) {
  if (_anim) _anim->SetFloat(parameter, value);
}

void CharCont::JumpAndGravity() {
  if (Grounded) {
    // Refilled on the ground, so a drop shorter than FallTimeout, such as a kerb, never starts the
    // free fall animation.
    _fallTimeoutDelta = FallTimeout;
    // The jump timeout is refilled in the air and runs down on the ground, so after landing the
    // next jump has to wait for it.
    const bool jumps = _input->jump && _jumpTimeoutDelta <= 0.f;
    Animate(kJump, jumps);
    Animate(kFreeFall, false);
    if (_verticalVelocity < 0.f) _verticalVelocity = kGroundedVelocity;
    // The take-off speed that just reaches JumpHeight, from v² = 2gh. Gravity must be negative: a
    // height of 1.2 with a gravity of -15 gives the root of 36, which is 6.
    if (jumps) _verticalVelocity = std::sqrt(JumpHeight * -2.f * Gravity);
    if (_jumpTimeoutDelta >= 0.f) _jumpTimeoutDelta -= Time::Delta();
  } else {
    _jumpTimeoutDelta = JumpTimeout;
    if (_fallTimeoutDelta >= 0.f) {
      _fallTimeoutDelta -= Time::Delta();
    } else {
      Animate(kFreeFall, true);
    }
    // A press made in the air is dropped, so that it does not fire a jump on landing.
    _input->jump = false;
  }
  if (_verticalVelocity < kTerminalVelocity) _verticalVelocity += Gravity * Time::Delta();
}

void CharCont::GroundedCheck() {
  // A positive GroundedOffset lowers the sphere below the character's origin, a negative one
  // raises it.
  const Vec3 centre = Owner().Position() - kUp * GroundedOffset;
  Grounded = CheckSphere(centre, GroundedRadius, {GroundLayers, Triggers::kIgnore, &Owner()});
  Animate(kGrounded, Grounded);
}

void CharCont::Move() {
  const Vec2 move = _input->move;
  const bool moving = glm::dot(move, move) >= kLeastMove;
  const float targetSpeed = !moving ? 0.f : movement.isSprinting ? SprintSpeed : MoveSpeed;
  const float magnitude = _input->analogMovement ? glm::length(move) : 1.f;
  ChangeSpeed(targetSpeed, magnitude);
  if (moving) {
    Face(move);
  } else {
    _lastMove = {};
  }

  // The heading follows the target rotation and not the body's, so the walk changes direction at
  // once while the body is still turning. Without input the last target stays, and the character
  // slows down along it.
  const Vec3 heading = Euler(0.f, _targetRotation, 0.f) * kForward;
  _characterController->Move((heading * _speed + kUp * _verticalVelocity) * Time::Delta());
  Animate(kSpeed, _animationBlend);
  Animate(kMotionSpeed, magnitude);
}

void CharCont::ChangeSpeed(float targetSpeed, float inputMagnitude) {
  // A shove from a car counts towards the mover's velocity, and must not become a dash.
  const float current = std::min(glm::length(Flattened(_characterController->Velocity())), SprintSpeed);
  const float share = Time::Delta() * SpeedChangeRate;
  // Close to the target the speed snaps to it; further off it closes a share of the gap each
  // frame. From 0 towards 2 with a share of 0.2 it becomes 0.4.
  _speed = targetSpeed;
  if (std::abs(current - targetSpeed) > kSpeedTolerance) {
    _speed = float(RoundToInt(Lerp(current, targetSpeed * inputMagnitude, share) * 1000.f)) / 1000.f;
  }
  _animationBlend = Lerp(_animationBlend, targetSpeed, share);
  // The blend nears zero without reaching it, so the last remnant is cut off.
  if (_animationBlend < kLeastBlend) _animationBlend = 0.f;
}

void CharCont::Face(Vec2 direction) {
  // The view's yaw is taken over only when the input changes or a drag is turning the view. Taking
  // it each frame would let LookBehind and the walker chase each other: a steady walk to the right
  // would become a circle.
  if (direction != _lastMove || _sinceDrag == 0.f) _walkBasis = _vistrelTargetYaw;
  _lastMove = direction;
  // With x first, forward (0, 1) gives 0 degrees and right (1, 0) gives 90.
  _targetRotation = std::atan2(direction.x, direction.y) * kRadToDeg + _walkBasis;
  const float yaw = Owner().Angles().y;
  // The goal is put within half a turn of the present yaw, so the damping takes the short way:
  // from 350 to 10 the goal is 370.
  const float goal = yaw + DeltaAngle(yaw, _targetRotation);
  Owner().SetAngles({0.f, SmoothDamp(yaw, goal, _rotationVelocity, RotationSmoothTime, Time::Delta()), 0.f});
}

void CharCont::OnLateFrame() {
  const Vec2 drag = VHX_MobileUIDrag::cameraInput;
  if (glm::dot(drag, drag) >= kLeastDrag && !LockCameraPosition) {
    _vistrelTargetYaw += drag.x * Time::Delta();
    _vistrelTargetPitch += drag.y * Time::Delta();
    _sinceDrag = 0.f;
  } else {
    _sinceDrag += Time::Delta();
    LookBehind();
  }
  _vistrelTargetYaw = FoldOnce(_vistrelTargetYaw);
  _vistrelTargetPitch = Clamp(FoldOnce(_vistrelTargetPitch), BottomClamp, TopClamp);
  VistrelCameraTarget->SetAngles({_vistrelTargetPitch + CameraAngleOverride, _vistrelTargetYaw, 0.f});
}

// The walker walks the way the view looks, so only a sideways walk leaves the view beside him; walking back toward
// the camera must not swing it round, or the keys would turn about under the player's fingers.
void CharCont::LookBehind() {
  constexpr float kLeastWalk = 0.5f, kWidestTurn = 120.f;
  if (_sinceDrag < LookBackAfter || _speed < kLeastWalk || LockCameraPosition) return;
  const float behind = DeltaAngle(_vistrelTargetYaw, Owner().Angles().y);
  // Capped at 1, so a long frame cannot carry the view past its goal.
  const float share = Clamp01(LookBackRate * Time::Delta());
  // Walking towards the camera puts the body about 180 degrees off, beyond the limit, and the yaw
  // is left alone. The pitch still returns to its starting value.
  if (std::abs(behind) <= kWidestTurn) _vistrelTargetYaw += behind * share;
  _vistrelTargetPitch += DeltaAngle(_vistrelTargetPitch, _initVistrelTargetYaw.x) * share;
}

void CharCont::OnFootstep() {
  if (FootstepAudioClips.empty()) return;
  const SharedSound& step = FootstepAudioClips[Dice().Range(0, int(FootstepAudioClips.size()))];
  Audio::PlayAt(step, Owner().PointToWorld(_characterController->Centre()), FootstepAudioVolume);
}

void CharCont::OnLand() {
  Audio::PlayAt(LandingAudioClip, Owner().PointToWorld(_characterController->Centre()), FootstepAudioVolume);
}
