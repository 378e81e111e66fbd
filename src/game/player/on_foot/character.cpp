// CharCont: its start, its gestures and its name in a room.
#include "game/player/on_foot/character.h"

#include "engine/animation/animator.h"
#include "engine/net/net_view.h"
#include "engine/physics/character_mover.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/ui/fades.h"
#include "game/online/emoji_data.h"
#include "game/player/on_foot/character_calls.h"
#include "game/player/on_foot/character_lookup.h"
#include "game/player/on_foot/control_panel_access.h"
#include "game/player/on_foot/walk_input.h"
#include "game/vehicles/framework/feedback/sound_helper.h"

using namespace engine;

namespace {

constexpr float kEmojiSeconds = 2.f;

}  // namespace

void CharCont::OnCreate() {
  // Found this early because a late joiner replays a copy's seating before that copy starts.
  _characterController = Owner().Get<CharacterMover>();
  _input = Owner().Get<Pedway::PedwayInputs>();
  _view = Owner().Get<NetView>();
  InitialParent = Owner().Parent();
  // The camera may turn up after this character, so it is awaited here; the handler unbinds itself
  // on its first call.
  Common::OnSceneCameraFinded.Bind(this, &CharCont::SceneCameraFinded);
  if (_view) ListenToRoom();
}

void CharCont::OnStart() {
  if (IsLocal()) {
    Qz::SoundHelper::TryAddAudioListiner(Owner());
    VistrelCameraTarget->SetActive(true);
  }
  _vistrelTargetYaw = VistrelCameraTarget->Angles().y;
  _initVistrelTargetYaw = VistrelCameraTarget->LocalAngles();
  // In a room each client also holds copies of the other players' characters. Only its own may
  // listen to these actions, or one press would move them all.
  if (IsLocal() && KOV_SceneManager::IsOnlineScene()) {
    _input->onMySprintAction.Bind(this, &CharCont::Sprint);
    _input->onMyDanceAction.Bind(this, &CharCont::SetAnimation);
    _input->onMyEmojiAction.Bind(this, &CharCont::SetEmoji);
  }
  _jumpTimeoutDelta = JumpTimeout;
  _fallTimeoutDelta = FallTimeout;
  FindCamera();
  if (_view) CharacterName();
}

// A character without a NetView counts as local even in an online scene. The answer relies on
// _view, so it holds only once OnCreate has run.
bool CharCont::IsLocal() const { return !KOV_SceneManager::IsOnlineScene() || !_view || _view->IsMine(); }

void CharCont::SceneCameraFinded() {
  Common::OnSceneCameraFinded.Unbind(this, &CharCont::SceneCameraFinded);
  _mainCamera = KOV_SceneManager::SceneCamera;
  // Read before HangCamera moves the camera into a car, as its parent could then be the car's
  // mount instead of the on-foot one.
  if (!CameraParentGO) CameraParentGO = _mainCamera->Parent();
}

void CharCont::FindCamera() {
  if (!_mainCamera && Camera::Main()) _mainCamera = Camera::Main()->Owner();
}

void CharCont::Sprint(Object* button) {
  movement.isSprinting = !movement.isSprinting;
  // The state has already changed by now, so a null button only skips the icons.
  if (!button) return;
  button->Child(0).SetActive(!movement.isSprinting);
  button->Child(1).SetActive(movement.isSprinting);
}

void CharCont::SetAnimation(const std::string& name) {
  if (_anim) _anim->SetTrigger(name);
}

void CharCont::SetEmoji(int index) {
  if (!emojiData->GetEmoji(index)) return;
  // Shown here at once, without waiting for the room. If the call also comes back to this copy, it
  // merely shows the same emoji again.
  SetEmojiRPC(index);
  if (_view && KOV_SceneManager::IsOnlineScene()) _view->Call(character_call::kEmoji, CallTarget::kAll, {index});
}

void CharCont::SetEmojiRPC(int index) {
  const SpritePtr emoji = emojiData->GetEmoji(index);
  // Checked again because the index may have come from another client.
  if (!emoji) return;
  OtherExtentions::RetriggerableDelay(this, "SetEmojiInactive", kEmojiSeconds, &CharCont::SetEmojiInactive);
  emojiBaloncuk->SetActive(true);
  emojiBaloncuk->Get<CanvasAlphaSetter>()->SetAlpha(1.f);
  emojiBaloncuk->Child(0).Get<Image>()->sprite = emoji;
}

// Only the alpha goes to 0 and the bubble stays active, which is why SetEmojiRPC sets the alpha
// back to 1 each time.
void CharCont::SetEmojiInactive() { emojiBaloncuk->Get<CanvasAlphaSetter>()->SetAlpha(0.f); }

void CharCont::SetDrowned(bool drowned) {
  // std::exchange stores the new state and returns the old one, so the panel hears of a change
  // only, not of a repeated report.
  if (std::exchange(movement.isSwimming, drowned) == drowned) return;
  if (const auto panel = ControlPanel()) panel->SetCharacterDrowned(drowned);
}

void CharCont::SetShadowsActive(ShadowMode mode) {
  for (const Ref<Renderer>& renderer : Owner().GetAllBelow<Renderer>()) {
    // kOn and kTwoSided come out the same here: shadows are cast and the body is drawn.
    // kShadowsOnly casts them too but hides the body, and kOff casts none.
    renderer->castsShadow = mode != ShadowMode::kOff;
    renderer->shadowOnly = mode == ShadowMode::kShadowsOnly;
  }
}

void CharCont::ListenToRoom() {
  // Wraps each handler so that a call counts only when its sender owns this character. The
  // receiver is captured by value because the binding outlives this function.
  const auto fromOwner = [this](const char* name, auto receive) {
    _view->Received(name).Bind(this, [this, receive](const NetCall& call) {
      if (_view->IsOwnedBy(call.sender)) receive(call.arguments);
    });
  };
  fromOwner(character_call::kName, [this](const auto&) { OnlineSetCharacterName(); });
  fromOwner(character_call::kExit, [this](const auto&) { ExitFromCarRPC(); });
  fromOwner(character_call::kEmoji, [this](const std::vector<Json>& arguments) {
    // A call without arguments is dropped, and one whose first argument is no integer is passed on
    // as -1.
    if (!arguments.empty()) SetEmojiRPC(arguments[0].AsInt().value_or(-1));
  });
}

void CharCont::CharacterName() {
  if (!_view->IsMine()) return;
  ShowName(Net::LocalPlayer().nickname);
  // Buffered, so that players who join later receive it too. The call carries no name: each
  // receiver reads the nickname from the view's player.
  _view->Call(character_call::kName, CallTarget::kAllBuffered);
}

void CharCont::OnlineSetCharacterName() {
  if (const Ref<CharCont> character = CharacterOfOwner(Owner())) character->ShowName(_view->Player()->nickname);
}

void CharCont::ShowName(const std::string& name) {
  // Relies on the layout of the character: a Canvas somewhere below it, whose object has the Text
  // on its second child.
  Owner().GetBelow<Canvas>()->Owner().Child(1).Get<Text>()->SetValue(name);
}
