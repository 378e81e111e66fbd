/*
 * Stamps strokes into the terrain's track layer as wheels move. OnFrame waits until a wheel has
 * gone far enough from its last probe, then Extend casts a ray down and joins the new point to the
 * last one.
 */
#include "game/vehicles/effects/ground/wheel_tracks.h"

#include "engine/physics/queries.h"
#include "engine/render/terrain.h"
#include "engine/scene/search.h"
#include "game/foundation/layers.h"
#include "game/vehicles/effects/ground/ground_type_at.h"

using namespace engine;

namespace {

constexpr float kReach = 1.f;  ///< Metres below the hub.
constexpr float kShortestStroke = 0.25f;
constexpr float kLongestStroke = 3.f;   ///< Any further and the car was carried.
constexpr float kOnTheTerrain = 0.15f;  ///< Higher than this is a road or a bridge.

}  // namespace

void WheelTracks::OnStart() {
  if (!Terrain) Terrain = FindFirst<engine::Terrain>();
}

void WheelTracks::OnFrame() {
  if (!Terrain) return;
  // Trails match Wheels by index, so the list may grow while running.
  trails_.resize(Wheels.size());
  for (std::size_t i = 0; i < Wheels.size(); ++i) {
    if (!Wheels[i] || glm::distance(Wheels[i]->Position(), trails_[i].probedFrom) < kShortestStroke) continue;
    trails_[i].probedFrom = Wheels[i]->Position();
    Extend(trails_[i]);
  }
}

void WheelTracks::Extend(Trail& trail) const {
  // Taken out first, so that each early return below breaks the track and the next stroke starts
  // afresh.
  const std::optional<Vec2> start = std::exchange(trail.end, std::nullopt);
  const auto hit = Raycast({trail.probedFrom, -kUp}, kReach, {MaskOf(layer::kGround), Triggers::kIgnore});
  if (!hit || GroundTypeAt(*hit->collider, hit->point) == Qz::GroundType::Asphalt) return;
  const Vec2 place{hit->point.x, hit->point.z};
  if (hit->point.y - Terrain->HeightAt(place) > kOnTheTerrain) return;

  trail.end = place;
  // Without a usable start the stroke begins and ends at the same place, leaving a single dab.
  const bool continues = start && glm::distance(*start, place) < kLongestStroke;
  Terrain->Tracks().Stamp(continues ? *start : place, place, _brushSize, _brushStrangth);
}
