// The sounds of the work machines' moving parts. Each is made once and shared.
#pragma once

#include "engine/audio/sound.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/object.h"

namespace content::vehicles::machines {

using engine::SharedSound;

/// The pump of a ram under load: a whine over a hum. A loop.
SharedSound Hydraulics();
/// Knives and a turning reel. A loop.
SharedSound Cutter();
/// A two-stroke outboard at full throttle. A loop.
SharedSound Outboard();
/// A big electric drive. A loop.
SharedSound GantryDrive();
/// An electric winch motor under load, and the ratchet of the drum. A loop.
SharedSound WinchMotor();
/// A hook thrown.
SharedSound Whoosh();
/// Steel catching steel: a hook that bites, a grab that closes.
SharedSound Clank();
/// Sand sliding off a bed. A loop.
SharedSound SandPour();

/// A positional source on the object, silent until it is played.
engine::SoundSource& AddMachineSound(engine::Object& object, const SharedSound& sound, bool loop, float volume = 1.f);

}  // namespace content::vehicles::machines
