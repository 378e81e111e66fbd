#pragma once

#include "engine/scene/component.h"

namespace engine {
class LineRenderer;
}

/// A trailer's arm that fetches a load by itself: it turns to one that enters the trigger on its base, reaches over it,
/// lowers the hook, lifts, and swings back. That switches its trigger off. Its child "VinchProjector" shows its reach.
class KOV_TrailerVinch : public engine::Component {
 public:
  static inline engine::Ref<KOV_TrailerVinch> instance;

  engine::Ref<engine::Object> armOne;  ///< A child that travels level; it comes to rest at local z 10.
  engine::Ref<engine::Object> hook;    ///< A child of `armOne`; it comes to rest at local y -1.
  engine::Ref<engine::LineRenderer> rope;
  engine::Event<> fetched;  ///< The arm is back, and ready for another load.

  /// The hook has reached the load: lift.
  void LoadAttach();
  /// Stops reaching.
  void TouchLog();
  bool CheckTarget() const { return load_; }
  void ChechEndMission() { load_ = nullptr; }

 private:
  enum class Phase { kIdle, kTurning, kReaching, kLowering };

  void OnStart() override { instance = this; }
  void OnFrame() override;
  void OnTriggerBegin(engine::Collider& other) override;
  /// True once it faces the load.
  bool TurnToLoad();
  void Reach();
  void Lower();
  void Retract();
  void SwingBack();

  engine::Ref<engine::Object> load_;
  Phase phase_ = Phase::kIdle;
};

/// The trigger on that arm's hook: it takes the load it touches out of the world.
class Tr_VinchTrigger : public engine::Component {
 private:
  void OnFrame() override { Owner().SetLocalPosition({}); }
  void OnTriggerBegin(engine::Collider& other) override;
};
