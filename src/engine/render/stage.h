#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/render/flat_batch.h"
#include "engine/render/frustum.h"

namespace engine {

class Camera;
class Environment;
class Light;
class Renderer;
class RenderTexture;

/// All that is running and takes part in the picture. The components sign in and out themselves.
class Stage : public Service<Stage> {
 public:
  struct PendingBlit {
    std::shared_ptr<const Texture> source;
    std::weak_ptr<RenderTexture> target;
    Colour tint;
  };

  // In the order enabled.
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Environment*> environments;

  std::vector<PendingBlit> blits;
  Event<FlatQueue&> flatBatchesWanted;
  int qualityLevel = 3;

  const std::vector<Renderer*>& Renderers() const { return renderers_; }
  /// Rises whenever a renderer comes or goes.
  int RendererChanges() const { return rendererChanges_; }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);

  /// Raises the visibility events of the watched renderers: once a frame, after the late frame.
  void CheckWatched();

 private:
  friend class Renderer;
  struct Eye {
    const Camera* camera;
    Frustum frustum;
    Vec3 position;
  };

  bool Sees(const Eye& eye, const Renderer& renderer, const Bounds& bounds) const;

  std::vector<Renderer*> renderers_;
  int rendererChanges_ = 0;
  std::vector<Ref<Renderer>> watched_;
  // Reused from frame to frame, so that a check allocates nothing once they have grown.
  std::vector<Ref<Renderer>> checking_;
  std::vector<Eye> eyes_;
};

}  // namespace engine
