// The ways into the garage and out again: doors on the maps, and menu buttons that open a scene by name. Both
// remember the scene to come back to.
#pragma once

#include <string>

#include "engine/scene/component.h"

/// A door on a map, a trigger before a garage or a workshop. When the car the player drives enters it, it remembers the
/// map as the way back and opens its scene through the loading screen. Anything else passes: a parked car, a trailer,
/// the player on foot.
class CustomEnter : public engine::Component {
 public:
  /// The scene that the garage and the workshops return to when the player leaves them; empty while there is none.
  static inline std::string customBackMenu;

  std::string targetSceneName;
  bool inCustom = false;  ///< The door only remembers the way back, and opens nothing.

 private:
  void OnTriggerBegin(engine::Collider& other) override;
};

/// What the menu scene's buttons call.
class VHX_CarSelectionExample : public engine::Component {
 public:
  /// "KOV CarBuy" opens the garage on its dealer. From a menu, or toward a customisation scene, the scene shown now is
  /// remembered as the way back.
  static void OpenScene(std::string name);
  /// Goes back to the scene remembered, at once; with none, stays.
  static void OpenScene();
  /// The same after `seconds`.
  void OpenSceneDelayed(float seconds);
};

/// Remembers the active scene as the way back.
void RememberWayBack();
