#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace Qz {

class CarController;
class LightObject;

enum class CarLightType { Main, Brake, TurnLeft, TurnRight, Reverse };
enum class TurnsStates { Off, Left, Right, Alarm };

/// Switches the lamps below it: by the driver's wish, the brake pedal and the gear.
class CarLighting : public engine::Component {
 public:
  float TurnsSwitchHalfRepeatTime = 0.5f;
  engine::Ref<CarLighting> AdditionalLighting;  ///< A coupled trailer's, which repeats everything.
  engine::Event<CarLightType, bool> OnSetActiveLight;

  void SwitchMainLights();
  bool MainLightsIsOn() const { return mainLightsOn_; }
  void SetActiveMainLights(bool on) { SetActive(CarLightType::Main, on); }
  void SetActiveBrake(bool on) { SetActive(CarLightType::Brake, on); }
  void SetActiveReverse(bool on) { SetActive(CarLightType::Reverse, on); }
  /// Asking for the signal that is blinking ends it.
  void TurnsEnable(TurnsStates state);
  void SwithOffAllLights();

  engine::Ref<CarController> Car() const { return car_; }
  void SetCar(CarController* car);

 private:
  static constexpr int kTypeCount = 5;

  void OnStart() override;
  void OnFrame() override;

  void SetActive(CarLightType type, bool on);
  void SwitchLamps(CarLightType type, bool on);
  void SwitchTurnLamps(bool on);
  void ShowGear(int gear) { SetActiveReverse(gear < 0); }
  engine::Routine Blink();

  std::array<std::vector<engine::Ref<LightObject>>, kTypeCount> lamps_;
  engine::Ref<CarController> car_;
  engine::RoutineHandle blinking_;
  TurnsStates turns_ = TurnsStates::Off;
  bool mainLightsOn_ = false;
  bool braking_ = false;
};

}  // namespace Qz
