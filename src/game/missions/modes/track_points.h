// A chain of checkpoints driven in order: one checkpoint object, moved from point to point as the player reaches it.
// The parkour courses and the trails share the one checkpoint of the map, so each chain finds it even while another
// chain that finished has left it hidden.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class SoundSource;
}

/// Starts its chain each time it is switched on with its object, and forgets it when switched off.
class TrackPointSetter : public engine::Component {
 public:
  static constexpr std::string_view kCheckpointTag = "TrackPoint";
  /// Where a chain that is switched off parks the checkpoint, out of sight below the ground.
  static constexpr engine::Vec3 kParked{400, -100, 400};

  std::vector<engine::Vec3> Locations;
  std::vector<engine::Vec3> Rotations;  ///< Degrees.
  int ArrayLength = 0;                  ///< The last point's index.
  engine::Ref<engine::Object> TrackPoint;
  int CurrentPointIndex = -1;
  engine::Event<> AfterTargetPointsFinishedEvent;  ///< The last point was reached.

  /// Moves the checkpoint to the next point and aims the arrow at it; past the last it raises the finished event.
  void Advance();

 private:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void FindCheckpoint();
};

/// On the checkpoint: reached by the player's car or the player on foot.
class TrackPointTrigger : public engine::Component {
 public:
  std::function<void()> OnTrackPointTriggered;  ///< One owner: the chain in play.
  engine::Ref<engine::SoundSource> m_Source;    ///< Optional.
  bool manualTrigger = false;                   ///< Set, only SetTrigger reaches it.

  void SetTrigger();

 private:
  /// The checkpoint is not reached twice by one car crossing it.
  static constexpr float kRearm = 0.2f;

  void OnTriggerBegin(engine::Collider& other) override;
};
