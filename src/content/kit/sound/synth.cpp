/*
 * Turns recipes into samples. MakeSound wraps a recipe in a callback that lays a Tape over the
 * sound's buffer, runs the recipe and then levels the result in Finish. Tape::Add computes one
 * tone on its own, first the oscillator, then the filter, then envelope and tremolo, and sums it
 * into the buffer. The other Tape operations rewrite the buffer in place, so the order within a
 * recipe matters: a tone added after Echo has no echo. On a loop, tails wrap round to the start
 * and the closing fade is left out.
 */
#include "content/kit/sound/synth.h"

#include <numeric>
#include <vector>

namespace content::sound {
namespace {

using namespace engine;

constexpr float kRate = Sound::kSampleRate;
constexpr float kTurn = 2.f * kPi;

float TimeOf(std::size_t sample) { return float(sample) / kRate; }

// The whole cycles are dropped while still in double, so a long tone keeps its phase accurate when
// it is narrowed to float.
float Sine(double cycles) { return std::sin(kTurn * float(cycles - std::floor(cycles))); }

/// Rounds off a waveform's jump, which would otherwise whistle at high pitches.
float SoftEdge(float phase, float step) {
  // Just after the jump the raw saw is at -1 and this gives -1; just before it they are 1 and 1.
  // Subtracted in Saw, both sides meet at 0, and the correction fades out one sample's step away
  // from the jump.
  if (phase < step) return -(1.f - phase / step) * (1.f - phase / step);
  if (phase > 1.f - step) return ((phase - 1.f) / step + 1.f) * ((phase - 1.f) / step + 1.f);
  return 0.f;
}

float Saw(double cycles, float step) {
  const float phase = float(cycles - std::floor(cycles));
  return 2.f * phase - 1.f - SoftEdge(phase, step);
}

float Oscillate(Wave wave, double cycles, float step, Random& dice) {
  switch (wave) {
    case Wave::kSine:
      return Sine(cycles);
    case Wave::kTriangle:
      // The quarter-cycle shift puts the peak where the sine has its own: at 0.25 cycles the
      // wrapped value is 0, and 4 * 0.5 - 1 = 1.
      return 4.f * std::abs(Wrap(float(std::fmod(cycles, 1.0)) - 0.25f, 1.f) - 0.5f) - 1.f;
    case Wave::kSaw:
      return Saw(cycles, step);
    case Wave::kSquare:
      // Two saws half a cycle apart differ by a constant: at phase 0.25 it is 0.5 - (-0.5) = 1, at
      // 0.75 it is -1. Both edges are softened by Saw.
      return Saw(cycles + 0.5, step) - Saw(cycles, step);
    case Wave::kNoise:
      return dice.Range(-1.f, 1.f);
  }
  return 0.f;
}

// Moves by equal ratios in equal times, as the ear hears pitch: halfway from 140 to 60 is about
// 92, not 100. Past the full share it stays at the target, which covers a tone's release.
float Glide(float from, float to, float share) { return to > 0.f ? from * std::pow(to / from, Clamp01(share)) : from; }

/// A two-pole state-variable filter.
class FilterState {
 public:
  explicit FilterState(const Filter& filter) : filter_(filter) {}

  void Run(std::span<float> samples, float sweepSeconds) {
    // Tuning costs a power and a tangent, so a sweep moves in steps of 32 samples. Sample 0 is
    // among them, so the gain is set before the first Step.
    constexpr std::size_t kRetuneEvery = 32;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      if (i % kRetuneEvery == 0) Tune(Glide(filter_.hz, filter_.endHz, TimeOf(i) / sweepSeconds));
      samples[i] = Step(samples[i]);
    }
  }

 private:
  // The tangent runs to infinity at half the sample rate, hence the cap at 0.45.
  void Tune(float hz) { gain_ = std::tan(kPi * std::min(hz / kRate, 0.45f)); }

  float Step(float input) {
    const float damping = 1.f / filter_.resonance;
    // The high output depends on the band and low outputs of this same sample, so it is solved for
    // directly from the stored state. The other two follow from it, which fixes the order of these
    // lines.
    const float high = (input - (damping + gain_) * band_ - low_) / (1.f + gain_ * (gain_ + damping));
    const float band = gain_ * high + band_;
    const float low = gain_ * band + low_;
    band_ = gain_ * high + band;
    low_ = gain_ * band + low;
    // At its centre the raw band is as loud as the resonance; the damping, its inverse, brings
    // that back to 1.
    if (filter_.kind == Filter::Kind::kBandPass) return band * damping;
    return filter_.kind == Filter::Kind::kLowPass ? low : high;
  }

  Filter filter_;
  float gain_ = 0.f, band_ = 0.f, low_ = 0.f;
};

void RunFilter(const Filter& filter, std::span<float> samples, float sweepSeconds, bool loops) {
  if (filter.kind == Filter::Kind::kNone) return;
  FilterState state(filter);
  if (loops) {
    // Starts in the state that it will end in.
    const auto tail = samples.last(std::min(samples.size(), std::size_t(kRate / 2)));
    // A copy is filtered because the real tail must still be raw when the second run reaches it.
    // Only the filter state left behind is wanted.
    std::vector<float> rehearsal(tail.begin(), tail.end());
    state.Run(rehearsal, sweepSeconds);
  }
  state.Run(samples, sweepSeconds);
}

/// Retunes everything periodic in it to a whole number of cycles.
Tone FittedToLoop(Tone tone, float seconds) {
  // In an 8 second loop, 55.3 Hz makes 442.4 cycles, which becomes 442, or 55.25 Hz. At least one
  // cycle is kept, so a rate of 0 comes out as one cycle per loop.
  const auto fit = [seconds](float hz) { return std::max(std::round(hz * seconds), 1.f) / seconds; };
  // Taken from the pitch as written, before it is refitted below. The ratio is then derived again,
  // so that the overtone too makes whole cycles.
  const float overtoneHz = fit(tone.hz * tone.overtone.ratio);
  tone.hz = fit(tone.hz);
  tone.overtone.ratio = overtoneHz / tone.hz;
  tone.vibrato.hz = fit(tone.vibrato.hz);
  tone.tremolo.hz = fit(tone.tremolo.hz);
  return tone;
}

std::vector<float> RawWave(const Tone& tone, std::size_t count, Random& dice) {
  std::vector<float> samples(count);
  const Overtone& overtone = tone.overtone;
  // The factor for one sample; after `decay` seconds the bend is down to 1/e, about 0.37.
  const float overtoneFade = overtone.decay > 0.f ? std::exp(-1.f / (overtone.decay * kRate)) : 1.f;
  float bend = overtone.depth / kTurn;
  // Phase is summed step by step rather than computed from time, so a glide or vibrato changes the
  // pitch without a jump in the wave.
  double cycles = 0;
  for (std::size_t i = 0; i < count; ++i) {
    float step = Glide(tone.hz, tone.endHz, TimeOf(i) / tone.length) / kRate;
    if (tone.vibrato.depth != 0.f) step *= 1.f + tone.vibrato.depth * Sine(tone.vibrato.hz * TimeOf(i));
    const float shift = std::abs(bend) > 1e-4f ? bend * Sine(cycles * overtone.ratio) : 0.f;
    samples[i] = Oscillate(tone.wave, cycles + shift, step, dice);
    cycles += step;
    if (shift != 0.f) bend *= overtoneFade;
  }
  return samples;
}

/// Seconds until there is nothing left to hear of it.
float AudibleLength(const Tone& tone) {
  // After seven time constants e^-7, under a thousandth, is left. With an attack of 0.004 and a
  // decay of 0.02 only 0.144 seconds are computed, however long the tone is.
  constexpr float kTimeConstantsToSilence = 7.f;
  const Envelope& envelope = tone.envelope;
  const float whole = tone.length + envelope.release;
  const bool diesAway = envelope.decay > 0.f && envelope.sustain == 0.f;
  return diesAway ? std::min(whole, envelope.attack + envelope.decay * kTimeConstantsToSilence) : whole;
}

void Finish(std::span<float> samples, bool loops, float peak) {
  constexpr std::size_t kFadeSamples = 160;
  // Runs backwards from the last sample, which becomes 0, so a one-shot cannot end in a click. It
  // comes before the search for the peak, so that the faded samples are the ones measured.
  for (std::size_t i = 0; !loops && i < std::min(kFadeSamples, samples.size()); ++i) {
    samples[samples.size() - 1 - i] *= float(i) / kFadeSamples;
  }
  // Not 0, so that a silent tape does not divide by zero.
  float loudest = 1e-6f;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : samples) sample *= peak / loudest;
}

SharedSound MakeSound(std::string name, float seconds, Recipe recipe, bool loops, float peak) {
  // The same name gives the same seed, so a sound's noise comes out alike each time it is made. It
  // has to be computed before the name is moved away below.
  const auto seed = std::accumulate(name.begin(), name.end(), std::uint64_t{1},
                                    [](std::uint64_t hash, char letter) { return hash * 31 + std::uint8_t(letter); });
  return std::make_shared<Sound>(std::move(name), seconds,
                                 [recipe = std::move(recipe), loops, seed, peak](std::span<float> samples) {
                                   Tape tape(samples, loops, seed);
                                   recipe(tape);
                                   Finish(samples, loops, peak);
                                 });
}

}  // namespace

float Envelope::At(float time, float length) const {
  float level = time < attack ? time / attack : 1.f;
  if (decay > 0.f && time > attack) level = Lerp(sustain, 1.f, std::exp((attack - time) / decay));
  // The release multiplies whatever level the decay has reached, so it starts without a step. With
  // a release of 0 nothing is cut here; the tone ends where its samples do.
  return time > length && release > 0.f ? level * Clamp01(1.f - (time - length) / release) : level;
}

float Tape::Length() const { return TimeOf(samples_.size()); }

void Tape::Add(const Tone& written) {
  const Envelope& envelope = written.envelope;
  // Only such a tone spans the loop exactly with no fade at either end, so only it has to meet
  // itself at the seam.
  const bool fillsLoop = loops_ && written.length == 0.f && envelope.attack == 0.f && envelope.release == 0.f;
  Tone tone = fillsLoop ? FittedToLoop(written, Length()) : written;
  // Room is left for the release to end with the tape. On a loop the start takes nothing off,
  // since the tone wraps round. The minimum keeps later divisions by the length from dividing by
  // zero.
  if (tone.length == 0.f) tone.length = std::max(Length() - (loops_ ? 0.f : tone.start) - envelope.release, 1e-3f);

  std::vector<float> wave = RawWave(tone, std::size_t(std::lround(AudibleLength(tone) * kRate)), dice_);
  RunFilter(tone.filter, wave, tone.length, fillsLoop);
  const auto first = std::size_t(std::max(tone.start, 0.f) * kRate);
  // A one-shot drops what runs past the end. In a 4 second loop a tone that starts at 3.8 and
  // sounds for 0.5 puts its last 0.3 seconds onto the beginning.
  for (std::size_t i = 0; i < wave.size() && (loops_ || first + i < samples_.size()); ++i) {
    float gain = tone.gain * envelope.At(TimeOf(i), tone.length);
    if (tone.tremolo.depth != 0.f) gain *= 1.f - tone.tremolo.depth * (0.5f + 0.5f * Sine(tone.tremolo.hz * TimeOf(i)));
    samples_[(first + i) % samples_.size()] += wave[i] * gain;
  }
}

void Tape::Shape(const std::function<float(float)>& gain) {
  for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= gain(TimeOf(i));
}

void Tape::Apply(Filter filter) { RunFilter(filter, samples_, Length(), loops_); }

void Tape::Drive(float amount) {
  // Results stay between -1 and 1. The change in overall level does not last, as Finish rescales
  // the whole, but tones added later mix against the new level.
  for (float& sample : samples_) sample = std::tanh(sample * amount);
}

void Tape::Echo(float delay, float feedback) {
  constexpr float kFaintest = 0.02f;
  constexpr int kMostRepeats = 24;
  // Repeats read from this copy, so an echo is not echoed again by the same pass.
  const std::vector<float> dry(samples_.begin(), samples_.end());
  float level = feedback;
  // A feedback of 0.35 gives repeats at 0.35, 0.12 and 0.04, then stops at 0.015. The count bounds
  // a feedback of 1 or more, which would never grow faint.
  for (int repeat = 1; repeat <= kMostRepeats && level > kFaintest; ++repeat, level *= feedback) {
    const auto offset = std::size_t(delay * float(repeat) * kRate);
    for (std::size_t i = 0; i < dry.size() && (loops_ || i + offset < dry.size()); ++i) {
      samples_[(i + offset) % dry.size()] += dry[i] * level;
    }
  }
}

SharedSound OneShot(std::string name, float seconds, Recipe recipe, float peak) {
  return MakeSound(std::move(name), seconds, std::move(recipe), false, peak);
}

SharedSound Loop(std::string name, float seconds, Recipe recipe, float peak) {
  return MakeSound(std::move(name), seconds, std::move(recipe), true, peak);
}

}  // namespace content::sound
