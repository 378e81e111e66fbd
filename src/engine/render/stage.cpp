#include "engine/render/stage.h"

#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace engine {

void Stage::Add(Renderer& renderer) {
  renderer.slot_ = int(renderers_.size());
  renderers_.push_back(&renderer);
  ++rendererChanges_;
}

void Stage::Remove(Renderer& renderer) {
  if (renderer.slot_ < 0) return;
  renderers_.back()->slot_ = renderer.slot_;
  renderers_[renderer.slot_] = renderers_.back();
  renderers_.pop_back();
  renderer.slot_ = -1;
  ++rendererChanges_;
}

void Light::OnEnabled() { Stage::Get().lights.push_back(this); }
void Light::OnDisabled() { std::erase(Stage::Get().lights, this); }

void Environment::OnEnabled() { Stage::Get().environments.push_back(this); }
void Environment::OnDisabled() { std::erase(Stage::Get().environments, this); }

const Atmosphere& Environment::Current() {
  static const Atmosphere kDefault;
  const auto& environments = Stage::Get().environments;
  if (environments.empty()) return kDefault;
  return *environments.back();
}

}  // namespace engine
