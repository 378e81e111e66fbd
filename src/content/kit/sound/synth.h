// A small synthesiser. A sound is a recipe that mixes tones and noises onto a tape; it runs when first heard.
//
//     SharedSound Clunk() {
//       static const SharedSound clunk = OneShot("Clunk", 0.3f, [](Tape& tape) {
//         tape.Add({.hz = 140, .endHz = 60, .envelope = {.decay = 0.06f}});
//         tape.Add({.wave = Wave::kNoise, .gain = 0.4f, .envelope = {.decay = 0.02f}, .filter = LowPass(1800)});
//       });
//       return clunk;
//     }
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/audio/sound.h"
#include "engine/core/random.h"

namespace content::sound {

using engine::SharedSound;

enum class Wave { kSine, kTriangle, kSaw, kSquare, kNoise };

/// Loudness over a tone's life, in seconds.
struct Envelope {
  float attack = 0.004f;
  float decay = 0.f;      ///< The time constant of the fall to `sustain`; 0 holds the full level.
  float sustain = 0.f;    ///< 0..1.
  float release = 0.03f;  ///< The fade after the tone's length.

  float At(float time, float length) const;
};

/// For a drone or a hiss that fills a loop evenly.
inline constexpr Envelope kSteady{.attack = 0.f, .release = 0.f};

struct Filter {
  enum class Kind { kNone, kLowPass, kBandPass, kHighPass };

  Kind kind = Kind::kNone;
  float hz = 1000.f;
  float endHz = 0.f;       ///< Sweeps there over the tone's length, unless 0.
  float resonance = 0.7f;  ///< Higher is narrower, and rings.
};

constexpr Filter LowPass(float hz, float endHz = 0.f) { return {Filter::Kind::kLowPass, hz, endHz}; }
constexpr Filter HighPass(float hz, float endHz = 0.f) { return {Filter::Kind::kHighPass, hz, endHz}; }
constexpr Filter BandPass(float hz, float resonance, float endHz = 0.f) {
  return {Filter::Kind::kBandPass, hz, endHz, resonance};
}

/// A periodic change of pitch or loudness.
struct Wobble {
  float hz = 0.f;
  float depth = 0.f;  ///< A share of the whole.
};

/// A second oscillator that bends the first one's phase: bells, electric pianos, metal.
struct Overtone {
  float ratio = 1.f;  ///< Of the tone's pitch.
  float depth = 0.f;  ///< Radians.
  float decay = 0.f;  ///< Its time constant in seconds; 0 holds it.
};

struct Tone {
  Wave wave = Wave::kSine;
  float hz = 440.f;
  float endHz = 0.f;   ///< Glides there over the length, unless 0.
  float start = 0.f;   ///< Seconds.
  float length = 0.f;  ///< Seconds until the release; 0 is as long as the tape allows.
  float gain = 1.f;
  Envelope envelope;
  Filter filter;
  Overtone overtone;
  Wobble vibrato;
  Wobble tremolo;
};

/// The samples of a sound being made. On a loop whatever runs past the end comes round to the start, and a kSteady tone
/// without a length is tuned to join up, so there is no seam.
class Tape {
 public:
  Tape(std::span<float> samples, bool loops, std::uint64_t seed) : samples_(samples), loops_(loops), dice_(seed) {}

  float Length() const;
  /// Seeded by the sound's name, for scattering tones.
  engine::Random& Dice() { return dice_; }

  void Add(const Tone& written);

  // These work on everything mixed so far.
  void Shape(const std::function<float(float time)>& gain);
  void Apply(Filter filter);
  /// Soft clipping: 1 warms, 5 growls.
  void Drive(float amount);
  /// Repeats after `delay` seconds, each time at `feedback` of the level.
  void Echo(float delay, float feedback);

 private:
  std::span<float> samples_;
  bool loops_;
  engine::Random dice_;
};

using Recipe = std::function<void(Tape&)>;

/// The finished sound is scaled so that its loudest sample is `peak`. A recipe may run on another thread: it captures
/// by value and leaves the engine alone.
SharedSound OneShot(std::string name, float seconds, Recipe recipe, float peak = 0.8f);
SharedSound Loop(std::string name, float seconds, Recipe recipe, float peak = 0.8f);

}  // namespace content::sound
