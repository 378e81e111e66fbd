#include "content/maps/rarezaz/layout.h"

#include "content/maps/land/landscape.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"

namespace content::rarezaz {

using namespace engine;

static_assert(kWaterLevel == land::kWaterLevel);

namespace {

constexpr const char* kFile = "rarezaz.json";

[[noreturn]] void RejectUnknown(std::string_view name) {
  Table::Load(kFile).Reject(fmt::format("no place is named {}", name));
}

template <class T>
const T* Named(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

const land::Landscape& Land() {
  static const land::Landscape landscape(kFile);
  return landscape;
}

float GroundHeight(Vec2 place) { return Land().relief.HeightAt(place); }

Vec3 OnGround(Vec3 point) { return Land().OnGround(land::PlaceOf(point)); }

Yard Site(std::string_view name) {
  const land::Site* site = Named(Land().plan.sites, name);
  if (!site) RejectUnknown(name);
  return {land::AtHeight(site->centre, site->height), site->size};
}

Pose Spot(std::string_view name) {
  for (const land::Site& site : Land().plan.sites) {
    if (const land::Placement* spot = Named(site.spots, name)) return Land().PoseOf(*spot);
  }
  RejectUnknown(name);
}

Object& AddAtSpot(Scene& scene, std::string name, std::string_view spot, Vec3 offset) {
  const Pose pose = Spot(spot);
  return scene.Add(std::move(name), pose.position + pose.rotation * offset, ToEuler(pose.rotation));
}

std::vector<Vec3> Waypoints(std::string_view name) {
  const land::Road* road = Named(Land().plan.roads, name);
  if (!road) RejectUnknown(name);
  std::vector<Vec3> waypoints;
  for (Vec2 place : road->waypoints) waypoints.push_back(Land().OnGround(place));
  return waypoints;
}

}  // namespace content::rarezaz
