/*
 * Sorts scattered instances into square patches of ground, one Population for each kind, and turns
 * those in view into one instance list for each detail level. Placed kinds fill their patches
 * through Add; cover kinds have theirs grown and dropped around the eye during Submit. A changed
 * patch map is flattened into an index, from which patches are culled and sorted near to far
 * before their members are tested one by one.
 */
#include "engine/render/scatter.h"

#include <climits>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

// Metres along the side of a patch, the unit of culling.
constexpr float kPatchSize = 48.f;
constexpr float kCoverPatchSize = 8.f;
// The gap between growing and dropping stops patches at the edge from being regrown each time the
// eye steps back and forth.
constexpr float kCoverKeptWithin = 2.f;   // Times the distance at which it is seen.
constexpr float kShrinkingShare = 0.15f;  // Of that distance.

Vec2 PlaceOf(Vec3 position) { return {position.x, position.z}; }

}  // namespace

/// The instances of one kind.
class Scatter::Population {
 public:
  Population(ScatterKind kind, Grower grow)
      : kind_(std::move(kind)), grow_(std::move(grow)), patchSize_(grow_ ? kCoverPatchSize : kPatchSize) {
    if (kind_.levels.empty() || !std::ranges::all_of(kind_.levels, [](auto& level) { return bool(level.mesh); })) {
      throw Fault("a scattered kind needs a mesh for each of its levels");
    }
    // The first level's bounds stand for all levels, in culling and in sway.
    shape_ = kind_.levels.front().mesh->LocalBounds();
    chosen_.resize(kind_.levels.size());
    nearest_.resize(kind_.levels.size());
  }

  bool IsCover() const { return bool(grow_); }
  const Bounds& WorldBounds() const { return bounds_; }

  void Add(const ScatterInstance& instance) {
    // Floor, not truncation, keeps the cells around zero the same size: with patches of 48 m, x =
    // -10 falls in cell -1 and x = 50 in cell 1.
    const Int2 cell = glm::floor(PlaceOf(instance.position) / patchSize_);
    Patch& patch = patches_[{cell.x, cell.y}];
    cellsChanged_ = true;  // The index holds the bounds too.
    AddTo(patch, cell, instance);
    bounds_.Include(patch.bounds);
  }

  int RemoveAround(Vec2 place, float radius) {
    int removed = 0;
    // Emptied patches stay in the map and bounds are not shrunk, so the index needs no rebuild:
    // its pointers still hold and its bounds still cover whatever is left.
    for (auto& [cell, patch] : patches_) {
      removed += int(std::erase_if(patch.members, [&](const Member& member) {
        return glm::distance(PlaceOf(member.instance.position), place) <= radius;
      }));
    }
    return removed;
  }

  void ForEach(const std::function<void(const ScatterInstance&)>& visit) const {
    for (const auto& [cell, patch] : patches_) {
      for (const Member& member : patch.members) visit(member.instance);
    }
  }

  int Count() const {
    int count = 0;
    for (const auto& [cell, patch] : patches_) count += int(patch.members.size());
    return count;
  }

  void Submit(DrawList& list) {
    const View& view = list.CurrentView();
    // The tighter of the two limits wins. A kind seen to 300 m reaches 240 m in a view whose
    // detailRange is 0.8.
    const float reach = std::min(list.Reach(), kind_.maxDistance * view.detailRange);
    const float share = IsCover() ? Quality::Settings().coverDensity : 1.f;
    // Leaves before GrowAround, so that a view which would show none of this kind grows no cover
    // for it either.
    if ((view.isShadow && !kind_.castsShadow) || share <= 0.f || view.ApparentDistance(0.f) > reach) return;
    if (IsCover()) GrowAround(PlaceOf(view.eye), reach);

    for (auto& level : chosen_) level.clear();
    std::ranges::fill(nearest_, std::numeric_limits<float>::max());
    nearestFirst_.clear();
    const auto consider = [&](const Indexed& patch) {
      const float distance = view.ApparentDistance(DistanceTo(patch.bounds, view.eye));
      if (distance < reach && view.frustum.Touches(patch.bounds)) nearestFirst_.emplace_back(distance, patch.patch);
    };
    // Must follow GrowAround, which may have erased patches that byCell_ still points to.
    if (cellsChanged_) Index();
    if (view.IsFlat()) {
      for (const Indexed& patch : byCell_) consider(patch);
    } else {
      // Only the patches whose cells come within reach, a column at a time.
      const Int2 first = glm::floor((PlaceOf(view.eye) - reach - overhang_) / patchSize_);
      // The overhang widens the search for patches whose things lean out of their cells. With the
      // eye at x = 100, a reach of 60, an overhang of 2 and patches of 48 m, the columns run from
      // floor(38 / 48) = 0 to floor(162 / 48) = 3.
      const Int2 last = glm::floor((PlaceOf(view.eye) + reach + overhang_) / patchSize_);
      for (int x = first.x; x <= last.x; ++x) {
        // Works because byCell_ keeps the map's order, x before z: the search finds the column's
        // first z in range and the loop walks on to its last.
        auto at = std::ranges::lower_bound(byCell_, std::pair(x, first.y), {}, &Indexed::cell);
        for (; at != byCell_.end() && at->cell <= std::pair(x, last.y); ++at) consider(*at);
      }
    }
    std::ranges::stable_sort(nearestFirst_, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [distance, patch] : nearestFirst_) {
      // A share of 0.75 draws the first 75 of 100 members, and rounds down. Taking the front of
      // the list keeps the same tufts from frame to frame; placed kinds have a share of 1.
      for (const Member& member : std::span(patch->members).first(size_t(float(patch->members.size()) * share))) {
        Choose(member, view, reach);
      }
    }
    const Material& material = OrPlain(kind_.material);
    for (size_t i = 0; i < chosen_.size(); ++i) {
      list.Add(*kind_.levels[i].mesh, material, material.texture.get(), chosen_[i], nearest_[i]);
    }
  }

 private:
  struct Member {
    ScatterInstance instance;
    Vec3 centre;
    float radius;
  };
  struct Patch {
    Bounds bounds;
    std::vector<Member> members;
  };

  void AddTo(Patch& patch, Int2 cell, const ScatterInstance& instance) {
    const Vec3 centre = instance.position + instance.rotation * (shape_.Centre() * instance.scale);
    // Half the diagonal of the scaled box, so the sphere holds the thing however it is turned: a
    // box of 2 by 4 by 4 has a diagonal of 6 and a radius of 3.
    const float radius = glm::length(shape_.Size() * instance.scale) / 2.f;
    patch.members.push_back({instance, centre, radius});
    patch.bounds.Include(Bounds::Around(centre, Vec3{2.f * radius}));
    const Vec2 corner = Vec2(cell) * patchSize_;
    // How far the patch sticks out on its worst side, by axis. A cell from 48 to 96 with bounds
    // from 47 to 97.5 gives 1.5. The maximum is never lowered, which at worst makes Submit look at
    // more cells.
    const Vec2 beyond = glm::max(corner - PlaceOf(patch.bounds.min), PlaceOf(patch.bounds.max) - corner - patchSize_);
    overhang_ = std::max({overhang_, beyond.x, beyond.y});
  }

  // Grown for anywhere in the eye's own patch, so that nothing changes until the eye leaves it.
  void GrowAround(Vec2 eye, float reach) {
    const Int2 eyeCell = glm::floor(eye / patchSize_);
    // The starting value of grownAround_ has a reach of 0 and a cell far from any map, so the
    // first call gets past this.
    if (eyeCell == grownAround_.first && reach == grownAround_.second) return;
    grownAround_ = {eyeCell, reach};
    const Vec2 place = (Vec2(eyeCell) + 0.5f) * patchSize_;
    const float anywhere = patchSize_ * 0.7072f;  // From the middle of the patch to its corners.

    // From the middle of the eye's patch to the nearest point of a cell; 0 for the eye's own.
    const auto distanceTo = [&](std::pair<int, int> cell) {
      const Vec2 corner = Vec2(cell.first, cell.second) * patchSize_;
      return glm::distance(place, glm::clamp(place, corner, corner + patchSize_));
    };
    // Uses the reach before it is widened below. With a reach of 40 and patches of 8 m, cells go
    // beyond 80 + 5.7 m, while new ones are grown within 40 + 5.7 m.
    cellsChanged_ |= std::erase_if(
        patches_, [&](const auto& entry) { return distanceTo(entry.first) > reach * kCoverKeptWithin + anywhere; });

    reach += anywhere;
    const Int2 first = glm::floor((place - reach) / patchSize_);
    const Int2 last = glm::floor((place + reach) / patchSize_);
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) {
        if (distanceTo({x, z}) > reach || patches_.contains({x, z})) continue;
        // The entry is made even if the grower then gives nothing, so that bare ground is not
        // asked about again while it is kept.
        Patch& patch = patches_[{x, z}];
        cellsChanged_ = true;
        grown_.clear();
        grow_({Vec2(x, z) * patchSize_, Vec2(x + 1, z + 1) * patchSize_}, grown_);
        for (const ScatterInstance& instance : grown_) AddTo(patch, {x, z}, instance);
      }
    }
  }

  void Index() {
    cellsChanged_ = false;
    byCell_.clear();
    // Pointers into a std::map outlast the adding and erasing of other entries, so only a patch's
    // own removal spoils one.
    for (const auto& [cell, patch] : patches_) byCell_.push_back({cell, patch.bounds, &patch});
  }

  void Choose(const Member& member, const View& view, float reach) {
    const float distance = view.ApparentDistance(glm::distance(member.centre, view.eye));
    if (distance >= reach || !view.frustum.Touches(member.centre, member.radius)) return;
    // Relies on levels being sorted near to far, as it stops at the first one not reached. With
    // levels from 0, 40 and 120 and a detailRange of 0.5, a distance of 30 passes 20 but not 60
    // and gives level 1.
    size_t level = 0;
    while (level + 1 < kind_.levels.size() && distance >= kind_.levels[level + 1].from * view.detailRange) ++level;

    const ScatterInstance& placed = member.instance;
    // Full size until the last 15% of the reach, then down to nothing, so that things do not pop
    // out. With a reach of 100, a thing at 85 has size 1 and one at 94 has 6 / 15 = 0.4.
    const float size = Clamp01((reach - distance) / (reach * kShrinkingShare));
    Instance instance =
        Instance::Of(OrPlain(kind_.material), Compose(placed.position, placed.rotation, placed.scale * size));
    instance.tint = instance.tint * placed.tint;
    // Multiplied by the square of the mesh's top height, this gives back the kind's sway, shrunk
    // along with the thing. A mesh with nothing above its origin is left out, which also avoids
    // dividing by zero.
    if (shape_.max.y > 0.f) instance.sway = kind_.sway * size / (shape_.max.y * shape_.max.y);
    chosen_[level].push_back(instance);
    nearest_[level] = std::min(nearest_[level], distance);
  }

  ScatterKind kind_;
  Grower grow_;
  // Declared after grow_, because its initialiser reads it.
  float patchSize_;
  Bounds shape_;
  Bounds bounds_;
  std::map<std::pair<int, int>, Patch> patches_;  ///< By cell, x before z.
  struct Indexed {
    std::pair<int, int> cell;
    Bounds bounds;
    const Patch* patch;
  };
  std::vector<Indexed> byCell_;                             ///< x before z.
  bool cellsChanged_ = false;                               ///< Since byCell_ was made.
  std::pair<Int2, float> grownAround_{Int2{INT_MIN}, 0.f};  ///< The eye's patch and the reach.
  float overhang_ = 0.f;  ///< Metres that a patch's bounds reach beyond its cell, at most.

  // Kept between frames for their memory.
  std::vector<std::pair<float, const Patch*>> nearestFirst_;
  std::vector<std::vector<Instance>> chosen_;  ///< By level.
  /// By level, the distance of its nearest chosen instance: a level of trees all far behind a house is drawn after
  /// the house, so that the pixels that it hides are never shaded.
  std::vector<float> nearest_;
  std::vector<ScatterInstance> grown_;
};

Scatter::Scatter() = default;
Scatter::~Scatter() = default;

int Scatter::AddKind(ScatterKind kind) {
  populations_.push_back(std::make_unique<Population>(std::move(kind), nullptr));
  // Cover takes places in the same list, so the numbers of placed kinds may have gaps. Nothing is
  // erased from it, so a number stays good.
  return int(populations_.size()) - 1;
}

void Scatter::Add(int kind, const ScatterInstance& instance) { populations_.at(kind)->Add(instance); }

void Scatter::AddCover(ScatterKind kind, Grower grow) {
  populations_.push_back(std::make_unique<Population>(std::move(kind), std::move(grow)));
}

int Scatter::RemoveAround(Vec2 place, float radius) {
  int removed = 0;
  for (const auto& population : populations_)
    removed += population->IsCover() ? 0 : population->RemoveAround(place, radius);
  return removed;
}

void Scatter::ForEachInstance(const std::function<void(int kind, const ScatterInstance&)>& visit) const {
  for (int kind = 0; kind < int(populations_.size()); ++kind) {
    if (populations_[size_t(kind)]->IsCover()) continue;
    populations_[size_t(kind)]->ForEach([&](const ScatterInstance& instance) { visit(kind, instance); });
  }
}

int Scatter::InstanceCount() const {
  int count = 0;
  for (const auto& population : populations_) count += population->IsCover() ? 0 : population->Count();
  return count;
}

Bounds Scatter::WorldBounds() const {
  // Cover grows wherever a camera goes, so it has no bounds of its own and claims a box too large
  // to be culled on any ordinary map.
  const Bounds everywhere = Bounds::Around({}, Vec3{1e6f});
  Bounds bounds;
  for (const auto& population : populations_)
    bounds.Include(population->IsCover() ? everywhere : population->WorldBounds());
  return bounds;
}

void Scatter::Submit(DrawList& list) {
  for (const auto& population : populations_) population->Submit(list);
}

}  // namespace engine
