#pragma once

#include "engine/core/math.h"
#include "engine/scene/layer_mask.h"
#include "game/foundation/layers.h"

namespace engine {
class Object;
}
class DrawnShape;

/// Keeps what a camera follows in its sight: nothing solid or leafy stands between them. When something comes between,
/// the camera is pulled in along its line to the target at once; when what stands there is so near behind the target
/// that the camera would come closer than `closest`, the line is lifted until it passes over it. Both let go slowly,
/// so the camera glides back out instead of popping to and fro as trunks go by. Where the target itself stands among
/// leaves, the line is lifted until the camera is out of them. Where no lift clears, as under the boughs of a thick
/// wood, the line is dropped towards the level of the target instead. What moves with the target, as a towed trailer
/// with its load does, is seen past from the camera's whole distance: the line is lifted over it, never pulled in
/// before it, so that the player sees both the car and what it tows.
///
///     const ClearSight::Place place = sight.Keep(target, restingEye, &car);
///     mount.SetPose(place.position, place.turn * restingRotation);
class ClearSight {
 public:
  struct Place {
    engine::Vec3 position;
    engine::Quat turn;  ///< Takes the resting line to the lifted one: turn the camera by it to keep the target framed.
  };

  engine::LayerMask blockers = 0;
  /// Those of them that stand for leaves. The drawn leaves lie inside such a shape but sway in the breeze, which at
  /// the heights that a camera reaches moves them by up to `leafRoom`: the camera keeps that much farther from them.
  engine::LayerMask leaves = engine::MaskOf(layer::kFoliage);
  float leafRoom = 0.05f;  ///< Metres.
  float radius = 0.35f;    ///< Metres kept free around the line, so that the near plane stays out of walls and leaves.
  float closest = 1.5f;    ///< Metres from the target under which the camera rises rather than come nearer.
  /// Metres from the target that the camera never comes within, even where it can stand nowhere clear on its line:
  /// what it follows fills them, as a character does around its chest.
  float nearest = 0.f;
  float letGo = 1.5f;              ///< The share a second of the way back out that the camera goes.
  float liftRate = 120.f;          ///< Degrees a second by which the line rises...
  float dropRate = 30.f;           ///< ...and comes down again.
  float highest = 75.f;            ///< Degrees over the horizon that the line may be lifted to...
  float lowest = 3.f;              ///< ...or dropped to, where no lift clears what stands there.
  bool looksThroughBodies = true;  ///< Passes over what moves, which at speed would only shake the camera.
  /// What is drawn of what the target tows, or none: the camera stands in none of it, and it never hides the target.
  const DrawnShape* towed = nullptr;
  /// Metres kept from it: nearer, the load's ends would fill the foot of the picture, cut open by the near plane.
  float towedRoom = 0.6f;
  /// Metres under the target down to which it must hide nothing either, as down to the middle of the car.
  float seenBelow = 0.f;

  /// Where the camera may stand this frame: on the line from `target` towards `eye`, where it would rest, lifted as
  /// far as needed. Colliders on or below `except` are looked through.
  Place Keep(engine::Vec3 target, engine::Vec3 eye, const engine::Object* except);
  /// Forgets the pull and the lift, as when the camera jumps to a new target.
  void Reset();

  float Lift() const { return lift_; }  ///< Degrees; below 0 while the line is dropped.
  bool IsPulledIn() const { return pulledIn_; }

 private:
  /// Metres that the camera may go from the target along `direction`, up to `length`.
  float FreeLength(engine::Vec3 target, engine::Vec3 direction, float length, const engine::Object* except) const;
  /// The lift that lets the camera keep at least `closest`, or failing that the one that gives it most room.
  float NeededLift(engine::Vec3 target, engine::Vec3 direction, float length, const engine::Object* except) const;
  engine::Vec3 Lifted(engine::Vec3 direction, float degrees) const;
  /// Whether the line keeps `towedRoom` from what is towed, and what lies `seenBelow` the target is seen from its end.
  bool PassesTowed(engine::Vec3 target, engine::Vec3 line, float length) const;
  /// Whether something that blocks sight reaches into the camera's near plane at `point`.
  bool IsInside(engine::Vec3 point, const engine::Object* except) const;
  struct Stand {
    float reach;  ///< Metres from the target.
    bool clear;   ///< The camera is inside nothing there.
  };
  /// The farthest place on `line`, drawn in no farther than `out`, at which the camera is inside nothing; failing
  /// that, the one that the casts leave free.
  Stand StandOn(engine::Vec3 target, engine::Vec3 line, float length, float out, const engine::Object* except) const;

  float reach_ = -1.f;  ///< Metres from the target; below 0 when it has not been pulled in.
  float lift_ = 0.f;
  bool pulledIn_ = false;
};
