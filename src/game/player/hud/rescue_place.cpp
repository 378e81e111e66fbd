#include "game/player/hud/rescue_place.h"

#include <array>
#include <span>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/search.h"
#include "game/foundation/layers.h"
#include "game/vehicles/effects/water/water_over_detector.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/trailer_controller.h"
#include "game/world/track_routes.h"

using namespace engine;

namespace {

constexpr int kWayPoints = 64;
constexpr float kStride = 2.f;         ///< Metres between the places tried along the way.
constexpr float kFarthest = 200.f;     ///< Metres along the way within which a place is sought.
constexpr float kLift = 0.5f;          ///< Over the ground, from where the car settles onto its springs.
constexpr float kSkyHeight = 80.f;     ///< Over the place, from where the ground is looked for.
constexpr float kDryBy = 0.5f;         ///< Metres that the ground must stand over deep water.
constexpr float kLevelEnough = 0.94f;  ///< The ground's normal's rise, at least: no steeper than about 20 degrees.
constexpr float kHeadroom = 4.f;       ///< Metres free over the ground, so that a bridge or a roof is not stood under.
/// The spheres that must be free along car and trailer: their radius, how high their centres stand over the ground
/// (clear of the ground itself), and how far apart they are along the vehicles.
constexpr float kRoom = 1.2f, kRoomHeight = 1.5f, kRoomStep = 1.5f;
constexpr LayerMask kObstacles = MaskOf(layer::kDefault, layer::kVehicle, layer::kCargo);

/// The vehicles' reach ahead of and behind the car's centre, in metres, with what it tows straight behind.
struct Extent {
  float ahead, behind;
};

Extent ExtentOf(const Qz::CarController& car) {
  constexpr float kCarHalfLength = 2.2f;
  Extent extent{kCarHalfLength, kCarHalfLength};
  const Qz::TrailerController* trailer = car.ConnectedTrailer().Get();
  if (!trailer || !car.TrailerConnectorPosition || !trailer->TrailerConnectorPosition) return extent;
  const float ball = -car.TrailerConnectorPosition->LocalPosition().z;
  const float drawbar = trailer->TrailerConnectorPosition->LocalPosition().z;
  extent.behind =
      ball + drawbar + drawbar * 0.5f;  // The bed reaches about as far behind its axle as the drawbar ahead.
  return extent;
}

bool IsOwn(const Collider& collider, const Qz::CarController& car) {
  const Body* body = collider.AttachedBody().Get();
  if (!body) return false;
  const Qz::TrailerController* trailer = car.ConnectedTrailer().Get();
  return body == car.RB().Get() || (trailer && body == trailer->RB().Get());
}

bool InDeepWater(Vec3 ground, std::span<const Ref<Object>> zones) {
  for (const Ref<Object>& zone : zones) {
    const Collider* area = zone ? zone->Get<Collider>() : nullptr;
    if (area && area->WorldBounds().Contains(ground + kUp * kDryBy)) return true;
  }
  return false;
}

/// The ground under a place, where it is level enough to stand a car on and nothing hangs low over it.
std::optional<Vec3> StandingAt(Vec3 place) {
  const auto ground =
      Raycast({Flattened(place) + kUp * kSkyHeight, -kUp}, 2 * kSkyHeight, {MaskOf(layer::kGround), Triggers::kIgnore});
  if (!ground || ground->normal.y < kLevelEnough) return std::nullopt;
  if (Raycast({ground->point + kUp * 0.2f, kUp}, kHeadroom, {kObstacles, Triggers::kIgnore})) return std::nullopt;
  return ground->point;
}

bool HasRoom(Vec3 ground, Vec3 heading, Extent extent, const Qz::CarController& car) {
  for (float along = -extent.behind; along <= extent.ahead; along += kRoomStep) {
    const Vec3 centre = ground + heading * along + kUp * kRoomHeight;
    for (const Ref<Collider>& found : OverlapSphere(centre, kRoom, {kObstacles, Triggers::kIgnore})) {
      if (found && !IsOwn(*found, car)) return false;
    }
  }
  return true;
}

}  // namespace

std::optional<Pose> RescuePoseTowards(const Qz::CarController& car, Vec3 goal) {
  TrackRoutes* roads = TrackRoutes::instance.Get();
  if (!roads) return std::nullopt;
  std::array<Vec3, kWayPoints> way;
  const int count = roads->Route(car.Owner().Position(), goal, way);
  if (count < 2) return std::nullopt;
  const std::vector<Ref<Object>> water = FindAllTagged(WaterOverDetector::kZoneTag);
  const Extent extent = ExtentOf(car);

  // From where the way joins the road (from the car itself where it is led straight to the goal), on towards the goal.
  float travelled = 0.f;
  for (int leg = count > 2 ? 1 : 0; leg + 1 < count && travelled <= kFarthest; ++leg) {
    const Vec3 from = way[size_t(leg)], to = way[size_t(leg + 1)];
    const Vec3 heading = Normalized(Flattened(to - from));
    const float length = glm::length(Flattened(to - from));
    for (float at = 0.f; at < length && travelled <= kFarthest; at += kStride, travelled += kStride) {
      const std::optional<Vec3> ground = StandingAt(from + heading * at);
      if (!ground || InDeepWater(*ground, water) || !HasRoom(*ground, heading, extent, car)) continue;
      return Pose{*ground + kUp * kLift, Euler(0, std::atan2(heading.x, heading.z) * kRadToDeg, 0)};
    }
  }
  return std::nullopt;
}
