#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// A value drawn anew for each particle.
struct Spread {
  Spread(float value = 0.f) : low(value), high(value) {}
  Spread(float from, float to) : low(from), high(to) {}

  float low;
  float high;
};

/// Particles leave along their object's z axis and then move in the world.
struct ParticleSettings {
  enum class Shape {
    kPuff,   ///< Soft and round: smoke, dust, spray.
    kChip,   ///< Hard-edged: mud, gravel, splinters, glass.
    kSpark,  ///< Glows, and is drawn out along its path.
  };

  Shape shape = Shape::kPuff;
  float rate = 0.f;      ///< Particles a second while playing.
  int burst = 0;         ///< Particles at each Play.
  float duration = 0.f;  ///< Seconds until it stops playing; 0 is never.
  bool playsWhenEnabled = true;
  int maxParticles = 128;

  Spread life{1.f};     ///< Seconds.
  Spread speed{1.f};    ///< Metres a second.
  Spread size{0.3f};    ///< Metres across.
  float growth = 1.f;   ///< The size at the end of life, relative to the first.
  float cone = 20.f;    ///< Degrees off the axis; 180 is every way.
  Vec3 box;             ///< The size of the box in which they start.
  float gravity = 0.f;  ///< 1 falls like a stone; below 0 rises.
  float drag = 0.f;     ///< The rate at which speed is lost, per second.
  Colour colour = kWhite;
  std::optional<Colour> endColour;  ///< None fades `colour` out.
};

/// What one Emit does otherwise than the settings say.
struct EmitOverrides {
  std::optional<Vec3> position;  ///< In the world.
  std::optional<Vec3> velocity;
  Vec3 addedVelocity;  ///< Such as that of the vehicle they leave.
  std::optional<float> size;
  std::optional<float> life;
  std::optional<Colour> colour;
};

/// Smoke, dust, sparks and splashes. Its particles vanish when it is disabled.
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(const ParticleSettings& initial = {});

  ParticleSettings settings;
  /// While it has a handler, a particle that flies into a solid collider ends there and reports that collider's object.
  Event<Object&> struck;

  void Play();
  /// The particles that are out live on.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  /// Playing or not. Does nothing while it is not running.
  void Emit(int count, const EmitOverrides& overrides = {});
  void Clear() { particles_.clear(); }
  int ParticleCount() const { return int(particles_.size()); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Colour colour;
    float size;
    float angle;  ///< Radians.
    float age;    ///< 0 to 1.
    float life;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  void Strike(float delta);
  Particle NewParticle(const EmitOverrides& overrides);
  float Draw(Spread spread) { return random_.Range(spread.low, spread.high); }

  std::vector<Particle> particles_;
  Random random_{1};  ///< Its own, so that effects leave the game's dice alone.
  bool playing_ = false;
  float played_ = 0.f;
  float owed_ = 0.f;  ///< The fraction of a particle that the rate has not yet emitted.
  Mesh quads_;
};

}  // namespace engine
