/*
 * Simulates short-lived sprites and draws a whole system as one mesh of quads. Play, Emit and the
 * steady rate all add to one list of particles, which the late frame step moves, tests against
 * colliders if anyone listens, and rids of those whose age has reached 1. Submit only reads that
 * list, and rebuilds the quads for the view at hand because they are turned towards it. The shape
 * decides how a particle fades, which way it points, and which half of the sprite sheet and which
 * material it uses.
 */
#include "engine/render/particles.h"

#include "engine/physics/queries.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using Shape = ParticleSettings::Shape;

constexpr float kGravity = 9.81f;
constexpr float kSparkExposure = 0.03f;  // Seconds of travel that a spark is drawn out by.
constexpr float kFadeInShare = 0.08f;    // Of a puff's life.
constexpr float kSeenWithin = 150.f;     // Metres.
constexpr int kSpriteSize = 32;

/// A puff on the left and a chip on the right, both a little lighter towards the top.
Bitmap MakeSprites() {
  Bitmap sprites({2 * kSpriteSize, kSpriteSize});
  for (int y = 0; y < kSpriteSize; ++y) {
    for (int x = 0; x < kSpriteSize; ++x) {
      const Vec2 p = (Vec2(x, y) + 0.5f) * (2.f / kSpriteSize) - 1.f;
      const float angle = std::atan2(p.y, p.x);
      const Colour shade = kWhite.Shaded(0.92f + 0.08f * p.y);
      // The waves take off at most 0.12, so at a length of 1 this is still 0.88 or more and the
      // puff has faded out before the sprite's edge.
      const float lumpy = glm::length(p) * (1.f + 0.07f * std::sin(3.f * angle) + 0.05f * std::sin(5.f * angle + 1.f));
      // Measured from the middle of a 72 degree sector, this is the distance towards a flat side,
      // which gives five straight edges. The corners lie at 0.72 / cos(36 degrees), about 0.89, so
      // they fit the sprite.
      const float pentagon = glm::length(p) * std::cos(Wrap(angle, 0.4f * kPi) - 0.2f * kPi);
      sprites.Set(x, y, shade.WithAlpha(SmoothStep(0.88f, 0.1f, lumpy)));
      sprites.Set(x + kSpriteSize, y, shade.WithAlpha(SmoothStep(0.72f, 0.62f, pentagon)));
    }
  }
  return sprites;
}

const Material& MaterialFor(Shape shape) {
  static const auto kSprites = std::make_shared<Texture>(MakeSprites());
  static const Material kMatter{.texture = kSprites, .blend = Blend::kTransparent, .twoSided = true};
  static const Material kGlow{.texture = kSprites, .blend = Blend::kAdditive, .lit = false, .twoSided = true};
  return shape == Shape::kSpark ? kGlow : kMatter;
}

void AddSprite(Mesh& quads, Vec3 centre, Vec3 right, Vec3 up, Colour colour, float firstU) {
  const std::uint32_t first = quads.positions.size();
  for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
    quads.positions.push_back(centre + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
    quads.uvs.emplace_back(firstU + corner.x / 2.f, corner.y);
    quads.colours.push_back(colour);
  }
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) quads.indices.push_back(first + corner);
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleSettings& initial) : settings(initial) {
  castsShadow = false;
  maxDistance = kSeenWithin;
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  // Seeded by place, so that twin systems don't puff in step.
  random_ = Random(std::hash<float>{}(glm::dot(Owner().Position(), Vec3{1.f, 7.f, 53.f})) + Time::Frame());
  if (settings.playsWhenEnabled) Play();
}

void ParticleSystem::OnDisabled() {
  Renderer::OnDisabled();
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  playing_ = true;
  played_ = 0.f;
  Emit(settings.burst);
}

ParticleSystem::Particle ParticleSystem::NewParticle(const EmitOverrides& overrides) {
  // Drawing the cosine evenly spreads directions evenly over the cone; drawing the angle would
  // crowd them round the axis. A cone of 180 gives -1 to 1, the whole sphere.
  const float along = random_.Range(std::cos(settings.cone * kDegToRad), 1.f);
  const float around = random_.Range(0.f, 2.f * kPi);
  const Vec3 direction{Vec2{std::cos(around), std::sin(around)} * std::sqrt(std::max(1.f - along * along, 0.f)), along};
  const Vec3 offset = (Vec3{random_.Value(), random_.Value(), random_.Value()} - 0.5f) * settings.box;
  // An overriding position moves the box rather than replacing it, so the scatter stays. Life has
  // a floor because ageing divides by it.
  return {.position = overrides.position.value_or(Owner().Position()) + Owner().DirectionToWorld(offset),
          .velocity = overrides.velocity.value_or(Owner().DirectionToWorld(direction) * Draw(settings.speed)) +
                      overrides.addedVelocity,
          .colour = overrides.colour.value_or(settings.colour),
          .size = overrides.size.value_or(Draw(settings.size)),
          .angle = random_.Range(-kPi, kPi),
          .age = 0.f,
          .life = std::max(overrides.life.value_or(Draw(settings.life)), 1e-3f)};
}

void ParticleSystem::Emit(int count, const EmitOverrides& overrides) {
  if (!IsRunning()) return;
  // What exceeds the limit is dropped, not saved for later.
  for (int i = 0; i < count && ParticleCount() < settings.maxParticles; ++i)
    particles_.push_back(NewParticle(overrides));
}

void ParticleSystem::OnLateFrame() {
  const float delta = Time::Delta();
  if (playing_) {
    owed_ += settings.rate * delta;
    Emit(int(owed_));
    // A rate of 20 at 60 frames a second owes a third of a particle each frame, so about every
    // third frame emits one. The whole part goes even if the limit held it back, so no backlog
    // builds up.
    owed_ -= std::floor(owed_);
    played_ += delta;
    if (settings.duration > 0.f && played_ >= settings.duration) Stop();
  }
  // Stays between 0 and 1 however long the frame. With a drag of 30 and a delta of 0.05 it is 0.4,
  // where 1 - drag * delta would be -0.5 and throw particles backwards.
  const float speedKept = 1.f / (1.f + settings.drag * delta);
  for (Particle& particle : particles_) {
    particle.velocity = (particle.velocity - kUp * (settings.gravity * kGravity * delta)) * speedKept;
    particle.position += particle.velocity * delta;
    particle.age += delta / particle.life;
  }
  if (struck.HasHandler()) Strike(delta);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1.f; });
}

void ParticleSystem::Strike(float delta) {
  // By index: a handler may emit, clear or disable.
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& particle = particles_[i];
    // Retraces this frame's step exactly, because the position was moved by the velocity as it is
    // now.
    const Vec3 from = particle.position - particle.velocity * delta;
    const std::optional<Hit> hit = Linecast(from, particle.position, {kAllLayers, Triggers::kIgnore});
    if (!hit) continue;
    // Set before the handler runs, since an Emit there may move the list and leave `particle`
    // dangling. OnLateFrame erases it afterwards.
    particle.age = 1.f;
    struck.Raise(hit->collider->Owner());
  }
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds;
  for (const Particle& particle : particles_) {
    // A particle that shrinks is largest at birth, so a growth below 1 counts as 1.
    bounds.Include(Bounds::Around(particle.position, Vec3{particle.size * std::max(settings.growth, 1.f)}));
  }
  return bounds;
}

void ParticleSystem::Submit(DrawList& list) {
  const View& view = list.CurrentView();
  quads_.Clear();
  for (const Particle& particle : particles_) {
    const float size = particle.size * Lerp(1.f, settings.growth, particle.age);
    // A chip stays solid for 70% of its life, the others fade evenly from the start. With an end
    // colour this is unused, and that colour's alpha decides.
    const float fading = settings.shape == Shape::kChip ? SmoothStep(0.7f, 1.f, particle.age) : particle.age;
    Colour colour = settings.endColour ? Lerp(particle.colour, *settings.endColour, particle.age)
                                       : particle.colour.WithAlpha(particle.colour.a * (1.f - fading));
    if (settings.shape == Shape::kPuff) {
      // A puff at the lens would fill the picture, and cost as much.
      const float clearance = SmoothStep(size, 2.5f * size, glm::distance(particle.position, view.eye));
      colour.a *= InverseLerp(0.f, kFadeInShare, particle.age) * clearance;
    }
    if (colour.a <= 0.f) continue;

    // Turns from its first angle to twice that over its life, so each spins at its own pace and
    // either way.
    const float angle = particle.angle * (1.f + particle.age);
    Vec3 up = view.rotation * Vec3{std::sin(angle), std::cos(angle), 0.f} * size;
    if (settings.shape == Shape::kSpark && particle.velocity != Vec3{}) {
      // At 10 metres a second a spark of size 0.1 is 0.4 long and 0.1 wide. One at rest has no
      // direction and keeps the upright set above.
      up = particle.velocity * kSparkExposure + Normalized(particle.velocity) * size;
    }
    const Vec3 right = Normalized(glm::cross(up, view.rotation * kForward)) * size;
    AddSprite(quads_, particle.position, right, up, colour, settings.shape == Shape::kChip ? 0.5f : 0.f);
  }
  list.Add(quads_, MaterialFor(settings.shape));
}

}  // namespace engine
