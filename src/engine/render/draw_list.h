#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/view.h"

namespace engine {

class Mesh;
class Renderer;
class Water;

/// One copy of a mesh, as the shaders read it.
struct Instance {
  Vec4 rows[3];  ///< Of the transform to the world.
  Colour tint;
  float gloss = 0.f, metal = 0.f, mud = 0.f;
  float sway = 0.f;  ///< Metres for each square metre of height.
  Vec3 emission;
  float cutOff = MaterialProperties::kCutOutOpacity;  ///< Of a cut-out's opacity. Read beside `emission`.
  Vec3 squash;                                        ///< Sideways, upwards, and one over the tyre's radius.

  /// With the material's own look.
  static Instance Of(const Material& material, const Mat4& localToWorld);
  Vec3 Origin() const { return {rows[0].w, rows[1].w, rows[2].w}; }
};

/// Copies of a mesh that are drawn alike.
struct MeshDraw {
  const Mesh* mesh;
  const Material* material;
  const Texture* texture;
  int firstInstance;
  int instanceCount;
  float distance;
};

struct TerrainDraw {
  const Mesh* mesh;  ///< In the world.
  Rect area;         ///< The x and z that the maps span.
  const Texture* colourMap;
  const Texture* patternMap;
  const Texture* tracks;
};

struct WaterDraw {
  /// The depth map's red holds this range of metres, by a square law that is finest at the shore.
  static constexpr float kLeastDepth = -0.5f, kGreatestDepth = 12.f;

  const Water* water;
  const Mesh* mesh;  ///< In the world, at height 0.
  Rect area;
  const Texture* depthMap;
  Vec3 ripple;           ///< x, z and radius; no radius is no ripple.
  const Texture* waves;  ///< A WaveField's picture across the whole sheet, or none.
  float waveHeight;
};

/// What the renderers show in one view. It is refilled for each pass and drawn at once, so it holds plain pointers.
class DrawList {
 public:
  /// Notes every renderer and where it is in the world, for the views that follow: call it again once anything may
  /// have moved.
  void Measure();
  /// Asks every renderer that may be in view, as Measure found them. They must outlive the list's use.
  void Gather(const View& view);
  const View& CurrentView() const { return *view_; }
  /// While a renderer submits: how far from the eye it and its layer may be seen, and how far its bounds are.
  float Reach() const { return reach_; }
  float Distance() const { return distance_; }

  /// Leaves out what is empty, and in a shadow pass what casts none.
  void Add(const Mesh& mesh, const Material& material, const Texture* texture, std::span<const Instance> copies,
           float distance);
  /// A mesh that is already in the world, in its material's own look.
  void Add(const Mesh& mesh, const Material& material, Colour tint = kWhite);

  std::vector<Instance> instances;
  std::vector<MeshDraw> solids;
  std::vector<MeshDraw> blended;
  std::vector<TerrainDraw> terrains;
  std::vector<WaterDraw> waters;

 private:
  struct Placed {
    Renderer* renderer;
    Bounds bounds;
  };

  std::vector<Placed> placed_;
  int measuredChange_ = -1;
  const View* view_ = nullptr;
  float reach_ = 0.f;
  float distance_ = 0.f;
};

/// `material`, or without one the vertex colours, matt.
const Material& OrPlain(const std::shared_ptr<Material>& material);

}  // namespace engine
