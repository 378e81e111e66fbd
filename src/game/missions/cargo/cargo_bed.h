#pragma once

#include <array>
#include <map>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/missions/quest_type.h"

namespace engine {
class Image;
class SoundSource;
class Text;
}  // namespace engine

/// The cargo bed of a trailer, beside the collider that is tagged as a trailer's bed. Its load shows as a stack that
/// rises by up to 0.2 in its parent's space, and is kept in the save: one load, whichever bed holds it.
class DenemeGorev : public engine::Component {
 public:
  static constexpr int kCapacity = 15;

  /// The three stacks. A container bed uses the first as its container.
  engine::Ref<engine::Object> LogParent, StoneParent, IronParent;
  engine::Ref<engine::Object> _itemIcon;  ///< Shows the type and the count while there is a load.
  engine::Ref<engine::Image> _iconImage;
  engine::Ref<engine::Text> text;
  std::map<QuestType, engine::SpritePtr> sprites;
  std::array<engine::SharedSound, 3> cargoClips;  ///< Log, stone, iron.
  engine::Ref<engine::SoundSource> CargoSource;
  QuestType myQuestType = QuestType::None;  ///< Content sets it only for a container bed.
  int loadCount = 0;

  /// Adds to the load.
  void EnableCargo(QuestType type, int count);
  /// Leaves that much on the bed.
  void UnloadCargo(int count);
  /// For a container bed only.
  void EnableContainer(bool enable);
  void SetItemIcon();

 private:
  void OnStart() override;
  void ShowLoad();
  engine::Routine CountUp();
  /// None for a type that has no stack.
  engine::Ref<engine::Object> StackOf(QuestType type) const;
  float StackHeight() const;
  void PlayCargoSound() const;
  void Save() const;

  engine::RoutineHandle counting_;
};
