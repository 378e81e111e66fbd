// Rain that falls around the player, and the thunder that rolls with it.
#pragma once

#include <array>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {
class SoundSource;
}

/// Turns the rain with the heading of what it follows, so that its drops blow towards the player's view.
class Rain_Rot : public engine::Component {
 public:
  engine::Ref<engine::Object> CarRoot;  ///< Without one, the object tagged "Player", if any.

 private:
  void OnFrame() override;
};

/// Now and then rolls a die for thunder, and plays one of three claps on the source of its object. (Zaman: time;
/// sure: a span; hiz: speed.)
class Rain_Lightning : public engine::Component {
 public:
  static constexpr float kRollAt = 23.f;  ///< What `sure` climbs to before each roll.

  std::array<engine::SharedSound, 3> lightning;
  int zaman = 0;     ///< The last roll, 1 to 16.
  float sure = 0.f;  ///< Climbs by `hiz` a second.
  float hiz = 1.f;
  engine::Ref<engine::SoundSource> audioSource;  ///< Taken from its object when it starts.

  /// Plays the clap that a roll calls for: 16 the first, 9 the second, 2 the third, none for the others.
  void Thunder(int roll);

 private:
  void OnStart() override;
  void OnLateFrame() override;
};
