// Badges (bedge): moments of driving that pop up on the screen and, the first time, are kept for good.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
class Text;
class Image;
}  // namespace engine
namespace Qz {
class CarController;
}

/// The badge kinds, as Common::OnBedgeTriggered carries them.
enum class BedgeType { Rampage = 0, Sonic = 1, LikeAnEagle = 2, TrendMaster = 3 };

namespace bedge_key {
inline constexpr std::string_view kRampage = "RampageBedge";
inline constexpr std::string_view kSonic = "SonicBedge";
inline constexpr std::string_view kLikeAnEagle = "LikeAnEagleBedgeEarned";
inline constexpr std::string_view kTrendMaster = "TrendMasterBedge1";
inline constexpr std::string_view kFlyCount = "flyCount";  ///< After the scene's name: its air-time popups are used.
}  // namespace bedge_key

/// Watches the player in one scene and pops up the badges: a streak of broken fences (Rampage), speed (Sonic), air
/// time through a gate (LikeAnEagle, "like an eagle") and the scene's trend event (TrendMaster). For each a popup with
/// its multiplier text and animation, and the popup of the badge earned.
class BedgeManager : public engine::Component {
 public:
  static constexpr float kSonicShownFrom = 30.f;   ///< km/h.
  static constexpr float kSonicEarnedFrom = 50.f;  ///< km/h.

  engine::Ref<engine::Object> Rampage, Bedge;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::ClipPlayer> rampageAnim;
  engine::Ref<engine::Object> Sonic, Bedge1;
  engine::Ref<engine::Text> _sonicText;
  engine::Ref<engine::ClipPlayer> sonicAnim;
  engine::Ref<engine::Object> LikeAnEagle, Bedge2;
  engine::Ref<engine::Text> _likeAnEagleText;
  engine::Ref<engine::ClipPlayer> likeAnEagleAnim;
  engine::Ref<engine::Object> TrendMaster1, Bedge3;
  engine::Ref<engine::Text> _trendMasterText;
  engine::Ref<engine::ClipPlayer> trendMasterAnim;

  int _rampageTime = 0;  ///< Fences in the present streak.
  float _sonicTime = 0.f;
  float _likeAnEagleTime = 0.f;
  int FlyCount = 0;  ///< Gates flown through in this scene.

  engine::Ref<Qz::CarController> Car;
  bool SonicBedgeEarned = false, RampageBedgeEarned = false, LikeAnEagleBedgeEarned = false;
  bool SonicIsUpdating = false;
  bool RampageUpdating = false;  ///< Set by the first fence of a scene; it ends the speed watch there.

  void ArabaEnterExit(Qz::CarController* car);
  void BedgeTriggered(int kind);

 private:
  void OnCreate() override;

  engine::Routine WatchSpeed();
  void RampageTriggered();
  void SonicTriggered();
  void LikeAnEagleTriggered();
  void TrendMasterTriggered();
  void ResetRampageTime();
  void ResetSonicTime();
  void ResetLikeAnEagleTime();
  void ResetTrendMasterTime();
  void ShowSonicSpeed(int kmh);
  void Earn(std::string_view key, engine::Object* popup);
  static void PlayBadgeSound();
};

/// An air-time gate: the player's car flying through raises the LikeAnEagle badge, once.
class LikeAnEagleTrigger : public engine::Component {
 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// The scene's trend event, raised from a binding.
class TrendSetterTrigger : public engine::Component {
 public:
  void OnTrendTriggered();
};

/// The score table: the player among the leaders, with the badges earned, shown in slow motion while the background
/// slides up and a frame runs down the rows. It hides itself 10 s after. Each row's child 4 is its follow button, with
/// an Image and a Text below it.
class ScoreTable : public engine::Component {
 public:
  static constexpr int kLastRow = 9;

  engine::Ref<engine::Object> Content;  ///< The rows.
  engine::Ref<engine::Object> BG;       ///< Slides from below to above.
  engine::Ref<engine::Object> Cerceve;  ///< The frame (cerceve) that runs down the rows.
  engine::Ref<engine::Text> MyName;
  engine::Ref<engine::Object> Bedges;  ///< Icons 0, 1, 2: Sonic, Rampage, LikeAnEagle.
  float shownFor = 10.f;               ///< Real seconds after the reveal.

  /// Follows or unfollows the row's player.
  void FollowF(int row);
  void ShowFollows();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  engine::Routine Reveal();
  void ShowBedges();
  void Settle();

  bool slowed_ = false;
  bool wasPaused_ = false;
};
