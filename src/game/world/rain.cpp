/*
 * Keeps the rain turned to the player's heading, and on a timer rolls a number that may start a
 * clap of thunder.
 */
#include "game/world/rain.h"

#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/scene/search.h"
#include "engine/scene/time.h"

using namespace engine;

namespace {

constexpr int kHighestRoll = 16;

/// Which clap a roll plays, if any.
int ClapOf(int roll) {
  switch (roll) {
    case 16:
      return 0;
    case 9:
      return 1;
    case 2:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void Rain_Rot::OnFrame() {
  if (!CarRoot) CarRoot = FindTagged("Player");
  if (!CarRoot) return;
  Owner().SetAngles({180.f, CarRoot->Angles().y, 180.f});
}

void Rain_Lightning::OnStart() {
  audioSource = Owner().Get<SoundSource>();
  audioSource->Play();
}

void Rain_Lightning::OnLateFrame() {
  sure += Time::Delta() * hiz;
  // With hiz at 1 this passes after 23 seconds, with 2 after 11.5.
  if (sure < kRollAt) return;
  sure = 0.f;
  // Three of the sixteen rolls have a clap, so at hiz 1 thunder comes about every two minutes on
  // average.
  zaman = Dice().Range(1, kHighestRoll + 1);
  Thunder(zaman);
}

void Rain_Lightning::Thunder(int roll) {
  const int clap = ClapOf(roll);
  if (clap < 0) return;
  audioSource->clip = lightning[clap];
  audioSource->Play();
}
