/*
 * Reads lines of space-separated steps and turns them into timed notes for an Instrument to sound
 * on the tape. Walk does the work common to all parts: repeating the line, joining held steps and
 * working out times. Melody, Accompany and Beat differ in how they read a step, as a note name, as
 * a part of the current chord or as the strength of a hit. Unreadable note names throw a Fault.
 */
#include "content/kit/sound/sequencer.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace content::sound {
namespace {

using namespace engine;

// The delay between the notes of a strummed chord, so the fourth comes 36 ms after the first.
constexpr float kStrumSeconds = 0.012f;
constexpr float kSoftHit = 0.5f;

std::vector<std::string> StepsOf(std::string_view line) {
  std::vector<std::string> steps = Split(line, ' ');
  // Bar marks and doubled spaces vanish here, so they take no time.
  std::erase_if(steps, [](const std::string& step) { return step.empty() || step == "|"; });
  return steps;
}

/// Takes a note's letter and accidental off the front of the text, and gives its semitones above C.
int TakeLetter(std::string_view& text) {
  // The position in this text is the semitone, with blanks where the sharps lie: C is 0, E is 4, B
  // is 11.
  const std::size_t letter = text.empty() ? text.npos : std::string_view("C D EF G A B").find(text.front());
  if (letter == text.npos) throw Fault(fmt::format("\"{}\" is no note", text));
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  return int(letter) + accidental;
}

// Counts from A4, octave 4 and semitone 9, which gives 440 Hz. Semitones below 0 or above 11
// simply run into the neighbouring octave.
float Hertz(int octave, int semitone) { return 440.f * std::exp2(float((octave - 4) * 12 + semitone - 9) / 12.f); }

/// In semitones above C.
struct Chord {
  int root, third, fifth, seventh;

  // TakeLetter shortens `name` before the body runs, so only the chord's kind is left to test:
  // "C#m" leaves "m" and "FM7" leaves "M7".
  explicit Chord(std::string_view name) : root(TakeLetter(name)) {
    // Keeps the roots within half an octave either side of the tonic's register.
    if (root > 7) root -= 12;
    third = root + (name.starts_with('m') ? 3 : 4);
    fifth = root + 7;
    // "M7" must be tested first, as it ends in "7" too. A chord without a seventh doubles its root
    // an octave up, so every chord has four notes.
    seventh = root + (name.ends_with("M7") ? 11 : name.ends_with('7') ? 10 : 12);
  }

  std::vector<int> Notes(char step) const {
    if (step == 'x') return {root, third, fifth, seventh};
    // The characters stand in the same order as the array below, and "v" is the fifth an octave
    // down. An unknown character is not found, and `at` then throws.
    const std::size_t degree = std::string_view("13578v").find(step);
    return {std::array{root, third, fifth, seventh, root + 12, fifth - 12}.at(degree)};
  }
};

}  // namespace

float PitchOf(std::string_view note) {
  const int semitone = TakeLetter(note);
  const std::optional<int> octave = ParseInt(note);
  // What TakeLetter left over must be the octave: "C#5" leaves "5".
  if (!octave) throw Fault(fmt::format("\"{}\" is no octave", note));
  return Hertz(*octave, semitone);
}

float Sequencer::TimeOf(int step) const {
  // Odd steps come late by the swing's share of a step, while even ones stay on the grid: with
  // 0.12, step 3 falls at 3.12 steps.
  return (float(step) + float(step % 2) * tempo_.swing) * tempo_.StepSeconds();
}

// Rounded, because a quotient a hair below 128 would otherwise lose the last step.
int Sequencer::StepsOnTape() const { return RoundToInt(tape_.Length() / tempo_.StepSeconds()); }

template <class Visit>
void Sequencer::Walk(std::string_view line, int firstStep, int endStep, float gain, Visit visit) {
  // Notes stop slightly early, so that repeated ones are heard apart.
  constexpr float kLegato = 0.92f;
  const std::vector<std::string> steps = StepsOf(line);
  const auto at = [&](int step) -> const std::string& { return steps[(step - firstStep) % steps.size()]; };
  for (int step = firstStep; step < endStep && !steps.empty(); ++step) {
    // Held steps were already counted into the note before them, so they are passed over like
    // rests.
    if (at(step) == "-" || at(step) == ".") continue;
    int end = step + 1;
    while (end < endStep && at(end) == "-") ++end;
    const float touch = tape_.Dice().Range(0.88f, 1.f);
    // The length is the distance between two swung times, so a note on an even step lasts longer
    // than one on an odd step.
    const Note note{.start = TimeOf(step), .length = (TimeOf(end) - TimeOf(step)) * kLegato, .gain = gain * touch};
    visit(at(step), step / tempo_.StepsPerBar(), note);
  }
}

void Sequencer::Melody(Instrument instrument, std::string_view line, float gain, int firstBar) {
  const int first = firstBar * tempo_.StepsPerBar();
  // The end is the line's own step count, so a melody is played once and does not repeat.
  Walk(line, first, first + int(StepsOf(line).size()), gain, [&](const std::string& step, int, Note note) {
    note.hz = PitchOf(step);
    instrument(tape_, note);
  });
}

void Sequencer::Accompany(Instrument instrument, std::string_view chords, int octave, std::string_view line,
                          float gain) {
  const std::vector<std::string> names = StepsOf(chords);
  Walk(line, 0, StepsOnTape(), gain, [&](const std::string& step, int bar, Note note) {
    const std::vector<int> semitones = Chord(names.at(bar % names.size())).Notes(step.front());
    // Keeps a strum about as loud as a single note: each of four notes gets half the gain.
    note.gain /= std::sqrt(float(semitones.size()));
    for (const int semitone : semitones) {
      note.hz = Hertz(octave, semitone);
      instrument(tape_, note);
      // `note` is this step's own copy, so the delay builds up within the chord and the next one
      // starts on time.
      note.start += kStrumSeconds;
    }
  });
}

void Sequencer::Beat(Instrument drum, std::string_view line, float gain) {
  Walk(line, 0, StepsOnTape(), gain, [&](const std::string& step, int, Note note) {
    // Any other mark is a full hit, so at a gain of 0.55 an "o" plays at 0.275.
    if (step == "o") note.gain *= kSoftHit;
    drum(tape_, note);
  });
}

}  // namespace content::sound
