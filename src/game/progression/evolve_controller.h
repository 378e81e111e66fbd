#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Slider;
}

/// A slider that runs full once for each grant and then counts a level. It stores nothing.
class EvolveController : public engine::Component {
 public:
  static inline engine::Ref<EvolveController> instance;  ///< The newest.

  engine::Ref<engine::Slider> slider;
  std::vector<float> maxSliderValues;  ///< By level.
  std::vector<float> nextLevelXp;

  int currentLevel = 0;
  float currentXp = 0.f;

  void SetXp(float xp);

 private:
  void OnCreate() override;
  engine::Routine Fill();
};
