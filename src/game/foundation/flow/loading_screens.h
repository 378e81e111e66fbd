// The two scenes that only lead to another: the intro and the loading screen.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Image;
}

/// The splash scene. Its object's child 1 is shown during the wait, and child 2 while the hub loads.
class intro : public engine::Component {
 public:
  engine::Ref<engine::Image> LadingBar;

 private:
  void OnStart() override { StartRoutine(Run()); }
  engine::Routine Run();
};

/// The loading screen, through which every map is reached.
class Loading : public engine::Component {
 public:
  static inline std::string loaded_scene;  ///< What it loads next.

  engine::Ref<engine::Object> animatedBg;  ///< For "Rarezaz".
  engine::Ref<engine::Object> staticBg;    ///< For the others; one of its four children is shown.

  /// Announces the scene change and goes to `scene` by way of the loading screen.
  static void Open(std::string scene);

 private:
  void OnStart() override;
  void ShowBackground();
};
