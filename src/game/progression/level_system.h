#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class SoundSource;
class Text;
}  // namespace engine

/// The player's level and XP, with their bar and the level-up show. It finds these by child position:
///
///     3/1/1  a Text that gets the new level      5    the level-up panel; its ClipPlayer has "LevelTextAnim"
///     4/1    the reward icon                     5/0  a Text with the level that was completed
///     4/2    a second reward element             5/1  the Text into which the slogan is typed
class LevelSystem : public engine::Component {
 public:
  static constexpr std::string_view kLevelKey = "PlayerLevel";
  static constexpr std::string_view kXpKey = "PlayerXp";
  static constexpr int kTopLevel = 50;

  static inline engine::Ref<LevelSystem> instance;  ///< The newest.

  float maxLevel = kTopLevel;  ///< Where the bar reads "MAX".
  /// The curve: level L needs a quarter of the sum, over i in 1..L, of floor(addition * power^(i / division) + i).
  float additionMultiplier = 0.f;
  float powerMultiplier = 20.f;
  float divisionMultiplier = 7.f;
  bool is_funMap = false;  ///< XP is shown, but not stored and never a level.

  engine::Ref<engine::Image> frontXpBar;  ///< Creeps after the back bar, which jumps.
  engine::Ref<engine::Image> backXpBar;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> XpText;
  std::string levelSonuYazi = "For More Respect";  ///< The slogan.
  engine::Ref<engine::Object> Telefon;             ///< Where the reward icon flies; without it, it shrinks in place.
  engine::Ref<engine::SoundSource> xpSound;
  engine::Ref<engine::SoundSource> UI_Source;  ///< The typing sound.
  engine::SharedSound levelUpSound;            ///< Played on the SoundSource beside this.
  engine::Ref<engine::Object> XpParticle;
  engine::Ref<engine::Object> gainedXp;  ///< The pop-up; its ClipPlayer has "XpGainTex".
  engine::Ref<engine::Text> gainedXpText;
  engine::Event<> levelledUp;  ///< After the new level is stored.

  int level = 1;
  int nextLevelXp = 100;
  float currentXp = 0.f;  ///< Towards the next level. It may be a little below 0 after a level-up.

  static engine::Ref<LevelSystem> GetInstance() { return instance; }

  /// The one way to grant XP.
  void GainXp(float xp);
  void XpGainTest() { GainXp(20.f); }
  void LevelUp();
  int CalculateNextLevelXp() const;
  /// The curve, for any multipliers: 0 at level 0 and below.
  static int XpNeeded(int level, float additionMultiplier, float powerMultiplier, float divisionMultiplier);
  /// The share of the next level that is earned.
  float GetFillAmount() const;

 private:
  void OnCreate() override;

  engine::Routine RunBar();
  void StepBar();
  float EarnedShare() const;
  void SetBars(float fill);
  void ShowLevel();
  void ShowXp(float xp);
  void ShowParticle();
  void ShowPopup(float xp);
  void StoreXp() const;

  void OpenLevelUpPanel();
  void LevelTextAnimF();
  engine::Routine TypeSlogan();
  void LevelOdulAnimF();
  engine::Object& LevelUpPanel() const { return Owner().Child(5); }
  engine::Object& RewardIcon() const { return Owner().Child(4).Child(1); }

  float lerpTimer = 0.f;
  float delayTimer = 0.f;
  bool isActivate = false;        ///< The bar's routines run on while it is set.
  bool LevelTextKontrol = false;  ///< The slogan has been begun, so the next LevelTextAnimF closes the panel.
  engine::Vec3 GiftParentPosition;
};

/// Grants XP to the car that drives through it, once.
class XpPoint : public engine::Component {
 public:
  float gainedXp = 2.f;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};
