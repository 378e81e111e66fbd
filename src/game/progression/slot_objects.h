// The world as the player's work has left it. A save slot is a key that holds 1 once a mission, or a step of one, is
// done; these show or hide objects by slots. Most decide once when the scene starts; LockedObjesDynamicRefresh and
// LockedObjectsController decide again whenever a drop-off point has all its cargo (Common::OnConstruct), so what a
// delivery builds stands at once.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Shows its own object once the slot is done, or hides it with `inverse`. With `_useNone` it acts whatever the slot
/// holds; an empty slot leaves the object as the scene placed it.
class LockedObjectsBasic : public engine::Component {
 public:
  std::string SaveSlot;
  bool inverse = false;
  bool _useNone = false;

 private:
  void OnStart() override;
};

/// Of two objects, `Saved` stands once the slot is done, and `Unsaved` until then.
class LockedObjectsTwoObject : public engine::Component {
 public:
  std::string SaveSlot;
  engine::Ref<engine::Object> Unsaved, Saved;

 private:
  void OnStart() override;
};

/// `TargetObject` stands while every required slot is done and `TargetSlot` is not (or is, with `_inverse`).
class LockedObjesDynamicRefresh : public engine::Component {
 public:
  std::vector<std::string> RequiredSlots;
  std::string TargetSlot;  ///< Empty: only the required slots count.
  bool _inverse = false;
  engine::Ref<engine::Object> TargetObject;

  void Refresh();

 private:
  void OnStart() override;
  void OnDisabled() override;
};

/// One group of a LockedObjectsController: objects that stand in one state.
struct LockedType {
  enum class LockerType { None, Lock, Unlock, Load };
  std::vector<engine::Ref<engine::Object>> transforms;
  LockerType type = LockerType::None;
};

/// The state of a place that missions open: locked, open, or loaded (worked). Its kind flags say how its slot reads:
/// a wood cutter, a mine (maden), one opened later (sonradan acilan) or a harvester field. The first `lockType`
/// groups show exactly when their type is the state.
class LockedObjectsController : public engine::Component {
 public:
  std::string SaveSlot;
  std::vector<std::string> RequiredSlots;
  std::vector<LockedType> LockedTypes;
  LockedType::LockerType lockType = LockedType::LockerType::None;
  bool WoodCutter = false, Maden = false, SonradanAcilan = false, Harvester = false;
  bool use_new_mode = false;  ///< Leaves everything as it is.

  void OnConstructed();

 private:
  void OnStart() override;
  LockedType::LockerType StateOf() const;
};

/// Notes, kept with a scene, of slots to reset, save or check by hand while building it. The game reads none of it.
class SaveSlotManual : public engine::Component {
 public:
  struct SaveResetter {
    enum class SaveResetterType { NONE, RESET, SAVE, CONTROL };
    std::string saveSlot;
    SaveResetterType saveCondition = SaveResetterType::NONE;
    bool b = false;
    bool useOptionalValue = false;
    int value = -1;
  };
  std::vector<SaveResetter> saveSlots;
  std::string controlSlot;
};

/// Marks its slot done when told to.
class RuntimeSave : public engine::Component {
 public:
  std::string _saveSlot;

  void Save();
};
