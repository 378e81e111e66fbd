/*
 * Keeps the driver's buttons in step with the current car and carries out engine, drive, trailer
 * and rescue commands. Initialize takes a vehicle and builds the controls from its flags and its
 * trailer; a coupling change builds them again, and Uninitialize takes them down. Button handlers
 * change a stored toggle, its icon and the car together, while OnFrame corrects the engine toggle
 * when the engine changes by other means. A rescue runs behind a fade: it finds the car, picks a
 * pose, then moves car and trailer as one.
 */
#include "game/player/hud/control_panel.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/search.h"
#include "game/foundation/common.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/ui/car_functions.h"
#include "game/machines/cranes/crane_truck.h"
#include "game/machines/cranes/loader_crane.h"
#include "game/machines/trailers/tipping_beds.h"
#include "game/machines/vehicles/boat.h"
#include "game/missions/cargo/trailer_load.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/player/hud/press_button.h"
#include "game/player/hud/rescue_place.h"
#include "game/player/on_foot/vehicle_seat.h"
#include "game/vehicles/effects/vhx/truck_trailer.h"
#include "game/vehicles/effects/water/water_over_detector.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/trailer_controller.h"

using namespace engine;
using OtherExtentions::SetActive;

namespace {

constexpr std::string_view kStalledStartDelay = "StalledStartDelay";
constexpr float kFallbackTrailerSetBack = 6.f;  ///< Metres behind a car whose hitch point is not known.

void ShowFirstIcon(const Button* button, bool first) {
  if (!button) return;
  button->Owner().Child(0).SetActive(first);
  button->Owner().Child(1).SetActive(!first);
}

// The holder counts as within itself, and a null object is within nothing.
bool IsWithin(const Object* object, const Object& holder) {
  for (; object; object = object->Parent().Get()) {
    if (object == &holder) return true;
  }
  return false;
}

const Qz::CarController* ScenePlayerCar() {
  const Qz::GameController* game = Qz::GameController::Instance;
  return game ? game->PlayerCar1.Get() : nullptr;
}

}  // namespace

void KOV_InteractManager::OnCreate() {
  Instance = this;
  rescueStation_ = FindTagged("ResqueStation");
  Common::OnLoadTrailerAttached.Bind(this, &KOV_InteractManager::LoadTrailerAttached);
  Common::OnRomorkTakildi.Bind(this, &KOV_InteractManager::RomorkTakildi);
  Common::OnTrailerDetectedNotify.Bind(this, &KOV_InteractManager::TrailerNotification);

  if (StartStopButton) StartStopButton->clicked.Bind(this, &KOV_InteractManager::StartStopEngine);
  // One handler serves both winch buttons; the bound argument tells it whether to throw or to
  // park.
  if (VinchConfig.EnableVinch) VinchConfig.EnableVinch->clicked.Bind(this, &KOV_InteractManager::ToggleVinch, true);
  if (VinchConfig.CancelVinch) VinchConfig.CancelVinch->clicked.Bind(this, &KOV_InteractManager::ToggleVinch, false);
  if (Button* notice = AttachDetach.TrailerNotify) {
    notice->clicked.Bind(UserControl, &Qz::CarControllerInput::ConnectTrailer);
    notice->clicked.Bind(this, &KOV_InteractManager::ConnectTrailer);
  }
}

void KOV_InteractManager::OnStart() {
  lastCarName_ = lastCarName();
  InitializePlayer::OnStart();
}

void KOV_InteractManager::OnFrame() {
  const Qz::CarController* car = myCar_ ? Car() : nullptr;
  // While a stalled start is pending, the toggle is left alone. Otherwise the next frame would see
  // a dead engine and flip the button back before the driver had seen it respond.
  if (!car || IsCallPending(kStalledStartDelay)) return;
  const bool running = car->EngineIsOn() || car->EngineIsStarting();
  if (running != engineToggle_) SetEngineToggle(running);
}

bool KOV_InteractManager::Initialize(Qz::VehicleController* vehicle) {
  // When the base refuses the vehicle, nothing below runs and the panel keeps its state.
  if (!InitializePlayer::Initialize(vehicle)) return false;
  // This may find nothing. InitializeControl then hides the winch and forklift buttons and stops,
  // so the vehicle gets no special functions.
  myCar_ = vehicle->Owner().GetBelow<Qz::KOV_CarController>();
  if (myCar_) myCar_->Initialize();
  lastCarName_ = vehicle->Owner().Name();
  Car()->OnConnectTrailer.Bind(this, &KOV_InteractManager::FollowCoupling);
  FollowCoupling();
  return true;
}

// However the trailer was coupled or let go (the notice, the key, a torn hitch), the buttons show what is towed now.
void KOV_InteractManager::FollowCoupling() {
  InitializeControl(true);
  // The hitch reports a trailer only as it arrives, which may have been before the player got in.
  if (AttachDetach.TrailerNotify) TrailerNotification(Car()->CanConnectTrailer() && !Car()->ConnectedTrailer());
}

void KOV_InteractManager::Uninitialize() {
  if (Handbrake) Handbrake->OnResetButtonAction.Raise();
  SetEngineToggle(false);
  // The machines are stopped before the car is let go, so that no pouring motor, crane move or
  // winch aim runs on after the driver has left.
  SetKumTrailerMotor(false);
  CraneReset();
  ShowWinchIdle();
  // The member is emptied first, so the InitializeControl call at the end finds no car and only
  // closes modes and hides buttons.
  if (Qz::KOV_CarController* car = std::exchange(myCar_, nullptr)) car->UnInitialize();
  if (Car()) Car()->OnConnectTrailer.UnbindAll(this);
  InitializePlayer::Uninitialize();
  InitializeControl(false);
}

void KOV_InteractManager::InitializeControl(bool withTrailer) {
  // Modes, held forklift moves and function buttons are all cleared first, so the method can be
  // called again at any time, as it is at each coupling change, without leaving buttons of the
  // previous rig.
  EndModes();
  ForkliftReset();
  _functionsActiver->RemoveAllFunctions();
  SetActive(VinchButton, myCar_ && myCar_->UseVinch);
  SetActive(ForkliftButton, myCar_ && myCar_->UseForklift);
  if (!myCar_) return;

  SetActive(LowGearButton, myCar_->UseLowGear);
  // The toggles are read from the car and written back to it, so the icons match the car just
  // entered rather than the one before. The same holds for the all-wheel drive below.
  SetLowGear(Car()->LowGearToggle());
  if (AwdButton) AwdButton->interactable = myCar_->UseAwd;
  SetAwd(Car()->AwdToggle());
  SetActive(Repair, myCar_->UseRepair);
  const Qz::TrailerController* trailer = Car()->ConnectedTrailer();
  ShowTrailerFunctions(withTrailer && trailer ? &trailer->Owner() : nullptr);
  ShowMachineFunctions();
}

void KOV_InteractManager::ShowTrailerFunctions(const Object* trailer) {
  if (!trailer) {
    // Held crane moves look this up at every step, so clearing it also ends their effect once the
    // trailer has gone.
    Common::activeCrane = nullptr;
    return;
  }
  _functionsActiver->AddFunction(car_function::kTrailerDetacher);
  // A load trailer takes precedence: one that also has a TrailerDirt gets the crane button and not
  // the sand button.
  if (trailer->GetBelow<TrailerLoad>()) {
    _functionsActiver->AddFunction(car_function::kCraneTrailer);
    Common::activeCrane = trailer->GetBelow<KOV_CraneController>();
  } else if (trailer->GetBelow<TrailerDirt>()) {
    _functionsActiver->AddFunction(car_function::kSandTrailer);
  }
}

void KOV_InteractManager::ShowMachineFunctions() {
  if (myCar_->UseHarvester) _functionsActiver->AddFunction(car_function::kHarvest);
  if (myCar_->Owner().Get<CraneTruckController>()) {
    _functionsActiver->AddFunction(car_function::kCraneTruck);
  } else if (myCar_->UseCarryRope) {
    _functionsActiver->AddFunction(car_function::kCarryRope);
  }
  // Known by its bed, so that a placed tipper can keep a name, and a save, of its own.
  if (Car()->Owner().GetBelow<KasaBosaltma>()) _functionsActiver->AddFunction(car_function::kTipper);
}

// Flips the toggle and then acts on it. On a stalled engine it also offers the rescue button, and
// a delayed call puts the button back to START after a second. Any earlier delayed call is
// cancelled first, so that it cannot reset the toggle of a newer press.
void KOV_InteractManager::StartStopEngine() {
  Qz::CarController* car = Car();
  if (!car) return;
  SetEngineToggle(!engineToggle_);
  SetActive(ResqueCarButton, car->EngineIsStalled());
  CancelCalls(kStalledStartDelay);
  if (car->EngineIsStalled()) CallAfter(kStalledStartDelay, 1.f, [this] { SetEngineToggle(false); });
  engineToggle_ ? car->StartEngine() : car->StopEngine();
}

void KOV_InteractManager::StopEngine() {
  SetEngineToggle(false);
  if (Car()) Car()->StopEngine();
}

void KOV_InteractManager::EngineStalled() {
  // StartStopEngine flips the toggle, so setting it to false here makes the flip come out as a
  // start.
  engineToggle_ = false;
  StartStopEngine();
}

void KOV_InteractManager::SetEngineToggle(bool on) {
  engineToggle_ = on;
  // The start button shows its first icon while off, the reverse of the two drive buttons, hence
  // the negation.
  ShowFirstIcon(StartStopButton, !on);
}

void KOV_InteractManager::SetAwd(bool on) {
  awdToggle_ = on;
  ShowFirstIcon(AwdButton, on);
  if (Car()) Car()->SetAwdControl(on);
}

void KOV_InteractManager::SetLowGear(bool on) {
  lowGearToggle_ = on;
  ShowFirstIcon(LowGearButton, on);
  if (Car()) Car()->SetLowGearControl(on);
}

// The screen is covered at once, the car is moved after one second and the fade lifts after three,
// so the jump happens out of sight. A player on foot is first put in the seat of the last car
// used; if no car is found, only the fade plays.
void KOV_InteractManager::ResqueCar() {
  SetActive(ResqueCarButton, false);
  SetCharacterDrowned(false);
  SetActive(InOutFade, true);
  // Scheduled first, so that the fade lifts whatever becomes of the rest.
  OtherExtentions::RetriggerableDelay(this, "AfterResqueCar1", 3.f, [this] { SetActive(InOutFade, false); });

  Ref<Qz::CarController> car = machine::DrivenCar();
  if (!car && GameController()) {
    car = GameController()->GetVehicleByName(lastCarName());
    // The seat may be on an inactive object, so inactive ones are searched too.
    KOV_VehicleChanger* seat = car ? car->Owner().GetBelow<KOV_VehicleChanger>(Include::kInactiveToo).Get() : nullptr;
    if (seat) seat->SetEnterCar();
  }
  OtherExtentions::RetriggerableDelay(this, "AfterResqueCar", 1.f, [this, car] {
    if (car) MoveToStation(*car);
  });
}

Ref<Object> KOV_InteractManager::RescuePlace(const Qz::CarController& car) const {
  const bool afloat = car.Owner().Get<Boat_Controller>();
  std::vector<Ref<Object>> places =
      FindAllTagged(afloat ? Qz::GameController::kAfloatRespawnTag : Qz::GameController::kRespawnTag);
  // The tagged station is a candidate on land only; a boat must stay on the water.
  if (!afloat && rescueStation_) places.push_back(rescueStation_);
  Ref<Object> nearest;
  float nearestDistance = 0.f;
  for (const Ref<Object>& place : places) {
    const float distance = glm::distance(place->Position(), car.Owner().Position());
    // The first place is taken whatever its distance; later ones must be strictly nearer, so a tie
    // keeps the earlier one. With no places the result is null.
    if (!nearest || distance < nearestDistance) std::tie(nearest, nearestDistance) = std::tuple{place, distance};
  }
  return nearest;
}

std::optional<Pose> KOV_InteractManager::RescuePose(const Qz::CarController& car) const {
  // On land, back onto the way to what the job leads to next, never back along it to a station.
  const MissionHelper_Arrow* arrow = MissionHelper_Arrow::instance.Get();
  const Object* goal = arrow ? arrow->target().Get() : nullptr;
  const Qz::TrailerController* trailer = car.ConnectedTrailer().Get();
  // A goal on the car or its trailer moves with the rig, so it gives no direction to head in, and
  // the nearest rescue place is used instead.
  const bool goalIsTheRig = IsWithin(goal, car.Owner()) || (trailer && IsWithin(goal, trailer->Owner()));
  if (goal && !goalIsTheRig && !car.Owner().Get<Boat_Controller>()) {
    // When no roadside pose is found, the search falls through to the nearest place.
    if (std::optional<Pose> roadside = RescuePoseTowards(car, goal->Position())) return roadside;
  }
  const Ref<Object> place = RescuePlace(car);
  if (!place) return std::nullopt;
  return Pose{place->Position(), place->Rotation()};
}

namespace {

/// Where a trailer turned to `rotation` stands with its coupling on the car's hitch.
Vec3 BehindTheHitch(const Qz::CarController& car, const Qz::TrailerController& trailer, const Quat& rotation) {
  // Without both connector points the trailer is set a fixed 6 metres behind the car's own
  // position.
  if (!car.TrailerConnectorPosition || !trailer.TrailerConnectorPosition) {
    return car.Owner().Position() - (rotation * kForward) * kFallbackTrailerSetBack;
  }
  // The coupling's offset is turned with the trailer and taken from the hitch position. With a
  // coupling 4 metres ahead of the trailer's origin, the origin lands 4 metres behind the hitch.
  // The car must already be in its new pose, since its hitch is read here.
  return car.TrailerConnectorPosition->Position() - rotation * trailer.TrailerConnectorPosition->LocalPosition();
}

}  // namespace

void KOV_InteractManager::MoveToStation(Qz::CarController& car) {
  // The handbrake goes on first, so the car does not roll away from where it is set down.
  if (Qz::KOV_Handbrake::instance) Qz::KOV_Handbrake::instance->SetManualHandbrake();
  if (const std::optional<Pose> place = RescuePose(car)) {
    // The trailer stays coupled, with its load: it is set upright, straight behind the car, its coupling on the
    // car's hitch, whatever it lay like before (on its side after a roll, say).
    Qz::TrailerController* trailer = car.ConnectedTrailer();
    // Both bodies are kinematic while they are moved, so the joint between them cannot pull on one
    // while the other is still at the old place. They turn dynamic again only after both poses
    // have reached the physics.
    car.RB()->SetKinematic(true);
    car.Owner().SetPose(place->position, place->rotation);
    if (trailer) {
      trailer->RB()->SetKinematic(true);
      trailer->Owner().SetPose(BehindTheHitch(car, *trailer, place->rotation), place->rotation);
    }
    Physics::SyncPoses();
    car.RB()->SetKinematic(false);
    if (trailer) trailer->RB()->SetKinematic(false);
    for (Body* body : {car.RB().Get(), trailer ? trailer->RB().Get() : nullptr}) {
      if (!body) continue;
      // Speed and spin from before the rescue are cleared on both bodies, or the rig would drive
      // or tumble on from its new place.
      body->SetVelocity({});
      body->SetAngularVelocity({});
    }
  }
  if (WaterOverDetector* water = car.Owner().GetBelow<WaterOverDetector>()) water->CheckReTriggerZones();
}

void KOV_InteractManager::SetCharacterDrowned(bool drowned) { SetActive(CharacterDrownedFade, drowned); }

// Until a car has been recorded, the scene's player car gives the name; with neither, the result
// is empty.
std::string KOV_InteractManager::lastCarName() const {
  const Qz::CarController* car = ScenePlayerCar();
  return lastCarName_.empty() && car ? car->Owner().Name() : lastCarName_;
}

void KOV_InteractManager::ConnectTrailer() {
  InitializeControl(true);
  SetActive(AttachDetach.TrailerNotify, false);
}

void KOV_InteractManager::DisconnectTrailer() {
  InitializeControl(false);
  SetActive(AttachDetach.TrailerNotify, false);
}

void KOV_InteractManager::TrailerNotification(bool inRange) {
  // An offer is ignored while a trailer is coupled, but a call with false still passes, so the
  // notice can be hidden at any time while there is a car.
  if (!Car() || (inRange && Car()->ConnectedTrailer())) return;
  if (AttachDetach.TrailerNotify && AttachDetach.TrailerDetacher) return SetActive(AttachDetach.TrailerNotify, inRange);
  LogError("AttachDetach.TrailerNotify is not definded");
}

void KOV_InteractManager::LoadTrailerAttached(QuestType, bool attached) {
  // The two buttons change together or not at all.
  if (!CraneKumanda || !TrailerDetacher) return;
  CraneKumanda->SetActive(attached);
  TrailerDetacher->SetActive(attached);
}

void KOV_InteractManager::RomorkTakildi(bool attached, TrailerType type) {
  // A cargo trailer keeps the detach button hidden even when it is attached.
  SetActive(TrailerDetacher, attached && type != TrailerType::Cargo);
}
