/*
 * Swaps or hides the glass when it dies, sets off its shards and sound, and puts the first look
 * back on repair, using the renderer, material and sounds that InitDamageObject looked up
 * beforehand.
 */
#include "game/vehicles/effects/damage/glass.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "game/foundation/object_helpers.h"
#include "game/vehicles/framework/feedback/vehicle_sfx.h"
#include "game/vehicles/framework/vehicle_controller.h"

using namespace engine;

namespace Qz {

void GlassDO::InitDamageObject() {
  if (IsInited) return;
  DamageableObject::InitDamageObject();
  OtherExtentions::SetActive(ShardsParticles, false);
  if (const auto vehicle = Owner().GetAbove<VehicleController>()) sounds_ = vehicle->VehicleSFX();
  Renderer = Owner().Get<MeshRenderer>();
  if (Renderer) DefaultGlassMaterial = Renderer->material;
}

void GlassDO::ShowMaterial(std::shared_ptr<Material> material) {
  if (Renderer) Renderer->material = std::move(material);
}

void GlassDO::DoDeath() {
  if (BrokenGlassMaterial) {
    ShowMaterial(BrokenGlassMaterial);
  } else if (Renderer) {
    Renderer->SetEnabled(false);
  }
  if (ShardsParticles) {
    ShardsParticles->Owner().SetActive(true);
    // A system that plays when enabled was already started by the line above; playing it again
    // would start it twice.
    if (!ShardsParticles->settings.playsWhenEnabled) ShardsParticles->Play();
  }
  if (sounds_) sounds_->PlayGlassShards(SoundShardsType, Owner().PointToWorld(LocalCenterPoint()));
}

void GlassDO::RestoreObject() {
  // Read before the base class restores the object, since the answer may change there. Unbroken
  // glass keeps its renderer and material untouched.
  const bool wasBroken = IsDead();
  DamageableObject::RestoreObject();
  if (!wasBroken) return;
  ShowMaterial(DefaultGlassMaterial);
  if (Renderer) Renderer->SetEnabled(true);
  OtherExtentions::SetActive(ShardsParticles, false);
}

}  // namespace Qz
