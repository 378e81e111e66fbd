/*
 * Animates materials frame by frame: a texture offset that grows with time, and a cut-off that
 * falls while the button is held and stays where it is on release.
 */
#include "game/devtools/material_tests.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

using namespace engine;

void Warning_MatOffset::OnStart() {
  const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
  if (!renderer || !renderer->material) return;
  renderer->material = material_ = NewMaterial(*renderer->material);
}

void Warning_MatOffset::OnLateFrame() {
  if (!material_) return;
  // At the default speed the wrap comes after about 10,000 seconds.
  material_->offset.x += speed * Time::Delta();
  if (material_->offset.x > kWrap) material_->offset.x = 0.f;
}

bool CutOffFade::Step(MeshRenderer* renderer) {
  if (!Input::IsHeld(Key::kMouseLeft)) return false;
  // Falling from 3.5 to 0.1 at 0.2 a second takes 17 seconds of holding.
  value = std::clamp(value - kRate * Time::Delta(), kLowest, kHighest);
  if (renderer) renderer->properties.cutOff = value;
  return true;
}

void MeshBoard::OnCreate() { Minstance = this; }

void MeshBoard::OnFrame() {
  if (fade.Step(Owner().Get<MeshRenderer>().Get())) Owner().Turn({kTurnRate * Time::Delta(), 0.f, 0.f});
  if (!RenderCam) return;
  const bool draws = fade.value <= kRenderBelow;
  // The target is set before the camera is enabled, so its first picture already goes to the
  // texture.
  if (draws) RenderCam->target = texture;
  if (RenderCam->IsEnabled() != draws) RenderCam->SetEnabled(draws);
}

void RealMeshBoard::OnFrame() { fade.Step(Owner().Get<MeshRenderer>().Get()); }
