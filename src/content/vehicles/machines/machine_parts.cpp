#include "content/vehicles/machines/machine_parts.h"

#include "content/kit/sound/synth.h"
#include "engine/physics/rope.h"
#include "engine/render/lines.h"
#include "engine/scene/object.h"
#include "game/foundation/layers.h"
#include "game/machines/ropes/rope_line.h"

namespace content::vehicles {
using namespace engine;
using namespace content::sound;

Table Tuning(std::string_view machine) { return Table::Load("machines.json")[machine]; }

Rope& AddRope(Object& parent, std::string name, const RopeLook& look) {
  Object& object = parent.AddChild(std::move(name));
  Rope& rope = object.Add<Rope>();
  rope.ends[0].anchor = object;
  rope.length = look.length;
  rope.thickness = look.width;
  rope.groundLayers = MaskOf(layer::kGround, layer::kDefault);
  LineRenderer& line = object.Add<LineRenderer>();
  line.width = look.width;
  line.colour = look.colour;
  object.Add<RopeLine>();
  return rope;
}

namespace sounds {

SharedSound WinchMotor() {
  static const SharedSound motor = Loop("Winch motor", 1.f, [](Tape& tape) {
    tape.Add({.wave = Wave::kSaw,
              .hz = 96,
              .gain = 0.5f,
              .envelope = kSteady,
              .filter = LowPass(700),
              .tremolo = {.hz = 24, .depth = 0.25f}});
    tape.Add({.wave = Wave::kSquare, .hz = 288, .gain = 0.12f, .envelope = kSteady, .filter = BandPass(900, 2)});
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
    tape.Add({.wave = Wave::kNoise,
              .length = 0.35f,
              .envelope = {.attack = 0.12f, .decay = 0.15f},
              .filter = BandPass(600, 1.5f, 1800)});
  });
  return whoosh;
}

SharedSound Clank() {
  static const SharedSound clank = OneShot("Hook clank", 0.6f, [](Tape& tape) {
    tape.Add({.hz = 410,
              .gain = 0.6f,
              .envelope = {.attack = 0.001f, .decay = 0.12f},
              .overtone = {.ratio = 2.76f, .depth = 2.5f, .decay = 0.05f}});
    tape.Add({.hz = 170, .endHz = 120, .gain = 0.5f, .envelope = {.attack = 0.001f, .decay = 0.05f}});
    tape.Add(
        {.wave = Wave::kNoise, .length = 0.03f, .gain = 0.4f, .envelope = {.decay = 0.01f}, .filter = HighPass(1500)});
  });
  return clank;
}

SharedSound Hydraulics() {
  static const SharedSound pump = Loop("Hydraulic pump", 1.f, [](Tape& tape) {
    tape.Add({.wave = Wave::kSaw,
              .hz = 140,
              .gain = 0.35f,
              .envelope = kSteady,
              .filter = LowPass(500),
              .tremolo = {.hz = 12, .depth = 0.2f}});
    tape.Add({.wave = Wave::kNoise, .gain = 0.25f, .envelope = kSteady, .filter = BandPass(3200, 1.2f)});
  });
  return pump;
}

SharedSound SandPour() {
  static const SharedSound sand = Loop("Sand pouring", 1.5f, [](Tape& tape) {
    tape.Add({.wave = Wave::kNoise,
              .gain = 0.6f,
              .envelope = kSteady,
              .filter = LowPass(1400),
              .tremolo = {.hz = 3, .depth = 0.3f}});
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

}  // namespace sounds
}  // namespace content::vehicles
