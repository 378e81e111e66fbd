/*
 * Keeps the music as tables of text and plays them into looping sounds. PlaceMusic and JobMusic
 * pick a table row and a cache slot; Made fills an empty slot with a Loop whose recipe calls
 * Perform. Perform hands the row's text to a Sequencer, verse by verse for the tune and once for
 * each band part, then finishes the mix. The track's length is derived from the tempo and the
 * number of verses, so the text has to agree with both.
 */
#include "content/kit/sound/zone_music.h"

#include <array>
#include <vector>

#include "content/kit/sound/instruments.h"

namespace content::sound {
namespace {

using namespace instrument;

// Both the length of a track and the bar where each verse begins are counted with this, so a
// melody should fill exactly eight bars.
constexpr int kVerseBars = 8;
/// The loudest sample. The music is played at full volume, so this keeps it under the engine and the radio.
constexpr float kPlacePeak = 0.3f;
// A fifth above the peak for places, about 1.6 dB louder.
constexpr float kJobPeak = 0.36f;

struct Line {
  Instrument instrument = nullptr;  ///< None for a line that is not played.
  const char* steps = "";
};

/// Eight bars of tune, played by one lead.
struct Verse {
  Instrument lead;
  const char* melody;
  // A third value in a verse's row replaces this, mostly to set a second or third lead a little
  // back.
  float gain = 0.42f;
};

/// Verses one after the other over a chord for each bar, with a band that plays all the way through.
struct Piece {
  const char* title;
  Tempo tempo;
  const char* chords;
  // Their number sets the length of the track: three verses make 24 bars, one makes 8.
  std::vector<Verse> verses;
  // The tables fill the fields by position, and these share a type with the drums below, so a
  // change of order would swap parts without a compile error. An empty {} leaves a part out.
  Line bass, harmony, pad;
  Line low, high;  ///< The drums, soft.
  float echo = 0.2f;

  // At 92 beats a minute a step lasts 0.326 seconds, a bar of eight steps 2.61 and three verses
  // 62.6. As the length is whole bars, the loop joins on a bar line. Swing does not enter into it.
  float Seconds() const { return tempo.BarSeconds() * float(kVerseBars * verses.size()); }
};

// clang-format off
const std::array<Piece, kPlaceCount> kPlaces{{
    {"Village Green", {92, 4, 0.1f},
     "G Em C D G C D G  Em C G D Em Am D D7  G Em C D G C D7 G",
     {{Flute, "D5 - B4 - G4 - A4 B4 | E5 - - - D5 - . . | C5 - E5 - G5 - E5 C5 | D5 - - - A4 - . . | "
              "B4 - D5 - G5 - F#5 E5 | E5 - C5 - E5 - G5 - | F#5 - E5 - D5 - A4 - | G4 - - - - - . ."},
      {Reed, "G4 - - B4 E5 - - D5 | C5 - - - G4 - . . | B4 - - D5 G5 - - F#5 | E5 - D5 - A4 - . . | "
             "G4 - B4 - E5 - G5 - | E5 - C5 - A4 - C5 - | D5 - - - F#5 - E5 D5 | C5 - - - A4 - . .", 0.36f},
      {Bell, "D5 - B4 - G4 - A4 B4 | E5 - - - D5 - . . | C5 - E5 - G5 - E5 C5 | D5 - - - A4 - . . | "
             "B4 - D5 - G5 - F#5 E5 | E5 - C5 - E5 - G5 - | F#5 - E5 - D5 - A4 - | G4 - - - - - . .", 0.38f}},
     {Bass, "1 - . . 5 - . ."}, {Guitar, "1 5 8 5 3 5 8 5"}, {},
     {}, {Shaker, ". . o . . . o o"}, 0.22f},
    {"Parasols", {100, 4, 0.15f},
     "C Am F G C Am Dm G  F G Em Am F G C C  C Am F G C Am G C",
     {{Marimba, "E5 . G5 . A5 G5 E5 . | C5 . D5 E5 . . . . | F5 . A5 . C6 A5 F5 . | G5 - - - D5 . . . | "
                "E5 . G5 . A5 G5 E5 . | C5 . E5 A5 . . . . | D5 . F5 . A5 . G5 F5 | E5 - - - . . . ."},
      {Flute, "A4 - C5 - F5 - - E5 | D5 - - - B4 - . . | G4 - B4 - E5 - - D5 | C5 - - - A4 - . . | "
              "A4 - C5 - F5 - A5 - | G5 - - F5 E5 - D5 - | C5 - - - - - . . | . . . . G4 - . .", 0.34f},
      {Bell, "E5 . G5 . A5 G5 E5 . | C5 . D5 E5 . . . . | F5 . A5 . C6 A5 F5 . | G5 - - - D5 . . . | "
             "E5 . G5 . A5 G5 E5 . | C5 . E5 A5 . . . . | B4 . D5 . G5 . F5 D5 | C5 - - - . . . .", 0.36f}},
     {Bass, "1 - . 5 - . 1 ."}, {Guitar, ". x . x . x . x"}, {},
     {Rim, ". . . . x . . ."}, {Shaker, "o x o x"}, 0.18f},
    {"Slack Water", {84, 3},
     "FM7 Dm7 Gm7 C7 FM7 Dm7 Gm7 C  Bb Am Gm F Bb Am Gm7 C7  FM7 Dm7 Gm7 C7 FM7 Dm7 Gm7 F",
     {{Piano, "A4 - - C5 - F5 | E5 - - - . . | D5 - F5 - A5 - | G5 - - - . . | "
              "A4 - C5 - F5 - | A5 - - G5 F5 D5 | Bb4 - D5 - G5 - | E5 - - - . ."},
      {Bell, "D5 - - F5 - Bb5 | A5 - - - E5 - | D5 - Bb4 - G4 - | A4 - - - . . | "
             "F5 - - D5 - Bb4 | C5 - - E5 - A5 | G5 - - F5 - D5 | E5 - - - C5 -", 0.36f},
      {Flute, "A4 - - C5 - F5 | E5 - - - . . | D5 - F5 - A5 - | G5 - - - . . | "
              "A4 - C5 - F5 - | A5 - - G5 F5 D5 | Bb4 - D5 - G5 - | F5 - - - . .", 0.34f}},
     {Bass, "1 - - 5 - -"}, {Piano, ". . 3 . 5 ."}, {Strings, "x - - - - -"},
     {}, {Shaker, ". . . . o ."}, 0.35f},
    {"Sawdust and Pine", {104, 4, 0.08f},
     "D G D A D G A D  Bm G D A Bm G A A7  D G D A D G A D",
     {{Banjo, "F#5 - A5 - D5 - F#5 E5 | D5 - B4 - G4 - B4 - | A4 - D5 - F#5 - A5 - | E5 - - - C#5 - . . | "
              "F#5 - A5 - D6 - A5 F#5 | G5 - E5 - B4 - D5 - | C#5 - E5 - A5 - G5 E5 | D5 - - - . . . .", 0.46f},
      {Flute, "B4 - - D5 F#5 - - E5 | D5 - - - B4 - . . | A4 - - D5 F#5 - - A5 | E5 - - - . . . . | "
              "B4 - D5 - F#5 - B5 - | G5 - - F#5 E5 - D5 - | C#5 - - E5 A5 - G5 - | E5 - - - C#5 - . .", 0.34f},
      {Guitar, "F#5 - A5 - D5 - F#5 E5 | D5 - B4 - G4 - B4 - | A4 - D5 - F#5 - A5 - | E5 - - - C#5 - . . | "
               "F#5 - A5 - D6 - A5 F#5 | G5 - E5 - B4 - D5 - | C#5 - E5 - A5 - G5 E5 | D5 - - - . . . .", 0.4f}},
     {Bass, "1 . . . 5 . . ."}, {Guitar, "x . . x . . x ."}, {},
     {Kick, "o . . . . . . ."}, {Rim, ". . x . . . x ."}, 0.12f},
}};

// JobMusic's index counts these rows from 0. Each has one verse and eight chords, one for each
// bar. Drum lines may be shorter than a bar, since they repeat: "o x" is a soft hit on the beat
// and a full one between beats.
const std::array<Piece, kJobMusicCount> kJobs{{
    {"Job Under Way", {116, 4, 0.1f}, "C G Am F C G F C",
     {{Brass, "E5 - G5 - C6 - G5 E5 | D5 - - - G4 - . . | A4 - C5 - E5 - C5 A4 | F4 - A4 - C5 - . . | "
              "E5 - G5 - C6 - G5 E5 | D5 - B4 - G4 - . . | A4 - F5 - E5 - D5 C5 | C5 - - - . . . .", 0.36f}},
     {Bass, "1 . 5 . 1 . 5 ."}, {Guitar, ". x . x . x . x"}, {},
     {Kick, "x . . . x . . ."}, {Shaker, "o x"}, 0.12f},
    {"Against the Clock", {132, 4}, "Am Am F G Am Am Dm E",
     {{Chip, "A4 C5 E5 A5 G5 E5 C5 E5 | A4 C5 E5 A5 B5 A5 E5 C5 | F5 A5 C6 A5 F5 C5 A4 C5 | G5 - B5 - D6 - B5 G5 | "
             "A5 E5 C5 E5 A5 E5 C5 E5 | A5 - G5 - E5 - C5 - | D5 F5 A5 F5 D5 A4 F4 A4 | E5 - G#5 - B5 - - -", 0.32f}},
     {SynthBass, "1 1 8 1 1 1 8 1"}, {}, {Strings, "x - - - - - - -"},
     {Kick, "x . . . x . . ."}, {Hat, "o x"}, 0.1f},
    {"Heavy Load", {84, 4}, "Dm Bb F C Dm Bb C A7",
     {{Organ, "D5 - - - A4 - D5 - | F5 - - - D5 - . . | C5 - - - A4 - F4 - | G4 - - - E4 - . . | "
              "D5 - F5 - A5 - - G5 | F5 - - - D5 - . . | E5 - - G5 - - E5 - | C#5 - - - . . . .", 0.38f}},
     {Bass, "1 - - - 5 - - -"}, {Guitar, "x - . . x - . ."}, {},
     {Kick, "x . . . . . x ."}, {Rim, ". . . . x . . ."}, 0.2f},
}};
// clang-format on

void Accompany(Sequencer& music, const Piece& piece, const Line& line, int octave, float gain) {
  // The chords come from the piece, so harmony, pad and bass change together; only the line,
  // octave and gain differ.
  if (line.instrument) music.Accompany(line.instrument, piece.chords, octave, line.steps, gain);
}

void Perform(const Piece& piece, Tape& tape) {
  Sequencer music(tape, piece.tempo);
  for (int verse = 0; verse < int(piece.verses.size()); ++verse) {
    const Verse& played = piece.verses[verse];
    // Verses start at bars 0, 8 and 16, whatever the length of the text before them.
    music.Melody(played.lead, played.melody, played.gain, verse * kVerseBars);
  }
  // Melody, harmony and pad go on before the echo, so these are the parts that it repeats.
  Accompany(music, piece, piece.harmony, 4, 0.2f);
  Accompany(music, piece, piece.pad, 3, 0.16f);
  // Three steps are a beat and a half, so repeats fall between the beats. At an echo of 0.22 two
  // are heard, at 0.22 and 0.05; the next would be too faint for Tape::Echo to add.
  tape.Echo(piece.tempo.StepSeconds() * 3.f, piece.echo);
  // Bass and drums come after the echo and stay dry, which keeps the low end and the beat clear.
  Accompany(music, piece, piece.bass, 2, 0.34f);
  // Unlike the chord parts, the drums do not pass through the helper above, so an absent one is
  // tested for here.
  if (piece.low.instrument) music.Beat(piece.low.instrument, piece.low.steps, 0.3f);
  if (piece.high.instrument) music.Beat(piece.high.instrument, piece.high.steps, 0.1f);
  // Soft at the top, so that it never hisses over the wind and the engine.
  tape.Apply(LowPass(6000));
  // Takes out the lowest rumble before the drive, where it would push the rest of the mix into the
  // curve.
  tape.Apply(HighPass(40));
  // Presses the peaks down more than the quiet parts: levels of 2 and 0.4 become 0.76 and 0.2, so
  // their ratio falls from 5 to about 3.9. The final level is set afterwards by the peak given to
  // Loop.
  tape.Drive(0.5f);
}

SharedSound Made(SharedSound& kept, const Piece& piece, float peak) {
  // `kept` is the caller's slot, so the first request creates the sound and later ones share it.
  // The recipe holds the piece by reference and may run long after this returns; that works
  // because the pieces are constants that live as long as the program. Test and store are separate
  // steps, so calls must not overlap.
  if (!kept)
    kept = Loop(
        piece.title, piece.Seconds(), [&piece](Tape& tape) { Perform(piece, tape); }, peak);
  return kept;
}

}  // namespace

SharedSound PlaceMusic(Place place) {
  static std::array<SharedSound, kPlaceCount> tracks;
  // The enum's value is the row, so kPlaces must keep the order of Place. A new place needs an
  // enumerator, a higher kPlaceCount and a row; a forgotten row still compiles, as an empty piece.
  // A value out of range throws from at().
  const auto index = std::size_t(place);
  return Made(tracks.at(index), kPlaces.at(index), kPlacePeak);
}

SharedSound JobMusic(int index) {
  static std::array<SharedSound, kJobMusicCount> tracks;
  // A negative index turns into a huge unsigned one, so at() throws for it just as for one past
  // the end.
  return Made(tracks.at(index), kJobs.at(index), kJobPeak);
}

}  // namespace content::sound
