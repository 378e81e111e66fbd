/*
 * Runs the workshop's test stand: a menu mode picks a panel, and the dyno's mode also makes
 * QuorrinManager show the platform and its test controller. Once enabled, that controller becomes
 * the driver of the car kept by QuorrinCarManager, moves it along the belt in OnFrame, and in
 * OnLateFrame fills the bar and eases the camera. A full bar sends the platforms back to rest and
 * the menu back to its main panel. The flex test scales its pads instead, from smoothed slider
 * values. The managers find one another through their static instances, which can be empty, so
 * callers test them first.
 */
#include "game/garage/workshop.h"

#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/progression/adverts.h"
#include "game/progression/balances.h"
#include "game/progression/currency_panel.h"
#include "game/vehicles/facade/car_manager.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/wheel.h"

using namespace engine;

namespace {

void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Clears the static only while it still points at self. When a newer object has already taken the
// slot, the older one's destruction leaves it alone.
template <class T>
void Forget(Ref<T>& instance, T* self) {
  if (instance.Get() == self) instance = nullptr;
}

}  // namespace

// QuorrinManager

void QuorrinManager::OnCreate() {
  instance = this;
  Time::SetFrameRateTarget(kFrameRate);
  Quality::SetLevel(kQualityLevel);
}

void QuorrinManager::OnDestroyed() { Forget(instance, this); }

void QuorrinManager::SetQuorrMode(int mode) {
  // Hiding everything first means no case has to know the former mode. kRest and kFlex share
  // flexTesPlatform, so going from one to the other hides it and shows it again.
  for (const Ref<Object>* each : {&dynoTestPlatform, &flexTesPlatform, &dynoTestManager, &flexTesManager})
    SetShown(*each, false);
  switch (mode) {
    case kRest:
      SetShown(flexTesPlatform, true);
      break;
    case kDyno:
      SetShown(dynoTestPlatform, true);
      SetShown(dynoTestManager, true);
      break;
    case kFlex:
      SetShown(flexTesPlatform, true);
      SetShown(flexTesManager, true);
      break;
    default:
      break;
  }
}

// QuorrinUIManager

void QuorrinUIManager::OnCreate() { instance = this; }

void QuorrinUIManager::OnDestroyed() { Forget(instance, this); }

// Only kDynoPanel touches the platforms; the other modes leave QuorrinManager in the mode it had.
void QuorrinUIManager::SetQuorrMode(int mode) {
  for (const Ref<Object>* each : {&Main, &DynoTest, &FlexTest, &DecalUI}) SetShown(*each, false);
  switch (mode) {
    case kMain:
      SetShown(Main, true);
      break;
    case kDynoPanel:
      SetShown(DynoTest, true);
      if (QuorrinManager::instance) QuorrinManager::instance->SetQuorrMode(QuorrinManager::kDyno);
      break;
    case kFlexPanel:
      SetShown(FlexTest, true);
      break;
    case kDecalPanel:
      SetShown(DecalUI, true);
      break;
    default:
      break;
  }
}

void QuorrinUIManager::BuyDynoRun(int way) {
  if (way != 0) {
    if (AdsManager::Instance)
      AdsManager::Instance->OdulluReklamiCagir([self = Ref<QuorrinUIManager>(this)] {
        // The reward comes back later, when this object may be gone, so the callback tests its Ref
        // before it opens the panel.
        if (self) self->OdulVerDynoRun();
      });
    return;
  }
  // With 249 gold the method ends here, with no event and no change of panel. The event below is
  // raised for runs paid in gold, not for those earned by an advert.
  if (!balance::kGold.TrySpend(kDynoPrice)) return;
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
  SetQuorrMode(kDynoPanel);
}

void QuorrinUIManager::OdulVerDynoRun() { SetQuorrMode(kDynoPanel); }

void QuorrinUIManager::SetDynoFinish() {
  SetQuorrMode(kMain);
  SetShown(DynoTestGraph, true);
}

// QuorrinCarManager

void QuorrinCarManager::OnCreate() {
  instance = this;
  CarManager::OnCarChanged.Bind(this, &QuorrinCarManager::CarManager_OnCarChanged);
}

void QuorrinCarManager::OnDestroyed() { Forget(instance, this); }

void QuorrinCarManager::CarManager_OnCarChanged(Object& car) {
  // An object without a CarController leaves the former car in place.
  if (Qz::CarController* controller = car.Get<Qz::CarController>()) Car = controller;
}

Vec3 QuorrinCarManager::CarPosition() const { return Car ? Car->Owner().Position() : Vec3{}; }

void QuorrinCarManager::SetCarPosition(Vec3 position) {
  if (Car) Car->Owner().SetPosition(position);
}

Ref<Object> QuorrinCarManager::CarTransform() const { return Car ? Ref<Object>(Car->Owner()) : Ref<Object>(); }

void QuorrinCarManager::ResetCarTransform() {
  if (StartPositions.empty()) return;
  ResetCarTransform(StartPositions[0].position, StartPositions[0].rotation);
}

// Works in two steps. The body turns kinematic at once, so that physics cannot push the car during
// the wait, and ResetCarPosAndRot then sets the stored pose and frees the body.
void QuorrinCarManager::ResetCarTransform(Vec3 position, Quat rotation) {
  if (!Car) return;
  if (const Ref<Body> body = Car->RB()) body->SetKinematic(true);
  _targetResetPos = position;
  _targetResetRot = rotation;
  CallAfter("ResetCarPosAndRot", kResetDelay, &QuorrinCarManager::ResetCarPosAndRot);
}

void QuorrinCarManager::ResetCarPosAndRot() {
  // The car is checked again because it may have gone during the delay.
  if (!Car) return;
  Car->Owner().SetPose(_targetResetPos, _targetResetRot);
  if (const Ref<Body> body = Car->RB()) body->SetKinematic(false);
}

// QuorrinCameraManager

void QuorrinCameraManager::OnCreate() { instance = this; }

void QuorrinCameraManager::OnDestroyed() { Forget(instance, this); }

void QuorrinCameraManager::OnStart() {
  // Child(1) needs two children. With fewer, both references stay empty, and the static operations
  // skip whatever they would have moved.
  if (!cameraTransform || cameraTransform->ChildCount() < 2) return;
  cameraLookTransform = cameraTransform->Child(1);
  mainCamera = cameraTransform->GetBelow<Camera>();
}

void QuorrinCameraManager::SetCameraLookAtPosition(Vec3 point) {
  if (instance && instance->cameraLookTransform) instance->cameraLookTransform->SetPosition(point);
}

void QuorrinCameraManager::SetCameraLookAtSmoothPosition(Vec3 point) {
  if (!instance || !instance->cameraLookTransform) return;
  Object& look = *instance->cameraLookTransform;
  // Covers a share of the remaining way: at 30 frames a second 5/30, about a sixth per frame. The
  // clamp makes a frame of 0.2 seconds or longer land on the point instead of passing it.
  look.SetPosition(Lerp(look.Position(), point, Clamp01(kLookRate * Time::Delta())));
}

void QuorrinCameraManager::SetCameraFov(float target) {
  if (!instance || !instance->mainCamera) return;
  Camera& camera = *instance->mainCamera;
  camera.fieldOfView = Lerp(camera.fieldOfView, target, Clamp01(kFovRate * Time::Delta()));
}

void QuorrinCameraManager::CameraLookAtRestPosition() {
  if (!instance || !instance->cameraLookTransform) return;
  Object& look = *instance->cameraLookTransform;
  // Works in the rig's local space, so the rest point goes along with the rig.
  look.SetLocalPosition(Lerp(look.LocalPosition(), kRestLookAt, Clamp01(kLookRate * Time::Delta())));
}

void QuorrinCameraManager::ResetCameraLookAtPosition() {
  if (!instance) return;
  if (instance->cameraLookTransform) instance->cameraLookTransform->SetLocalPosition(kRestLookAt);
  if (instance->mainCamera) instance->mainCamera->fieldOfView = kRestFieldOfView;
}

// QuorrCarAccelerator

void QuorrCarAccelerator::OnEnabled() {
  const Ref<QuorrinCarManager> holder = QuorrinCarManager::instance;
  if (!holder || !holder->Car) return;
  // From here the car's input comes from this object's ICarControl methods, until OnDisabled takes
  // the link away.
  holder->Car->CarControl = Ref<Qz::ICarControl>(this);
  holder->Car->StartEngine();
}

void QuorrCarAccelerator::OnStart() {
  if (beltMesh) beltMt = beltMesh->material;
  cameraManager = QuorrinCameraManager::instance;
}

// Adds the frame's time to accel, so a throttle held from rest reaches 1 after one second. The
// belt's speed grows in the negative direction, by accel per second, and stands near -0.5 by then.
void QuorrCarAccelerator::Accelerate() {
  if (completed) return;
  pressed = true;
  accel = std::clamp(accel + Time::Delta(), 0.f, 1.f);
  band -= Time::Delta() * accel;
}

// Sets accel alone. The bar fills only while pressed is true, and this leaves pressed as it was.
void QuorrCarAccelerator::Accelerate(const Slider& slider) { accel = slider.Value(); }

// The belt's speed drops at once, but accel is left for OnLateFrame to run down.
void QuorrCarAccelerator::PointerUp() {
  pressed = false;
  band = 0.f;
}

void QuorrCarAccelerator::HoldThrottle(bool held) {
  held_ = held;
  if (!held) PointerUp();
}

void QuorrCarAccelerator::OnFrame() {
  if (held_) Accelerate();
  const Ref<QuorrinCarManager> holder = QuorrinCarManager::instance;
  if (!holder || !holder->Car) return;
  const float dt = Time::Delta();
  carPos = holder->CarPosition();
  // Only z is limited, to -2.7..-1.75; x and y are written back as they were read.
  carPos.z = std::clamp(carPos.z, kBeltZ.x, kBeltZ.y);
  if (pressed) {
    unpressedTime = kRollBackDelay;
  } else {
    unpressedTime = std::max(unpressedTime - dt, 0.f);
    // Once the 0.75 seconds are used up, the car eases toward the low end of the belt, by about a
    // thirtieth of the remaining way per frame at 30 frames a second.
    if (unpressedTime == 0.f) carPos.z = Lerp(carPos.z, kBeltZ.x, Clamp01(dt));
  }
  holder->SetCarPosition(carPos);
}

// The image itself holds the run's progress. Without one this reads 0, so the run does not
// complete.
float QuorrCarAccelerator::Fill() const { return timeBarImage ? timeBarImage->Fill() : 0.f; }

void QuorrCarAccelerator::FillBar(float fill, Colour colour) {
  if (!timeBarImage) return;
  timeBarImage->SetFill(fill);
  timeBarImage->colour = colour;
}

void QuorrCarAccelerator::OnLateFrame() {
  const float dt = Time::Delta();
  handbrake = accel <= 0.f;
  const Colour normal = timeBarImageColors[0], slow = timeBarImageColors[1];
  float fill = Fill();
  if (pressed && !completed) {
    if (fill < 1.f) {
      float a = 1.f;
      // Inside the zone accel is pushed back to 0.2 every frame, undoing what Accelerate added, so
      // the car gets less throttle there.
      if (fill >= kSlowZone.x && fill <= kSlowZone.y) accel = a = 0.2f;
      // The rate per second is (a + 1.2 - accel) * 0.05. Full throttle gives 0.06, the slow zone
      // with both at 0.2 also gives 0.06, and accel still at 0.5 gives 0.085. A run held from
      // start to end takes about 16 seconds.
      fill += dt * (a + 1.2f - accel) * 0.05f;
      // Outside the zone a is 1 and the colour stays normal. In the zone, a fill of 0.8 gives 0.8
      // * 0.8, or 64% of the way to the slow colour.
      FillBar(fill, normal + (slow - normal) * ((1.f - a) * fill));
    }
    if (Fill() >= 1.f) {
      FillBar(1.f, timeBarImageColors[2]);
      // Set before the mode calls, because hiding the test controller can bring on OnDisabled,
      // which clears the flag for the next run. Set afterwards it could stay true, and Accelerate
      // would then refuse to work.
      completed = true;
      if (QuorrinManager::instance) QuorrinManager::instance->SetQuorrMode(QuorrinManager::kRest);
      if (QuorrinUIManager::instance) QuorrinUIManager::instance->SetDynoFinish();
    }
  } else if (!pressed) {
    if (accel > 0.f) {
      // Falls by 10 a second, so full throttle is gone in a tenth of a second; after that the belt
      // stops.
      accel = std::clamp(accel - 10.f * dt, 0.f, 1.f);
      band -= 10.f * dt * accel;
    } else {
      band = 0.f;
    }
    if (!completed && fill < 1.f) {
      // An unfinished bar drains by 0.5 a second, so 0.8 is lost in 1.6 seconds. A completed one
      // is kept.
      fill = std::max(fill - 0.5f * dt, 0.f);
      FillBar(fill, normal + (slow - normal) * fill);
    }
  }
  if (completed) return;
  if (beltMt) beltMt->offset.x += band * dt;
  const Ref<QuorrinCarManager> holder = QuorrinCarManager::instance;
  if (holder) QuorrinCameraManager::SetCameraLookAtSmoothPosition(holder->CarPosition() + Vec3{0, 0.5f, 0});
  // The target is 45 plus accel, held at 70 from an accel of 25 upward. The throttle button takes
  // accel to 1 at most, which gives 46.
  QuorrinCameraManager::SetCameraFov(accel >= 25.f ? 70.f : accel + QuorrinCameraManager::kRestFieldOfView);
}

void QuorrCarAccelerator::OnDisabled() {
  held_ = pressed = false;
  band = accel = 0.f;
  FillBar(0.f, timeBarImageColors[0]);
  QuorrinCameraManager::ResetCameraLookAtPosition();
  completed = false;
  const Ref<QuorrinCarManager> holder = QuorrinCarManager::instance;
  if (!holder) return;
  if (holder->Car) {
    // The control is taken away only if it is still this one, so another driver set meanwhile
    // keeps the car. The cast makes both sides ICarControl pointers.
    if (holder->Car->CarControl.Get() == static_cast<Qz::ICarControl*>(this)) holder->Car->CarControl = nullptr;
    holder->Car->StopEngine();
  }
  // The delayed call belongs to the holder, so it does not depend on this disabled object.
  holder->ResetCarTransform();
}

// SuspTestManager

void SuspTestManager::Tint(const Ref<Slider>& slider, float value) {
  if (!slider || !slider->fill) return;
  Image* fill = slider->fill->Owner().Get<Image>();
  if (!fill) return;
  const float k = std::min(std::abs(value) * 0.25f, 1.f);
  fill->colour = Colour{0.5f + 0.5f * k, 0.5f - 0.5f * k, 0.5f - 0.5f * k, 1.f};
}

void SuspTestManager::Suspans(const Slider& slider) {
  _y = slider.Value();
  // In cross mode a front value of 2 sets the rear slider to -2. _front marks the front as
  // leading, so that SuspansR, if SetValue calls it, does not set the front slider in return.
  if (cross_ && !_rear) {
    _front = true;
    if (rearSlider) rearSlider->SetValue(-_y);
  }
  Tint(frontSlider, _y);
}

void SuspTestManager::SuspansR(const Slider& slider) {
  _yR = slider.Value();
  if (cross_ && !_front) {
    _rear = true;
    if (frontSlider) frontSlider->SetValue(-_yR);
  }
  Tint(rearSlider, _yR);
}

// The sign picks the pad of the pair: 1.5 scales the first to 2.5, while -1.5 keeps the first at 1
// and scales the second to 2.5. From 2 upward the scale stays at kMaxLift.
void SuspTestManager::Lift(int first, float smoothed) {
  if (first + 1 >= int(SuspTools.size())) return;
  susp[first].y = std::clamp(1.f + smoothed, 1.f, kMaxLift);
  if (SuspTools[first] && SuspTools[first]->ChildCount() > 0) SuspTools[first]->Child(0).SetLocalScale(susp[first]);
  if (smoothed >= 0.f) return;
  susp[first + 1].y = std::clamp(1.f + std::abs(smoothed), 1.f, kMaxLift);
  if (SuspTools[first + 1] && SuspTools[first + 1]->ChildCount() > 0)
    SuspTools[first + 1]->Child(0).SetLocalScale(susp[first + 1]);
}

void SuspTestManager::OnLateFrame() {
  const float step = Clamp01(kSmoothing * Time::Delta());
  _smoothedY += (_y - _smoothedY) * step;
  _smoothedYR += (_yR - _smoothedYR) * step;
  Lift(0, _smoothedY);
  Lift(2, _smoothedYR);
  if (QuorrinCarManager::instance)
    QuorrinCameraManager::SetCameraLookAtSmoothPosition(QuorrinCarManager::instance->CarPosition() + kLookAbove);
  // The lead lasts one frame; in the next, either slider may take it.
  _rear = _front = false;
}

void SuspTestManager::OnEnabled() {
  const Ref<QuorrinCarManager> holder = QuorrinCarManager::instance;
  if (holder && holder->Car) PlacePads(*holder->Car);
}

void SuspTestManager::PlacePads(const Qz::CarController& car) {
  const auto& wheels = car.Wheels;
  // Pad and wheel share an index, so the car must list its wheels in the pads' order, front pair
  // first. The shorter list ends the loop.
  for (int i = 0; i < int(SuspTools.size()) && i < int(wheels.size()); ++i) {
    if (!SuspTools[i] || !wheels[i]) continue;
    const Vec3 wheel = wheels[i]->Owner().Position();
    SuspTools[i]->SetPosition({wheel.x, SuspTools[i]->Position().y, wheel.z});
  }
}

void SuspTestManager::OnDisabled() {
  if (!QuorrinCameraManager::instance) return;
  QuorrinCameraManager::ResetCameraLookAtPosition();
  _smoothedY = _smoothedYR = 0.f;
  if (frontSlider) frontSlider->SetValue(0.f);
  if (rearSlider) rearSlider->SetValue(0.f);
  // Cleared after the sliders, since SetValue may run the handlers that write these targets.
  _y = _yR = 0.f;
  for (int i = 0; i < int(SuspTools.size()); ++i) {
    susp[i] = Vec3{1};
    if (SuspTools[i] && SuspTools[i]->ChildCount() > 0) SuspTools[i]->Child(0).SetLocalScale(Vec3{1});
  }
}

// Acts at once, unlike the car manager's delayed reset. The body is kinematic only while the pose
// is set.
void SuspTestManager::ResetCar() {
  const Ref<QuorrinCarManager> holder = QuorrinCarManager::instance;
  if (!holder || !holder->Car) return;
  const Ref<Body> body = holder->Car->RB();
  if (body) body->SetKinematic(true);
  holder->Car->Owner().SetPose(kResetPosition, Quat{1, 0, 0, 0});
  if (body) body->SetKinematic(false);
}
