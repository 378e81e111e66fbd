// The parkour map: a scene of numbered levels, each a track of ramps and bumps kept as a template of its own. The map
// loads the level chosen in the level list, spawns the selected car at its start with the character seated, runs a
// count-up clock, leads the car through the level's checkpoints and then to the finish gate, and at the gate marks
// the level passed and shows the score table. Its next button loads the following level, and after the last the hub.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "game/foundation/scene_event.h"

namespace engine {
class SoundSource;
class Text;
}  // namespace engine
class KOV_Timer;
class KOV_VehicleChanger;
class ParkourScoreTable;
class VehicleLoader;

/// The stored result of one level: the latest run, whether or not it was the best.
struct ParkourLevelsPlayerData {
  /// The list of results, record i for level i.
  static constexpr char kKey[] = "ParkourMapPlayerData";

  std::string PlayerVehicle;  ///< The car's name as the player reads it.
  float BestTime = 0.f;       ///< Seconds.
  int BestPosition = 0;       ///< The place on the score table, 1 to 5.

  engine::Json ToJson() const;
  static std::optional<ParkourLevelsPlayerData> FromJson(const engine::Json& item);

  static std::vector<ParkourLevelsPlayerData> Load();
  static void Save(const std::vector<ParkourLevelsPlayerData>& records);
};

/// "MM:SS" of a time in seconds, the fraction dropped.
std::string ParkourTimeText(float seconds);

/// On the root of a level's template.
class ParkourMapLevel : public engine::Component {
 public:
  engine::Ref<engine::Object> _spawnPoint;   ///< Where the car starts.
  engine::Ref<engine::Object> _finishPoint;  ///< Where the finish gate stands once the checkpoints are done.
  int _flagCount = 0;                        ///< The flags that the level pays for.
  engine::Vec2 _minMaxTime{30.f, 50.f};      ///< The rivals' times on the score table, seconds.

  /// The level's last checkpoint was reached.
  void TrackPointsFinished();
};

/// The clock and the result panel of the map.
class ParkourMapUI : public engine::Component {
 public:
  static constexpr float kClockDelay = 1.f;  ///< Seconds from the level's load to the clock's start.

  engine::Ref<engine::Object> _parkourCompletedUI;  ///< The result panel.
  engine::Ref<KOV_Timer> _timer;
  engine::Ref<ParkourScoreTable> _scoreTable;

  /// The result panel's next button.
  void NextLevel();
  /// Starts the clock a second later.
  void ParkourStart();
  /// Sets the handbrake, hides the car's controls, shows the result panel, stops and hides the clock and fills the
  /// score table.
  void ParkourCompleted(const ParkourMapLevel& level);
};

/// Seats the character in the spawned car.
class ParkourMapEnterCar : public engine::Component {
 public:
  static constexpr float kEnterDelay = 0.4f;  ///< Seconds after the car appears.

  engine::Ref<KOV_VehicleChanger> _vehicleChanger;  ///< The spawned car's enter sprite.

  void EnterCar(engine::Object& car);
};

/// One per parkour map scene.
class ParkourMapLevelManager : public engine::Component {
 public:
  static constexpr float kNextDelay = 0.5f;  ///< Seconds from the next button to the load.
  static constexpr int kHubBuildIndex = 1;   ///< Where the map leads after its last level.

  /// Raised by a level's end of checkpoints, and by the result panel's next button. One owner: the manager.
  static inline SceneEvent<> OnTrackPointsFinished;
  static inline SceneEvent<> OnNextLevelButtonPressed;

  /// A level's name is _path + "_" + _prefixName + "_" + its index: the name of its template, and the key of the save
  /// that holds 1 once it is passed.
  std::string _path = "Parkour";
  std::string _prefixName = "Tr1";
  engine::Ref<ParkourMapEnterCar> _carEnterer;
  engine::Ref<engine::Object> _finishGate;
  engine::Ref<engine::SoundSource> _parkourSource;  ///< The parkour music; optional.
  engine::Ref<ParkourMapUI> _parkourUI;             ///< Found in the scene when none is set.
  int _maxLevelIndex = 7;                           ///< The last level.
  engine::Ref<ParkourMapLevel> _parkour;            ///< The loaded level.

  /// The level to load. The level list sets it before the map loads, and it outlives the load.
  static int LevelIndex() { return _levelIndex; }
  static void SetLevelIndex(int index) { _levelIndex = index; }

  std::string LevelName() const;
  /// The finish gate was crossed.
  void ParkourFinished();

  ParkourMapLevelManager();
  ~ParkourMapLevelManager() override;

 private:
  static inline int _levelIndex = 0;

  void OnCreate() override;
  void OnDestroyed() override;
  engine::Routine LoadLevel();
  void ShowFinishGate();
  void NextLevelPressed();
  void GoToNextLevel();

  std::unique_ptr<VehicleLoader> _vehicleLoader;
  bool nextRequested_ = false;
};
