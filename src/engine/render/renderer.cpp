/*
 * Answers visibility on demand by asking the cameras, and counts watchers so that the stage lists
 * a renderer once, however many want its events.
 */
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

void Renderer::Watch() {
  if (watchers_++ == 0) Stage::Get().watched_.emplace_back(this);
}

void Renderer::Unwatch() {
  // A surplus call leaves the count at zero, and just the last watcher's call goes on to leave the
  // list.
  if (watchers_ == 0 || --watchers_ > 0) return;
  std::erase_if(Stage::Get().watched_, [this](const Ref<Renderer>& watched) { return watched.Get() == this; });
  onScreen_ = false;
}

void Renderer::OnEnabled() { Stage::Get().Add(*this); }
void Renderer::OnDisabled() { Stage::Get().Remove(*this); }

}  // namespace engine
