/*
 * Keeps the lists of running renderers, lights and environments, which the components join and
 * leave as they are enabled and disabled. Once a frame it also compares each watched renderer with
 * the cameras and raises events for what changed.
 */
#include "engine/render/stage.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace engine {

void Stage::Add(Renderer& renderer) {
  renderer.slot_ = int(renderers_.size());
  renderers_.push_back(&renderer);
  ++rendererChanges_;
}

void Stage::Remove(Renderer& renderer) {
  if (renderer.slot_ < 0) return;
  // The last renderer fills the gap, so removal takes constant time but does not keep the order:
  // taking slot 1 of 4 moves slot 3 there. The slot is cleared last because the lines before still
  // index by it.
  renderers_.back()->slot_ = renderer.slot_;
  renderers_[renderer.slot_] = renderers_.back();
  renderers_.pop_back();
  renderer.slot_ = -1;
  ++rendererChanges_;
}

bool Stage::Sees(const Eye& eye, const Renderer& renderer, const Bounds& bounds) const {
  const Camera& camera = *eye.camera;
  const int layer = renderer.Owner().Layer();
  if (!HasLayer(camera.layers, layer)) return false;
  // A cull distance of 0 sets no limit for the layer; otherwise the shorter one counts.
  const float layerReach = camera.cullDistances[layer];
  const float reach = layerReach > 0.f ? std::min(layerReach, renderer.maxDistance) : renderer.maxDistance;
  return DistanceTo(bounds, eye.position) <= reach && eye.frustum.Touches(bounds);
}

void Stage::CheckWatched() {
  std::erase_if(watched_, [](const Ref<Renderer>& renderer) { return !renderer; });
  if (watched_.empty()) return;
  eyes_.clear();
  for (const Camera* camera : cameras) eyes_.push_back({camera, camera->ViewFrustum(), camera->Owner().Position()});
  // A handler may watch or unwatch, or destroy, any of them.
  checking_.assign(watched_.begin(), watched_.end());
  for (const Ref<Renderer>& each : checking_) {
    if (!each || each->watchers_ == 0) continue;
    Renderer& renderer = *each;
    // One that is hidden or switched off still goes through, seen by no camera, so that it gets
    // its becameInvisible.
    const bool shown = renderer.IsRunning() && !renderer.forcedOff;
    const Bounds bounds = shown ? renderer.WorldBounds() : Bounds{};
    bool onScreen = false;
    for (const Eye& eye : eyes_) {
      if (!shown || !Sees(eye, renderer, bounds)) continue;
      // Cameras that draw into a target raise aboutToBeDrawn too, but do not count as the screen.
      onScreen = onScreen || !eye.camera->target;
      if (renderer.aboutToBeDrawn.HasHandler()) {
        renderer.Guarded([&] { renderer.aboutToBeDrawn.Raise(*eye.camera); });
      }
      if (!each) break;
    }
    if (!each || onScreen == renderer.onScreen_) continue;
    // Set before the event, so that a handler asking IsOnScreen gets the new answer.
    renderer.onScreen_ = onScreen;
    renderer.Guarded([&] { (onScreen ? renderer.becameVisible : renderer.becameInvisible).Raise(); });
  }
}

void Light::OnEnabled() { Stage::Get().lights.push_back(this); }
void Light::OnDisabled() { std::erase(Stage::Get().lights, this); }

void Environment::OnEnabled() { Stage::Get().environments.push_back(this); }
void Environment::OnDisabled() { std::erase(Stage::Get().environments, this); }

const Atmosphere& Environment::Current() {
  static const Atmosphere kDefault;
  const auto& environments = Stage::Get().environments;
  if (environments.empty()) return kDefault;
  // The one enabled last wins, and when it leaves, the one before it takes over again.
  return *environments.back();
}

}  // namespace engine
