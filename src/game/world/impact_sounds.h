// The knocks, clangs and chimes that the world makes when it is hit: one pool of positional sources for the scene,
// and the triggers on fences that play from it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Body;
class SoundSource;
}  // namespace engine

/// The scene's impact sounds. Zarn: a bang. Each pool holds sources that are moved to the place of the blow and
/// played there at a pitch drawn anew each time, so that a row of fences never sounds twice the same.
class ZarnSounds : public engine::Component {
 public:
  static inline engine::Ref<ZarnSounds> Instance;  ///< The newest pool.

  static constexpr float kLowestPitch = 0.8f;
  static constexpr float kHighestPitch = 1.15f;

  std::vector<engine::Ref<engine::SoundSource>> fenceSounds;      ///< Wood cracking: planks and loose boards.
  std::vector<engine::Ref<engine::SoundSource>> ironFenceSounds;  ///< 0 wire fence, 1 iron railing, 2 lamp post.
  std::vector<engine::Ref<engine::SoundSource>> pickupSounds;     ///< 0 gold, 1 an item.
  int lastfenceSound = 0;                                         ///< The fence source played last.

  /// Any fence source but, as far as one more draw allows, the last one.
  void PlayRandomFenceSound(engine::Vec3 position);
  /// With `isPlayingControl` a source that is still sounding is left alone.
  void PlayIronFenceSound(int index, engine::Vec3 position, bool isPlayingControl);
  void PlayPickupSound(int index, engine::Vec3 position);

 private:
  void OnCreate() override { Instance = *this; }
  static void PlayAt(engine::SoundSource& source, engine::Vec3 position);
};

/// Clangs when the player's car runs into the fence or rail that carries it, unless the fence itself stands still.
class Sound_Trigger : public engine::Component {
 public:
  int soundIndex = 1;              ///< Of ZarnSounds::ironFenceSounds.
  bool isTransformChange = false;  ///< Sounds where the car came in, not at the fence.
  bool isPlayingControl = false;   ///< Lets a clang ring out before it starts again.
  float velocityThreesold = 0.f;   ///< m/s that this object's own body must move at.

 private:
  void OnCreate() override;
  void OnTriggerBegin(engine::Collider& other) override;

  engine::Ref<engine::Body> _rb;
};

/// A wire fence that rattles when a car scrapes into it. Damer: a vein, here the strands of wire.
class WireFenceDamer : public engine::Component {
 private:
  void OnTriggerBegin(engine::Collider& other) override;
};
