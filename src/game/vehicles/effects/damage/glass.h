#pragma once

#include <memory>

#include "game/vehicles/effects/damage/damageable_object.h"

namespace engine {
struct Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace Qz {

class VehicleSFX;

/// How big the glass sounds when it breaks.
enum class GlassShardsType { None, Easy, Medium, Hard };

/// A window or a lamp's lens, on the object that draws it. It shatters when its health runs out.
class GlassDO : public DamageableObject {
 public:
  std::shared_ptr<engine::Material> BrokenGlassMaterial;  ///< Without one, broken glass is not drawn.
  engine::Ref<engine::ParticleSystem> ShardsParticles;
  GlassShardsType SoundShardsType = GlassShardsType::Medium;

  void InitDamageObject() override;
  void RestoreObject() override;

 protected:
  void DoDeath() override;
  /// Draws the glass with another material.
  void ShowMaterial(std::shared_ptr<engine::Material> material);

  engine::Ref<engine::MeshRenderer> Renderer;
  std::shared_ptr<engine::Material> DefaultGlassMaterial;

 private:
  engine::Ref<VehicleSFX> sounds_;  ///< Found early: a door takes its window with it when it falls off.
};

}  // namespace Qz
