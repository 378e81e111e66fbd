#pragma once

#include <string_view>

#include "engine/render/terrain.h"
#include "game/vehicles/drivetrain/ground_type.h"

namespace content::land {

/// What covers the ground. Where several meet, the later one lies on top.
enum class Surface {
  kMeadow,
  kForestFloor,
  kSand,
  kDesert,
  kRock,
  kLimestone,
  kStubble,
  kSoil,
  kDirt,
  kMud,
  kBallast,
  kGravel,
  kConcrete,
  kAsphalt,
  kSeabed,
};
inline constexpr int kSurfaceCount = int(Surface::kSeabed) + 1;

struct SurfaceTraits {
  std::string_view name;  ///< In a map's table.
  Qz::GroundType groundType;
  engine::GroundLook look;
  engine::Colour patchColour;  ///< The look's colour drifts towards this one in broad patches.
  float edge;                  ///< Metres over which it fades into what lies below.
};

const SurfaceTraits& TraitsOf(Surface surface);

}  // namespace content::land
