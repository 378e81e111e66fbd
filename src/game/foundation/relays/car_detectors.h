// Relays that tell a scene when the player gets into or out of a car.
#pragma once

#include "engine/scene/component.h"

namespace Qz {
class CarController;
}

/// Any car. It keeps listening while it is disabled.
class CarEnterExitDetect : public engine::Component {
 public:
  engine::Event<> CarEnterEvent;
  engine::Event<> CarExitEvent;

 private:
  void OnCreate() override;
};

/// The car that it is on or below. Once that car was entered, every other change of car counts as an exit.
class MyCarEnterExitDetect : public engine::Component {
 public:
  engine::Event<> CarEnterEvent;
  engine::Event<> CarExitEvent;

 private:
  void OnCreate() override;
  void React(Qz::CarController* car);

  engine::Ref<Qz::CarController> _car;
  bool _wasEntered = false;
};

/// One kind of work machine, while enabled.
class MachineEnterExitDetect : public engine::Component {
 public:
  engine::Event<> CarEnterEvent;
  engine::Event<> CarExitEvent;

 protected:
  void OnEnabled() override;
  void React(Qz::CarController* car);

 private:
  void OnDisabled() override;
  virtual bool IsMachine(const engine::Object& car) const = 0;

  bool _lastCarWasMachine = false;
};

class CraneTruckEnterExitDetect : public MachineEnterExitDetect {
 private:
  bool IsMachine(const engine::Object& car) const override;
};

/// When enabled it also looks at the car that the player has already.
class HarvesterEnterExitDetect : public MachineEnterExitDetect {
 private:
  void OnEnabled() override;
  bool IsMachine(const engine::Object& car) const override;
};
