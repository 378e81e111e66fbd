/*
 * Builds the engine's systems as members of one struct and runs them in a fixed order each frame.
 * Input, scenes and network messages come first, physics then catches up in fixed steps, frame and
 * late callbacks follow, and destruction and the preference store close the frame. Later stages
 * work on what earlier ones left, so reordering the calls changes behaviour.
 */
#include "engine/runtime.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/core/random.h"
#include "engine/input/input_feed.h"
#include "engine/net/net_client.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/advert_service.h"
#include "engine/render/stage.h"
#include "engine/scene/resource_shelf.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/system/interface.h"

namespace engine {

/// Made from the top down. All of them outlive every object.
struct Runtime::Systems {
  explicit Systems(const RuntimeOptions& options)
      : preferences(options.saveFolder), audio(options.sound), adverts(options.adverts) {}

  // Destruction runs in the reverse order, scenes and world first and the clock last, so a system
  // may use those declared above it.
  Clock clock;
  PreferenceStore preferences;
  InputFeed input;
  Stage stage;
  ResourceShelf resources;
  AudioSystem audio;
  AdvertService adverts;
  AnimationSystem animation;
  NetClient net;
  Interface interface;
  PhysicsSystem physics;
  Scheduler scheduler;
  World world;
  SceneDirector scenes;

  void RunPhysicsSteps();
  void RunFrame(float realSeconds);
};

void Runtime::Systems::RunPhysicsSteps() {
  // The clock may grant no step or several in one frame; ShowFrame follows once either way.
  while (clock.BeginPhysicsStep()) {
    const float seconds = Time::PhysicsStep();
    physics.BeginStep();
    world.RunPhysicsCallbacks();
    physics.Step(seconds);
    scheduler.AfterPhysicsStep();
    clock.EndPhysicsStep();
  }
  physics.ShowFrame(clock.StepBlend());
}

void Runtime::Systems::RunFrame(float realSeconds) {
  clock.BeginFrame(realSeconds);
  input.BeginFrame();
  scenes.Advance();
  net.ReceiveAll();
  world.StartNewComponents();
  interface.RoutePointers();

  RunPhysicsSteps();

  world.RunFrameCallbacks();
  adverts.RunFrame(Time::RealDelta());
  scheduler.AfterFrameCallbacks();
  animation.RunFrame();
  world.RunLateCallbacks();
  interface.Settle();
  stage.CheckWatched();
  audio.RunFrame();

  scheduler.EndFrame();
  world.DestroyDoomed();
  preferences.EndFrame();
}

Runtime::Runtime(const RuntimeOptions& options) {
  // Set before the systems are made, so that their constructors already find this device and seed.
  ThisDevice() = options.device;
  Dice() = Random(options.seed);
  systems_ = std::make_unique<Systems>(options);
}

// Quit runs while every system is still alive, since the members go only after this body.
Runtime::~Runtime() { systems_->world.Quit(); }

void Runtime::RunFrame(float realSeconds) { systems_->RunFrame(realSeconds); }

void Runtime::RunFrame() { RunFrame(1.f / float(Time::FrameRateTarget())); }

}  // namespace engine
