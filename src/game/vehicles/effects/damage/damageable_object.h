// The parts of a vehicle that have health. VehicleDamageController deals the damage and asks for the repairs.
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/component.h"

namespace Qz {

class DamageableObject : public engine::Component {
 public:
  float Health = 100.f;
  float MaxDamage = std::numeric_limits<float>::infinity();  ///< The most that one hit takes.
  engine::Event<float> OnChangeHealthAction;                 ///< The change: negative for damage.
  engine::Event<> OnDeathAction;

  bool IsDead() const { return Health <= 0.f; }
  /// 0..1 of the health it was made with.
  float HealthPercent() const { return healthPercent_; }
  /// Where hits are measured to: the middle of its mesh, or its origin without one.
  engine::Vec3 LocalCenterPoint();
  float GetClampedDamage(float damage) const { return engine::Clamp(damage, 0.f, MaxDamage); }

  /// Acts once, at creation or on first need. An override calls this one first.
  virtual void InitDamageObject();
  virtual void SetDamage(float damage);
  void Kill();
  virtual void RestoreObject();

 protected:
  void OnCreate() override;
  virtual void DoDeath() {}

  bool IsInited = false;
  float InitHealth = 0.f;

 private:
  void LoseHealth(float amount);

  float healthPercent_ = 1.f;
  std::optional<engine::Vec3> localCenterPoint_;
};

/// A part that hits push out of place, a little further each time.
class MoveableDO : public DamageableObject {
 public:
  engine::Vec3 _damageDir;  ///< When not zero, the only way it can be pushed.

  virtual void MoveObject(engine::Vec3 displacement);
  void RestoreObject() override;

 protected:
  void OnCreate() override;

  engine::Vec3 InitialPos;  ///< Local.
};

}  // namespace Qz
