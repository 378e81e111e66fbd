/*
 * Keeps one row of traits for each surface, which TraitsOf looks up by the enum's value.
 */
#include "content/maps/land/surface.h"

namespace content::land {

using engine::Rgb;
using Qz::GroundType;

// The table is made at the first call and lasts to the end of the program, so callers may keep the
// reference.
const SurfaceTraits& TraitsOf(Surface surface) {
  // Rows stand in the order of Surface: kMud is 9, so it takes the tenth row. A surface added to
  // the enum needs its row at the same position, or those after it get each other's traits.
  // Several surfaces share a ground type, so that alone does not tell the surface.
  static const SurfaceTraits traits[kSurfaceCount] = {
      {"meadow", GroundType::Ground, {.colour = Rgb(0x709841), .grass = 1}, Rgb(0xA3AB4E), 1},
      {"forest floor", GroundType::Ground, {Rgb(0x557838), 0.7f, 0.3f}, Rgb(0x737040), 6},
      {"sand", GroundType::Sand, {.colour = Rgb(0xE6D09C), .grit = 0.2f}, Rgb(0xDBC088), 4},
      {"desert", GroundType::Desert, {.colour = Rgb(0xE0B472), .grit = 0.3f}, Rgb(0xD09A5C), 6},
      {"rock", GroundType::Default, {.colour = Rgb(0x8F897E), .rock = 1}, Rgb(0xA3947E), 3},
      {"limestone", GroundType::Gravel, {.colour = Rgb(0xCDBFA2), .grit = 0.6f, .rock = 0.4f}, Rgb(0xB8A787), 4},
      {"stubble", GroundType::Ground, {Rgb(0xC4A855), 0.7f, 0.3f}, Rgb(0xB39549), 2},
      {"soil", GroundType::Dirt, {.colour = Rgb(0x7B5B3B), .grit = 1}, Rgb(0x6B5034), 2},
      {"dirt", GroundType::Dirt, {.colour = Rgb(0xA48B68), .grit = 0.7f}, Rgb(0x927A58), 1.6f},
      {"mud", GroundType::Mud, {.colour = Rgb(0x57402C), .grit = 0.6f, .wet = 0.8f}, Rgb(0x4A3A28), 4},
      {"ballast", GroundType::Gravel, {.colour = Rgb(0x857B70), .grit = 1}, Rgb(0x7C6C5E), 1.5f},
      {"gravel", GroundType::Gravel, {.colour = Rgb(0xB0A38C), .grit = 1}, Rgb(0xA6937A), 2},
      {"concrete", GroundType::Asphalt, {.colour = Rgb(0xADA89C), .grit = 0.1f}, Rgb(0x9C978C), 1},
      {"asphalt", GroundType::Asphalt, {.colour = Rgb(0x57565A), .grit = 0.12f}, Rgb(0x626061), 1},
      {"seabed", GroundType::Water, {.colour = Rgb(0xAE9D74), .grit = 0.6f, .wet = 0.4f}, Rgb(0x968A68), 3},
  };
  return traits[int(surface)];
}

}  // namespace content::land
