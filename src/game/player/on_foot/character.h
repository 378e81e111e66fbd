#pragma once

#include <memory>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class CharacterMover;
class NetView;
}  // namespace engine
namespace Pedway {
class PedwayInputs;
}
namespace Qz {
class CarController;
class CharacterInput;
class PlayerController;
}  // namespace Qz
struct KOV_EmojiData;

/// What a seated character's head and hands follow.
struct IkTargetInfo {
  engine::Ref<engine::Object> HeadTarget;
  engine::Ref<engine::Object> LeftHandTarget;
  engine::Ref<engine::Object> RightHandTarget;
};

enum class ShadowMode { kOff, kOn, kTwoSided, kShadowsOnly };

/// A player's character: it walks, jumps, dances and drowns, turns its camera target by the drag pad, and gets into and
/// out of cars. Its object also has a CharacterMover and a PedwayInputs and, in a room, a NetView.
class CharCont : public engine::Component {
 public:
  struct Movement {
    bool isSwimming = false;  ///< Drowned.
    bool isSprinting = false;
  };

  Movement movement;
  engine::Ref<engine::Animator> _anim;
  bool inCar = false;
  bool isOnlineMode = false;  ///< Set on the networked template.
  IkTargetInfo IkTargets;
  engine::Ref<Qz::PlayerController> PlayerControllerForCar;  ///< Fetched on the first entry.
  engine::Ref<Qz::CharacterInput> Input;
  engine::Ref<engine::Object> InitialParent;

  // Walking

  float MoveSpeed = 2.f;  ///< Metres a second.
  float SprintSpeed = 5.335f;
  float RotationSmoothTime = 0.12f;
  float SpeedChangeRate = 10.f;
  float JumpHeight = 1.2f;
  float Gravity = -15.f;
  float JumpTimeout = 0.5f;   ///< Seconds on the ground before the next jump.
  float FallTimeout = 0.15f;  ///< Seconds in the air before it counts as falling.
  bool Grounded = true;
  float GroundedOffset = -0.14f;  ///< The ground test's sphere is this far below the feet.
  float GroundedRadius = 0.28f;
  engine::LayerMask GroundLayers = 0;

  engine::SharedSound LandingAudioClip;
  std::vector<engine::SharedSound> FootstepAudioClips;
  float FootstepAudioVolume = 0.5f;

  // The camera

  engine::Ref<engine::Object> CameraParentInCar;    ///< When unset, the mount of the rig's driving camera.
  engine::Ref<engine::Object> CameraParentGO;       ///< On foot. When unset, where the scene camera first hangs.
  engine::Ref<engine::Object> VistrelCameraTarget;  ///< The child whose rotation is the on-foot camera's.
  float TopClamp = 70.f;
  float BottomClamp = -30.f;
  float CameraAngleOverride = 0.f;  ///< Added to the pitch.
  bool LockCameraPosition = false;
  /// After a look round, the view eases back behind the walker once he walks, as the car's view does behind the car.
  float LookBackAfter = 1.5f;  ///< Seconds without a drag.
  float LookBackRate = 1.5f;   ///< Share of the way a second.
  float _vistrelTargetYaw = 0.f;
  float _vistrelTargetPitch = 0.f;

  // Gestures

  std::shared_ptr<const KOV_EmojiData> emojiData;
  engine::Ref<engine::Object> emojiBaloncuk;  ///< The bubble: it has a CanvasAlphaSetter, and its child 0 the image.

  /// Switches sprinting. The button shows its child 0 while walking and its child 1 while sprinting.
  void Sprint(engine::Object* button);
  /// Starts the dance of that name.
  void SetAnimation(const std::string& name);
  /// Shows the emoji for two seconds, to the whole room. An unknown one is ignored.
  void SetEmoji(int index);
  void SetEmojiRPC(int index);
  void SetEmojiInactive();
  void SetDrowned(bool drowned);
  void SetShadowsActive(ShadowMode mode);
  // For the clips.
  void OnFootstep();
  void OnLand();

  // Cars

  /// False when there is no car, or something else drives it.
  bool TryEnterCarOnButton(Qz::CarController* car);
  /// Has the last car rescued, with the player in it.
  void ManualEnterCar();
  /// Sets the character down beside the car.
  void OnExitFromCar(Qz::CarController* car);
  void ExitFromCarRPC();
  /// Switches to the seated state ("get into the car").
  void ArabayaBin() { SetSeated(true); }
  /// Switches to the walking state ("get out of the car").
  void ArabadanIn() { SetSeated(false); }

  /// The local player's: the scene is offline, or this client owns it.
  bool IsLocal() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void JumpAndGravity();
  void GroundedCheck();
  void Move();
  void ChangeSpeed(float targetSpeed, float inputMagnitude);
  void Face(engine::Vec2 direction);
  void LookBehind();
  void Animate(const char* parameter, float value);

  void SceneCameraFinded();
  void FindCamera();
  void HangCamera(engine::Object* parent);
  void ResetCameraTarget();
  void FetchRig();
  void SetSeated(bool seated);
  void ShowOnFootControls(bool shown, bool local);
  void StandBeside(const Qz::CarController& car);
  void ReturnToInitialParent();

  void ListenToRoom();
  void CharacterName();
  void OnlineSetCharacterName();
  void ShowName(const std::string& name);

  engine::Ref<engine::CharacterMover> _characterController;
  engine::Ref<Pedway::PedwayInputs> _input;
  engine::Ref<engine::NetView> _view;
  engine::Ref<engine::Object> _mainCamera;
  engine::Vec3 _initVistrelTargetYaw;  ///< The camera target's local angles at the start.
  float _speed = 0.f;
  float _sinceDrag = 0.f;  ///< Seconds.
  /// The view's yaw that the walk is read against: the view's own, but held while the same keys stay down and the
  /// view only eases back, so that the walker goes on the way he went while the view comes round behind him.
  float _walkBasis = 0.f;
  engine::Vec2 _lastMove;
  float _animationBlend = 0.f;
  float _targetRotation = 0.f;
  float _rotationVelocity = 0.f;
  float _verticalVelocity = 0.f;
  float _jumpTimeoutDelta = 0.f;
  float _fallTimeoutDelta = 0.f;
};

/// The names that a character's animator is driven by.
namespace character_parameter {
inline constexpr char kSpeed[] = "Speed";
inline constexpr char kMotionSpeed[] = "MotionSpeed";
inline constexpr char kGrounded[] = "Grounded";
inline constexpr char kJump[] = "Jump";
inline constexpr char kFreeFall[] = "FreeFall";
inline constexpr char kStateMode[] = "StateMode";  ///< 0 on foot, 1 seated.
}  // namespace character_parameter

/// Marks the networked character templates.
class OnlineCharacterSpawner : public engine::Component {};
