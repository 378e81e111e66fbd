#include "content/maps/land/works.h"

#include <array>
#include <map>

#include "content/kit/mesh/library.h"
#include "content/maps/land/landscape.h"
#include "content/props/breakables.h"
#include "content/props/props.h"
#include "engine/physics/collider.h"

namespace content::land {

using namespace engine;

namespace {

/// Metres along a side: small enough that what lies out of view is culled, and big enough to take few draw calls.
constexpr float kNeighbourhood = 20.f;

/// From that many metres away, shapes narrower than `width` are left out, and the others may stray from their true
/// shape by `tolerance` metres, a fraction of a pixel there.
struct Coarsening {
  float from, width, tolerance;
};
constexpr Coarsening kCoarsenings[] = {{85, 0.3f, 0.04f}, {210, 1.f, 0.12f}, {330, 2.5f, 0.4f}};
constexpr int kLevelCount = int(std::size(kCoarsenings)) + 1;

/// What a neighbourhood draws with one renderer.
struct Batch {
  mesh::MeshPtr mesh;
  std::vector<DetailLevel> detailLevels;

  /// The works drawn at one level, taken near to far.
  void Add(int level, const mesh::Builder& drawn) {
    if (level == 0) {
      if (!drawn.IsEmpty()) mesh = drawn.Build();
    } else if (mesh) {
      const Coarsening& coarsening = kCoarsenings[level - 1];
      detailLevels.push_back({drawn.BuildCoarse(coarsening.width), coarsening.from});
    }
  }
};

struct Neighbourhood {
  std::vector<const Work*> works;
  Batch shadowed, unshadowed;
  std::vector<mesh::Path> hulls;

  /// Level by level, so that only one level's shapes are held at a time.
  void Model() {
    for (int level = 0; level < kLevelCount; ++level) {
      const float tolerance = level == 0 ? 0.f : kCoarsenings[level - 1].tolerance;
      mesh::Builder solid{tolerance}, thin{tolerance};
      for (const Work* work : works) work->draw(work->castsShadow ? solid : thin);
      shadowed.Add(level, solid);
      unshadowed.Add(level, thin);
      if (level == 0) hulls = solid.Hulls();
    }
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
    if (props::IsKnockOver(placement.name)) continue;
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
  PlanRiverGuards(land, works);
  std::vector<Neighbourhood> neighbourhoods = Gathered(works);
  ParallelFor(int(neighbourhoods.size()), [&](int i) { neighbourhoods[i].Model(); });

  Object& root = map.AddChild("Works");
  for (Neighbourhood& each : neighbourhoods) {
    Object& object = root.AddChild("Neighbourhood");
    Show(object, each.shadowed, true);
    if (each.unshadowed.mesh) Show(object.AddChild("Unshadowed"), each.unshadowed, false);
    // The hulls share their neighbourhood's object: an object for each would cost more than its collider.
    for (mesh::Path& hull : each.hulls) object.Add<ConvexCollider>(std::move(hull));
  }
}

void AddBreakables(Object& map, const Landscape& land) {
  Object& root = map.AddChild("Breakables");
  props::AddImpactSounds(root);
  for (const Placement& placement : land.plan.props) {
    if (props::IsKnockOver(placement.name)) props::AddKnockOver(root, placement.name, land.PoseOf(placement));
  }
  AddGivingFences(root, land);
}

}  // namespace content::land
