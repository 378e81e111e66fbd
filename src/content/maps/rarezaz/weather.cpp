/*
 * Sets up the map's clock, the storm over its bog and the motion of its water by attaching
 * components that do the work once the scene runs. The three entry points each read their own
 * section of one tuning table and look up things the map must already hold: its root, environment,
 * sun and water. The storm's rain and thunder hang under one new object at the bog's centre, with
 * sounds synthesised here, while the ripples go onto the map's own pond. The clock and the
 * environment share one grading profile, which links the time of day to the picture.
 */
#include "content/maps/rarezaz/weather.h"

#include "content/kit/sound/synth.h"
#include "content/maps/rarezaz/layout.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/particles.h"
#include "engine/render/water.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/storage/table.h"
#include "game/foundation/common.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/world/day_night.h"
#include "game/world/rain.h"
#include "game/world/water_effects.h"

namespace content::rarezaz {

using namespace engine;
using namespace content::sound;

namespace {

constexpr const char* kFile = "rarezaz.json";

// The map's root must be in the scene before any entry point runs, because the search result is
// dereferenced straight away.
Object& MapOf(Scene& scene) { return **std::ranges::find(scene.Roots(), "Map", &Object::Name); }

// Each item of the table is a pair of numbers, and the keys keep the table's order; nothing here
// sorts them.
Curve CurveOf(const Table& keys) {
  std::vector<Curve::Key> read;
  for (const Table& key : keys.Items()) read.push_back({key[0].Float(), key[1].Float()});
  return Curve(std::move(read));
}

// Thunder: a crack overhead that rolls away, a nearer rumble, and one far off. Each rumble is a few swells of low
// noise.
void Rumble(Tape& tape, float start, float length, float gain, float brightness) {
  // Swells start at random within the first 60% of the length and last 30 to 60% of it, so they
  // tend to run into one another as an uneven roll. With a length of 5 s, a swell starts up to 3 s
  // in and lasts 1.5 to 3 s.
  for (int swell = 0; swell < 5; ++swell) {
    const float at = start + tape.Dice().Range(0.f, length * 0.6f);
    tape.Add({.wave = Wave::kNoise,
              .start = at,
              .length = length * tape.Dice().Range(0.3f, 0.6f),
              .gain = gain * tape.Dice().Range(0.5f, 1.f),
              .envelope = {.attack = 0.25f, .decay = length * 0.35f, .sustain = 0.3f, .release = length * 0.3f},
              .filter = LowPass(brightness * tape.Dice().Range(0.7f, 1.2f), brightness * 0.4f)});
  }
}

SharedSound CloseThunder() {
  // Three layers follow closely: a high crack at once, a lower body 0.03 s later and the rumble
  // from 0.2 s, so the ear takes them for one strike.
  return OneShot("ThunderClose", 6.f, [](Tape& tape) {
    tape.Add(
        {.wave = Wave::kNoise, .gain = 1.f, .envelope = {.attack = 0.002f, .decay = 0.09f}, .filter = HighPass(900)});
    tape.Add({.wave = Wave::kNoise,
              .start = 0.03f,
              .gain = 0.9f,
              .envelope = {.attack = 0.01f, .decay = 0.5f},
              .filter = LowPass(1400, 300)});
    Rumble(tape, 0.2f, 5.f, 0.8f, 420.f);
    tape.Drive(1.6f);
  });
}

SharedSound RollingThunder() {
  return OneShot("ThunderRolling", 5.f, [](Tape& tape) {
    tape.Add(
        {.wave = Wave::kNoise, .gain = 0.5f, .envelope = {.attack = 0.05f, .decay = 0.6f}, .filter = LowPass(900)});
    Rumble(tape, 0.1f, 4.5f, 0.7f, 320.f);
  });
}

SharedSound DistantThunder() {
  return OneShot(
      "ThunderDistant", 4.5f, [](Tape& tape) { Rumble(tape, 0.f, 4.2f, 0.6f, 200.f); }, 0.55f);
}

SharedSound RainHiss() {
  return Loop(
      "BogRain", 4.f,
      [](Tape& tape) {
        tape.Add({.wave = Wave::kNoise, .gain = 0.6f, .envelope = kSteady, .filter = BandPass(2600, 0.5f)});
        tape.Add({.wave = Wave::kNoise, .gain = 0.35f, .envelope = kSteady, .filter = LowPass(700)});
        // Drops on the puddles.
        for (int drop = 0; drop < 90; ++drop) {
          // Each drop is a 12 ms chirp that falls to 600 Hz. Ninety of them over the 4 s loop make
          // about 22 a second, and their starts are spread over the whole loop so that no part of
          // it goes without by design.
          tape.Add({.hz = tape.Dice().Range(1400.f, 3200.f),
                    .endHz = 600.f,
                    .start = tape.Dice().Range(0.f, 4.f),
                    .length = 0.012f,
                    .gain = tape.Dice().Range(0.05f, 0.14f),
                    .envelope = {.attack = 0.001f, .decay = 0.01f}});
        }
      },
      0.5f);
}

void AddRain(Object& bog, const Table& tuning, const Camera& camera) {
  Object& rain = bog.AddChild("BogRain", kUp * tuning["rainHeight"].Float());
  // CarRoot is given the camera's object here, not a car's, so the rain follows the view on foot
  // as well as at the wheel.
  rain.Add<Rain_Rot>().CarRoot = &camera.Owner();
  SoundSource& hiss = rain.Add<SoundSource>();
  hiss.clip = RainHiss();
  hiss.loop = true;
  hiss.playOnEnable = true;
  hiss.volume = 0.55f;
  hiss.spatialBlend = 1.f;
  hiss.minDistance = 35.f;
  hiss.maxDistance = 95.f;

  // The drops leave along the z axis of their own object, which points down.
  const Vec2 size = Site("Bog").size;
  // The rate sets both the emission and the particle cap below, so the table needs only one number
  // for how dense the rain is.
  const float dropsPerSecond = tuning["dropsPerSecond"].Float();
  ParticleSystem& drops = rain.AddChild("Drops", {}, {90, 0, 0}).Add<ParticleSystem>();
  drops.castsShadow = false;
  ParticleSettings& settings = drops.settings;
  settings.shape = ParticleSettings::Shape::kSpark;
  settings.rate = dropsPerSecond;
  // A drop lives 1.1 s at most, so up to 1.1 times the rate are in the air at once and the cap of
  // 1.2 times leaves a margin. At 1000 drops a second that is 1100 alive against a cap of 1200.
  // Raise the factor along with the life, or emission will hit the cap.
  settings.maxParticles = int(dropsPerSecond * 1.2f);
  settings.life = {1.f, 1.1f};
  // At these speeds and lives a drop covers about 14 to 17.6 m before it dies, so rainHeight in
  // the table has to stay in step with them.
  settings.speed = {14.f, 16.f};
  settings.size = {0.07f, 0.1f};
  settings.cone = 4.f;
  // The emitter is pitched by 90 degrees, so its x and y lie flat and take the bog's width and
  // length, while its z is the 2 m of height over which drops start.
  settings.box = {size.x, size.y, 2.f};
  settings.colour = Rgb(0xDCE6EE).WithAlpha(0.7f);
}

void AddThunder(Object& bog, const Table& tuning) {
  Object& thunder = bog.AddChild("BogThunder", kUp * 40.f);
  SoundSource& source = thunder.Add<SoundSource>();
  source.clip = DistantThunder();
  source.spatialBlend = 0.85f;
  source.minDistance = 70.f;
  source.maxDistance = 300.f;
  Rain_Lightning& lightning = thunder.Add<Rain_Lightning>();
  // The lightning component gets all three claps, from nearest to farthest; the clip set on the
  // source above is only what it holds to begin with.
  lightning.lightning = {CloseThunder(), RollingThunder(), DistantThunder()};
  lightning.hiz = tuning["thunderPace"].Float();
}

void AddRipples(Object& pond, const Table& tuning) {
  // The pond must carry Water, which AddBogWeather checks before it calls this.
  const Vec2 size = pond.Get<Water>()->size;
  WaterManager& manager = pond.Add<WaterManager>();
  manager.WaterPlane = &pond;
  manager.WaterPlaneWidth = size.x;
  manager.WaterPlaneLength = size.y;
  manager.WaveTextureResolution = tuning["waveCells"].Int();
  // The radius is a fraction of the pond's longer side, not metres: a ripple of 0.5 m on a pond of
  // 20 by 10 m gives 0.025.
  manager.WaveRadius = tuning["rippleMetres"].Float() / std::max(size.x, size.y);
  manager.WaveSpeed = tuning["waveSpeed"].Float();
  manager.WaveViscosity = tuning["waveViscosity"].Float();
  manager.WaveAtten = tuning["waveAtten"].Float();
  manager.WaveHeight = tuning["waveHeight"].Float();
  // Both events lead to the same method, so the wheels that stir the water are set again when a
  // player's car spawns and when a car is entered or left.
  Qz::GameController::OnPlayerCarSpawned.Bind(&manager, &WaterManager::SetWheelsOf);
  Common::OnArabaEnterExit.Bind(&manager, &WaterManager::SetWheelsOf);
}

}  // namespace

void AddDayAndNight(Scene& scene) {
  const Table tuning = Table::Load(kFile)["dayNight"];
  Object& map = MapOf(scene);
  Environment& air = *map.Get<Environment>();
  // This copy of the grading is shared by the environment and the cycle (desPostProfile below), so
  // a change made through one is seen by the other. The cycle's postProfile is a separate,
  // constant copy that keeps the starting values.
  auto shown = std::make_shared<GradingProfile>(GradingProfile{air.grading});
  air.profile = shown;

  Object& clock = scene.Add("DayNight");
  DayNghtCycle& cycle = clock.Add<DayNghtCycle>();
  cycle.PostExposureCurve = CurveOf(tuning["exposure"]);
  cycle.SunRotationCurve = CurveOf(tuning["sunPitch"]);
  cycle.TemparatureCurve = CurveOf(tuning["temperature"]);
  cycle.m_sun = &map.Child("SunPath/Sun");
  cycle.postProfile = std::make_shared<const GradingProfile>(GradingProfile{air.grading});
  cycle.desPostProfile = shown;
  cycle.CurrentTime = tuning["startHour"].Float();
  // A day long enough that a first job begun in the morning ends in daylight, however slowly it is driven.
  constexpr float kDayHours = 24.f, kSecondsAMinute = 60.f;
  // The speed is in hours per physics step. With a day of 24 minutes and a step of 0.02 s it is 24
  // / 1440 * 0.02, or about 0.00033 hours. dayMinutes must not be zero, as it is the divisor.
  cycle.timeChangeSpeed = kDayHours / (tuning["dayMinutes"].Float() * kSecondsAMinute) * Time::PhysicsStep();

  KOV_Skybox& sky = clock.Add<KOV_Skybox>();
  sky.skybox = &air;
  sky.rotationSpeed = tuning["skyTurn"].Float();
  sky.frameCount = tuning["skyFrames"].Int();
}

void AddBogWeather(Scene& scene, const Camera& camera) {
  const Table tuning = Table::Load(kFile)["bog"];
  const Yard bog = Site("Bog");
  Object& weather = scene.Add("BogWeather", bog.centre);
  AddRain(weather, tuning, camera);
  AddThunder(weather, tuning);
  Object& map = MapOf(scene);
  // The pond is recognised by its place, not by name: a direct child of the map that has Water and
  // stands within 1 m of the bog's centre, with height ignored. If the pond or the bog is moved
  // without the other, the ripples are left out and nothing reports it.
  for (Object* child : map.Children()) {
    const Ref<Water> water = child->Get<Water>();
    if (!water) continue;
    const Vec3 at = child->Position();
    if (glm::distance(Vec2{at.x, at.z}, Vec2{bog.centre.x, bog.centre.z}) < 1.f) AddRipples(*child, tuning);
  }
}

void AddSeaDrift(Scene& scene) {
  const Table tuning = Table::Load(kFile)["sea"];
  Object& sea = MapOf(scene).Child("Sea");
  Denizz& drift = sea.Add<Denizz>();
  // The sea must have its Water before this runs, since the drift works on that surface.
  drift.rendererr = sea.Get<Water>();
  drift.scrollSpeed = tuning["scrollSpeed"].Float();
  drift.mainOffset = tuning["swell"].Vector2();
  drift.mainOffset1 = tuning["chop"].Vector2();
}

}  // namespace content::rarezaz
