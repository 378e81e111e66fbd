#include "content/vehicles/player_rig.h"

#include "content/cameras/driving_cameras.h"
#include "content/screens/driving/driving_hud.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/rig/player_controller.h"

namespace content::vehicles {
using namespace engine;

namespace {

Qz::CarControllerInput& AddInput(Qz::PlayerController& rig, RigKind kind) {
  auto& input = rig.Owner().AddChild("UserInput").Add<Qz::CarControllerInput>();
  // The phone's controls in a desktop window keep the keyboard too: one mouse can't hold a pedal and steer at once.
  input.UseKeys = kind != RigKind::kCustomisation;
  input.RotateCameraWithMousePressed = true;
  input.testRotateSpeed = 0.1f;
  rig.InitializeObjects.emplace_back(input);
  return input;
}

/// Every part joins the rig's InitializeObjects.
void BuildRig(Object& root, RigKind kind) {
  auto& rig = root.Add<Qz::PlayerController>();
  rig.NeedAddAudiolistinerToCar = true;
  Qz::CarControllerInput& input = AddInput(rig, kind);
  cameras::AddFollowCamera(rig, input, kind == RigKind::kCustomisation);
  if (kind != RigKind::kCustomisation) driving::AddHud(rig, input);
}

}  // namespace

Template PlayerRig(RigKind kind) {
  return {"PlayerController", [kind](Object& root) { BuildRig(root, kind); }};
}

}  // namespace content::vehicles
