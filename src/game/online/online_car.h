#pragma once

#include "engine/scene/component.h"

/// On a car in a room: another player's copy goes where its owner's car is, carried by the room rather than its own
/// wheels.
class OnlineCarCopy : public engine::Component {
 private:
  void OnCreate() override;
};
