/*
 * Tells the ground at a point: one type for a whole object, or on terrain the type listed for the
 * cell's strongest texture. GroundDetection then supplies the config.
 */
#include "game/vehicles/drivetrain/ground_entity.h"

#include "game/vehicles/drivetrain/ground_detection.h"

namespace Qz {
using namespace engine;

const GroundConfig& ObjectGroundEntity::GetGroundConfig(Vec3) const {
  return GroundDetection::GetGroundConfig(GroundType);
}

void TerrainGroundEntity::OnCreate() {
  // Taken once, so the terrain must not move afterwards.
  corner_ = Owner().Position();
  for (const TerrainGroundConfig& config : GroundConfigs) {
    std::optional<GroundType>& type = typeOfTexture_[config.TextureIndex];
    if (type) {
      LogError("[TerrainGroundDetection.GroundConfigs] The value [{}] is already in the dictionary",
               config.TextureIndex);
    } else {
      type = config.GroundType;
    }
  }
}

const GroundConfig& TerrainGroundEntity::GetGroundConfig(Vec3 point) const {
  const int columns = SplatmapWidth > 0 ? int(DominateTextures.size()) / SplatmapWidth : 0;
  if (columns == 0) return GroundDetection::GetGroundConfig(DefaultType);
  // A point off the grid takes the nearest edge cell. With the corner at x 100 and StepX 2, x 107
  // gives 3.5, so column 3.
  const int column = int(Clamp((point.x - corner_.x) / StepX, 0.f, float(columns - 1)));
  const int row = int(Clamp((point.z - corner_.z) / StepZ, 0.f, float(SplatmapWidth - 1)));
  const std::uint8_t texture = DominateTextures[SplatmapWidth * column + row];
  return GroundDetection::GetGroundConfig(typeOfTexture_[texture].value_or(DefaultType));
}

}  // namespace Qz
