#pragma once

#include "content/kit/mesh/builder.h"
#include "content/props/nature.h"

namespace engine {
class Object;
}

namespace content::land {

/// The colliders of one of nature's trees: a solid trunk, and, on the foliage layer that only cameras look for, the
/// convex hull of its leaves as the model draws them close by, so that the drawn leaves lie inside it. One hull a tree
/// keeps thousands of trees cheap; where clumps stand apart it holds some air between them. Nothing else touches it.
///
///     static const TreeColliders oak(props::Oak, 0.38f);
///     oak.AddTo(trunks, crowns, tree.position, tree.rotation, tree.scale);
class TreeColliders {
 public:
  using Model = void (*)(mesh::Builder&, props::Range);

  /// `trunkRadius` is in metres at scale 1; 0 is no trunk.
  TreeColliders(Model model, float trunkRadius);

  /// The corners of the leaves' hull, in the tree's own space; none for a tree without leaves.
  const mesh::Path& Crown() const { return crown_; }
  /// Static colliders for a tree placed so in the space of the two objects, which stand at the same place. The trunk
  /// grows with the first of the scales. The leaves go on an object of their own, as what touches an object is told
  /// to each of its components: a car against a trunk need not pass over every crown.
  void AddTo(engine::Object& trunks, engine::Object& crowns, engine::Vec3 position, engine::Quat rotation,
             engine::Vec3 scale) const;

 private:
  mesh::Path crown_;
  float trunkRadius_;
};

}  // namespace content::land
