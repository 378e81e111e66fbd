/*
 * Lights one lamp by its glass material, or by a gradual glow, together with the objects that show
 * its light. Switch records the wanted state first; a soft lamp then leaves the rest to the Fade
 * routine, while others change at once. Death goes through the same path.
 */
#include "game/vehicles/framework/feedback/light_object.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace Qz {
using namespace engine;

void LightObject::OnStart() {
  ShowLight(on_);
  if (EnableOnStart) Switch(true, true);
}

void LightObject::Switch(bool on, bool force) {
  // A dead lamp can only be switched off.
  on = on && !IsDead();
  if (on == on_) return;
  on_ = on;
  InitDamageObject();
  if (LightsAnimator) LightsAnimator->SetBool(kAnimatorFlag, on);
  fading_.Stop();
  // The fade runs only on an active object; otherwise the glow jumps to its end.
  if (IsSoftSwitch && !force && Owner().IsActive()) {
    fading_ = StartRoutine(Fade());
    return;
  }
  if (IsSoftSwitch) {
    SetGlow(on ? 1.f : 0.f);
  } else if (!IsDead()) {
    ShowMaterial(on && OnLightMaterial ? OnLightMaterial : DefaultGlassMaterial);
  }
  ShowLight(on);
}

void LightObject::DoDeath() {
  GlassDO::DoDeath();
  Switch(false, true);
}

Routine LightObject::Fade() {
  // Shown from the start when brightening, but hidden only after the glow has reached zero.
  if (on_) ShowLight(true);
  const float target = on_ ? 1.f : 0.f;
  while (glow_ != target) {
    SetGlow(MoveTowards(glow_, target, (on_ ? OnSwitchSpeed : OffSwitchSpeed) * Time::Delta()));
    co_await NextFrame();
  }
  ShowLight(on_);
}

void LightObject::SetGlow(float glow) {
  glow_ = glow;
  if (Renderer && OnLightMaterial) Renderer->properties.emission = OnLightMaterial->emission.Shaded(glow * Intensity);
}

void LightObject::ShowLight(bool shown) {
  if (LightGO) LightGO->SetActive(shown);
  if (LighOBJ) LighOBJ->SetActive(shown);
}

}  // namespace Qz
