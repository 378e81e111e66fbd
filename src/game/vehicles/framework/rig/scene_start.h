// Small components that start the player in the right place.
#pragma once

#include "engine/scene/component.h"

/// Seats the player in the scene's car shortly after the start, or as soon as there is one.
class ManualCarEnter : public engine::Component {
 private:
  void OnStart() override;
  engine::Routine Enter();
};

/// Spawns the player's car at a point, or moves it there.
class ManualSpawnMainCar : public engine::Component {
 public:
  engine::Ref<engine::Object> SpawnTrans;
  bool OnlyTransformation = false;

 private:
  void OnStart() override;
};

/// Puts the character on foot at a point.
class SetCharacterTransforms : public engine::Component {
 public:
  engine::Ref<engine::Object> CharacterTransform;  ///< Found when left empty.
  engine::Ref<engine::Object> CharacterStartTrans;

 private:
  void OnStart() override;
};
