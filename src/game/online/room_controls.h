#pragma once

#include "engine/scene/component.h"

/// The room's leave button: back to the menu, still connected to the service.
class LeaveRoomController : public engine::Component {
 public:
  void LeaveRoom();
};

/// The room's stop-the-car button (araba durdurucu: car stopper): the handbrake on, the car still the player's to
/// drive.
class OnlineArabaDurdurucu : public engine::Component {
 public:
  void ArabayiDurdur();  ///< Stop the car.
};
