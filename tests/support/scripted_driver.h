/*
 * Gives a car its inputs from public fields that a test sets. Values pass through unclamped and
 * are read at each call; pitch stays zero and boost off.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/vehicles/framework/car_control.h"

/// A driver who does as the test says.
class ScriptedDriver : public engine::Component, public Qz::ICarControl {
 public:
  float throttle = 0.f, brake = 0.f, steer = 0.f;
  bool handBrake = false;

  float Acceleration() const override { return throttle; }
  float BrakeReverse() const override { return brake; }
  float Horizontal() const override { return steer; }
  float Pitch() const override { return 0.f; }
  bool HandBrake() const override { return handBrake; }
  bool Boost() const override { return false; }
};
