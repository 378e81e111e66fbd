/*
 * Puts characters into cars and keeps the enter button and the driver's hands in step. A click on
 * the sprite leads to SetCharInCar, which seats the local character directly when the car has no
 * net view or no steering hands, and otherwise sends a message through RPCView. OnlineSetCharInCar
 * answers that message by seating the character of the car's owner. CarInOut is a separate path
 * that uses its own seat and exit place.
 */
#include "game/player/on_foot/vehicle_seat.h"

#include "engine/net/net_view.h"
#include "engine/ui/image.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/scene_manager.h"
#include "game/online/rpc_view.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/character_lookup.h"
#include "game/player/on_foot/steering_hands.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

void PutOn(Object& seat, CharCont& character) {
  Object& body = character.Owner();
  // The parent comes first, because the zero pose and unit scale are meant relative to the seat.
  body.SetParent(&seat, Keep::kLocalPose);
  body.SetLocalPose({}, {});
  body.SetLocalScale(Vec3{1});
}

}  // namespace

void KOV_VehicleChanger::SetEnterCar() {
  Owner().GetAbove<KOV_VehicleChangeControl>()->SetCharInCar();
  Paint(NormalColor);
}

void KOV_VehicleChanger::Paint(Colour colour) {
  for (const Ref<Graphic>& centre : ButtonCentres) centre->colour = colour;
}

void KOV_VehicleChangeControl::OnStart() {
  if (!LocalCharacter()) Button->SetActive(false);
  if (KOV_SceneManager::instance()) StartRoutine(WaitForCharacter());
}

Routine KOV_VehicleChangeControl::WaitForCharacter() {
  co_await UntilLocalCharacter();
  Button->SetActive(IsMine() && !LocalCharacter()->inCar);
  FindHands();
  Common::OnArabaEnterExit.Bind(this, &KOV_VehicleChangeControl::OnArabaEnterExit);
}

void KOV_VehicleChangeControl::FindHands() {
  // Offline, hands that are already set are kept. In an online scene they are looked up again in
  // any case.
  if (SteerHands && !KOV_SceneManager::IsOnlineScene()) return;
  SteerHands = Owner().GetAbove<Qz::CarController>()->Owner().GetBelow<SteeringHands>();
}

bool KOV_VehicleChangeControl::IsMine() const {
  const Ref<NetView> view = Owner().GetAbove<NetView>();
  // A car without a net view counts as the player's own.
  return !view || view->IsMine();
}

void KOV_VehicleChangeControl::OnArabaEnterExit(Qz::CarController* car) {
  if (IsMine()) {
    // A null car means an exit, which brings the button back and releases the hands.
    Button->SetActive(!car);
    // Brings back a driver who was hidden on entering a car without steering hands.
    OtherExtentions::SetActive(LocalCharacter().Get(), true);
    if (SteerHands) SteerHands->SetControl(car != nullptr);
  }
  VehicleChangedEvent.Raise();
}

bool KOV_VehicleChangeControl::Enter(CharCont& character) {
  return character.TryEnterCarOnButton(Owner().GetAbove<Qz::CarController>());
}

void KOV_VehicleChangeControl::SetCharInCar() {
  const Ref<CharCont> character = LocalCharacter();
  if (!Seat || !character || !IsMine()) return;
  if (!SteerHands) {
    // Hidden only after Enter succeeds, so a refused entry leaves the character visible.
    if (Enter(*character)) character->Owner().SetActive(false);
  } else if (!Owner().GetAbove<NetView>()) {
    if (!Enter(*character)) return;
    PutOn(*Seat, *character);
    SteerHands->SetControl(true);
  } else {
    SteerHands->SetControl(true);
    // Nobody is seated here: the local character too gets its place only when the message arrives.
    // It is buffered, so that players who join later receive it as well.
    if (RPCView) RPCView->onCallRPC.Raise({kSeatMessage}, CallTarget::kAllBuffered);
  }
}

void KOV_VehicleChangeControl::OnlineSetCharInCar() { StartRoutine(SeatOwner()); }

// The message can arrive before the scene manager exists, hence the wait. The owner's character is
// then looked up once, and if it is not there nothing happens.
Routine KOV_VehicleChangeControl::SeatOwner() {
  while (!KOV_SceneManager::instance()) co_await NextFrame();
  const Ref<CharCont> character = CharacterOfOwner(Owner());
  if (Seat && character && Enter(*character)) PutOn(*Seat, *character);
}

void CarInOut::OnStart() { StartRoutine(SeatWhenActive()); }

Routine CarInOut::SeatWhenActive() {
  while (!VHX_SceneManager::PlayerVehicle()) co_await NextFrame();
  // Every such seat runs this wait, but only the one on the player's vehicle takes the character.
  if (Owner().GetAbove<VHX_CarControllerV3>() == VHX_SceneManager::PlayerVehicle()) KarakterBinme(true);
}

void CarInOut::KarakterBinme(bool seated) {
  const Ref<CharCont> character = LocalCharacter();
  if (!character) return;
  if (seated) {
    character->ArabayaBin();
    PutOn(*BinmeYeri, *character);
  } else {
    // Released from the car before it is moved, so that it stays at the exit place when the car
    // drives on.
    character->Owner().SetParent(nullptr);
    character->Owner().SetPosition(CikisYeri->Position());
    character->ArabadanIn();
  }
}
