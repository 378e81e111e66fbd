// What lies about a map to be driven or walked into: gold coins, hidden boxes that fill the box inventory, question
// marks that give a box too, and the small table at the side of the screen that counts the boxes and the air time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/progression/balances.h"

namespace engine {
class Collider;
}

/// The tags of what picks things up: the player's car and the player on foot.
namespace pickup_tag {
inline constexpr std::string_view kCar = "body";
inline constexpr std::string_view kOnFoot = "Character";
}  // namespace pickup_tag

/// A gold coin (altin) that pays 15 once and floats away. Coins are not remembered: they are all back at the next
/// visit.
class Altin_Pickup : public engine::Component {
 public:
  static constexpr int kGold = 15;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// A hidden box: a gift box, a mystery box or a chest, taken once for good.
class Pickup_Item : public engine::Component {
 public:
  PickupItemType type = PickupItemType::GiftBox;
  engine::Ref<engine::Object> anim;  ///< What shrinks away when it is taken.
  int sayi = 0;                      ///< The inventory's count after the last take (sayi: number).

  PickupItemType GetItemType() const { return type; }
  /// Holds 1 once this box is taken: the scene's name, the kind and the box's place among its siblings.
  std::string TakenKey() const;
  bool IsTaken() const;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// Chooses which hidden boxes of the map are out: by the player's level, or one at random. Every box waits hidden
/// until this shows it.
class Hİdden_Objects_Controller : public engine::Component {
 public:
  /// Below `plyr_level`, `open_count` boxes are out.
  struct HiddenObjesLevelBased {
    int plyr_level = 0;
    int open_count = 0;
  };

  std::vector<engine::Ref<Pickup_Item>> hiddens;
  bool is_funMode = false;  ///< The mode shows its own boxes.
  bool is_level_based = false;
  /// Kept for the mode's own keys; each box reads its own taken key, which does not use it.
  std::string additional_text;
  std::vector<HiddenObjesLevelBased> hidden_levels;

  /// How many boxes a player of that level may find: the first row the level is below, else 1.
  static int OpenCount(const std::vector<HiddenObjesLevelBased>& rows, int level);

 private:
  void OnStart() override;
  void ShowByLevel();
  engine::Routine ShowOneAtRandom();
};

/// A question mark (soru isareti) that gives one box to the car that drives through it. It comes back at every visit.
class Soru_Isaret_Trigger : public engine::Component {
 public:
  PickupItemType type = PickupItemType::GiftBox;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// The question marks of a map. It restores nothing: every mark is out again at each visit.
class SoruIsaretiKontrol : public engine::Component {
 public:
  std::vector<engine::Ref<Soru_Isaret_Trigger>> isaretler;
};

/// The side table of what was collected (yanda toplananlar) in this map. Its child 0 is the air-time row and child 1
/// the boxes' row; the child 1 of each is its text.
class YandaToplananlar : public engine::Component {
 public:
  engine::Ref<engine::Object> _toplananTable;  ///< Without it nothing is shown.
  int toplananSayisi = 4;                      ///< The boxes of the map.
  int FlyCount = 0;                            ///< Air-time popups seen in this visit.

  void Refresh(int row);

 private:
  void OnStart() override;
  void CountFlight();
};
