// The harbour's gantry crane.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
}  // namespace engine
class CharCont;

/// The grab, beside its trigger. Armed, it takes the container it touches; after letting go it rests for a second.
class HarbCraneTrigger : public engine::Component {
 public:
  engine::Ref<engine::Object> attach_point;

  /// Not resting, and it has touched a container at some time.
  bool IsAttachable() const { return !coolingDown_ && contacted_; }
  /// Arms it.
  void AttachContainer();
  /// Disarms it, and drops what it holds.
  void DetachContainer();
  engine::Ref<engine::Object> AttachedContainer() const { return container_; }

 private:
  void OnTriggerStay(engine::Collider& other) override;
  void CoolDownForAttachment();

  engine::Ref<engine::Object> container_;
  bool armed_ = false;
  bool coolingDown_ = false;
  bool contacted_ = false;
};

/// Worked from its control post. Within reach on foot, F (or the prompt) takes the controls: the character stands
/// and turns to the spreader and its walking buttons give way to the crane's. Then the up and down arrows travel along
/// the parent's z axis, A and D move the cabin, W and S the arm, and X grabs or lets go; the on-screen controls do the
/// same, each held button as its key. F again, the leave button or going out of reach gives the controls back to the
/// character.
class KOV_CraneHarbour : public engine::Component {
 public:
  /// What a held on-screen button moves.
  enum Motion { kTravel, kTrolley, kSpreader, kMotions };

  engine::Event<bool> offered;   ///< Whether to show the prompt that takes the controls: in reach and not worked.
  engine::Event<bool> worked;    ///< The controls are taken, or left.
  engine::Event<bool> grabbing;  ///< Armed to grab or holding a container, or neither: what the grab button offers.

  engine::Ref<engine::Object> Cabine;  ///< Slides along local x.
  engine::Ref<engine::Object> Arm;     ///< Slides along local y.
  float cabine_min = 0.f, cabine_max = 0.f;
  float arm_min = 0.f, arm_max = 0.f;
  engine::Ref<HarbCraneTrigger> trigger;
  float minZ = 0.f, maxZ = 0.f;
  std::vector<engine::Ref<engine::Object>> Wheels;
  engine::Vec3 wheel_rot;  ///< The wheels' local angles.
  float wheelSpeed = 0.f;  ///< Degrees a second.
  float moveSpeed = 0.f;   ///< m/s; forward, only as much of it as the gantry faces the world's z axis.
  /// Hang from the cabin to the arm: each is drawn between its two points, the first in the cabin's space and the
  /// second in the arm's.
  struct Cable {
    engine::Ref<engine::LineRenderer> line;
    engine::Vec3 onCabin, onArm;
  };
  std::vector<Cable> cables;

  void WheelRots(float dir);
  /// The player's character came within reach of the post, or went out of it.
  void SetWithinReach(bool within);
  /// Takes the keys from the character on foot; nothing out of reach.
  void TakeControls();
  /// Gives the keys back.
  void LeaveControls();
  bool IsWorked() const { return worked_; }
  /// A button held down: while the controls are worked, its motion runs until the button is let go, 1 up or the way
  /// the player looks or to the right as the player sees it, -1 the other way. On foot the player may stand on either
  /// side, so the way is taken from the character's view as the button goes down; without a character it is the
  /// way of the keys, 1 as the up arrow, D or W.
  void Hold(Motion motion, int direction);
  void LetGo(Motion motion) { Hold(motion, 0); }
  /// What X does: grabs or lets go, once the grab has touched a container and is not resting.
  void ToggleGrab();

 private:
  void OnEnabled() override;
  void OnLateFrame() override;
  void OnDisabled() override;
  /// A character who gets into a car is out of reach, though the car stands by the rails.
  void CharacterInCar(bool inCar);
  void Work();
  void Travel();
  void DrawCables() const;
  /// Hides the character's walking buttons while the crane's are up, and shows them again on foot.
  void ShowWalkControls(bool shown) const;
  /// Turns the character, and its view behind it, to the spreader: the crane is worked by sight.
  void FaceCrane(CharCont& character) const;
  /// 1 when the player's view looks along the motion's axis (the portal's z for travel, its x for the trolley), -1
  /// when against it.
  int AsSeen(Motion motion) const;

  int held_[kMotions] = {};
  bool grabbing_ = false;
  bool withinReach_ = false;
  bool worked_ = false;
};
