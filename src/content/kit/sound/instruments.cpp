/*
 * Defines the voices as functions that add one or more tones to a Tape for a given Note. The
 * melodic ones go through Pitched, which fits a tone to the note's pitch and length, and the drums
 * go through Struck, which takes over only the start and the gain. All share one signature, so the
 * sequencer can call any of them as an Instrument.
 */
#include "content/kit/sound/instruments.h"

namespace content::sound::instrument {
namespace {

/// Sounds a tone whose `hz` is a multiple of the note's pitch.
void Pitched(Tape& tape, const Note& note, Tone tone) {
  // A factor of 1 is the note itself and 4 lies two octaves above it. Only these four fields are
  // fitted to the note, so a filter that should follow the pitch must be given absolute
  // frequencies worked out from `note.hz`.
  tone.hz *= note.hz;
  tone.start = note.start;
  tone.length = note.length;
  tone.gain *= note.gain;
  tape.Add(tone);
}

// Leaves `hz` and `length` as the drum set them, so a long or high note sounds the same as a short
// or low one.
void Struck(Tape& tape, const Note& note, Tone tone) {
  tone.start = note.start;
  tone.gain *= note.gain;
  tape.Add(tone);
}

}  // namespace

// clang-format off
void Guitar(Tape& tape, const Note& note) {
  // The filter moves with the pitch, so low and high notes are equally bright: a note of 440 Hz
  // gives 2640 and 880 Hz.
  Pitched(tape, note, {.wave = Wave::kSaw, .hz = 1, .gain = 0.7f, .envelope = {.decay = 0.35f, .release = 0.15f},
                       .filter = LowPass(note.hz * 6, note.hz * 2)});
  Pitched(tape, note, {.hz = 1, .gain = 0.5f, .envelope = {.decay = 0.5f, .release = 0.15f}});
}

void Banjo(Tape& tape, const Note& note) {
  Pitched(tape, note, {.hz = 1, .envelope = {.attack = 0.002f, .decay = 0.16f, .release = 0.12f},
                       .overtone = {3, 2.2f, 0.09f}});
}

void Piano(Tape& tape, const Note& note) {
  Pitched(tape, note, {.hz = 1, .gain = 0.8f, .envelope = {.decay = 0.7f, .release = 0.15f},
                       .overtone = {1, 1.5f, 0.35f}, .tremolo = {4.5f, 0.15f}});
}

void Marimba(Tape& tape, const Note& note) {
  Pitched(tape, note, {.hz = 1, .envelope = {.attack = 0.002f, .decay = 0.2f, .release = 0.4f}});
  // The tap of the mallet: two octaves up and gone almost at once, while the tone beneath it rings
  // on.
  Pitched(tape, note, {.hz = 4, .gain = 0.3f, .envelope = {.attack = 0.001f, .decay = 0.03f}});
}

void Bell(Tape& tape, const Note& note) {
  Pitched(tape, note, {.hz = 1, .gain = 0.7f, .envelope = {.attack = 0.002f, .decay = 0.4f, .release = 0.8f},
                       .overtone = {4, 0.7f, 0.15f}});
}

void Flute(Tape& tape, const Note& note) {
  Pitched(tape, note, {.hz = 1, .gain = 0.6f, .envelope = {.attack = 0.04f, .release = 0.08f}, .overtone = {1, 0.5f},
                       .vibrato = {5.2f, 0.005f}});
  // A puff of breath at the start of the note, centred an octave above it.
  Pitched(tape, note, {.wave = Wave::kNoise, .gain = 0.2f, .envelope = {.attack = 0.02f, .decay = 0.08f},
                       .filter = BandPass(note.hz * 2, 4)});
}

void Reed(Tape& tape, const Note& note) {
  // Two tones 0.3% to either side of the pitch drift in and out of step, which makes the sound
  // livelier. At 440 Hz they beat about 2.6 times a second. The flat one is a square wave and the
  // sharp one a saw.
  for (const float detune : {0.997f, 1.003f}) {
    Pitched(tape, note, {.wave = detune < 1 ? Wave::kSquare : Wave::kSaw, .hz = detune, .gain = 0.35f,
                         .envelope = {.attack = 0.03f, .release = 0.06f}, .filter = LowPass(2000)});
  }
}

void Brass(Tape& tape, const Note& note) {
  Pitched(tape, note, {.wave = Wave::kSaw, .hz = 1, .gain = 0.8f, .envelope = {0.025f, 0.2f, 0.7f, 0.08f},
                       .filter = LowPass(note.hz * 4, note.hz * 2.5f), .vibrato = {5.5f, 0.004f}});
}

void Organ(Tape& tape, const Note& note) {
  // Higher harmonics are weaker in proportion, at 0.5, 0.25 and 0.17, so that together they stay
  // below a gain of 1.
  for (const float harmonic : {1.f, 2.f, 3.f}) {
    Pitched(tape, note, {.hz = harmonic, .gain = 0.5f / harmonic, .envelope = {.attack = 0.008f, .release = 0.04f},
                         .tremolo = {6.f, 0.25f}});
  }
}

void Strings(Tape& tape, const Note& note) {
  // Detuned like the reed, but with a slow attack and release, so that successive chords melt into
  // each other.
  for (const float detune : {0.996f, 1.004f}) {
    Pitched(tape, note, {.wave = Wave::kSaw, .hz = detune, .gain = 0.45f,
                         .envelope = {.attack = 0.25f, .release = 0.4f}, .filter = LowPass(1300)});
  }
}

void Chip(Tape& tape, const Note& note) {
  // The filter is fixed, so high notes lose more of their overtones than low ones do.
  Pitched(tape, note, {.wave = Wave::kSquare, .hz = 1, .gain = 0.55f, .envelope = {.decay = 0.15f, .sustain = 0.5f},
                       .filter = LowPass(3000)});
}

void Bass(Tape& tape, const Note& note) {
  Pitched(tape, note, {.hz = 1, .envelope = {0.006f, 0.35f, 0.3f, 0.05f}, .overtone = {1, 1.6f, 0.3f}});
}

void SynthBass(Tape& tape, const Note& note) {
  Pitched(tape, note, {.wave = Wave::kSaw, .hz = 1, .envelope = {.decay = 0.2f, .sustain = 0.5f},
                       .filter = LowPass(1100, 250)});
}

void Kick(Tape& tape, const Note& note) {
  // The quick fall from 150 to 50 Hz is what makes this a thump and not a hum.
  Struck(tape, note, {.hz = 150, .endHz = 50, .length = 0.08f, .envelope = {0.001f, 0.09f, 0.f, 0.15f}});
}

void Snare(Tape& tape, const Note& note) {
  // The noise is the rattle of the wires, and the short falling tone below is the drum's skin.
  Struck(tape, note, {.wave = Wave::kNoise, .length = 0.3f, .gain = 1.2f, .envelope = {0.001f, 0.055f},
                      .filter = BandPass(2600, 0.6f)});
  Struck(tape, note, {.hz = 210, .endHz = 160, .length = 0.1f, .gain = 0.5f, .envelope = {0.001f, 0.04f}});
}

void Rim(Tape& tape, const Note& note) {
  Struck(tape, note, {.hz = 880, .length = 0.1f, .envelope = {0.001f, 0.014f}, .overtone = {1.7f, 1.5f, 0.01f}});
}

void Hat(Tape& tape, const Note& note) {
  Struck(tape, note, {.wave = Wave::kNoise, .length = 0.15f, .envelope = {0.001f, 0.02f}, .filter = HighPass(7000)});
}

void Shaker(Tape& tape, const Note& note) {
  // An attack of 18 ms, where the other drums have 1 ms, turns the tick into a swish.
  Struck(tape, note, {.wave = Wave::kNoise, .length = 0.2f, .envelope = {0.018f, 0.03f}, .filter = BandPass(5500, 1.2f)});
}
// clang-format on

}  // namespace content::sound::instrument
