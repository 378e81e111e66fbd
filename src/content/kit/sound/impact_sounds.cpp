/*
 * Composes impact and pickup effects by layering short tones and filtered noise on a Tape. The
 * helpers each add one kind of layer, and the recipes passed to OneShot combine them, with the
 * tape's own dice supplying the variation. Each public function keeps its whole set in a local
 * static array, filled on the first call, and after that only picks from it.
 */
#include "content/kit/sound/impact_sounds.h"

#include <array>
#include <string>

#include "content/kit/sound/instruments.h"
#include "content/kit/sound/synth.h"

namespace content::sound {
namespace {

using namespace instrument;

/// A dull knock of the blow, the splitting grain over it, and the splinters that follow.
void Crack(Tape& tape, float body, float grain) {
  // The knock falls to 0.55 of its starting pitch, from 110 Hz to 60.5 Hz in the first take.
  tape.Add({.hz = body, .endHz = body * 0.55f, .length = 0.08f, .gain = 0.8f, .envelope = {0.001f, 0.05f}});
  tape.Add(
      {.wave = Wave::kNoise, .gain = 0.9f, .envelope = {0.001f, 0.07f}, .filter = BandPass(grain, 1.4f, grain * 0.6f)});
  // The splinters start at random between 0.02 and 0.34 seconds, which keeps them behind the knock
  // and inside the half-second sound.
  for (int i = 0; i < 9; ++i) {
    const float at = 0.02f + tape.Dice().Range(0.f, 0.32f);
    tape.Add({.wave = Wave::kNoise,
              .start = at,
              .gain = tape.Dice().Range(0.2f, 0.55f),
              .envelope = {0.0005f, tape.Dice().Range(0.004f, 0.012f)},
              .filter = BandPass(tape.Dice().Range(grain * 0.8f, grain * 2.2f), 3.f)});
  }
  // Comes after all the layers, so that knock, grain and splinters are dulled together.
  tape.Apply(LowPass(6500));
}

/// An inharmonic ring: the partials of a struck bar or tube.
void Ring(Tape& tape, float hz, float decay, float gain, float start = 0.f) {
  // These ratios are not whole numbers, which makes the ring sound like metal and not like a
  // musical note. For 420 Hz they give 420, 1159 and 2268 Hz, each higher one quieter and shorter.
  constexpr float kPartials[] = {1.f, 2.76f, 5.4f};
  for (int i = 0; i < 3; ++i) {
    tape.Add({.hz = hz * kPartials[i],
              .start = start,
              .gain = gain / float(i + 1),
              .envelope = {0.001f, decay / float(i + 1)},
              .overtone = {1.41f, 0.8f, 0.05f}});
  }
  // A very short burst of high noise marks the moment of the blow, so it shares the ring's start.
  tape.Add({.wave = Wave::kNoise,
            .start = start,
            .gain = gain * 0.5f,
            .envelope = {0.0005f, 0.015f},
            .filter = HighPass(2500)});
}

/// Wire slapping its staples: a quick run of small metallic ticks that dies away.
void Rattle(Tape& tape) {
  for (int i = 0; i < 14; ++i) {
    // The jitter of up to 15 ms is less than the 45 ms spacing, so the ticks keep their order. The
    // last one starts by 0.6 seconds.
    const float at = float(i) * 0.045f + tape.Dice().Range(0.f, 0.015f);
    Ring(tape, tape.Dice().Range(900.f, 1400.f), 0.03f, 0.6f / (1.f + float(i) * 0.25f), at);
    tape.Add({.wave = Wave::kNoise,
              .start = at,
              .gain = 0.4f / (1.f + float(i) * 0.3f),
              .envelope = {0.0005f, 0.01f},
              .filter = BandPass(3200, 2.f)});
  }
  tape.Add({.hz = 180, .length = 0.5f, .gain = 0.25f, .envelope = {0.002f, 0.2f}, .tremolo = {22, 0.6f}});
}

}  // namespace

// Takes repeat in a cycle, so 4 gives the same sound as 1. The number must not be negative,
// because its remainder would be negative too.
engine::SharedSound WoodCrack(int take) {
  static const std::array<SharedSound, kWoodCrackCount> takes = [] {
    // Each table needs an entry for every take: raise kWoodCrackCount and both must grow with it.
    constexpr float kBodies[] = {110.f, 95.f, 130.f}, kGrains[] = {1500.f, 1150.f, 1900.f};
    std::array<SharedSound, kWoodCrackCount> made;
    for (int i = 0; i < kWoodCrackCount; ++i) {
      // Copies the two numbers into the recipe, so that it doesn't depend on the loop that made
      // it.
      made[i] = OneShot("WoodCrack" + std::to_string(i), 0.5f,
                        [body = kBodies[i], grain = kGrains[i]](Tape& tape) { Crack(tape, body, grain); });
    }
    return made;
  }();
  return takes[take % kWoodCrackCount];
}

engine::SharedSound IronClang(Iron kind) {
  // The entries must stand in the order of Iron, since the enum's value is the index.
  static const std::array<SharedSound, int(Iron::kCount)> clangs{
      OneShot("WireRattle", 0.9f, Rattle, 0.6f),
      OneShot(
          "RailingClang", 1.2f, [](Tape& tape) { Ring(tape, 420.f, 0.35f, 1.f); }, 0.7f),
      OneShot(
          "PostClang", 1.8f,
          [](Tape& tape) {
            // Two rings whose pitches don't blend, with low noise beneath them for the thud.
            Ring(tape, 230.f, 0.6f, 1.f);
            Ring(tape, 310.f, 0.4f, 0.5f);
            tape.Add({.wave = Wave::kNoise, .gain = 0.6f, .envelope = {0.001f, 0.09f}, .filter = LowPass(900)});
          },
          0.75f),
  };
  return clangs[int(kind) % int(Iron::kCount)];
}

engine::SharedSound PickupChime(Pickup kind) {
  // The order must follow Pickup, gold first and then item.
  static const std::array<SharedSound, int(Pickup::kCount)> chimes{
      OneShot(
          "GoldChime", 0.7f,
          [](Tape& tape) {
            // The second note enters after 70 ms, while the first is still sounding.
            Bell(tape, {.hz = PitchOf("E6"), .length = 0.1f, .gain = 0.8f});
            Bell(tape, {.hz = PitchOf("B6"), .start = 0.07f, .length = 0.3f});
          },
          0.5f),
      OneShot(
          "ItemChime", 0.8f,
          [](Tape& tape) {
            const char* notes[] = {"C5", "E5", "G5", "C6"};
            for (int i = 0; i < 4; ++i)
              Marimba(tape, {.hz = PitchOf(notes[i]), .start = 0.055f * float(i), .length = 0.2f});
          },
          0.5f),
  };
  return chimes[int(kind) % int(Pickup::kCount)];
}

}  // namespace content::sound
