/*
 * Renders sounds to plain samples and judges them by measurement. Stretch cuts out a span of time,
 * Loudness and Frequency reduce it to one number, and the tests compare that with the expected
 * pitch, level or silence. Loops are also checked at the seam, by comparing the jump from last
 * sample to first with the steepest step inside.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "content/kit/sound/instruments.h"
#include "content/kit/sound/interface_sounds.h"
#include "content/kit/sound/radio_tracks.h"
#include "content/kit/sound/zone_music.h"
#include "engine/core/log.h"

using namespace content::sound;
using engine::Sound;

namespace {

// Times are in seconds. The result is a view, so the samples must outlive it, and both ends must
// lie within them.
std::span<const float> Stretch(const std::vector<float>& samples, float from, float to) {
  return {samples.begin() + int(from * Sound::kSampleRate), samples.begin() + int(to * Sound::kSampleRate)};
}

// The root mean square: a full-scale sine gives about 0.71. The span must not be empty.
float Loudness(std::span<const float> samples) {
  return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.f) / float(samples.size()));
}

// Counts the passages from below zero to zero or above, one for each cycle of a simple wave: 220
// of them in half a second give 440 Hz. One passage more or less shifts that result by 2 Hz, which
// the tests' tolerance of 3 allows for.
float Frequency(std::span<const float> samples) {
  int rises = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0.f && samples[i] >= 0.f;
  return float(rises) * Sound::kSampleRate / float(samples.size());
}

TEST(Synth, TheSequencerPlaysHoldsAndRests) {
  const auto recipe = [](Tape& tape) {
    // At 60 beats a minute each half of the bar lasts a second and each sign half a second: A4
    // sounds from 0, is held to 1, rests until 1.5, then Eb5 follows.
    Sequencer(tape, {.beatsPerMinute = 60}).Melody(instrument::Chip, "A4 - | . Eb5");
  };
  const std::vector<float> samples = OneShot("Tune", 2.f, recipe)->Render();
  // Spans 0.5 s, where the hold begins, so a note struck again or cut short there would disturb
  // the count.
  EXPECT_NEAR(Frequency(Stretch(samples, 0.4f, 0.9f)), 440.f, 3.f);
  EXPECT_EQ(Loudness(Stretch(samples, 1.f, 1.49f)), 0.f);
  EXPECT_NEAR(Frequency(Stretch(samples, 1.5f, 1.9f)), 622.f, 3.f);
  EXPECT_THROW(PitchOf("H4"), engine::Fault);
}

TEST(Synth, ALoopHasNoSeam) {
  // The first tone's vibrato and tremolo do not fit a whole number of cycles into 0.77 s. The last
  // tone runs from 0.6 to 0.9 s, so its end must wrap round to the loop's start, where the
  // loudness check listens.
  const std::vector<Tone> tones{
      {.hz = 101.3f, .envelope = kSteady, .overtone = {1.41f, 1.f}, .vibrato = {3.3f, 0.02f}, .tremolo = {1.7f, 0.5f}},
      {.wave = Wave::kNoise, .envelope = kSteady, .filter = LowPass(200)},
      {.hz = 133, .start = 0.6f, .length = 0.3f}};
  for (const Tone& tone : tones) {
    const std::vector<float> samples = Loop("Hum", 0.77f, [tone](Tape& tape) { tape.Add(tone); })->Render();
    float steepest = 0.f;
    for (std::size_t i = 1; i < samples.size(); ++i)
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest * 1.01f);
    EXPECT_GT(Loudness(Stretch(samples, 0.f, 0.05f)), 0.05f);
  }
}

TEST(Synth, FiltersKeepTheirOwnBand) {
  for (const auto& [filter, kept] :
       {std::pair{LowPass(150), 100.f}, {BandPass(1000, 8), 1000.f}, {HighPass(6000), 8000.f}}) {
    const auto recipe = [filter = filter](Tape& tape) {
      // Three equally strong tones go in; the one that the filter keeps must dominate the zero
      // crossings.
      for (const float hz : {100.f, 1000.f, 8000.f}) tape.Add({.hz = hz, .envelope = kSteady});
      tape.Apply(filter);
    };
    EXPECT_NEAR(Frequency(Loop("Chord", 1.f, recipe)->Render()), kept, kept * 0.2f);
  }
}

TEST(Synth, EveryCueIsHeardAndEveryTrackIsAsLoudAsTheOthers) {
  for (int cue = 0; cue < int(Cue::kCount); ++cue)
    EXPECT_GT(Loudness(InterfaceSound(Cue(cue))->Render()), 0.02f) << cue;
  for (int track = 0; track < kRadioTrackCount; ++track) {
    // Accepts 0.14 to 0.26.
    EXPECT_NEAR(Loudness(RadioTrack(track)->Render()), 0.2f, 0.06f) << RadioTrack(track)->Name();
  }
}

/// The music of places and jobs plays under everything else: it must never drop out, never click at its seam, and
/// stay well below the radio.
TEST(Synth, PlaceAndJobMusicIsSteadyQuietAndSeamless) {
  constexpr float kWindow = 1.5f;  ///< Seconds.
  std::vector<engine::SharedSound> tracks;
  for (int place = 0; place < kPlaceCount; ++place) tracks.push_back(PlaceMusic(Place(place)));
  for (int job = 0; job < kJobMusicCount; ++job) tracks.push_back(JobMusic(job));
  for (const engine::SharedSound& track : tracks) {
    SCOPED_TRACE(track->Name());
    const std::vector<float> samples = track->Render();
    float quietest = 1.f, steepest = 0.f;
    // Whole windows only: a track of 10 s is checked in six, up to 9 s.
    for (float from = 0.f; from + kWindow <= track->Length(); from += kWindow)
      quietest = std::min(quietest, Loudness(Stretch(samples, from, from + kWindow)));
    for (std::size_t i = 1; i < samples.size(); ++i)
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    EXPECT_GT(quietest, 0.01f);
    // At most 0.085, below the 0.14 that the radio tracks must reach.
    EXPECT_NEAR(Loudness(samples), 0.06f, 0.025f);
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
  }
}

}  // namespace
