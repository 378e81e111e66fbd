// What a vehicle sounds like, and what it puffs and throws.
#include "content/vehicles/assembly/stations.h"
#include "content/vehicles/vehicle_sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/render/particles.h"
#include "game/foundation/layers.h"
#include "game/vehicles/framework/feedback/car_sfx.h"
#include "game/vehicles/framework/feedback/vehicle_vfx.h"

namespace content::vehicles {
using namespace engine;
using Shape = ParticleSettings::Shape;

namespace {

constexpr float kHardHit = 7.f;  ///< m/s

// Makes a new child object for the source at each call, so that sources under one parent keep
// their own clip and loop setting.
SoundSource& AddSource(Object& parent, std::string name) {
  SoundSource& source = parent.AddChild(std::move(name)).Add<SoundSource>();
  source.spatialBlend = 1.f;
  source.minDistance = 8.f;
  source.maxDistance = 70.f;
  return source;
}

// Fills the part that a car and a vehicle without an engine have in common. The sources hang below
// the object that owns sfx, so sfx must already be attached to it.
void SetChassisSounds(Qz::VehicleSFX& sfx) {
  Object& holder = sfx.Owner();
  sfx.OtherEffectsSource = AddSource(holder, "OtherEffectsSource");
  sfx.WheelsEffectSourceRef = AddSource(holder, "WheelsEffectSourceRef");
  sfx.FrictionEffectSourceRef = AddSource(holder, "FrictionEffectSourceRef");
  // The three thresholds rise in the same order as the knocks below, from Knock(0) for the
  // lightest to Knock(2) for the hardest.
  sfx.LowSuspensionForce = 0.35f;
  sfx.MediumSuspensionForce = 0.65f;
  sfx.HighSuspensionForce = 1.1f;
  sfx.LowSuspensionClip = sounds::Knock(0);
  sfx.MediumSuspensionClip = sounds::Knock(1);
  sfx.HighSuspensionClip = sounds::Knock(2);
  for (int index = 0; index < Qz::kGroundTypeCount; ++index) {
    const auto ground = Qz::GroundType(index);
    sfx.GroundSounds.push_back({ground, sounds::Rolling(ground), sounds::Skidding(ground), 24.f});
  }
  sfx.DefaultCollisionClip = sounds::Crash();
  sfx.DefaultMagnitudeDivider = 14.f;
  // The single event covers hits on all layers from 0 up to kHardHit and gives them the bump,
  // while the crash stays the default clip.
  sfx.CollisionEvents = {{{kAllLayers, 0.f, kHardHit}, sounds::Bump()}};
  sfx.DefaultFrictionClip = sounds::Scrape();
  // Scraping along the ground layer borrows the gravel skid instead of the default scrape.
  sfx.FrictionEvents = {{{MaskOf(layer::kGround)}, sounds::Skidding(Qz::GroundType::Gravel)}};
  sfx.EasyShardsClip = sounds::Shards(0);
  sfx.MediumShardsClip = sounds::Shards(1);
  sfx.HardShardsClip = sounds::Shards(2);
}

void SetEngineSounds(Qz::CarSFX& sfx, const sounds::Voice& voice) {
  const sounds::EngineSounds& engine = sounds::EngineOf(voice);
  sfx.EngineSourceRef = AddSource(sfx.Owner(), "EngineSourceRef");
  sfx.EngineSourceRef->loop = true;
  // The low clip goes into LowEngineClip and also straight into the looping source, so the source
  // has a clip from the start.
  sfx.EngineSourceRef->clip = sfx.LowEngineClip = engine.low;
  sfx.MediumEngineClip = engine.medium;
  sfx.HighEngineClip = engine.high;
  sfx.StartEngineClip = engine.start;
  sfx.StopEngineClip = engine.stop;
  sfx.MinEnginePitch = 0.55f;
  sfx.MaxEnginePitch = 1.7f;
  // This is the same clip as the lightest suspension knock, so a change to Knock(0) is heard in
  // both places.
  sfx.GearClip = sounds::Knock(0);
  sfx.BackFireClips = {sounds::Backfire(0), sounds::Backfire(1)};
  sfx.TurboSource = AddSource(sfx.Owner(), "TurboSource");
  sfx.TurboSource->clip = sounds::TurboWhine();
  sfx.TurboSource->loop = true;
  sfx.TurboBlowOffClip = sounds::BlowOff();
  sfx.MaxTurboVolume = 0.12f;
  sfx.MaxBlowOffVolume = 0.3f;
}

ParticleSystem& AddSystem(Object& parent, std::string name, ParticleSettings settings, const Pose& pose = {}) {
  // A system with a steady rate, such as the smoke at 6 to 10, starts by itself when its object is
  // enabled; one with a rate of zero waits to be played. This must be set before the settings go
  // to the ParticleSystem. They are passed by value, so the caller's copy, reused for several
  // exhausts, stays as it was.
  settings.playsWhenEnabled = settings.rate > 0.f;
  Object& object = parent.AddChild(std::move(name));
  object.SetLocalPose(pose.position, pose.rotation);
  return object.Add<ParticleSystem>(settings);
}

void SetCrashParticles(Qz::VehicleVFX& vfx) {
  const ParticleSettings sparks{.shape = Shape::kSpark,
                                .burst = 14,
                                .duration = 0.05f,
                                .life = {0.2f, 0.5f},
                                .speed = {3.f, 8.f},
                                .size = 0.05f,
                                .cone = 180.f,
                                .gravity = 1.f,
                                .colour = Rgb(0xFFC46B)};
  const ParticleSettings dust{.burst = 5,
                              .duration = 0.05f,
                              .life = {0.6f, 1.1f},
                              .speed = {0.5f, 2.f},
                              .size = {0.4f, 0.7f},
                              .growth = 2.5f,
                              .cone = 180.f,
                              .drag = 2.f,
                              .colour = Rgb(0xB39B78, 0.4f)};
  // Dust is tied to the ground layer from a strength of 2, sparks to all layers from 3. All layers
  // include the ground, so a ground hit of 4 fits both entries.
  vfx.CollisionParticlesList = {{{MaskOf(layer::kGround), 2.f}, AddSystem(vfx.Owner(), "CrashDust", dust)},
                                {{kAllLayers, 3.f}, AddSystem(vfx.Owner(), "CrashSparks", sparks)}};
}

void SetEngineParticles(Qz::CarVFX& vfx, const Vehicle& vehicle) {
  Object& holder = vfx.Owner();
  const ParticleSettings fumes{.maxParticles = 40,
                               .life = {0.3f, 0.6f},
                               .speed = {1.f, 2.f},
                               .size = 0.1f,
                               .growth = 4.5f,
                               .cone = 12.f,
                               .gravity = -0.08f,
                               .drag = 2.f,
                               .colour = Rgb(0x77736E, 0.14f)};
  const ParticleSettings flame{.shape = Shape::kSpark,
                               .life = {0.05f, 0.12f},
                               .speed = {3.f, 6.f},
                               .size = 0.12f,
                               .cone = 8.f,
                               .colour = Rgb(0xFF9A3C)};
  // Both lists grow together, so fumes and flame at the same index sit at the same tip. A look
  // without exhausts leaves both empty.
  for (const Pose& tip : vehicle.look.exhausts) {
    vfx.ExhaustParticles.emplace_back(AddSystem(holder, "Exhaust", fumes, tip));
    vfx.BackFireParticles.emplace_back(AddSystem(holder, "Backfire", flame, tip));
  }

  const Bounds& body = vehicle.size.body;
  // The three smokes differ only in name, rate and colour. They start at the top of the body, 0.4
  // m back from its front: with body.max.z at 2.1, z is 1.7. The rotation turns the system's
  // forward axis upwards. The lambda captures by reference, so it must not outlive this function.
  const auto smoke = [&](std::string name, float rate, Colour colour) -> ParticleSystem& {
    return AddSystem(holder, std::move(name),
                     {.rate = rate,
                      .maxParticles = 40,
                      .life = {1.f, 1.8f},
                      .speed = {0.6f, 1.4f},
                      .size = {0.25f, 0.4f},
                      .growth = 3.5f,
                      .box = {0.5f, 0.3f, 0},
                      .gravity = -0.05f,
                      .colour = colour},
                     {{0, body.max.y, body.max.z - 0.4f}, LookRotation(kUp, kForward)});
  };
  // The worse the engine's health, the denser and darker the smoke: the rate goes from 6 to 9 to
  // 10 and the opacity from 0.2 to 0.3 to 0.45.
  vfx.EngineHealth75Particles = smoke("Steam", 6.f, Rgb(0xE8E6E0, 0.2f));
  vfx.EngineHealth50Particles = smoke("Smoke", 9.f, Rgb(0x8A8782, 0.3f));
  vfx.EngineHealth25Particles = smoke("Soot", 10.f, Rgb(0x262422, 0.45f));
}

}  // namespace

// Puts the sounds at the middle of the body. A vehicle without a car, such as a trailer, gets the
// chassis sounds alone, and its row is not asked for a voice.
void AddSounds(Vehicle& vehicle) {
  Object& holder = vehicle.root.AddChild("Sounds", vehicle.size.body.Centre());
  if (!vehicle.car) return SetChassisSounds(holder.Add<Qz::VehicleSFX>());
  auto& sfx = holder.Add<Qz::CarSFX>();
  const Table voice = vehicle.row["voice"];
  SetChassisSounds(sfx);
  // The braces fill the voice by position, so the order of cylinders, pitch and roughness matters.
  // The same roughness also scales the chance of a backfire in TuneEngine.
  SetEngineSounds(sfx, {voice["cylinders"].Int(), voice["pitch"].Float(), voice["roughness"].Float()});
}

// Unlike the sounds, the holder is given no offset, because the exhaust tips and the place of the
// smoke are measured in the vehicle's own space. Without a car there are only crash particles,
// which need nothing from the look.
void AddParticles(Vehicle& vehicle) {
  Object& holder = vehicle.root.AddChild("Effects");
  if (!vehicle.car) return SetCrashParticles(holder.Add<Qz::VehicleVFX>());
  auto& vfx = holder.Add<Qz::CarVFX>();
  SetCrashParticles(vfx);
  SetEngineParticles(vfx, vehicle);
}

}  // namespace content::vehicles
