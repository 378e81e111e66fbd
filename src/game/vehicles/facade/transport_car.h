#pragma once

#include <optional>

#include "engine/scene/component.h"

/// A place where the player's car stands while it is being transported.
class TransportCar : public engine::Component {
 public:
  /// True sets the handbrake and brings the car here; false takes it back to where it was.
  void Transport(bool value);

 private:
  std::optional<engine::Pose> last_;
};
