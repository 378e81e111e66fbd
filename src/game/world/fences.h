// Roadside things that give way to the player's car: wooden fences whose planks splinter, fences whose boards come
// loose, hydrants, street lamps, and props that lie still at no cost until they are hit.
//
// Whole, none of them costs anything a frame: their colliders are static triggers or kinematic bodies that sleep.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Body;
class BoxCollider;
}  // namespace engine

/// A wooden fence whose planks break. A broken plank becomes a copy of `spawnObje`, whose pieces fall apart, lie for
/// 12.5 s, then sink half a metre a second into the ground and vanish about 15.8 s after the blow.
class fenceDest : public engine::Component {
 public:
  static constexpr float kLyingTimer = 10.f;  ///< Counted down at 0.8 a second.
  static constexpr float kLyingRate = 0.8f;
  static constexpr float kSinkingRate = 0.3f;  ///< The timer's fall from 0 to -1 while the pieces sink.
  static constexpr float kSinkingPull = 0.5f;  ///< The share of a metre a second by which they go down.

  /// The broken plank: pieces with bodies, built at the plank's pose and scale.
  engine::Template spawnObje;
  /// Set when the scene starts to Trigger, for the planks to call.
  std::function<void(engine::Object& plank, engine::Vec3 direction)> TriggerEnter;
  std::vector<engine::Ref<engine::Object>> Transes;  ///< The broken planks that are still there.
  std::vector<float> durations;                      ///< Their timers, in the same order.
  bool progressing = false;                          ///< The breakage routine runs.

  /// Swaps the plank for its broken copy. A plank is broken once, however many blows it takes in one step.
  void Trigger(engine::Object& plank, engine::Vec3 direction);

 private:
  void OnStart() override;
  engine::Routine Breakage();
  /// False once it is gone.
  bool Age(engine::Object& broken, float& timer, float delta);
};

/// On each plank of a wooden fence: breaks it when the player's car, or what it tows, comes through at more than
/// 0.9 m/s. The plank is solid, so a slower car stops against it; one that crept up to it and then drives at it breaks
/// it still, as long as it heads for the plank rather than away.
class Trigger : public engine::Component {
 public:
  static constexpr float kBreakingSpeed = 0.9f;  ///< m/s

  engine::Ref<engine::Object> fenceSpawner;  ///< The fence's root, with its fenceDest.

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void Break(engine::Collider& other);
};

/// A fence whose boards hang loose: the first touch of the player's car arms every board, and each board then falls
/// free of the fence when the car reaches it.
class FenceTrigger : public engine::Component {
 public:
  using PlankId = std::uintptr_t;

  static constexpr float kMargin = 2.f;  ///< Metres added to the arming box across and along the fence.

  std::unordered_map<PlankId, engine::Ref<engine::Body>> _triggers;  ///< The armed boards, by their objects.

  static PlankId IdOf(const engine::Object& plank) { return reinterpret_cast<PlankId>(&plank); }
  /// Frees the board, if it was armed.
  void Trigger(PlankId id);

 private:
  void OnCreate() override;
  void OnTriggerBegin(engine::Collider& other) override;
};

/// Put on a loose board when its fence is armed: tells the fence once when the player's car touches it.
class TriggerEnter : public engine::Component {
 public:
  void AddListener(std::function<void(FenceTrigger::PlankId)> callback) { _callback = std::move(callback); }
  void SetUseShear(bool useShear) { _useShear = useShear; }

 private:
  void OnTriggerBegin(engine::Collider& other) override;

  std::function<void(FenceTrigger::PlankId)> _callback;
  bool _useShear = false;
};

/// A fire hydrant that jumps off its stand when a car hits it.
class hydrant : public engine::Component {
 public:
  float ziplatici = 0.f;  ///< Newtons upward, through one physics step. Ziplatici: what makes it jump.

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// A street lamp that topples away from the car that runs into it. A car at rest against it leaves it standing.
class streetlamp : public engine::Component {
 public:
  static constexpr float kLeastSpeed = 0.01f;  ///< m/s of the car.
  static constexpr float kPush = 1700.f;       ///< Newtons on each part, through one physics step.

  std::vector<engine::Ref<engine::Body>> rigids;  ///< The lamp's parts, kinematic until it falls.
  engine::Ref<engine::Object> forcePoint;         ///< Where the parts are pushed from.
  int soundIndex = -1;                            ///< Of ZarnSounds::ironFenceSounds; -1 is silent.

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// Makes its own body dynamic when a car's upper hull reaches it.
class SimulateTrigger : public engine::Component {
 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// A prop that stands kinematic until the player's car hits it, then tumbles. Its trigger rests 5 s after each blow,
/// and once the car's upper hull has left, the prop lies still again wherever it came to.
class KOV_RigidbodyActiver : public engine::Component {
 public:
  static constexpr float kRestSeconds = 5.f;

  engine::Ref<engine::Body> rb;  ///< Its own, taken when the scene starts.

  /// Switches the trigger on again.
  void ResetAfterSeconds();

 private:
  void OnStart() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
};

/// Swaps the nearest of its marked objects for a copy of `pref` when anything comes within 2 m of one.
class GPIns : public engine::Component {
 public:
  static constexpr float kReach = 2.f;  ///< Metres.

  engine::Template pref;
  std::vector<engine::Ref<engine::Object>> trs;  ///< What may be swapped, first in the list first.

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// Sets one body's centre of mass and sleep threshold when the scene starts, then removes itself.
class PhysicsTree : public engine::Component {
 public:
  engine::Ref<engine::Body> RB;
  float SleepThreesold = 0.05f;  ///< m/s
  engine::Vec3 _comPosition;     ///< In the body's own space.

 private:
  void OnStart() override;
};

/// Sets the same centre of mass and sleep threshold on every body at and below its object when the scene starts.
class ManyRigidProperties : public engine::Component {
 public:
  engine::Vec3 _com;              ///< In each body's own space.
  float _sleepThreesold = 0.05f;  ///< m/s

 private:
  void OnStart() override;
};
