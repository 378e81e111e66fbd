#include "content/maps/land/works.h"

#include <map>

#include "content/kit/mesh/library.h"
#include "content/maps/land/landscape.h"
#include "content/props/props.h"
#include "engine/physics/collider.h"

namespace content::land {

using namespace engine;

namespace {

constexpr float kNeighbourhood = 40.f;  ///< Metres along a side.

/// From that many metres away, shapes narrower than `width` are left out.
struct Coarsening {
  float from, width;
};
constexpr Coarsening kCoarsenings[] = {{70, 0.3f}, {200, 1.f}};

/// What a neighbourhood draws with one renderer.
struct Batch {
  mesh::MeshPtr mesh;
  std::vector<DetailLevel> detailLevels;

  void Build(const mesh::Builder& b) {
    if (b.IsEmpty()) return;
    mesh = b.Build();
    for (const auto [from, width] : kCoarsenings) detailLevels.push_back({b.BuildCoarse(width), from});
  }
};

struct Neighbourhood {
  std::vector<const Work*> works;
  Batch shadowed, unshadowed;
  std::vector<mesh::Path> hulls;

  void Model() {
    mesh::Builder b, thin;
    for (const Work* work : works) work->draw(work->castsShadow ? b : thin);
    shadowed.Build(b);
    unshadowed.Build(thin);
    hulls = b.Hulls();
  }
};

void Show(Object& object, Batch& batch, bool castsShadow) {
  constexpr float kSeenPerMetreOfHeight = 55.f, kLeastSeen = 150.f;
  if (!batch.mesh) return;
  MeshRenderer& renderer = mesh::Show(object, batch.mesh);
  renderer.castsShadow = castsShadow;
  renderer.detailLevels = std::move(batch.detailLevels);
  renderer.maxDistance =
      std::max(renderer.detailLevels.back().mesh->LocalBounds().Size().y * kSeenPerMetreOfHeight, kLeastSeen);
}

void PlanProps(const Landscape& land, std::vector<Work>& works) {
  for (const Placement& placement : land.plan.props) {
    works.push_back(
        {placement.place, [prop = props::FindProp(placement.name), pose = land.PoseOf(placement)](mesh::Builder& b) {
           const auto placed = b.At(pose);
           prop(b);
         }});
  }
}

std::vector<Neighbourhood> Gathered(const std::vector<Work>& works) {
  std::map<std::pair<int, int>, Neighbourhood> byCell;
  for (const Work& work : works) {
    const Int2 cell = glm::floor(work.place / kNeighbourhood);
    byCell[{cell.x, cell.y}].works.push_back(&work);
  }
  std::vector<Neighbourhood> all;
  for (auto& [cell, neighbourhood] : byCell) all.push_back(std::move(neighbourhood));
  return all;
}

}  // namespace

void AddWorks(Object& map, const Landscape& land) {
  std::vector<Work> works;
  PlanProps(land, works);
  PlanFences(land, works);
  PlanRoadsides(land, works);
  std::vector<Neighbourhood> neighbourhoods = Gathered(works);
  ParallelFor(int(neighbourhoods.size()), [&](int i) { neighbourhoods[i].Model(); });

  Object& root = map.AddChild("Works");
  for (Neighbourhood& each : neighbourhoods) {
    Object& object = root.AddChild("Neighbourhood");
    Show(object, each.shadowed, true);
    if (each.unshadowed.mesh) Show(object.AddChild("Unshadowed"), each.unshadowed, false);
    for (mesh::Path& hull : each.hulls) object.AddChild("Solid").Add<ConvexCollider>(std::move(hull));
  }
}

}  // namespace content::land
