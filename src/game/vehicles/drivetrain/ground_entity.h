// Components that say what kind of ground a collider is.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/vehicles/drivetrain/ground_type.h"

namespace Qz {

struct GroundConfig;

/// Goes on the same object as the collider.
class IGroundEntity : public engine::Component {
 public:
  virtual const GroundConfig& GetGroundConfig(engine::Vec3 point) const = 0;
};

/// The same ground all over, such as a road or a bridge.
class ObjectGroundEntity : public IGroundEntity {
 public:
  Qz::GroundType GroundType = Qz::GroundType::Default;

  const GroundConfig& GetGroundConfig(engine::Vec3 point) const override;
};

struct TerrainGroundConfig {
  std::string Caption;
  std::uint8_t TextureIndex = 0;
  Qz::GroundType GroundType = Qz::GroundType::Default;
};

/// Ground that varies over a square grid of cells, which starts at the object's position and runs along x and z.
class TerrainGroundEntity : public IGroundEntity {
 public:
  GroundType DefaultType = GroundType::Asphalt;  ///< For a texture that GroundConfigs doesn't list.
  std::vector<TerrainGroundConfig> GroundConfigs;
  /// The strongest texture of each cell, at SplatmapWidth * column (x) + row (z).
  std::vector<std::uint8_t> DominateTextures;
  int SplatmapWidth = 256;
  float StepX = 1.f;  ///< Metres a cell.
  float StepZ = 1.f;

  const GroundConfig& GetGroundConfig(engine::Vec3 point) const override;

 private:
  void OnCreate() override;

  std::array<std::optional<GroundType>, 256> typeOfTexture_;
  engine::Vec3 corner_;
};

}  // namespace Qz
