// What holds for the whole physical world. Bodies, colliders, joints, wheels and ropes have headers of their own.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/layer_mask.h"

namespace engine {

class Physics {
 public:
  Physics() = delete;

  /// 9.81 m/s² downward at first.
  static Vec3 Gravity();
  static void SetGravity(Vec3 gravity);

  /// Whether colliders on the two layers touch or trigger each other. At first all do. Wheels and the character mover
  /// obey it too; queries go by their own masks.
  static void SetLayersCollide(int a, int b, bool collide);
  static bool LayersCollide(int a, int b);
  static LayerMask LayersCollidingWith(int layer);

  /// Hands what scripts did to objects over to physics now. Every step and every query does so anyway.
  static void SyncPoses();

  /// How many colliders that no body carries moved or left the world in the last step. Each such move tests again
  /// every trigger pair that collider is in, so a scene at rest should move none: a turning ornament turns a child
  /// without a collider.
  static int FreeCollidersMovedInLastStep();
  /// How many pairs that touch were told after the last step that they still do. Each costs a call to every component
  /// of both objects, every step, so pairs that nobody needs to hear of should not meet at all (see SetLayersCollide).
  static int StaysToldInLastStep();
};

}  // namespace engine
