#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// A coarser stand-in for a mesh.
struct DetailLevel {
  std::shared_ptr<Mesh> mesh;
  float from = 0.f;  ///< Metres from the camera, at the highest quality; lower ones switch sooner.
};

/// Shows a mesh at its object's pose. Small meshes are merged and repeated ones instanced, so a vehicle of many parts
/// takes a few draw calls; whatever would cover about a pixel is skipped.
///
///     door.Add<MeshRenderer>(doorMesh, paint);
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() { WatchPose(); }
  explicit MeshRenderer(std::shared_ptr<Mesh> shown, std::shared_ptr<Material> surface = {})
      : mesh(std::move(shown)), material(std::move(surface)) {
    WatchPose();
  }

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;  ///< None shows the vertex colours, matt.
  MaterialProperties properties;
  std::vector<DetailLevel> detailLevels;  ///< Near to far.

  /// Measured again only after the object moves or the mesh changes.
  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

 protected:
  void OnEnabled() override;

 private:
  void OnPoseChanged() override { measured_.mesh = nullptr; }

  struct Measured {
    const Mesh* mesh = nullptr;
    int revision = 0;
    Bounds bounds;
  };
  mutable Measured measured_;
};

}  // namespace engine
