// The fun maps: stages of points to drive through in order, some against a countdown, chosen in the map menu.
// Reaching the last point wins the stage: one to three stars, a share of the stage completed, the boxes found and one
// gift box. A countdown that runs out first ends the stage, and a stage that is over stays over.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class Collider;
class Text;
}  // namespace engine
class FunMapPointContainer;
class Pickup_Item;

/// One per fun map; `instance` is the newest one. Its keys start with `mapKey`: S + stage is 1 once the stage is
/// passed, S + stage + "EarnedStar" holds the stars of the latest win.
class FunGameManager : public engine::Component {
 public:
  /// One stage.
  struct FunMission {
    int type = 0;                                        ///< Not read.
    std::string save_slot = "None";                      ///< Not read.
    engine::Ref<engine::Object> pointContainer;          ///< Holds the stage's points, and nothing else.
    engine::Ref<engine::Object> spawnPointPos;           ///< Where the player's car starts the stage.
    int challenge_dakika = 0;                            ///< The time limit's minutes (dakika)...
    int challenge_saniye = 0;                            ///< ...and seconds (saniye); both 0 is no limit.
    float gained_Xp = 0.f;                               ///< For each point reached but the last.
    engine::SpritePtr stage_image;                       ///< Shown behind the stars of the result.
    std::vector<engine::Ref<Pickup_Item>> pickup_items;  ///< Its hidden boxes, which wait hidden.

    bool IsTimed() const { return challenge_dakika > 0 || challenge_saniye > 0; }
  };

  static inline engine::Ref<FunGameManager> instance;
  static int selected_mission_index;  ///< The stage to play, chosen in the map menu.

  std::vector<FunMission> missions;
  FunMission mission;                      ///< The stage in play.
  engine::Ref<engine::Object> SpawnPoint;  ///< Shown at the start, when set.
  /// Where the scene's car starts: put at the stage's `spawnPointPos` when the manager is created.
  engine::Ref<engine::Object> StartPoint;
  engine::Ref<engine::Object> MissionCompletedUI;
  /// The result's summary: child 2 the map's name, child 3 the share completed, child 4 the icons of the boxes found
  /// (0 gift box, 1 mystery box, 2 chest), hidden until then.
  engine::Ref<engine::Object> Respect;
  std::string _map_name;                ///< As the player reads it.
  std::string mapKey;                   ///< The start of the stages' keys; the scene's name when empty.
  engine::Ref<engine::Text> ZamanText;  ///< The countdown (zaman: time).
  engine::Ref<engine::Object> clock;    ///< What shows the countdown, hidden without a limit; else its text's object.
  int Dakika = 3;                       ///< Minutes left.
  int Saniye = 60;                      ///< Seconds left, up to 60.
  engine::Ref<engine::Object> GameOverUI;
  /// The result's row of stars, hidden until they pop in one by one: star k is child k. Its image shows the stage's
  /// picture, and child 1 of its parent is the stage's title.
  engine::Ref<engine::Object> Stars;
  int countLoop = 0;          ///< Stars shown so far.
  int acilacakYildizlar = 0;  ///< Stars earned (açılacak yıldızlar: stars to open), 1 to 3.
  int pointCount = 0;         ///< The stage's points.

  /// Adds seconds to the countdown; one minute at most is carried.
  void SetNewTime(int seconds);
  const FunMission& GetMissionInfo() const { return mission; }
  /// Back to the cars' menu, at the normal pace of time.
  void LoadLevel();
  /// Stops the world, as behind the game-over panel.
  void SetTimeScale();
  void CameraAnimActiver() {}
  void MissionCompleted();
  /// Won or lost: from then on a point reached wins nothing.
  bool IsOver() const { return completed_ || lost_; }
  bool IsLost() const { return lost_; }

  /// Minutes and seconds without leading zeros: "1:5", "0:60".
  static std::string CountdownText(int minutes, int seconds);
  /// The stars for the points reached of a stage's points.
  static int StarsFor(int reached, int points, bool timed);
  /// The share of the stage said completed for the stars: 33, 66 or 99.
  static int PercentFor(int stars);
  /// The stage the menu chose, kept to the stages there are.
  int StageIndex() const;
  std::string StageKey(std::string_view word = {}) const;

 private:
  static constexpr std::string_view kTimer = "Timer";
  static constexpr std::string_view kStarsAnim = "StarsAnim";

  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;
  void StartCountdown();
  void Tick();
  void ShowBoxes();
  void ShowResult();
  void ShowNextStar();
  FunMapPointContainer* Container() const;

  bool completed_ = false;
  bool lost_ = false;
};

/// On a stage's point container: its points in driving order. A point leaves the list when it is reached.
class FunMapPointContainer : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> points;
  int reached = 0;  ///< Points reached in this run; the skipped ones, hidden at the end, are not.

  /// Aims the arrow past `point` and grants the stage's XP, or, past the last, hides the points left and wins.
  void SetNextPoint(engine::Object& point);
};

/// A point of a stage, reached by the player's car.
class FunGamePoint : public engine::Component {
 public:
  /// What the car's entering does: the chain moves on and the point hides. Nothing once the stage is over.
  void Reach();

 protected:
  virtual void OnReached() {}

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// A point that also adds seconds to the countdown (zaman: time).
class ZamanPoint : public FunGamePoint {
 public:
  int saniye = 1;  ///< Seconds it adds.

 private:
  void OnReached() override;
};

/// Raises its event when an animation reaches its mark.
class FunGameAnimEvent : public engine::Component {
 public:
  engine::Event<> TriggerEvent;
  void Trigger() { TriggerEvent.Raise(); }
};
