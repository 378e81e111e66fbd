// The map's tests open "Rarezaz" as a player first finds it.
#pragma once

#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

class RarezazTest : public EngineTest {
 protected:
  /// Loads the map and runs it for `settleSeconds`, so that what falls into place at its start has done so.
  void OpenRarezaz(float settleSeconds = 0.5f) {
    content::RegisterAll();
    engine::Scenes::Load("Rarezaz");
    RunSeconds(settleSeconds);
    ASSERT_EQ(engine::Scenes::Active().Name(), "Rarezaz");
  }
};
