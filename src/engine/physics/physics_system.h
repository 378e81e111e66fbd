#pragma once

#include <memory>

namespace engine {

class Simulation;

/// The Runtime's handle on physics.
class PhysicsSystem {
 public:
  PhysicsSystem();
  ~PhysicsSystem();

  /// Before the components' physics step: puts the objects back at their bodies' true poses.
  void BeginStep();
  /// After it: moves the world on and delivers the contacts.
  void Step(float seconds);
  /// After a frame's steps: puts the objects `blend` of the way through the last one.
  void ShowFrame(float blend);

 private:
  std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine
