// Cargo that a crane lifts onto a trailer.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/missions/quest_type.h"

namespace Qz {
class CarController;
}
class KOV_CraneController;

/// Says what a liftable load is. Its child 0 is a marker that shows while the player drives.
class CustomLoad : public engine::Component {
 public:
  QuestType myQuestType = QuestType::None;

  void ArabaEnterExit(Qz::CarController* car) { Owner().Child(0).SetActive(car != nullptr); }

 private:
  void OnStart() override;
};

/// How the hook holds a load.
class LoadInfo : public engine::Component {
 public:
  float ScaleFactor = 0.5f;
};

/// The bed of a loader trailer. Bales become props that it shows one by one; other loads are set on its points.
class TrailerLoad : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> Canes, Hays;   ///< Hidden until filled.
  std::vector<engine::Ref<engine::Object>> AttachPoints;  ///< One without a child is free.
  engine::Ref<KOV_CraneController> crane;
  engine::Ref<engine::Object> hookTrans;
  QuestType myQuestType = QuestType::None;
  int loadCount = 0;

  /// Takes a bale and destroys it. False when it is full.
  bool StackEnviroLoads(QuestType type, engine::Object* loadObject);
  /// False when it is full, holds another kind of cargo, or the load has no CustomLoad.
  bool AttachToPoint(engine::Object& load);
  void UnloadTrailer();
  /// For the trailer's coupling and uncoupling.
  void SetEnviroLoads(bool coupled);

 private:
  void OnStart() override;
  void Count(const engine::Object& place, QuestType type);

  bool stacksHay_ = false;
};
