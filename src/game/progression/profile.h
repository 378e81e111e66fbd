// The player's profile in the hub: the level, the XP bar, the badges earned and the plush toys found. It only reads.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
struct PelusData;

/// Shows the profile when it is opened. `Bedges` has a child for each badge: 0 speed, 1 rampage, 2 air time, shown
/// when earned. `Pelus` has a child for each toy of `pelusData`, in its order; that child's child 1 covers it until
/// it is found.
class KOV_CharacterCustom : public engine::Component {
 public:
  engine::Ref<engine::Text> LvlTxt;
  engine::Ref<engine::Image> xpSlider;
  /// The XP curve of this bar, which may differ from the level system's.
  float additionMultiplier = 150.f, powerMultiplier = 2.f, divisionMultiplier = 14.f;
  int level = 1;
  std::shared_ptr<const PelusData> pelusData;
  engine::Ref<engine::Object> Bedges;
  engine::Ref<engine::Object> Pelus;

  void Refresh();
  /// XP over what the level needs; 0 when it needs nothing.
  float Fill(float xp) const;

 private:
  void OnEnabled() override { Refresh(); }
};
