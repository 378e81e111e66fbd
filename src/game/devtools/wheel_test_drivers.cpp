/*
 * Both drivers step a value toward the target set by an input axis, by at most speedDelta a frame,
 * and write it to each listed wheel.
 */
#include "game/devtools/wheel_test_drivers.h"

#include "engine/input/input.h"
#include "engine/physics/wheel.h"

using namespace engine;

void GasControlExternalTest::OnFrame() {
  const float target = Input::Axis("Vertical") * maxTorque;
  for (const Ref<WheelModel>& wheel : wheels) wheel->motorTorque = MoveTowards(wheel->motorTorque, target, speedDelta);
}

void SteerControlExternalTest::OnFrame() {
  constexpr Key kDrivingKeys[] = {Key::kA, Key::kD, Key::kW, Key::kS};
  const bool rolling = !wheels.empty() && std::abs(wheels.front()->Rpm()) > 1.f;
  // While the first wheel is nearly still and no driving key is held, the wheels keep their angle;
  // when rolling, a centred axis brings them back to 0.
  if (!rolling && std::ranges::none_of(kDrivingKeys, Input::IsHeld)) return;
  currentSteer = MoveTowards(currentSteer, glm::sign(Input::Axis("Horizontal")) * maxSteerAngle, speedDelta);
  for (const Ref<WheelModel>& wheel : wheels) wheel->steerAngle = currentSteer;
}
