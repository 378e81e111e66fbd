#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class MeshRenderer;
class Object;
}  // namespace engine

/// What is drawn of an object and everything below it, as the boxes of its meshes, each turned with its part: a towed
/// trailer with its load, which has no collider of its own, or a tipping bed as it rises. Cameras keep out of it and
/// see the car past it. Parts that are hidden, such as a load not yet on the bed, take no room.
///
///     shape.Take(trailer);                                  // once, when the trailer is coupled
///     shape.Measure();                                      // then every frame, after it moved
///     const float metres = shape.Entry(line, length, 0.3f);
class DrawnShape {
 public:
  /// Follows the meshes below `root` from now on, or none without a root.
  void Take(engine::Object* root);
  /// Takes the parts' poses and which of them are shown now; what asks the shape sees them as they were here.
  void Measure();
  bool IsEmpty() const { return boxes_.empty(); }
  /// Metres along `ray`, within `length`, at which it meets the shape grown by `room` metres; below 0 if it misses.
  float Entry(const engine::Ray& ray, float length, float room) const;
  /// Whether `point` lies within `room` metres of the shape.
  bool Contains(engine::Vec3 point, float room) const;

 private:
  struct Box {
    engine::Bounds local;  ///< The mesh's box, in the part's space...
    engine::Mat4 toLocal;  ///< ...which this takes the world to.
    engine::Vec3 scale;    ///< Of the part's space against the world's.
  };
  engine::Bounds Grown(const Box& box, float room) const;

  std::vector<engine::Ref<engine::MeshRenderer>> parts_;
  std::vector<Box> boxes_;  ///< Of the shown parts, at the last measure.
};
