/*
 * Builds the machines' sounds from layered tones and filtered noise, and puts them on objects as
 * positional sources. Each sound function keeps its clip in a local static, so Loop or OneShot is
 * called once and later calls return the same shared clip. A fitting function passes that clip to
 * AddMachineSound and hands the source it gets back to the component that works the machine.
 */
#include "content/vehicles/machines/machine_sounds.h"

#include "content/kit/sound/synth.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"

namespace content::vehicles::machines {
using namespace engine;
using namespace content::sound;

SharedSound Hydraulics() {
  static const SharedSound sound = Loop(
      "Hydraulics", 1.f,
      [](Tape& tape) {
        // 96 Hz fits a whole number of cycles into the one-second loop, as do the 760 Hz tone and
        // its 6 Hz vibrato, so each ends at the phase where it began. A fractional pitch such as
        // 96.5 Hz would jump at the seam.
        tape.Add({.wave = Wave::kSaw, .hz = 96.f, .gain = 0.5f, .envelope = kSteady, .filter = LowPass(420.f)});
        tape.Add({.wave = Wave::kTriangle, .hz = 760.f, .gain = 0.18f, .envelope = kSteady, .vibrato = {6.f, 0.01f}});
        tape.Add({.wave = Wave::kNoise, .gain = 0.3f, .envelope = kSteady, .filter = BandPass(1500.f, 2.f)});
        tape.Drive(1.4f);
      },
      0.5f);
  return sound;
}

SharedSound Cutter() {
  static const SharedSound sound = Loop(
      "Cutter", 1.f,
      [](Tape& tape) {
        // The knives click twelve times a second; the reel thrums under them.
        for (int cut = 0; cut < 12; ++cut) {
          // Clicks start at 0, 0.083, 0.167 and so on to 0.917 s. The last ends at 0.937 s, and
          // the gap to the first click of the next round is again a twelfth, so the beat runs
          // evenly across the seam.
          tape.Add({.wave = Wave::kNoise,
                    .start = float(cut) / 12.f,
                    .length = 0.02f,
                    .gain = 0.6f,
                    .envelope = {.attack = 0.001f, .decay = 0.012f},
                    .filter = HighPass(2400.f)});
        }
        tape.Add({.wave = Wave::kSaw, .hz = 48.f, .gain = 0.5f, .envelope = kSteady, .filter = LowPass(260.f)});
        tape.Add({.wave = Wave::kNoise, .gain = 0.25f, .envelope = kSteady, .filter = BandPass(700.f, 1.f)});
      },
      0.5f);
  return sound;
}

SharedSound Outboard() {
  static const SharedSound sound = Loop(
      "Outboard", 1.f,
      [](Tape& tape) {
        // The tremolo runs at half the pitch, 31 against 62 Hz, so one swell spans two cycles and
        // neighbouring cycles differ in loudness. Change the two together to keep that uneven
        // beat.
        tape.Add({.wave = Wave::kSquare,
                  .hz = 62.f,
                  .gain = 0.5f,
                  .envelope = kSteady,
                  .filter = LowPass(900.f),
                  .tremolo = {31.f, 0.5f}});
        // An octave above the 62 Hz square wave, so it has to follow if that pitch changes.
        tape.Add({.wave = Wave::kSaw, .hz = 124.f, .gain = 0.3f, .envelope = kSteady, .filter = LowPass(1400.f)});
        tape.Add({.wave = Wave::kNoise, .gain = 0.35f, .envelope = kSteady, .filter = LowPass(500.f)});
        tape.Drive(2.f);
      },
      0.5f);
  return sound;
}

SharedSound GantryDrive() {
  static const SharedSound sound = Loop(
      "Gantry drive", 1.f,
      [](Tape& tape) {
        tape.Add({.hz = 100.f, .gain = 0.6f, .envelope = kSteady});
        // Three times the 100 Hz hum, so the two blend as harmonics of one motor.
        tape.Add({.wave = Wave::kTriangle, .hz = 300.f, .gain = 0.2f, .envelope = kSteady, .tremolo = {3.f, 0.2f}});
        tape.Add({.wave = Wave::kNoise, .gain = 0.2f, .envelope = kSteady, .filter = BandPass(900.f, 3.f)});
      },
      0.45f);
  return sound;
}

SharedSound WinchMotor() {
  static const SharedSound motor = Loop("Winch motor", 1.f, [](Tape& tape) {
    // The 24 Hz tremolo swells once in every four cycles of the 96 Hz saw, and both come out whole
    // in one second.
    tape.Add({.wave = Wave::kSaw,
              .hz = 96,
              .gain = 0.5f,
              .envelope = kSteady,
              .filter = LowPass(700),
              .tremolo = {.hz = 24, .depth = 0.25f}});
    tape.Add({.wave = Wave::kSquare, .hz = 288, .gain = 0.12f, .envelope = kSteady, .filter = BandPass(900, 2)});
    // Sixteen ratchet clicks, 0.0625 s apart. The last starts at 0.9375 s, which leaves the same
    // step to the first click of the next round.
    for (int click = 0; click < 16; ++click) {
      tape.Add({.wave = Wave::kNoise,
                .start = float(click) / 16.f,
                .length = 0.01f,
                .gain = 0.35f,
                .envelope = {.attack = 0.0005f, .decay = 0.006f},
                .filter = BandPass(2600, 3)});
    }
  });
  return motor;
}

SharedSound Whoosh() {
  static const SharedSound whoosh = OneShot("Hook thrown", 0.5f, [](Tape& tape) {
    // The slow attack of 0.12 s lets the noise swell up instead of striking.
    tape.Add({.wave = Wave::kNoise,
              .length = 0.35f,
              .envelope = {.attack = 0.12f, .decay = 0.15f},
              .filter = BandPass(600, 1.5f, 1800)});
  });
  return whoosh;
}

SharedSound Clank() {
  static const SharedSound clank = OneShot("Clank", 0.6f, [](Tape& tape) {
    // The overtone lies at 2.76 times 410 Hz, about 1132 Hz. Not being a whole multiple, it rings
    // like struck metal; it also decays faster than the note, so the brightness goes first.
    tape.Add({.hz = 410,
              .gain = 0.6f,
              .envelope = {.attack = 0.001f, .decay = 0.12f},
              .overtone = {.ratio = 2.76f, .depth = 2.5f, .decay = 0.05f}});
    // A short thud whose pitch falls from 170 to 120 Hz gives the clank its weight.
    tape.Add({.hz = 170, .endHz = 120, .gain = 0.5f, .envelope = {.attack = 0.001f, .decay = 0.05f}});
    tape.Add(
        {.wave = Wave::kNoise, .length = 0.03f, .gain = 0.4f, .envelope = {.decay = 0.01f}, .filter = HighPass(1500)});
  });
  return clank;
}

SharedSound SandPour() {
  static const SharedSound sand = Loop("Sand pouring", 1.5f, [](Tape& tape) {
    tape.Add({.wave = Wave::kNoise,
              .gain = 0.6f,
              .envelope = kSteady,
              .filter = LowPass(1400),
              .tremolo = {.hz = 3, .depth = 0.3f}});
    // Ninety grains over 1.5 s make about sixty a second, at random times, strengths and pitches.
    // The range of the start times must follow the loop's length if that changes.
    for (int grain = 0; grain < 90; ++grain) {
      tape.Add({.wave = Wave::kNoise,
                .start = tape.Dice().Range(0.f, 1.5f),
                .length = 0.01f,
                .gain = tape.Dice().Range(0.1f, 0.4f),
                .envelope = {.attack = 0.001f, .decay = 0.004f},
                .filter = BandPass(tape.Dice().Range(1500.f, 4000.f), 2)});
    }
  });
  return sand;
}

// Nothing here starts the source. The loop flag has to suit the clip: FitWinch passes false for
// the one-shot Whoosh and Clank, and true for the motor's loop.
SoundSource& AddMachineSound(Object& object, const SharedSound& sound, bool loop, float volume) {
  SoundSource& source = object.Add<SoundSource>();
  source.clip = sound;
  source.loop = loop;
  source.volume = volume;
  source.spatialBlend = 1.f;
  source.minDistance = 6.f;
  source.maxDistance = 80.f;
  return source;
}

}  // namespace content::vehicles::machines
