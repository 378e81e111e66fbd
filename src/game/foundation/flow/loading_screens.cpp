/*
 * Both components wait a set time and then start a load in the background. The intro goes on to
 * the fixed hub scene and follows the load with a bar; the loading screen goes to whatever Open
 * last stored.
 */
#include "game/foundation/flow/loading_screens.h"

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/foundation/common.h"
#include "game/foundation/flow/first_run.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/timers.h"

using namespace engine;

Routine intro::Run() {
  constexpr float kSplashSeconds = 11.f, kBarLeadSeconds = 1.f;
  constexpr float kBuiltProgress = 0.9f;  // Where a load rests until its scene begins.
  co_await Seconds(kSplashSeconds);
  Owner().Child(1).SetActive(false);
  Owner().Child(2).SetActive(true);
  co_await Seconds(kBarLeadSeconds);
  const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scene_name::kHub);
  while (load && !load->done) {
    // Dividing by the resting point lets the bar fill up: a progress of 0.45 shows as half.
    LadingBar->SetFill(load->progress / kBuiltProgress);
    co_await NextFrame();
  }
}

void Loading::Open(std::string scene) {
  // Kept in a static because the caller's scene is left before the loading screen reads it.
  loaded_scene = std::move(scene);
  Common::OnSceneChange.Raise();
  Scenes::Load(scene_name::kLoading);
}

void Loading::OnStart() {
  constexpr float kShownSeconds = 3.f;
  ShowBackground();
  first_run::SetUpFromLoadingScreen();
  // The target is read when the timer fires, after the screen has been up for three seconds.
  KOV_Time::SetTimer(*this, kShownSeconds, [] { Scenes::LoadAsync(loaded_scene); });
  Time::SetFrameRateTarget(60);
}

void Loading::ShowBackground() {
  constexpr int kStillCount = 4;
  if (loaded_scene == scene_name::kRarezaz) return animatedBg->SetActive(true);
  staticBg->SetActive(true);
  staticBg->Child(Dice().Range(0, kStillCount)).SetActive(true);
}
