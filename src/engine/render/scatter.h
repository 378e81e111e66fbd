#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// One sort of thing that is scattered: a pine, a boulder, a tuft of grass. Its meshes stand on their origin.
struct ScatterKind {
  std::vector<DetailLevel> levels;     ///< Near to far, the first from 0. Each level in view is one draw call.
  std::shared_ptr<Material> material;  ///< None shows the vertex colours, matt.
  float maxDistance = 300.f;           ///< Metres, at the highest quality. Things shrink away as they reach it.
  float sway = 0.f;                    ///< Metres that a breeze moves the top.
  bool castsShadow = true;
};

struct ScatterInstance {
  Vec3 position;  ///< In the world.
  Quat rotation;
  Vec3 scale{1};
  Colour tint = kWhite;
};

/// Draws great numbers of things that need no Object each.
class Scatter : public Renderer {
 public:
  /// Adds the instances that stand in `area` (world x and z). It must give the same ones each time it is asked, and
  /// in no order of place, since lower qualities draw only the first of them.
  using Grower = std::function<void(const Rect& area, std::vector<ScatterInstance>& instances)>;

  Scatter();
  ~Scatter() override;

  /// The number to add its instances under.
  int AddKind(ScatterKind kind);
  void Add(int kind, const ScatterInstance& instance);
  /// Takes away what was added within `radius` of a place (world x and z), and says how many.
  int RemoveAround(Vec2 place, float radius);
  int InstanceCount() const;
  /// Shows `visit` every instance that was added, with the number of its kind; not the ground cover. For checking, not
  /// for every frame.
  void ForEachInstance(const std::function<void(int kind, const ScatterInstance&)>& visit) const;

  /// Ground cover, too dense to keep for a whole map: it is grown in small patches as a camera comes near, and
  /// forgotten behind it. Keep its `maxDistance` to some tens of metres.
  void AddCover(ScatterKind kind, Grower grow);

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  class Population;
  std::vector<std::unique_ptr<Population>> populations_;
};

}  // namespace engine
