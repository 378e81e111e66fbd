#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// A round line through points: a rope, a cable, a hose. It never gets thinner than about one and a half pixels. A
/// texture's u runs along it, in metres.
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  bool inWorldSpace = true;  ///< Otherwise the points are local to the object.
  float width = 0.05f;       ///< Metres.
  Colour colour = kWhite;
  std::shared_ptr<Material> material;  ///< None is lit and matt.

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  Vec3 WorldPoint(int index) const;

  Mesh tube_;
};

/// A fading ribbon that its object leaves behind, lying flat across the object's up axis: a tyre's trail, a wake.
class TrailRenderer : public Renderer {
 public:
  float width = 0.3f;    ///< Metres.
  float life = 5.f;      ///< Seconds until a piece has faded.
  float spacing = 0.3f;  ///< Metres between its points.
  bool emitting = true;  ///< Switching it off and on leaves a gap.
  Colour colour = kWhite;
  std::shared_ptr<Material> material;  ///< None is lit and transparent.

  void Clear() { points_.clear(); }
  bool IsEmpty() const { return points_.empty(); }

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 private:
  struct Point {
    Vec3 position;
    Vec3 up;
    float time;
    bool joined;  ///< To the point before it.
  };

  void OnDisabled() override;
  void OnLateFrame() override;

  std::deque<Point> points_;
  bool wasEmitting_ = false;
  Mesh ribbon_;
};

}  // namespace engine
