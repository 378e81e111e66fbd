// A trailer that is still coupled to the player's car when the player comes back, however the game was left.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Qz {
class CarController;
class TrailerController;
}  // namespace Qz

/// On a trailer of the map: notes in the save the moment the trailer is coupled or uncoupled, and on the next visit
/// couples it again behind the player's own car when it was left coupled. Its load the bed keeps by itself.
class KeptHitch : public engine::Component {
 public:
  /// Seconds of waiting for the player's car to be spawned, and then for the coupling to come into the ball's reach.
  static constexpr float kPatience = 5.f;

  /// The key that holds 1 while the trailer is coupled: the trailer's name + "/Hitched".
  std::string Key() const;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Restore()); }
  engine::Routine Restore();
  void Coupled();
  void Uncoupled();
  /// Turns the trailer in line with the car and moves its coupling onto the car's ball.
  void Align(const Qz::CarController& car);

  engine::Ref<Qz::TrailerController> trailer_;
};
