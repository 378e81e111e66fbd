#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/missions/mission_config.h"

namespace engine {
class Button;
class ClipPlayer;
class Image;
class ScrollView;
class SoundSource;
class Text;
}  // namespace engine
class MenuActiver;
class MissionCanvas;
class PhoneLvlSystem;

/// A contact of the phone.
struct MissionConfigChar {
  using MissionConfig = ::MissionConfig;

  /// Its row in the list, with a Button; its child 0 is the chevron.
  engine::Ref<engine::Object> CharacterButton;
  /// Siblings of the row, one for each mission, hidden to begin with. The first text in one shows the description, and
  /// its child 1 holds three markers: open, tracking and done.
  std::vector<engine::Ref<engine::Object>> missionButtons;
  engine::Ref<engine::Object> Story;  ///< A sibling of the row too, shown after its missions while it is unfolded.
  std::vector<MissionConfig> characterMissions;
  bool isActivateInContacts = false;  ///< Its missions are unfolded.
};

/// The phone: it rings with the next open mission, tracks one mission at a time, completes it and pays its claim. It
/// also has a gold counter, a music shop and a simple list of level rewards. It sits on an object that stays active.
class Telefon : public engine::Component {
 public:
  static inline engine::Ref<Telefon> instance;

  std::vector<MissionConfigChar> Missions;
  std::vector<float> callTimes;  ///< Minutes of play before each call of a visit to the map.
  bool enableCalls = true;
  std::vector<engine::Ref<engine::Object>> MissionDeactivatedObjects;  ///< Hidden while a mission is tracked.

  engine::Ref<MissionCanvas> _missionCanvas;
  engine::Ref<engine::Object> MissionCompleted;  ///< The passed panel.
  engine::Ref<engine::Object> Panel;             ///< Its SoundSource plays the ring tone; child 0 is the handset.
  engine::Ref<engine::Object> Handset;           ///< The phone itself, inside Panel; shown to answer a call.
  engine::Ref<MenuActiver> _navMenuActiver;      ///< With "MainScreen" and "CallScreen".
  engine::Ref<engine::ScrollView> contactsScroll;
  /// Plays "call notification open". Its child 0 is the notification, whose child 0 holds a portrait for each contact.
  engine::Ref<engine::ClipPlayer> RingAnim;
  engine::Ref<engine::ClipPlayer> TelefonCharacterAnim;  ///< Of the call screen; a child for each contact.
  engine::Ref<engine::SoundSource> TelefonAudioSource;   ///< Plays when a call is answered.
  engine::Ref<engine::Object> JobButton;                 ///< Shown while a mission is tracked; it calls ShowJobCard.
  /// On the HUD while a mission is tracked: the first of its steps not yet done, read from the game twice a second.
  /// Its child 1 is the text. Until a first mission is done, while none is tracked, it says NoJobHint: where jobs are
  /// found.
  engine::Ref<engine::Object> NextStep;
  std::string NoJobHint;
  /// The notice of a job taken up again on coming back to the map, in place of its start panel over the controls.
  std::string ResumedNotice = "Back on the job";
  engine::Ref<PhoneLvlSystem> LevelRewards;  ///< Its badge is kept up to date from the start, page open or not.

  // Calls

  /// Counts ten seconds of play, and rings when it is time.
  void MissionCalling();
  void Call();
  /// Answers. Six seconds later the call ends and its mission is tracked.
  void TelefonCharacterAnimF();
  void EndCall();
  void TelefonAnimF();
  void AcceptCall() { enableCalls = false; }
  /// Answers the ringing call, from its notification or its green button: the notification goes, the phone opens on
  /// the call screen, and the offered job's start card follows when the call ends.
  void AnswerCall();
  void RejectCall();
  /// Ends a ringing call as its red button does: the notification goes and the phone rings again at its next call time.
  void DeclineRing();
  /// Lets a call lapse once this has been called for four seconds' worth of steps. A lapsed call puts its notification
  /// away, and the phone rings again at its next call time.
  void Incalling();
  /// Runs Incalling every physics step while the call rings unanswered.
  void WaitForAnswer();
  /// False silences the phone, and keeps calls from starting missions, until a mission is stopped or this is called
  /// with true, which lets calls ring again.
  void SetEnableCalls(bool value);
  bool callingNow() const { return callingNow_; }

  // Missions

  void StartTracking(engine::Object* missionButton);
  /// The mission that the last call offered.
  void StartTracking();
  void StartTrackingSideMission(const std::string& slot);
  void StopTracking();
  /// Ends a side mission that runs, unpaid; its objects hide.
  void StopSideMission();
  /// True completes the mission and opens the passed panel; false closes that and pays the claim.
  void SetMissionCompleted(bool value);
  /// The tracked mission's last step has begun and completes it by itself a moment later, as a building that rises:
  /// until then the mission can be neither stopped nor switched, and if the player leaves the map first, it is
  /// completed, and paid, on the next visit.
  void HoldUntilCompleted();
  /// An empty record while none is tracked.
  MissionConfig GetActiveMission() const { return tracked_ ? ConfigOf(*tracked_) : MissionConfig{}; }
  void SetActiveEnvironments(bool value);
  /// Shows the tracked mission's start panel again, with its steps.
  void ShowJobCard();
  /// Writes the tracked mission's next step into NextStep, or hides it when none is left. Untracked and not ringing,
  /// it shows NoJobHint until a first mission is done.
  void ShowNextStep();
  bool IsTracking() const { return tracked_.has_value(); }

  // Contacts

  /// Locks the missions whose requirements are not done, and hides the contacts that have no others.
  void SetMisssionButtons();
  /// Marks the offered mission as tracked; unless `isStart`, it also becomes so.
  void MissionButtonTicks(bool isStart);
  /// Unfolds a contact's missions, or folds them, and folds all others.
  void GorevAcmaF(engine::Ref<engine::Object> row);
  /// Binds the rows.
  void SetProperties();
  /// Hides the handset after a moment.
  void Telefon2AnimF();

  // Gold (para) and music

  struct MusicRow {
    engine::Ref<engine::Object> row;
    engine::Ref<engine::Text> price;
  };

  engine::Ref<engine::Object> Para;                  ///< The gold counter; its child 0 is the text.
  std::vector<engine::Ref<engine::Object>> Paralar;  ///< The coins of the shower.
  engine::Ref<engine::Object> CenterPos;
  std::vector<MusicRow> Musics;
  std::vector<int> MusicFiyat;  ///< The prices.
  engine::Ref<engine::Object> AllMusicOwned;

  /// Counts the counter up to the balance, which whoever raised the event has paid.
  void GoldCollected();
  engine::Routine SetGoldTextAnim();
  /// Pays the prize, in a shower of coins.
  void ParaAnim(int prizeGold);
  /// Shows the balance at once.
  void ShowGold();
  void MusicsControl();
  /// Buys a track.
  void MusicHangisiGoldF(int p);

  // The simple level list. It shares its flags with the free column of PhoneLvlSystem.

  struct LevelRow {
    engine::Ref<engine::Image> bar, background, icon;
    engine::Ref<engine::Button> claim;
    engine::Ref<engine::Object> received, lock;
  };

  std::vector<LevelRow> Levels;
  engine::SpritePtr ReceivedSprite, ToBeReceivedSprite;
  engine::Ref<engine::Object> GiftBox, Gift;  ///< The box has a ClipPlayer.

  void LevelsControl();
  /// Claims a row's reward (odul).
  void LevelsOdul(int row);

 private:
  struct Place {
    size_t contact, mission;
    bool operator==(const Place&) const = default;
  };

  void OnCreate() override;
  void OnStart() override;

  const MissionConfig& ConfigOf(Place place) const { return Missions[place.contact].characterMissions[place.mission]; }
  engine::Object& ButtonOf(Place place) const { return *Missions[place.contact].missionButtons.at(place.mission); }
  /// In the order in which calls offer them.
  std::vector<Place> AllPlaces() const;

  void ScheduleCalls(float firstDelay);
  engine::Routine RingUnanswered();
  /// A passed mission whose claim was not collected before the player left.
  void ResumeClaim();
  /// Completes a mission held until completed that the player left before it was; false when there is none.
  bool ResumeHeld();
  /// Tracks again the mission that was tracked when the map was last left, however it was left, unless it has since
  /// been done or locked. Its start panel stays shut: a notice says the job goes on, and the step line what is next.
  void ResumeTracked();
  /// The tracked mission's start panel, with its steps as they stand and what the claim pays.
  /// `running` once the job is under way and the player reads its steps again.
  void ShowTrackedCard(bool running = false) const;
  /// For each introduction line of the mission, whether the game now stands where its step is finished.
  static std::vector<bool> FinishedSteps(const MissionConfig& mission);
  void ShowStepLine(std::string_view line);
  /// Tracks the mission and shows its start panel.
  void Track(Place place);
  /// Tracks the mission, noting it in the save at once, without opening its start panel.
  void Follow(Place place);
  /// Forgets the tracked mission in the save: done, stopped or abandoned, it is not taken up again.
  static void ForgetTracked();
  void SetMissionConfiguration();
  void Complete();
  void Claim();
  void ShowMarkers(std::optional<Place> tracking);
  engine::Routine ScrollToTop();
  engine::Routine OpenGift(engine::Vec3 from);

  std::optional<Place> offered_;  ///< By the last call.
  std::optional<Place> tracked_;
  bool isSideMission_ = false;
  bool isEnableTracking_ = true;
  bool held_ = false;    ///< The tracked mission is held until completed.
  float claimXp_ = 0.f;  ///< What closing the passed panel pays.
  int claimGold_ = 0;
  std::string claimSlot_;  ///< Of the mission whose claim waits; the save keeps the claim under it until paid.

  std::int64_t shownGold_ = 0;  ///< On the counter.

  float playingTime_ = 0.f;
  size_t callTimeIndex_ = 0;
  float callTime_ = 0.f;
  bool callingNow_ = false;
  bool callEnded_ = false;  ///< Between the two steps of hanging up.
};

/// On a mission's button: binds its two buttons to the phone.
class TelefonGorev : public engine::Component {
 public:
  engine::Ref<engine::Button> StartTracking, StopTracking;

 private:
  void OnStart() override;
};
