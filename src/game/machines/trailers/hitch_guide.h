#pragma once

#include "engine/scene/component.h"

namespace Qz {
class CarController;
class TrailerController;
}  // namespace Qz

/// Shows a driver backing up to the trailer where its coupling is, which the car itself hides from the chase camera:
/// a target of light lies on the ground under the coupling with a short post at its middle, and a ring marks the car's
/// tow ball, while the driven car tows nothing and its ball is near. Both turn to their ready look once the coupling is
/// in reach. Meanwhile the car is told how near the coupling is, so that its reverse eases on the way in. While the
/// player's next goal is another trailer, the guide stays dark.
class HitchGuide : public engine::Component {
 public:
  engine::Ref<Qz::TrailerController> trailer;
  engine::Ref<engine::Object> post;       ///< Stands over the trailer's coupling.
  engine::Ref<engine::Object> ball;       ///< Put on the car's tow ball each frame.
  engine::Ref<engine::Object> postReady;  ///< Children of the two above, shown instead of their plain look in reach.
  engine::Ref<engine::Object> ballReady;
  /// Metres from the ball to the coupling: as far as the trailer's own on-screen marker hides.
  float showWithin = 25.f;

  /// The driven car that the guide is shown to now, or none.
  engine::Ref<Qz::CarController> GuidedCar() const { return guided_; }

 private:
  void OnFrame() override;
  void Show(Qz::CarController* car);

  engine::Ref<Qz::CarController> guided_;
};
