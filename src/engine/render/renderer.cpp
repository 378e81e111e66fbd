#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "engine/render/view.h"

namespace engine {

bool Renderer::IsVisible() const {
  if (!IsRunning() || forcedOff) return false;
  const Bounds bounds = WorldBounds();
  return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
    return camera->Sees(bounds, Owner().Layer()) && DistanceTo(bounds, camera->Owner().Position()) <= maxDistance;
  });
}

void Renderer::OnEnabled() { Stage::Get().Add(*this); }
void Renderer::OnDisabled() { Stage::Get().Remove(*this); }

}  // namespace engine
