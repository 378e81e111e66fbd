/*
 * Synthesises the sounds of engines, tyres and impacts. Small builders (Fire, Thud, Clang and
 * Scatter) lay notes and noise on a Tape, recipes combine them and some then drive or filter the
 * mix, and Loop or OneShot turns a recipe into a sound. Two caches keep the results: Shared by
 * name, and EngineOf by the whole Voice.
 */
#include "content/vehicles/vehicle_sounds.h"

#include <fmt/core.h>

#include <map>

#include "content/kit/sound/synth.h"
#include "content/vehicles/grounds.h"

namespace content::vehicles::sounds {
using namespace engine;
using namespace content::sound;

namespace {

constexpr float kFiringRate = 64.f;  ///< Per second, at a pitch of 1.
constexpr float kEnginePeak = 0.42f;

using Maker = SharedSound (*)(std::string, float, Recipe, float);

// The name alone is the key: whatever alters a recipe must be in it, as size and ground are, or
// the first sound made is returned for all. If `make` throws, the entry stays empty and the next
// call tries again.
SharedSound Shared(Maker make, const std::string& name, float seconds, const Recipe& recipe, float peak = 0.8f) {
  static std::map<std::string, SharedSound> made;
  SharedSound& sound = made[name];
  if (!sound) sound = make(name, seconds, recipe, peak);
  return sound;
}

/// One cylinder firing: a thump in the pipe, its ring, and a rasp that grows with the strain (0..1).
void Fire(Tape& tape, const Voice& voice, float at, float gain, float strain) {
  // The root makes the pipe rise more slowly than the firing rate: a pitch of 4 fires four times
  // as fast but sounds at 230 Hz, twice the base.
  const float pipe = 115.f * std::sqrt(voice.pitch);
  const auto burst = [&](float decay) { return Envelope{.attack = 0.0008f, .decay = decay, .release = 0.005f}; };
  tape.Add({.hz = pipe, .start = at, .length = 0.05f, .gain = gain, .envelope = burst(0.014f)});
  tape.Add({.wave = Wave::kTriangle,
            .hz = pipe * 2.7f,
            .start = at,
            .length = 0.03f,
            .gain = gain * (0.3f + 0.4f * strain),
            .envelope = burst(0.007f)});
  // The rasp goes from 0.15 of the gain for a smooth engine without strain to 1.2 for a rough one
  // at full strain, while its band climbs from 700 to 1600 Hz.
  tape.Add({.wave = Wave::kNoise,
            .start = at,
            .length = 0.02f,
            .gain = gain * (0.25f + 0.5f * voice.roughness) * (0.6f + strain),
            .envelope = burst(0.004f),
            .filter = BandPass(700.f + 900.f * strain, 1.2f)});
}

SharedSound EngineLoop(const std::string& name, Voice voice, float strain) {
  // Whole turns of the engine, so that its beat carries on across the seam.
  const float interval = 1.f / (kFiringRate * voice.pitch);
  // Rounds 0.8 s to whole turns, but at least one. Four cylinders at pitch 1 give 51.2 firings or
  // 12.8 turns, hence 13 turns, 52 firings and 0.8125 s. Cylinders and pitch must both be above 0.
  const int firings = voice.cylinders * std::max(1, RoundToInt(0.8f / interval / float(voice.cylinders)));
  const auto recipe = [=](Tape& tape) {
    for (int firing = 0; firing < firings; ++firing) {
      // Each cylinder keeps its own deviation, the same in every turn; cylinder 0 has none. At
      // roughness 1, cylinder 1 gets about 0.68, so it fires 0.08 of an interval later and 27%
      // louder, before the dice.
      const float unevenness = voice.roughness * std::sin(float(firing % voice.cylinders) * 2.4f);
      // With roughness in 0..1 the offset stays between 0.08 and 0.32 of an interval, so no firing
      // falls before the tape's start.
      const float at = (float(firing) + 0.2f + 0.12f * unevenness) * interval;
      Fire(tape, voice, at, (1.f + 0.4f * unevenness) * tape.Dice().Range(0.88f, 1.f), strain);
    }
    tape.Drive(1.3f + strain);
    tape.Apply(HighPass(30.f));
    tape.Apply(LowPass(900.f + 1500.f * strain));
  };
  return Loop(name, float(firings) * interval, recipe, kEnginePeak);
}

void Starter(Tape& tape, const Voice& voice) {
  tape.Add({.wave = Wave::kSaw,
            .hz = 95.f * voice.pitch + 60.f,
            .length = 0.45f,
            .gain = 0.5f,
            .filter = LowPass(1300.f),
            .vibrato = {11.f, 0.18f},
            .tremolo = {11.f, 0.6f}});
  for (float at = 0.36f; at < 0.9f; at += 1.1f / (kFiringRate * voice.pitch)) {
    Fire(tape, voice, at, SmoothStep(0.9f, 0.5f, at), 0.5f);
  }
}

void RunDown(Tape& tape, const Voice& voice) {
  float interval = 2.f / (kFiringRate * voice.pitch);
  // The gap grows before it is added: at pitch 1 the firings fall at 0, 0.039, 0.088 s and so on,
  // seven in all. The gain stays above 0.2 to the last.
  for (float at = 0.f; at < 0.5f; at += interval *= 1.25f) Fire(tape, voice, at, 1.f - at * 1.6f, 0.f);
}

/// Many tiny impacts: stones, drops, splinters.
void Scatter(Tape& tape, int count, float until, float lowHz, float highHz, float decay, float gain) {
  // `until` bounds the start of an impact, not its end, which can come four decays later.
  for (int each = 0; each < count; ++each) {
    Random& dice = tape.Dice();
    tape.Add({.hz = dice.Range(lowHz, highHz),
              .start = dice.Range(0.f, until),
              .length = decay * 4.f,
              .gain = gain * dice.Range(0.2f, 1.f),
              .envelope = {.attack = 0.0005f, .decay = decay, .release = 0.003f}});
  }
}

SharedSound TyreLoop(Qz::GroundType ground, bool skidding) {
  // Read on each call, but a loop already made keeps the values it was made with.
  const Table sound = GroundRow(ground)["sound"];
  const float hiss = sound["hiss"].Float() * (skidding ? 1.6f : 1.f);
  const float grains = sound["grains"].Float() * (skidding ? 2.f : 1.f);
  const float grainHz = sound["grainPitch"].Float();
  const bool squeals = skidding && sound.Bool("squeals", false);
  const auto recipe = [=](Tape& tape) {
    tape.Add({.wave = Wave::kNoise, .envelope = kSteady, .filter = LowPass(hiss)});
    // At a grain pitch of 600 Hz the grains range from 360 to 900 Hz and decay in 5 ms, three
    // cycles of that pitch.
    Scatter(tape, RoundToInt(grains), tape.Length(), grainHz * 0.6f, grainHz * 1.5f, 3.f / grainHz, 0.3f);
    if (!squeals) return;
    for (const float hz : {880.f, 1245.f}) {
      tape.Add({.wave = Wave::kTriangle,
                .hz = hz,
                .gain = 0.3f,
                .envelope = kSteady,
                .vibrato = {17.f, 0.02f},
                .tremolo = {7.f, 0.3f}});
    }
  };
  return Shared(Loop, fmt::format("{} {}", skidding ? "Skidding" : "Rolling", int(ground)), 1.f, recipe, 0.55f);
}

void Thud(Tape& tape, float hz, float decay, float brightness) {
  tape.Add({.hz = hz, .endHz = hz * 0.45f, .envelope = {.attack = 0.001f, .decay = decay}});
  tape.Add({.wave = Wave::kNoise,
            .gain = 0.7f,
            .envelope = {.attack = 0.001f, .decay = decay * 0.5f},
            .filter = LowPass(brightness)});
}

void Clang(Tape& tape, float hz, float decay, float gain) {
  tape.Add({.hz = hz, .gain = gain, .envelope = {.attack = 0.001f, .decay = decay}, .overtone = {1.41f, 3.f, decay}});
}

}  // namespace

const EngineSounds& EngineOf(const Voice& voice) {
  static std::map<Voice, EngineSounds> made;
  const auto [sounds, isNew] = made.try_emplace(voice);
  if (isNew) {
    // These go straight to Loop and OneShot, because their names are the same for every voice and
    // Shared would hand the first engine's sounds to all.
    sounds->second = {EngineLoop("Engine low", voice, 0.f), EngineLoop("Engine medium", voice, 0.5f),
                      EngineLoop("Engine high", voice, 1.f),
                      OneShot(
                          "Engine start", 1.f, [voice](Tape& tape) { Starter(tape, voice); }, 0.5f),
                      OneShot(
                          "Engine stop", 0.6f, [voice](Tape& tape) { RunDown(tape, voice); }, 0.3f)};
  }
  // Map nodes don't move, so the reference stays valid as other voices are added.
  return sounds->second;
}

SharedSound Backfire(int size) {
  return Shared(
      OneShot, fmt::format("Backfire {}", size), 0.3f,
      [size](Tape& tape) {
        Thud(tape, 190.f - 50.f * float(size), 0.04f, 2600.f);
        tape.Drive(4.f);
      },
      0.45f);
}

SharedSound TurboWhine() {
  return Shared(Loop, "Turbo", 0.5f, [](Tape& tape) {
    tape.Add({.hz = 2100.f, .gain = 0.25f, .envelope = kSteady});
    tape.Add({.wave = Wave::kNoise, .envelope = kSteady, .filter = BandPass(2600.f, 5.f)});
  });
}

SharedSound BlowOff() {
  return Shared(OneShot, "Blow-off", 0.5f, [](Tape& tape) {
    tape.Add({.wave = Wave::kNoise,
              .envelope = {.attack = 0.015f, .decay = 0.13f},
              .filter = BandPass(4200.f, 1.5f, 2200.f)});
  });
}

SharedSound Rolling(Qz::GroundType ground) { return TyreLoop(ground, false); }

SharedSound Skidding(Qz::GroundType ground) { return TyreLoop(ground, true); }

SharedSound Knock(int size) {
  const float weight = float(size);
  return Shared(
      OneShot, fmt::format("Knock {}", size), 0.3f,
      [weight](Tape& tape) {
        Thud(tape, 120.f - 20.f * weight, 0.035f + 0.02f * weight, 600.f + 300.f * weight);
        // Silent at size 0, whose thud is at 120 Hz; at size 2 the thud drops to 80 Hz and the
        // clang has a gain of 0.16.
        Clang(tape, 310.f, 0.04f, 0.08f * weight);
      },
      0.2f + 0.18f * weight);
}

SharedSound Bump() {
  return Shared(
      OneShot, "Bump", 0.4f,
      [](Tape& tape) {
        Thud(tape, 110.f, 0.07f, 1200.f);
        Clang(tape, 233.f, 0.07f, 0.25f);
      },
      0.6f);
}

SharedSound Crash() {
  return Shared(OneShot, "Crash", 0.9f, [](Tape& tape) {
    Thud(tape, 90.f, 0.16f, 3200.f);
    for (const float hz : {174.f, 263.f, 419.f}) Clang(tape, hz, 0.15f, 0.25f);
    Scatter(tape, 30, 0.45f, 500.f, 2600.f, 0.012f, 0.3f);
    // Comes last, so that it acts on the thud, clangs and splinters together.
    tape.Drive(2.5f);
  });
}

SharedSound Scrape() {
  return Shared(Loop, "Scrape", 0.7f, [](Tape& tape) {
    for (const float hz : {640.f, 1480.f, 2900.f})
      tape.Add({.wave = Wave::kNoise, .envelope = kSteady, .filter = BandPass(hz, 9.f)});
    Scatter(tape, 60, tape.Length(), 900.f, 3000.f, 0.004f, 0.2f);
  });
}

SharedSound Shards(int size) {
  // One more than the size, as 0 would leave no splinters and no decay. Sizes 0 and 2 give 14 and
  // 42 splinters, in sounds of 0.5 and 0.9 s.
  const float weight = float(size + 1);
  return Shared(
      OneShot, fmt::format("Shards {}", size), 0.3f + 0.2f * weight,
      [weight](Tape& tape) {
        tape.Add({.wave = Wave::kNoise,
                  .envelope = {.attack = 0.001f, .decay = 0.025f * weight},
                  .filter = HighPass(2400.f)});
        Scatter(tape, RoundToInt(14.f * weight), 0.17f * weight, 2800.f, 7500.f, 0.02f, 0.35f);
      },
      0.25f + 0.15f * weight);
}

}  // namespace content::vehicles::sounds
