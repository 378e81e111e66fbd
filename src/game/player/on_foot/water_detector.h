#pragma once

#include "engine/scene/component.h"

namespace Qz {
class CarController;
}
class CharCont;

/// On a child of the character, at the height of its mouth. After a second under water the character drowns, and two
/// seconds later it is rescued.
class CharacterWaterDetector : public engine::Component {
 public:
  bool IsDrowned = false;
  float waterTime = 0.f;  ///< Twice the seconds under water.
  engine::Ref<CharCont> character;
  float _globalWaterLevel = 0.f;  ///< The world height of the surface.

  /// Back to dry. A rescue that is on its way still comes.
  void ResetDead();
  void CheckReTriggerZones() { ResetDead(); }

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnArabaEnterExit(Qz::CarController* car);
  void CharacterDead();
};
