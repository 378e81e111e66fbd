// The event hub, on which the parts of the game meet without knowing each other.
#pragma once

#include <functional>
#include <string>

#include "game/foundation/scene_event.h"
#include "game/missions/quest_type.h"

namespace engine {
class Object;
struct PointerEvent;
}  // namespace engine
namespace Qz {
class CarController;
}
class KOV_CraneController;
struct MissionConfig;
enum class TrailerType;

/// A SceneEvent is emptied when the scene changes, so its listeners bind again in every scene; a plain Event is kept.
/// "One owner" means that the listener assigns it and nobody else binds.
class Common {
 public:
  Common() = delete;

  /// Empties every SceneEvent, here and elsewhere, and forgets the scene's crane, trailer and mission.
  static void ClearAllBindings();

  // Scene and camera

  static inline SceneEvent<> OnSceneChange;                               ///< Raise it just before leaving a scene.
  static inline SceneEvent<> OnSceneCameraFinded;                         ///< KOV_SceneManager::SceneCamera is set.
  static inline engine::Event<const engine::PointerEvent&> OnCameraDrag;  ///< A drag on the camera pad.
  static inline float carUpBound = 0.f;

  // Getting into cars (araba) and coupling trailers (romork)

  static inline SceneEvent<Qz::CarController*> OnArabaEnterExit;   ///< The car entered; null on leaving.
  static inline SceneEvent<bool> OnEnterInCar;                     ///< The character got in, or out.
  static inline SceneEvent<bool> OnTrailerDetectedNotify;          ///< A trailer came into, or left, the hitch's reach.
  static inline SceneEvent<engine::Object*> OnRomorkAttachDetach;  ///< The trailer coupled; null on uncoupling.
  static inline SceneEvent<bool, TrailerType> OnRomorkTakildi;     ///< A truck trailer was coupled, or uncoupled.
  static inline SceneEvent<bool> OnTrailerAttached;
  static inline SceneEvent<> OnTrailerAttach;
  static inline SceneEvent<> OnTrailerDetach;
  static inline SceneEvent<QuestType, bool> OnLoadTrailerAttached;
  static inline QuestType LoadTrailerType = QuestType::None;  ///< The cargo of the coupled load trailer.

  // The car's state

  static inline SceneEvent<> OnDamageCar;
  static inline SceneEvent<> OnOutOfFuel;
  static inline SceneEvent<> OnUpdateTGGR;  ///< Fuel cans or repair kits were bought.

  // Work machines

  static inline engine::Ref<KOV_CraneController> activeCrane;  ///< The crane that the control panel drives.
  static inline SceneEvent<> OnHarvestToggle;                  ///< One owner.
  static inline SceneEvent<int> OnForkliftToggle;              ///< The fork's direction, while held. One owner.
  static inline SceneEvent<bool> OnTrailerPourMotor;
  static inline SceneEvent<> OnStuckedClick;        ///< The tow rope was tied or released.
  static inline SceneEvent<int> OnBicilenler;       ///< How much has been harvested.
  static inline SceneEvent<bool> OnHarvesterBindi;  ///< Bindi: mounted.
  static inline SceneEvent<bool> OnForkliftBindi;

  // Missions and cargo

  static inline std::function<MissionConfig()> GetActiveMission;  ///< Empty in a scene without the phone.
  static inline SceneEvent<> OnMissionActivated;
  static inline SceneEvent<QuestType, bool> OnKargoYuklendi;  ///< Cargo was loaded, or unloaded.
  static inline SceneEvent<QuestType, engine::Object*> EnviroLoadsStack;
  static inline SceneEvent<> OnGorevBitti;                               ///< The mission's target was reached.
  static inline SceneEvent<> OnConstruct;                                ///< A drop-off point has all its cargo.
  static inline engine::Event<> OnEvInsaEdildi;                          ///< A building has been raised.
  static inline SceneEvent<> OnSekerKamisiTarlasi;                       ///< The sugar cane field was reached.
  static inline SceneEvent<> OnBicilenerAlindimi;                        ///< The harvest was collected.
  static inline SceneEvent<bool, const std::string&> OnTransportNotify;  ///< The named area was entered, or left.

  // Trails and parkour

  static inline SceneEvent<int> OnStartTrail;         ///< The trail to start; -1 cancels, -2 passes.
  static inline SceneEvent<bool, int> OnTrailNotify;  ///< That trail's start was entered, or left.
  static inline SceneEvent<int> OnStartTrailMission;
  static inline SceneEvent<bool, int> OnTrailNotifyMission;
  static inline SceneEvent<bool> OnAnyMissionActived;  ///< A parkour run or trail began, or ended.

  // Progress, pickups and badges

  static inline SceneEvent<> OnGoldCollected;
  static inline SceneEvent<> OnUpdateVisuals;
  static inline SceneEvent<int> OnSetPogressionSave;    ///< The index of the map's progress counter to raise.
  static inline SceneEvent<int> OnSetYandaToplananlar;  ///< The row of the side collectibles' table. One owner.
  static inline SceneEvent<> OnSetFlyCount;             ///< One owner.
  static inline SceneEvent<int> OnBedgeTriggered;       ///< 0 a fence broken, 2 air time, 3 trend setter.

  // Challenges: each carries the count reached

  static inline SceneEvent<const std::string&> OnChallengeFinished;  ///< The challenge's save slot. One owner.
  static inline SceneEvent<int> OnSpeedChallenge;
  static inline SceneEvent<int> OnTrailChallenge;
  static inline SceneEvent<int> OnFlagTrailChallenge;
  static inline SceneEvent<int> OnMissionModeChallenge;
  static inline SceneEvent<int> OnStoneMineChallenge;
  static inline SceneEvent<int> OnStuckedCarChallenge;
  static inline SceneEvent<int> OnFunMapTrainChallenge;
  static inline SceneEvent<int> OnDunmirHomeChallenge;
  static inline engine::Event<int> OnDunmirHotelChallenge;
  static inline SceneEvent<int> OnTrendSetterChallenge;
  static inline SceneEvent<int> OnLikeAnEagleChallenge;

  // Interface. The sounds have one owner; their numbers and keys are in ui/ui_sounds.h.

  static inline SceneEvent<int> OnPlayUIButtonSound;
  static inline SceneEvent<int> OnPlayUIInteractSound;
  static inline SceneEvent<const std::string&> OnPlaySoundByKey;
  static inline SceneEvent<bool> OnActiveDragItems;
  static inline SceneEvent<int, int> OnChangeCloth;  ///< The clothing slot and the item.
  static inline SceneEvent<float> OnMiniMapSizeChanged;
};
