// Voices for the sequencer, all about as loud as each other.
#pragma once

#include "content/kit/sound/sequencer.h"

namespace content::sound::instrument {

void Guitar(Tape& tape, const Note& note);
void Banjo(Tape& tape, const Note& note);
void Piano(Tape& tape, const Note& note);
void Marimba(Tape& tape, const Note& note);
void Bell(Tape& tape, const Note& note);
void Flute(Tape& tape, const Note& note);
void Reed(Tape& tape, const Note& note);
void Brass(Tape& tape, const Note& note);
void Organ(Tape& tape, const Note& note);
void Strings(Tape& tape, const Note& note);
void Chip(Tape& tape, const Note& note);
void Bass(Tape& tape, const Note& note);
void SynthBass(Tape& tape, const Note& note);

// These ignore the pitch and the length.
void Kick(Tape& tape, const Note& note);
void Snare(Tape& tape, const Note& note);
void Rim(Tape& tape, const Note& note);
void Hat(Tape& tape, const Note& note);
void Shaker(Tape& tape, const Note& note);

}  // namespace content::sound::instrument
