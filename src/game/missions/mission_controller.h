#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Keeps exactly the tracked mission's objects active, which is what starts and ends its script and drop-off points.
class KOV_MissionController : public engine::Component {
 public:
  static inline engine::Ref<KOV_MissionController> Instance;

  struct MissionControlConfig {
    std::string GorevSlot;                ///< The mission's (gorev) save slot.
    engine::Ref<engine::Object> GorevGO;  ///< Its root.
    bool isActiveMission = false;
  };

  std::vector<MissionControlConfig> ControlConfig;
  std::vector<MissionControlConfig> SideMissionConfig;

  /// The empty slot ends them all. What is activated still sees the previous name.
  void SetActiveMissionGO(std::string slot);
  /// None before the first activation; empty while no mission runs.
  const std::optional<std::string>& GetActiveMissionName() const { return activeMissionName_; }

 private:
  void OnCreate() override { Instance = this; }
  void OnDisabled() override { Instance = nullptr; }

  std::optional<std::string> activeMissionName_;
};

/// Hides its object at the start when that save slot is set.
class MissionLocker : public engine::Component {
 public:
  std::string SaveSlot;

  void LockControl();

 private:
  void OnStart() override { LockControl(); }
};

/// Marks the root of a map's missions; it has no behaviour.
class KOV_MissionManager : public engine::Component {};
