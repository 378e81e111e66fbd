/*
 * Runs the load and unload card from an offer's arrival to its answer or withdrawal. The static
 * events lead to Show, which stores the offer's action, and either button runs that action through
 * Accept. Each frame OnFrame derives the hint from whether an action is pending, how fast the rig
 * moves and how long ago it rolled out.
 */
#include "game/missions/hud/load_prompt.h"

#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/machines/motion.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

void ResourceManager::OnCreate() {
  OnSetResource.Assign(this, &ResourceManager::SetResource);
  OnSetUnloadResource.Assign(this, &ResourceManager::SetUnloadResource);
  OnResetResource.Assign(this, &ResourceManager::ResetResource);
  _loadButton->clicked.Bind(this, &ResourceManager::Accept);
  _unLoadButton->clicked.Bind(this, &ResourceManager::Accept);
  if (_stopHint) stopText_ = _stopHint->GetBelow<Text>(Include::kInactiveToo);
}

namespace {

constexpr std::string_view kStopToLoad = "Stop here to LOAD", kStopToUnload = "Stop here to UNLOAD";
constexpr std::string_view kLoadBehind = "Back up to LOAD", kUnloadBehind = "Back up to UNLOAD";

float RigSpeed() {
  // Reversing counts as rolling too, and with no driven car the speed is 0, which reads as
  // stopped.
  const Ref<Qz::CarController> car = machine::DrivenCar();
  return car ? std::abs(car->CurrentSpeed()) : 0.f;
}

}  // namespace

void ResourceManager::Show(QuestType type, Button& button, const Action& action) {
  ResetResource();
  action_ = action;
  unloading_ = &button == _unLoadButton.Get();
  // ResetResource may just have started this countdown for the offer being replaced. A new offer
  // cancels it.
  rolledOutFor_ = 0.f;
  // A cargo without an icon is still offered, under its name.
  const auto sprite = _resourceSprites.find(type);
  _resourceImage->sprite = sprite == _resourceSprites.end() ? nullptr : sprite->second;
  _resourceText->SetValue(NameOf(type));
  button.Owner().SetActive(true);
  _resourceUI->SetActive(true);
}

void ResourceManager::ResetResource() {
  // An offer withdrawn unanswered while the rig still rolls: it has rolled out of the place.
  if (action_ && RigSpeed() >= stillBelow) rolledOutFor_ = rolledOutSeconds;
  action_ = nullptr;
  _resourceUI->SetActive(false);
  _loadButton->Owner().SetActive(false);
  _unLoadButton->Owner().SetActive(false);
}

void ResourceManager::Accept() {
  // Emptying action_ first makes a second tap do nothing, and a reset raised by the action itself
  // does not count the offer as unanswered. The local copy keeps the function alive while it runs.
  if (const Action action = std::exchange(action_, nullptr)) action();
}

void ResourceManager::OnFrame() {
  if (!_stopHint) return;
  // An empty word hides the hint, so it goes as soon as the rig is slower than stillBelow.
  if (action_) return Say(RigSpeed() >= stillBelow ? (unloading_ ? kStopToUnload : kStopToLoad) : std::string_view{});
  rolledOutFor_ = std::max(rolledOutFor_ - Time::Delta(), 0.f);
  // The card stays, without its button, for as long as it says that the place is behind.
  const bool behind = rolledOutFor_ > 0.f;
  if (_resourceUI->IsActiveSelf() != behind) _resourceUI->SetActive(behind);
  Say(behind ? (unloading_ ? kUnloadBehind : kLoadBehind) : std::string_view{});
}

void ResourceManager::Say(std::string_view word) {
  const bool shown = !word.empty();
  if (_stopHint->IsActiveSelf() != shown) _stopHint->SetActive(shown);
  if (!shown) return;
  if (stopText_ && stopText_->Value() != word) stopText_->SetValue(word);
}
