/*
 * Holds the radio's songs as text and turns them into loops. A Song names its instruments and
 * writes out melody, chords and patterns in the step notation that Sequencer reads. Perform lays
 * these on a Tape layer by layer, in an order that decides which effects reach which layer.
 * RadioTrack makes a track when it is first asked for and keeps it, so later calls share the same
 * sound.
 */
#include "content/kit/sound/radio_tracks.h"

#include <array>

#include "content/kit/sound/instruments.h"

namespace content::sound {
namespace {

using namespace instrument;

// The length of one verse. A song's melody has to fill exactly this many bars, since the second
// lead enters right after them.
constexpr int kVerseBars = 8;

struct Line {
  Instrument instrument;
  // Steps are parted by spaces: "-" holds the note before, "." is a rest and "|" is only for the
  // reader. The pattern repeats to the end of the track, whatever its length, so "x o" alternates
  // all the way and twelve steps span two bars of a waltz. An empty text leaves the part silent.
  const char* steps;
};

/// A verse that is played twice, by one lead and then by the other.
struct Song {
  const char* title;
  Tempo tempo;
  // One chord for each bar, starting over when they run out, so eight names serve both verses.
  const char* chords;
  std::array<Instrument, 2> leads;
  // Written in eight steps to the bar, or six for the waltz. Nothing checks the bars against the
  // "|" marks: one step too few shifts every note after it against the chords.
  const char* melody;
  Line bass;
  // "x" strums the whole chord, while a digit picks a single note of it.
  Line harmony;
  Line low, middle, high;  ///< The drums.
  // Used by the songs that end their entry with the drums.
  float echo = 0.15f;
};

// clang-format off
const std::array<Song, kRadioTrackCount> kSongs{{
    {"Gravel Road", {112, 4, 0.12f}, "G G C G Em C D7 G", {Guitar, Reed},
     "B4 - D5 - G5 - D5 B4 | A4 B4 G4 - - - . D4 | E4 G4 C5 - E5 - D5 C5 | B4 - D5 - - - . . | "
     "E5 - G5 E5 B4 - G4 - | C5 - E5 C5 G4 - E4 G4 | A4 - D5 C5 A4 - F#4 A4 | G4 - - - - - . .",
     {Bass, "1 - . . v - . ."}, {Guitar, ". . x . . . x x"},
     {Kick, "x . . . x . . ."}, {Snare, ". . o . . . o ."}, {Shaker, "o x"}},
    {"Harbour Lights", {78, 4, 0.25f}, "FM7 Em7 Dm7 CM7 FM7 Am7 Dm7 G7", {Piano, Flute},
     ". A4 C5 E5 - - C5 A4 | B4 - - G4 - - . . | . F4 A4 C5 - - D5 C5 | B4 - G4 E4 - - . . | "
     ". C5 E5 G5 - - E5 C5 | E5 - - C5 A4 - . . | . A4 C5 F5 - E5 D5 C5 | D5 - B4 - G4 - . .",
     {Bass, "1 - - . . 1 5 -"}, {Piano, "x - - x - - - ."},
     {Kick, "x . . o . x . ."}, {Rim, ". . x . . . x ."}, {Hat, "x o"}, 0.25f},
    {"Mud Boogie", {132, 4, 0.33f}, "A7 A7 D7 A7 E7 D7 A7 E7", {Reed, Organ},
     "A4 C5 C#5 E5 . E5 G5 E5 | A5 - G5 E5 - . . . | D5 F#5 A5 - F#5 D5 C5 D5 | C#5 - A4 - . . . . | "
     "B4 E5 - E5 G#5 - E5 D5 | A4 D5 - D5 F#5 - D5 C5 | C#5 E5 A5 - G5 E5 C5 C#5 | B4 - E4 - . . G#4 .",
     {Bass, "1 1 3 3 5 5 7 5"}, {Piano, ". x . . x . . x"},
     {Kick, "x . . . x . . o"}, {Snare, ". . x . . . x ."}, {Hat, "x o"}, 0.08f},
    {"Island Ferry", {108}, "C F G C C F G7 C", {Marimba, Bell},
     "E5 . G5 E5 . C5 D5 E5 | F5 . A5 F5 . C5 . . | D5 . G5 D5 . B4 C5 D5 | E5 C5 . G4 - . . . | "
     "G5 G5 . E5 G5 . C6 . | A5 A5 . F5 A5 . C5 . | B4 D5 G5 F5 . D5 B4 D5 | C5 . E5 C5 - . . .",
     {Bass, "1 - . 3 - . 5 ."}, {Guitar, ". x"},
     {Kick, "x . . o x . . ."}, {Rim, "x . . x . . x ."}, {Shaker, "x o o x"}},
    {"Night Haul", {104}, "Am F C G Am F Dm E", {Brass, Chip},
     "E5 - - - A4 - B4 C5 | C5 - - A4 - - . . | G5 - - - E5 - D5 C5 | D5 - - B4 - - . . | "
     "A5 - - - E5 - C5 E5 | F5 - - C5 - - A4 C5 | D5 - F5 - A5 - F5 D5 | E5 - - - G#4 - B4 -",
     {SynthBass, "1 1 8 1"}, {Strings, "x - - - - - - -"},
     {Kick, "x ."}, {Snare, ". . x ."}, {Hat, "o x"}, 0.3f},
    {"Harvest Waltz", {138, 3}, "D G D A Bm G A7 D", {Reed, Flute},
     "F#4 - A4 - D5 - | D5 - - B4 G4 B4 | A4 - F#5 - E5 D5 | E5 - - - . . | "
     "F#5 - D5 - B4 - | G5 - - F#5 E5 D5 | C#5 - E5 - A4 C#5 | D5 - - - . .",
     {Bass, "1 - . . . . | v - . . . ."}, {Guitar, ". . x . x ."},
     {Kick, "o . . . . ."}, {Rim, ""}, {Shaker, ". . x . x ."}},
    {"Sawmill Breakdown", {150}, "D D G D D Bm A D", {Banjo, Flute},
     "D5 F#5 A5 F#5 D5 F#5 E5 D5 | A4 B4 D5 - A4 - F#4 A4 | B4 D5 G5 D5 B4 D5 E5 G5 | F#5 - D5 - A4 - . . | "
     "A5 - F#5 A5 B5 A5 F#5 D5 | F#5 - D5 B4 D5 - F#5 - | E5 F#5 E5 C#5 A4 B4 C#5 E5 | D5 - A4 - D5 - . .",
     {Bass, "1 . . . v . . ."}, {Banjo, "1 5 8 3 5 8 1 5"},
     {Kick, "x . . ."}, {Snare, ". . o ."}, {Shaker, "o o x o"}, 0.05f},
    {"Lazy River", {76, 4, 0.18f}, "Gm Cm Gm Dm Eb Bb Cm D7", {Flute, Organ},
     "D5 - . Bb4 G4 - Bb4 C5 | Eb5 - D5 C5 - . . . | D5 - G5 - D5 C5 Bb4 G4 | A4 - - F4 - . . . | "
     "G4 Bb4 Eb5 - G5 - F5 Eb5 | D5 - Bb4 F4 - . . . | Eb5 - C5 G4 C5 - D5 Eb5 | D5 - A4 - F#4 - . .",
     {Bass, "1 - . 1 5 3 1 ."}, {Organ, ". x"},
     {Kick, ". . x . . . x ."}, {Rim, ". . x . . . x o"}, {Hat, "o x"}, 0.35f},
    {"Summit Run", {144}, "E B C#m A E B A B", {Chip, Brass},
     "B4 - E5 - G#5 - F#5 E5 | F#5 - - D#5 B4 - . . | C#5 - E5 - G#5 - B5 G#5 | A5 - - E5 C#5 - . . | "
     "G#5 G#5 . G#5 B5 - G#5 E5 | F#5 F#5 . F#5 B4 - D#5 F#5 | E5 - C#5 E5 A5 - G#5 E5 | F#5 - - - D#5 - . .",
     {SynthBass, "1 1 1 1 1 1 5 8"}, {Guitar, "x - . x - . x -"},
     {Kick, "x . . x x . . ."}, {Snare, ". . x . . . x . | . . x . . o x x"}, {Hat, "x x"}},
    {"Home by Sundown", {72}, "F C Dm Bb F Am Bb C", {Bell, Strings},
     "A4 - C5 - F5 - - - | E5 - - D5 C5 - - - | D5 - F5 - A5 - - G5 | F5 - D5 - - - . . | "
     "C5 - F5 G5 A5 - - - | E5 - - C5 A4 - - - | Bb4 - D5 - F5 - - D5 | E5 - - - G4 - . .",
     {Bass, "1 - - - - - 5 -"}, {Guitar, "1 5 8 5 3 5 8 5"},
     {Kick, "o . . . . . . ."}, {Rim, ""}, {Shaker, ". . o ."}, 0.3f},
}};
// clang-format on

void Perform(const Song& song, Tape& tape) {
  Sequencer music(tape, song.tempo);
  music.Melody(song.leads[0], song.melody, 0.5f);
  // The same melody again from bar 8, counted from 0, so the second lead takes over where the
  // first stops.
  music.Melody(song.leads[1], song.melody, 0.5f, kVerseBars);
  // Unlike the melody, which is played once for each lead, the accompaniment and the drums repeat
  // until the tape is full.
  music.Accompany(song.harmony.instrument, song.chords, 4, song.harmony.steps, 0.24f);
  // Has to stand here: leads and harmony are already on the tape and get the echo, while bass and
  // drums are added later and stay dry. With swing the odd steps come late, so the delay is an
  // even two steps, which keeps the repeats on the beat's pattern. Straight songs use three, which
  // is 0.83 seconds at 108 beats a minute.
  tape.Echo(song.tempo.StepSeconds() * (song.tempo.swing > 0.f ? 2.f : 3.f), song.echo);
  // Two octaves below the harmony, with the same chords.
  music.Accompany(song.bass.instrument, song.chords, 2, song.bass.steps, 0.4f);
  music.Beat(song.low.instrument, song.low.steps, 0.55f);
  music.Beat(song.middle.instrument, song.middle.steps, 0.28f);
  music.Beat(song.high.instrument, song.high.steps, 0.13f);
  // These two work on the full mix, so they come last. The lowest rumble is removed first, so that
  // it doesn't feed the drive.
  tape.Apply(HighPass(30));
  tape.Drive(0.6f);
}

}  // namespace

SharedSound RadioTrack(int index) {
  static std::array<SharedSound, kRadioTrackCount> tracks;
  // Throws for an index outside the table, negative ones included, and so also guards the
  // unchecked `kSongs[index]` below.
  SharedSound& track = tracks.at(index);
  if (!track) {
    const Song& song = kSongs[index];
    // The length is exactly two verses, so the loop closes on a bar line: 16 bars at 112 beats a
    // minute take 34.3 seconds. The recipe may hold a reference to the song because kSongs lives
    // as long as the program.
    track = Loop(song.title, song.tempo.BarSeconds() * kVerseBars * 2, [&song](Tape& tape) { Perform(song, tape); });
  }
  return track;
}

}  // namespace content::sound
