// The phone's calls and missions.
#include "game/missions/phone/phone.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/indexing.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/notices.h"
#include "game/missions/hud/checklist.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/hud/mission_panels.h"
#include "game/missions/mission_controller.h"
#include "game/missions/phone/level_rewards.h"
#include "game/missions/steps/mission_step.h"
#include "game/progression/level_system.h"

using namespace engine;

namespace {

constexpr float kCheckSeconds = 10.f;
constexpr float kNextStepSeconds = 0.5f;
constexpr std::string_view kShowNextStep = "ShowNextStep";
constexpr int kNextStepText = 1;
constexpr float kTalkSeconds = 6.f;
constexpr float kHangUpSeconds = 0.6f;
constexpr std::string_view kMissionCalling = "MissionCalling", kEndCall = "EndCall", kTelefonAnimF = "TelefonAnimF";

std::string ClaimGoldKey(std::string_view slot) { return std::string(slot) + "ClaimGold"; }
std::string ClaimXpKey(std::string_view slot) { return std::string(slot) + "ClaimXp"; }
/// 1 while a mission's last step runs by itself; it outlives a visit that ends before the mission completes.
std::string HeldKey(std::string_view slot) { return std::string(slot) + "Completing"; }
/// The save slot of the mission being tracked, written the moment it is tracked, so that a game that is killed comes
/// back into it.
constexpr std::string_view kTrackedKey = "TrackedMission";
/// Seconds into the visit: after the second setting of the locks.
constexpr float kResumeTrackedSeconds = 1.2f;

void ShowOnlyChild(const Object& parent, size_t index) {
  for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(size_t(i) == index);
}

void HideArrow() {
  if (MissionHelper_Arrow::instance) MissionHelper_Arrow::instance->SetTarget(nullptr);
}

}  // namespace

void Telefon::OnCreate() {
  instance = this;
  Common::GetActiveMission = [phone = instance] { return phone ? phone->GetActiveMission() : MissionConfig{}; };
  Common::OnGoldCollected.Bind(this, &Telefon::GoldCollected);
}

void Telefon::OnStart() {
  ScheduleCalls(kCheckSeconds);
  SetProperties();
  // Locks hold from the first frame; the second run a moment later sees what other parts set up at their start.
  SetMisssionButtons();
  CallAfter("SetMisssionButtons", 1.f, &Telefon::SetMisssionButtons);
  ShowGold();
  MusicsControl();
  MissionButtonTicks(true);
  if (LevelRewards) {
    LevelRewards->AllGiftsReceipt();
    if (LevelSystem::instance) LevelSystem::instance->levelledUp.Bind(LevelRewards, &PhoneLvlSystem::AllGiftsReceipt);
  }
  if (!ResumeHeld()) ResumeClaim();
  CallAfter("ResumeTracked", kResumeTrackedSeconds, &Telefon::ResumeTracked);
  CallEvery(kShowNextStep, 0.f, kNextStepSeconds, &Telefon::ShowNextStep);
}

void Telefon::ResumeClaim() {
  for (const Place place : AllPlaces()) {
    const MissionConfig& mission = ConfigOf(place);
    if (!mission.IsDone() || !Preferences::Has(ClaimGoldKey(mission.saveSlot))) continue;
    claimSlot_ = mission.saveSlot;
    // A spoilt save pays nothing rather than taking away.
    claimGold_ = std::max(0, Preferences::GetInt(ClaimGoldKey(claimSlot_)));
    const float xp = Preferences::GetFloat(ClaimXpKey(claimSlot_));
    claimXp_ = std::isfinite(xp) ? std::max(0.f, xp) : 0.f;
    _missionCanvas->ShowPassedAgain(mission._canvasConfig);
    _missionCanvas->ShowClaim("Claim " + MissionClaim{claimGold_, claimGold_, claimXp_}.Text());
    return;
  }
}

bool Telefon::ResumeHeld() {
  for (const Place place : AllPlaces()) {
    // Its last step had begun, so its slot was written as 1: otherwise nothing is held, or the save is spoilt.
    const MissionConfig& mission = ConfigOf(place);
    if (Preferences::GetInt(mission.saveSlot) != 1 || !Preferences::Has(HeldKey(mission.saveSlot))) continue;
    tracked_ = place;
    _missionCanvas->TrackMission(mission._canvasConfig, {});
    Complete();
    return true;
  }
  return false;
}

void Telefon::ResumeTracked() {
  const std::string slot = Preferences::GetString(kTrackedKey);
  if (slot.empty() || tracked_ || isSideMission_ || callingNow_) return;
  for (const Place place : AllPlaces()) {
    const MissionConfig& mission = ConfigOf(place);
    if (mission.saveSlot != slot) continue;
    // Done or locked since, it is not taken up. The key stays until another job is tracked, so that a save spoilt
    // elsewhere loses nothing more.
    if (mission.IsDone() || mission.locked) return;
    Follow(place);
    SetMissionConfiguration();
    return KOV_NotificationManager::OnCallNotification.Raise({ResumedNotice});
  }
  ForgetTracked();
}

void Telefon::ForgetTracked() { Preferences::Remove(kTrackedKey); }

std::vector<Telefon::Place> Telefon::AllPlaces() const {
  std::vector<Place> places;
  for (size_t contact = 0; contact < Missions.size(); ++contact) {
    for (size_t mission = 0; mission < Missions[contact].characterMissions.size(); ++mission) {
      places.push_back({contact, mission});
    }
  }
  return places;
}

void Telefon::ScheduleCalls(float firstDelay) {
  CallEvery(kMissionCalling, firstDelay, kCheckSeconds, &Telefon::MissionCalling);
}

void Telefon::MissionCalling() {
  // Nor over the passed job's panel, whose title the ringing notification would cover.
  if (!enableCalls || tracked_ || isSideMission_ || (MissionCompleted && MissionCompleted->IsActive())) return;
  playingTime_ += kCheckSeconds;
  if (callTimeIndex_ >= callTimes.size() || playingTime_ < callTimes[callTimeIndex_] * 60.f) return;
  for (const Place place : AllPlaces()) {
    if (ConfigOf(place).IsDone() || ConfigOf(place).locked) continue;
    offered_ = place;
    playingTime_ = 0.f;
    ++callTimeIndex_;
    Call();
    return CancelCalls(kMissionCalling);
  }
}

void Telefon::Call() {
  RingAnim->Play("call notification open");
  ShowOnlyChild(RingAnim->Owner().Child(0).Child(0), offered_.value().contact);
  enableCalls = false;
  callingNow_ = true;
}

void Telefon::WaitForAnswer() {
  callTime_ = 0.f;
  StartRoutine(RingUnanswered());
}

Routine Telefon::RingUnanswered() {
  // An answered call is ended by its own sequence, which lets it talk longer than a ring lasts.
  while (callingNow_ && !IsCallPending(kEndCall)) {
    co_await NextPhysicsStep();
    if (!IsCallPending(kEndCall)) Incalling();
  }
}

void Telefon::TelefonCharacterAnimF() {
  if (!callingNow_ || IsCallPending(kEndCall)) return;
  _navMenuActiver->OpenMenuByName("CallScreen");
  TelefonCharacterAnim->Play();
  TelefonAudioSource->Play();
  ShowOnlyChild(TelefonCharacterAnim->Owner(), offered_.value().contact);
  CallAfter(kEndCall, kTalkSeconds, &Telefon::EndCall);
}

void Telefon::AnswerCall() {
  if (!callingNow_ || IsCallPending(kEndCall)) return;
  AcceptCall();
  RingAnim->Owner().Child(0).SetActive(false);
  Panel->SetActive(true);
  OtherExtentions::SetActive(Handset, true);
  TelefonCharacterAnimF();
}

void Telefon::EndCall() {
  Panel->Get<SoundSource>()->Stop();
  CallAfter(kTelefonAnimF, kHangUpSeconds, &Telefon::TelefonAnimF);
  callEnded_ = true;
  StartTracking();
  callingNow_ = false;
}

void Telefon::TelefonAnimF() {
  CancelCalls(kTelefonAnimF);
  callEnded_ = !callEnded_;
  if (callEnded_) {
    CallAfter(kTelefonAnimF, kHangUpSeconds, &Telefon::TelefonAnimF);
    return RejectCall();
  }
  if (!tracked_) return;
  const MissionConfigChar& caller = Missions[tracked_->contact];
  SetMissionConfiguration();
  if (!caller.isActivateInContacts) GorevAcmaF(caller.CharacterButton);
}

void Telefon::DeclineRing() {
  RejectCall();
  Incalling();
}

void Telefon::RejectCall() {
  enableCalls = true;
  callingNow_ = false;
}

void Telefon::Incalling() {
  constexpr float kPatience = 4.f;
  callTime_ += Time::PhysicsStep();
  if (callTime_ <= kPatience && !enableCalls) return;
  const bool lapsed = callTime_ > kPatience;
  callTime_ = 0.f;
  RejectCall();
  CancelCalls("Incalling");
  // A call that lapsed or was declined, rather than one being answered.
  if (!offered_ || tracked_ || IsCallPending(kEndCall)) return;
  // A call missed, perhaps by a finger on its way to answer it, leaves the caller's card open on the job, to TRACK.
  MissionConfigChar& caller = Missions[offered_->contact];
  if (lapsed && !caller.isActivateInContacts) GorevAcmaF(caller.CharacterButton);
  offered_.reset();
  RingAnim->Owner().Child(0).SetActive(false);
  Panel->Get<SoundSource>()->Stop();
  if (!IsCallPending(kMissionCalling)) ScheduleCalls(kCheckSeconds);
}

void Telefon::SetEnableCalls(bool value) {
  isEnableTracking_ = value;
  CancelCalls(kMissionCalling);
  if (value) {
    // Calls resume as they do when a mission is stopped; a mission tracked meanwhile keeps them quiet.
    if (!tracked_ && !callingNow_) enableCalls = true;
    if (callTimeIndex_ < callTimes.size()) ScheduleCalls(kCheckSeconds);
    return;
  }
  RingAnim->Owner().Child(0).SetActive(false);
  Panel->SetActive(false);
  RejectCall();
}

void Telefon::StartTracking() {
  if (!isEnableTracking_ || !offered_ || isSideMission_ || held_) return;
  Track(*offered_);
  _navMenuActiver->OpenMenuByName("MainScreen");
}

void Telefon::StartTracking(Object* missionButton) {
  // A job tapped while the phone rings is the player's answer: the ring ends as if declined, and the job is taken.
  // Only a call being answered, which shows its caller over the list, keeps the list from taking a job.
  if (callingNow_ && !IsCallPending(kEndCall)) DeclineRing();
  if (callingNow_ || (tracked_ && isSideMission_) || held_) return;
  for (const Place place : AllPlaces()) {
    if (&ButtonOf(place) != missionButton || ConfigOf(place).IsDone() || ConfigOf(place).locked) continue;
    Track(place);
    return SetMissionConfiguration();
  }
  ShowMarkers(tracked_);
}

void Telefon::Track(Place place) {
  Follow(place);
  ShowTrackedCard();
}

void Telefon::Follow(Place place) {
  tracked_ = place;
  _missionCanvas->FollowMission(ConfigOf(place)._canvasConfig);
  Preferences::SetString(kTrackedKey, ConfigOf(place).saveSlot);
  isSideMission_ = false;
  enableCalls = false;
  ShowMarkers(place);
  SetActiveEnvironments(false);
  OtherExtentions::SetActive(JobButton, true);
  ShowNextStep();
}

void Telefon::ShowNextStep() {
  if (!NextStep) return;
  if (isSideMission_) return NextStep->SetActive(false);
  if (!tracked_) {
    // Only for a player who has never finished a job: whoever has knows where they are.
    const std::vector<Place> places = AllPlaces();
    const bool firstJob = std::ranges::none_of(places, [&](Place place) { return ConfigOf(place).IsDone(); }) &&
                          std::ranges::any_of(places, [&](Place place) { return !ConfigOf(place).locked; });
    return ShowStepLine(firstJob && !callingNow_ ? NoJobHint : std::string_view{});
  }
  const MissionConfig& mission = ConfigOf(*tracked_);
  const std::vector<std::string>& lines = mission._canvasConfig.introuctions;
  const std::vector<bool> finished = FinishedSteps(mission);
  size_t next = 0;
  while (next < lines.size() && next < finished.size() && finished[next]) ++next;
  ShowStepLine(next < lines.size() ? std::string_view{lines[next]} : std::string_view{});
}

void Telefon::ShowStepLine(std::string_view line) {
  NextStep->SetActive(!line.empty());
  if (!line.empty()) NextStep->Child(kNextStepText).Get<Text>()->SetValue(line);
}

std::vector<bool> Telefon::FinishedSteps(const MissionConfig& mission) {
  const KOV_MissionController* controller = KOV_MissionController::Instance.Get();
  if (!controller) return {};
  const auto root = std::ranges::find(controller->ControlConfig, mission.saveSlot,
                                      &KOV_MissionController::MissionControlConfig::GorevSlot);
  const KOV_Gorev_Sistem::KOV_GorevSistem* script = root == controller->ControlConfig.end() || !root->GorevGO
                                                        ? nullptr
                                                        : root->GorevGO->Get<KOV_Gorev_Sistem::KOV_GorevSistem>();
  if (!script) return {};
  std::vector<bool> finished;
  for (const StepEnd end : mission._canvasConfig.stepEnds) finished.push_back(script->IsFinished(end));
  return finished;
}

void Telefon::ShowTrackedCard(bool running) const {
  const MissionConfig& mission = ConfigOf(*tracked_);
  _missionCanvas->TrackMission(mission._canvasConfig, FinishedSteps(mission), running);
  const std::string rewards = mission_pay::RewardsText(mission._canvasConfig);
  _missionCanvas->ShowClaim((rewards.empty() ? "Claim " : "Then claim ") + MissionClaim::Of(mission).Text());
}

void Telefon::ShowJobCard() {
  if (!tracked_ || isSideMission_ || MissionCompleted->IsActiveSelf()) return;
  ShowTrackedCard(true);
}

void Telefon::SetMissionConfiguration() {
  const MissionConfig& mission = ConfigOf(*tracked_);
  // A job switched to in place of another lists only its own cargo, not what the other still wanted.
  DeliveryItems::Instance->ResetDeliverdItems();
  DeliveryItems::Instance->AddDeliveredItems(mission.delivredItems);
  KOV_MissionController::Instance->SetActiveMissionGO(mission.saveSlot);
  Common::OnMissionActivated.Raise();
}

void Telefon::StartTrackingSideMission(const std::string& slot) {
  if (tracked_ || !isEnableTracking_) return;
  enableCalls = false;
  isSideMission_ = true;
  KOV_MissionController::Instance->SetActiveMissionGO(slot);
  // The scrapyard's job borrows the panels of the fifth contact's third mission, on a map that has it.
  constexpr int kLender = 4, kLent = 2;
  if (slot == "HurdaMekan" && HasIndex(Missions, kLender) &&
      HasIndex(Missions[size_t(kLender)].characterMissions, kLent))
    _missionCanvas->TrackMission(Missions[size_t(kLender)].characterMissions[size_t(kLent)]._canvasConfig);
}

void Telefon::StopSideMission() {
  if (!isSideMission_ || tracked_ || MissionCompleted->IsActiveSelf()) return;
  isSideMission_ = false;
  HideArrow();
  KOV_MissionController::Instance->SetActiveMissionGO("");
  if (_missionCanvas->_missionStartPanel) _missionCanvas->_missionStartPanel->SetActive(false);
}

void Telefon::StopTracking() {
  if (callingNow_ || !tracked_ || held_) return;
  tracked_.reset();
  ForgetTracked();
  OtherExtentions::SetActive(JobButton, false);
  ShowNextStep();
  HideArrow();
  ShowMarkers(std::nullopt);
  DeliveryItems::Instance->ResetDeliverdItems();
  SetActiveEnvironments(true);
  enableCalls = true;
  if (callTimeIndex_ < callTimes.size()) ScheduleCalls(callTimes[callTimeIndex_]);
  KOV_MissionController::Instance->SetActiveMissionGO("");
}

void Telefon::SetMissionCompleted(bool value) { value ? Complete() : Claim(); }

void Telefon::HoldUntilCompleted() {
  if (!tracked_ || isSideMission_) return;
  held_ = true;
  Preferences::SetInt(HeldKey(ConfigOf(*tracked_).saveSlot), 1);
}

void Telefon::Complete() {
  if (MissionCompleted->IsActiveSelf()) return;
  if (isSideMission_) {
    HideArrow();
    return _missionCanvas->PassMission();
  }
  if (!tracked_) return;
  const MissionConfig& mission = ConfigOf(*tracked_);
  held_ = false;
  Preferences::Remove(HeldKey(mission.saveSlot));
  // Before anything that may stop short: a finished job is never taken up again.
  ForgetTracked();
  Common::OnSetPogressionSave.Raise(mission._canvasConfig.progressionType);
  Common::OnUpdateVisuals.Raise();
  _missionCanvas->PassMission();
  claimXp_ = mission.missionXp;
  claimGold_ = MissionClaim::GoldOf(mission, Dice().Range(0, 2));
  claimSlot_ = mission.saveSlot;
  _missionCanvas->ShowClaim("Claim " + MissionClaim{claimGold_, claimGold_, claimXp_}.Text());
  // Kept with the mission until it is collected, so that leaving the map now loses nothing.
  Preferences::SetInt(ClaimGoldKey(claimSlot_), claimGold_);
  Preferences::SetFloat(ClaimXpKey(claimSlot_), claimXp_);
  Preferences::SetInt(mission.saveSlot, 1);
  SetMisssionButtons();
  StopTracking();
}

void Telefon::Claim() {
  Time::SetScale(1.f);
  MissionCompleted->SetActive(false);
  if (const float xp = std::exchange(claimXp_, 0.f); xp > 0.f) LevelSystem::instance->GainXp(xp);
  balance::kGold.Add(std::exchange(claimGold_, 0));
  if (!claimSlot_.empty()) {
    Preferences::Remove(ClaimGoldKey(claimSlot_));
    Preferences::Remove(ClaimXpKey(claimSlot_));
    claimSlot_.clear();
  }
  ShowGold();
  isSideMission_ = false;
  enableCalls = true;
  StopTracking();
}

void Telefon::SetActiveEnvironments(bool value) {
  for (Object* object : MissionDeactivatedObjects) OtherExtentions::SetActive(object, value);
}

void TelefonGorev::OnStart() {
  StartTracking->clicked.Bind(this, [this] { Telefon::instance->StartTracking(&Owner()); });
  StopTracking->clicked.Bind(Telefon::instance, &Telefon::StopTracking);
}
