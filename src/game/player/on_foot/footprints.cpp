/*
 * Presses a footprint from heel to toe into the terrain's tracks for each Imprint call, once
 * OnStart has found a terrain.
 */
#include "game/player/on_foot/footprints.h"

#include "engine/render/terrain.h"
#include "engine/scene/search.h"

using namespace engine;

void Footprints::OnStart() { terrain_ = FindFirst<Terrain>(); }

void Footprints::Imprint(const Object& foot) {
  // Metres.
  constexpr float kReach = 0.2f;
  constexpr float kLength = 0.16f;
  constexpr float kHalfWidth = 0.09f;
  if (!IsRunning() || !terrain_) return;
  const Vec3 heel = foot.Position();
  const Vec3 toe = heel + Owner().Forward() * kLength;
  const Vec3 standing = Owner().Position();
  // A character 0.5 above the terrain, as on a bridge, is beyond the reach of 0.2 and leaves no
  // mark.
  if (standing.y - terrain_->HeightAt({standing.x, standing.z}) > kReach) return;
  terrain_->Tracks().Stamp({heel.x, heel.z}, {toe.x, toe.z}, kHalfWidth);
}
