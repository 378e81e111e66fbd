/*
 * Switches a vehicle's HUD buttons and their pings by name. Each set fills its table from the
 * content's list in OnCreate, and the base class looks a name up there before it hands the found
 * object to Switch. Names added before OnCreate therefore find nothing.
 */
#include "game/foundation/ui/car_functions.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "game/foundation/object_helpers.h"

using namespace engine;

namespace {

// The clip player and its Image change together, so a stopped ping leaves no highlight behind. The
// Image must exist, as it is used unchecked.
void SwitchPing(ClipPlayer& animation, bool on) {
  animation.SetEnabled(on);
  animation.Owner().Get<Image>()->SetEnabled(on);
}

}  // namespace

void CarFunctionsActiver::OnCreate() { _functionsDict.Fill(_functions, &CarFunction::Name, &CarFunction::Obje); }

void CarFunctionsActiver::Switch(Object& button, bool on) {
  if (button.IsActive() != on) button.SetActive(on);
}

void CarFunctionsActiver::RemoveAllFunctions() {
  for (const auto& [name, button] : _functionsDict) OtherExtentions::SetActive(button, false);
}

void CarFunctionsPing::OnCreate() {
  Instance = this;
  _functionsDict.Fill(_pings, &CarFunction::Name, &CarFunction::Animation);
}

void CarFunctionsPing::Switch(ClipPlayer& animation, bool on) {
  // The player's own enabled state is the record of whether the ping runs, so a repeated request
  // changes nothing.
  if (animation.IsEnabled() != on) SwitchPing(animation, on);
}

void CarFunctionsPing::RemoveAllFunctions() {
  for (const auto& [name, animation] : _functionsDict) OtherExtentions::SetActive(animation, false);
}

void CornerFunctionsPing::Switch(bool on) {
  if (const Ref<ClipPlayer> animation = Owner().Get<ClipPlayer>()) SwitchPing(*animation, on);
}
