/*
 * Each tool works on the object it sits on: one instantiates templates under it, one sets a draw
 * distance on its children's mesh renderers, and one adds markers at the midpoints of close pairs.
 */
#include "game/devtools/scene_tools.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

using namespace engine;

void CanvasManager::OnStart() {
  for (const Template& canvas : canvases) Instantiate(canvas, &Owner());
}

void LodSetter::GenerateLODs() {
  const Ref<Camera> camera = Camera::Main();
  const float fieldOfView = camera ? camera->fieldOfView : kDefaultFieldOfView;
  // At distance d the view is d times this tall. 60 degrees gives about 1.155, so a child 2 m tall
  // is drawn up to 2 / (0.5 * 1.155), about 3.46 m.
  const float viewPerMetre = 2.f * std::tan(glm::radians(fieldOfView) * 0.5f);
  for (Object* child : Owner().Children()) {
    const Ref<MeshRenderer> renderer = child->Get<MeshRenderer>();
    if (!renderer) continue;
    const Vec3 size = renderer->WorldBounds().Size();
    const float tallest = std::max({size.x, size.y, size.z});
    renderer->maxDistance = tallest / (kScreenShare * viewPerMetre);
  }
}

void GassGruper::OnFrame() {
  if (!RestoreGrasses) return;
  RestoreGrasses = false;
  AddPairs();
}

void GassGruper::AddPairs() {
  for (const Ref<Object>& first : grasses) {
    for (const Ref<Object>& second : grasses) {
      if (!first || !second) continue;
      const Vec3 a = first->Position(), b = second->Position();
      if (glm::distance(a, b) >= DistanceThreesold) continue;
      Owner().AddChild(std::string(kPairName)).SetPosition((a + b) * 0.5f);
    }
  }
}
