#pragma once

#include <memory>

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace engine {

struct Sky {
  Colour zenith = Rgb(0x3F86D4);
  Colour horizon = Rgb(0xCFE0E6);  ///< The haze has this colour too, warmed towards the sun.
  Colour cloud = Rgb(0xFFF8EE);
  float cloudCover = 0.45f;  ///< 0 clear to 1 overcast.
  float rotation = 0.f;      ///< Degrees that the clouds are turned about the vertical.
};

/// The light that reaches what the sun does not.
struct Ambient {
  Colour above = Rgb(0xAEC3E4);
  Colour below = Rgb(0x968A74);
  float intensity = 1.f;
};

struct Haze {
  float start = 25.f;          ///< Metres of clear air.
  float halfDistance = 420.f;  ///< Metres beyond that at which half of a thing's colour is lost. 0 is no haze.
};

/// Applied to everything that is lit, together with a soft roll-off of the highlights.
struct Grading {
  float exposure = 0.f;     ///< Stops.
  float temperature = 0.f;  ///< -100 cold to 100 warm.
  float saturation = 1.f;
  float contrast = 1.f;
};

/// A grading kept apart from any scene, so that something (a clock) can write it and restore it from another one.
/// Every atmosphere that follows it shows what it holds at the next frame.
struct GradingProfile {
  Grading grading;
};

/// A scene's air and light, apart from its Lights. The defaults are a warm, clear afternoon.
struct Atmosphere {
  Sky sky;
  Ambient ambient;
  Haze haze;
  Grading grading;
  std::shared_ptr<const GradingProfile> profile;  ///< When set, its grading is shown in place of `grading`.
  Vec2 wind{0.8f, 0.6f};                          ///< Along x and z; length 1 is a breeze.

  const Grading& Shown() const { return profile ? profile->grading : grading; }
};

/// Gives its scene an atmosphere. The one enabled last counts; without any, the defaults do.
class Environment : public Component, public Atmosphere {
 public:
  static const Atmosphere& Current();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace engine
