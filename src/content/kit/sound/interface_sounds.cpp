/*
 * Gives each interface cue its sound, made on first request and shared from then on. A sound is a
 * recipe that runs on a Tape: either a short melody played through the Sequencer, or clicks,
 * glides and noise placed by hand. Recipes can be stacked by running one after another on the same
 * tape, as the till and the workshop sounds do.
 */
#include "content/kit/sound/interface_sounds.h"

#include <array>

#include "content/kit/sound/instruments.h"

namespace content::sound {
namespace {

using namespace instrument;

/// A run of notes, `stepSeconds` apart.
Recipe Jingle(Instrument voice, const char* notes, float stepSeconds) {
  // A beat has two steps, so a step lasts 30 / tempo seconds: 0.06 seconds needs 500 beats a
  // minute. The recipe copies only the pointer to the notes, so they must outlive it, as string
  // literals do.
  return [=](Tape& tape) { Sequencer(tape, {.beatsPerMinute = 30.f / stepSeconds}).Melody(voice, notes); };
}

// Glides up or down according to which pitch is higher: selecting rises from 700 to 900 Hz,
// removing falls from 380 to 150 Hz.
Recipe Blip(float fromHz, float toHz) {
  return [=](Tape& tape) {
    tape.Add({.hz = fromHz, .endHz = toHz, .length = 0.06f, .envelope = {0.002f, 0.03f}, .overtone = {2, 0.6f, 0.02f}});
  };
}

void Click(Tape& tape, float start, float hz) {
  tape.Add({.wave = Wave::kNoise, .start = start, .envelope = {0.0005f, 0.008f}, .filter = BandPass(hz, 2.5f)});
}

void Till(Tape& tape) {
  Click(tape, 0.f, 2500);
  Click(tape, 0.04f, 3400);
  // The leading rest delays the bells to 0.07 seconds, just after the second click.
  Jingle(Bell, ". G6 C7", 0.07f)(tape);
}

// Each turn is five clicks, 28 ms apart and rising from 2200 to 3000 Hz. A pause of 0.12 seconds
// follows, so a new turn starts every 0.26 seconds.
void Ratchet(Tape& tape, int turns) {
  for (int i = 0; i < turns * 5; ++i)
    Click(tape, float(i) * 0.028f + float(i / 5) * 0.12f, 2200.f + float(i % 5) * 200);
}

void Upgrade(Tape& tape) {
  Ratchet(tape, 1);
  // Two rests take 0.14 seconds at this tempo, which lets the last click, at 0.11, pass first.
  Sequencer(tape, {.beatsPerMinute = 420}).Melody(Marimba, ". . C5 G5 C6 E6", 0.35f);
}

void Repair(Tape& tape) {
  Ratchet(tape, 3);
  // Three turns end with a click at 0.63 seconds, so the bell stands clear of them.
  Bell(tape, {.hz = PitchOf("E6"), .start = 0.82f, .gain = 0.4f});
}

void Fanfare(Tape& tape) {
  Sequencer music(tape, {.beatsPerMinute = 280});
  // The three lines sound together and have eleven steps each, so they must be changed together.
  // The bells enter on the seventh step, with the last chord.
  for (const char* line : {"G4 C5 E5 G5 - E5 G5 - - - -", "E4 G4 C5 E5 - C5 E5 - - - -", "C4 - - C4 - - C5 - - - -"}) {
    music.Melody(Brass, line);
  }
  music.Melody(Bell, ". . . . . . C6 E6 G6 C7", 0.8f);
}

void Pouring(Tape& tape) {
  tape.Add({.wave = Wave::kNoise,
            .gain = 0.5f,
            .envelope = {.attack = 0.1f, .release = 0.3f},
            .filter = BandPass(900, 1.5f, 1700)});
  // Bubbles at uneven intervals. Their pitch climbs with the start time, to about double by the
  // end, like a vessel filling up.
  for (float start = 0.05f; start < 1.1f; start += tape.Dice().Range(0.09f, 0.15f)) {
    const float hz = tape.Dice().Range(170.f, 220.f) * (1.f + start);
    tape.Add({.hz = hz, .endHz = hz * 2.2f, .start = start, .length = 0.08f, .envelope = {0.01f, 0.04f}});
  }
}

void Key(Tape& tape) {
  Click(tape, 0.f, 2800);
  tape.Add({.hz = 330, .gain = 0.15f, .envelope = {0.001f, 0.01f}});
}

// The length given to each sound must leave room for its recipe, including the tail of the last
// note.
SharedSound Make(Cue cue) {
  switch (cue) {
    case Cue::kSelect:
      return OneShot("Select", 0.12f, Blip(700, 900), 0.4f);
    case Cue::kOpen:
      return OneShot("Open", 0.4f, Jingle(Marimba, "E5 B5", 0.06f), 0.4f);
    case Cue::kBack:
      return OneShot("Back", 0.12f, Blip(620, 430), 0.4f);
    case Cue::kPurchase:
      return OneShot("Purchase", 1.f, Till, 0.5f);
    case Cue::kRemove:
      return OneShot("Remove", 0.14f, Blip(380, 150), 0.5f);
    case Cue::kUpgrade:
      return OneShot("Upgrade", 0.9f, Upgrade, 0.6f);
    case Cue::kUnlock:
      return OneShot("Unlock", 1.3f, Jingle(Bell, "C5 E5 G5 C6 E6", 0.07f), 0.6f);
    case Cue::kBadge:
      return OneShot("Badge", 1.6f, Jingle(Bell, "D5 A5 F#5 - A5 D6 F#6", 0.1f), 0.6f);
    case Cue::kFanfare:
      return OneShot("Fanfare", 2.f, Fanfare, 0.7f);
    case Cue::kRefused:
      return OneShot("Refused", 0.4f, Jingle(Brass, "F3 C#3 -", 0.1f), 0.45f);
    case Cue::kFuel:
      return OneShot("Fuel", 1.4f, Pouring, 0.6f);
    case Cue::kRepair:
      return OneShot("Repair", 1.7f, Repair, 0.6f);
    case Cue::kPickup:
      return OneShot("Pickup", 0.9f, Jingle(Bell, "A5 C#6 A6", 0.05f), 0.5f);
    case Cue::kTyping:
      return OneShot("Typing", 0.05f, Key, 0.25f);
    case Cue::kRing:
      // The nine steps take only 1.17 seconds, and the rest of the loop is the silence between two
      // rings.
      return Loop("Ring", 2.4f, Jingle(Marimba, "A5 E5 A5 C#6 . B5 E5 B5 E6", 0.13f), 0.5f);
    // Not a sound, but listed so that the switch covers the whole enum. It ends in the null below.
    case Cue::kCount:
      break;
  }
  return nullptr;
}

}  // namespace

SharedSound InterfaceSound(Cue cue) {
  static std::array<SharedSound, std::size_t(Cue::kCount)> sounds;
  // An empty slot means not made yet. A cue outside the table, kCount included, makes `at` throw.
  SharedSound& sound = sounds.at(std::size_t(cue));
  if (!sound) sound = Make(cue);
  return sound;
}

}  // namespace content::sound
