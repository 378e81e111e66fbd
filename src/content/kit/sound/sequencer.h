// Music written as text. A line is a row of steps, parted by blanks: "-" holds the step before, "." is a rest and "|"
// is only for the eye.
//
//     Sequencer music(tape, {.beatsPerMinute = 100});
//     music.Melody(instrument::Flute, "E5 - G5 . C6 - - -");
//     music.Accompany(instrument::Bass, "C Am", 2, "1 . 5 . 1 . 5 .");
#pragma once

#include <string_view>

#include "content/kit/sound/synth.h"

namespace content::sound {

struct Note {
  float hz = 440.f;
  float start = 0.f;  ///< Seconds.
  float length = 0.2f;
  float gain = 1.f;
};

using Instrument = void (*)(Tape& tape, const Note& note);

/// Of a note such as "A4", "F#3" or "Bb5". Anything else is a fault.
float PitchOf(std::string_view note);

/// A step is half a beat.
struct Tempo {
  float beatsPerMinute = 120.f;
  int beatsPerBar = 4;
  float swing = 0.f;  ///< How late every second step comes, in steps; a third is a full shuffle.

  float StepSeconds() const { return 30.f / beatsPerMinute; }
  int StepsPerBar() const { return beatsPerBar * 2; }
  float BarSeconds() const { return StepSeconds() * float(StepsPerBar()); }
};

class Sequencer {
 public:
  Sequencer(Tape& tape, Tempo tempo) : tape_(tape), tempo_(tempo) {}

  /// Plays notes once.
  void Melody(Instrument instrument, std::string_view line, float gain = 1.f, int firstBar = 0);
  /// Repeats the line to the end of the tape over `chords`, one a bar, such as "C F#m G7 Am7 FM7", with their roots in
  /// that octave. Steps are 1, 3, 5, 7 and 8 for the chord's notes, v for the fifth below, and x for the whole chord.
  void Accompany(Instrument instrument, std::string_view chords, int octave, std::string_view line, float gain = 1.f);
  /// Repeats the line to the end of the tape. Steps are x for a hit and o for a soft one.
  void Beat(Instrument drum, std::string_view line, float gain = 1.f);

 private:
  /// Visits each sounding step up to `endStep` with its text, its bar and a note that still lacks its pitch.
  template <class Visit>
  void Walk(std::string_view line, int firstStep, int endStep, float gain, Visit visit);
  float TimeOf(int step) const;
  int StepsOnTape() const;

  Tape& tape_;
  Tempo tempo_;
};

}  // namespace content::sound
