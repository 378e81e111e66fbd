#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Body;
class LineRenderer;
class Rope;
}  // namespace engine

/// The end of a carry rope or of the crane truck's rope that hooks a load. It sits beside the Rope and the
/// LineRenderer that draws it, whose colour it fades.
class AttachRBToCraneHook : public engine::Component {
 public:
  int connectionIndex = 1;  ///< The end of the rope that hooks.
  bool isCrane = false;     ///< A crane's rope stays on, and keeps its length, when it lets go.

  /// No point lets go. A hooked load hangs still for a moment while the rope settles.
  void AttachToPoint(engine::Object* point);
  bool isAttach() const { return attached_; }
  /// The point that it holds, or none.
  engine::Object* HookedPoint() const;

 private:
  void OnCreate() override;
  void OnDisabled() override { FreeSettlingLoad(); }
  void Hook(engine::Object& point);
  void Release();
  void AttachDelay();
  void FreeSettlingLoad();

  engine::Ref<engine::Rope> rope_;
  engine::Ref<engine::LineRenderer> line_;
  engine::Ref<engine::Body> settling_;
  engine::Tween fade_;
  bool attached_ = false;
};

/// A vehicle's carry rope. It lets go when the player asks for that on foot.
class KOV_CarryRope : public engine::Component {
 public:
  engine::Ref<AttachRBToCraneHook> attachRBToCraneHook;

  void AttactToPoint(engine::Object* point) { attachRBToCraneHook->AttachToPoint(point); }

 private:
  void OnCreate() override;
};
