#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/missions/quest_type.h"

namespace engine {
class Text;
}
class DenemeGorev;

struct MissionInformation {
  std::string MissionName;                ///< The key of the station's stock.
  QuestType questType = QuestType::None;  ///< Its cargo.
};

/// A loader station, beside its trigger. Its stock grows by one every four seconds. When a car tows a bed in it offers
/// a load; a bed that holds something else is emptied only when that load is taken. It ignores the scene's first two
/// seconds.
class Deneme : public engine::Component {
 public:
  MissionInformation missionInfo;
  engine::Ref<engine::Text> text;  ///< Shows the stock.
  /// It keeps no stock and asks nothing: it fills a container bed or a sand bed at once.
  bool ignoreIncreament = false;
  QuestType questType = QuestType::None;  ///< What it then announces.

 private:
  void OnStart() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;

  engine::Routine RefreshStack();
  void SetStock(int stock);
  bool HoldsOtherCargo(const DenemeGorev& bed) const;
  void Serve(DenemeGorev& bed);
  void Load(DenemeGorev& bed);
  void Announce(QuestType type) const;

  bool configured_ = false;
};
