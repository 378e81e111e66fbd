#include "engine/physics/links/tread.h"

#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

/// Where the outer discs lie, as a share of the width from the middle.
constexpr float kShoulder = 0.4f;
/// Metres by which a place must stand proud of a nearer one's plane to count as well.
constexpr float kProud = 0.004f;
/// A face that is nearly parallel to the disc meets the sidewall, not the tread.
constexpr double kLeastFacing = 0.1;

/// Where an edge of a facet passes through the plane of a disc, relative to the disc's centre.
struct Crossing {
  Exact3 point;
  Exact3 edge;
};

std::optional<std::array<Crossing, 2>> Cut(const Facet& facet, Exact3 centre, Exact3 axle) {
  std::array<Crossing, 2> ends;
  size_t count = 0;
  for (size_t i = 0; i < 3; ++i) {
    const Exact3 from = facet.corners[i] - centre, to = facet.corners[(i + 1) % 3] - centre;
    const double sideFrom = glm::dot(from, axle), sideTo = glm::dot(to, axle);
    if ((sideFrom < 0) != (sideTo < 0)) ends[count++] = {glm::mix(from, to, sideFrom / (sideFrom - sideTo)), to - from};
  }
  return count == 2 ? std::optional(ends) : std::nullopt;
}

std::optional<TreadContact> Meet(const Facet& facet, const Disc& disc, float offset, float reach) {
  const Exact3 axle = disc.axle, centre = Exact3(disc.hub) + axle * double(offset);
  const auto ends = Cut(facet, centre, axle);
  const std::optional<Exact3> face = ends ? facet.NormalTowards(centre) : std::nullopt;
  if (!face) return {};
  const double share = NearestShare((*ends)[0].point, (*ends)[1].point, {});
  const Exact3 nearest = glm::mix((*ends)[0].point, (*ends)[1].point, share);
  const bool isSunk = glm::dot(nearest, *face) > 0;
  const double distance = isSunk ? -glm::length(nearest) : glm::length(nearest);
  if (distance > disc.radius + reach) return {};

  Exact3 normal = *face;
  if (share == 0 || share == 1) {
    if (distance < 1e-6) return {};
    // On an edge, the normal is square to both the edge and the tread.
    const Exact3 across = glm::cross(glm::cross(axle, nearest), (*ends)[share == 0 ? 0 : 1].edge);
    normal = glm::normalize(glm::dot(across, nearest) < 0 ? across : -across);
  }
  const Exact3 inPlane = normal - axle * glm::dot(normal, axle);
  const double facing = glm::length(inPlane);
  if (!(facing >= kLeastFacing)) return {};
  return TreadContact{nullptr, centre + nearest, normal, -inPlane / facing, float((distance - disc.radius) * facing)};
}

// The seams of smooth ground lie in or under the plane that the tyre stands on. Left in, they would trip it.
void DropTheShadowed(std::vector<TreadContact>& contacts) {
  size_t kept = 0;
  while (kept < std::min(contacts.size(), kMostTreadContacts)) {
    const auto rest = contacts.begin() + std::ptrdiff_t(kept++);
    std::iter_swap(rest, std::ranges::min_element(rest, contacts.end(), {}, &TreadContact::gap));
    const auto isShadowed = [&](const TreadContact& other) {
      return glm::dot(other.point - rest->point, rest->normal) < kProud ||
             glm::dot(other.normal, rest->normal) > 0.995f;
    };
    contacts.erase(std::remove_if(rest + 1, contacts.end(), isShadowed), contacts.end());
  }
  contacts.resize(kept);
}

}  // namespace

std::span<TreadContact> FindTreadContacts(const Disc& disc, float reach, LayerMask layers, const BodyState& vehicle) {
  static std::vector<TreadContact> contacts;
  static std::vector<Facet> facets;
  contacts.clear();
  const Vec3 extent = glm::sqrt(glm::max(1.f - disc.axle * disc.axle, 0.f)) * (disc.radius + reach) +
                      glm::abs(disc.axle) * (0.5f * disc.width);
  const Bounds region{disc.hub - extent, disc.hub + extent};
  const std::array offsets{0.f, -kShoulder * disc.width, kShoulder * disc.width};

  Simulation::Get().Space().ForEachIn(region, [&](const ColliderState& collider) {
    const bool isOwn = collider.Carrier() == &vehicle || vehicle.Ignores(collider.Carrier());
    if (isOwn || !collider.IsSolid() || !HasLayer(layers, collider.Layer())) return;
    facets.clear();
    collider.CollectFacets(region, facets);
    // Terrain has nothing so narrow that one disc could miss it.
    for (float offset : std::span(offsets).first(collider.GetShape().Field() ? 1 : offsets.size())) {
      for (const Facet& facet : facets) {
        if (const auto contact = Meet(facet, disc, offset, reach)) contacts.emplace_back(*contact).collider = &collider;
      }
    }
  });
  DropTheShadowed(contacts);
  return contacts;
}

}  // namespace engine
