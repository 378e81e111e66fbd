/*
 * Exercises the VHX components on a small car built by hand, with one wheel and one hinged door:
 * damage and repair, the customisation store, the wheel slider and trailer coupling. The fixture
 * adds the scene manager and the car, then runs five frames, after which the door's hinge is
 * locked. Tests act through the store's static calls or on a component, run time where the effect
 * comes later, and read the joint, the wheel or the coupling event. A Ref turns null once its
 * object is destroyed, which the trailer test relies on.
 */
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/common.h"
#include "game/garage/customiser.h"
#include "game/vehicles/effects/vhx/detachable_part.h"
#include "game/vehicles/effects/vhx/package_assets.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/effects/vhx/truck_trailer.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class VhxTest : public EngineTest {
 protected:
  VhxTest() {
    NewObject("Manager").Add<VHX_SceneManager>();
    Build("Car", [this](Object& root) {
      root.Add<Body>(1000.f).SetUsesGravity(false);
      car = root.Add<VHX_CarControllerV3>();
      Object& corner = root.AddChild("Wheel");
      corner.Add<WheelCollider>();
      car->FrontLeftWheelCollider = corner.Add<VHX_WheelCollider>();
      car->FrontLeftWheelCollider->wheelModel = root.AddChild("Model", {1, 0, 0});
      Object& door = root.AddChild("Door", {1, 0, 0});
      door.Add<Body>(10.f);
      auto& joint = door.Add<SixAxisJoint>();
      // The axis is built free, yet an undamaged part holds it locked. A first hit gives this
      // freedom back, which is how the door comes to swing.
      joint.angular[0].motion = Motion::kFree;
      joint.Connect(root.Get<Body>());
      part = door.Add<VHX_DetachablePart>();
    });
    RunFrames(5);
  }

  Ref<VHX_CarControllerV3> car;
  Ref<VHX_DetachablePart> part;
};

TEST_F(VhxTest, APartSwingsFallsAndTakesTwoRepairs) {
  const auto hinge = [this] { return part->Owner().Get<SixAxisJoint>()->angular[0].motion; };
  EXPECT_EQ(hinge(), Motion::kLocked);
  part->OnCollision(13.f);
  EXPECT_EQ(hinge(), Motion::kFree);
  // The first hit loosened the door but left it on the car; this one tears it off. After 5.2
  // seconds it is neither active nor parented.
  part->OnCollision(50.f);
  RunSeconds(5.2f);
  EXPECT_FALSE(part->Owner().IsActive() || part->Owner().Parent());

  // The first repair puts the door back under the car but leaves it broken; the second clears that
  // and locks the hinge again.
  for (const bool stillBroken : {true, false}) {
    VHX_Customization::Repair(car);
    RunFrames(2);
    EXPECT_EQ(part->Owner().Parent(), &car->Owner());
    EXPECT_EQ(part->IsBroken(), stillBroken);
  }
  EXPECT_EQ(hinge(), Motion::kLocked);
}

TEST_F(VhxTest, TheStoreChangesThePlayersCarAndComplainsWithoutOne) {
  const auto shape = std::make_shared<Mesh>();
  // The mesh is 1.2 high, so half of that, 0.6, is the radius the collider must take from it.
  shape->positions = {{-0.1f, -0.6f, -0.6f}, {0.1f, 0.6f, 0.6f}};
  VHX_Customization::ChangeWheels(VHX_SceneManager::PlayerVehicle(),
                                  {"Wheel", [shape](Object& root) { root.Add<MeshRenderer>(shape); }}, true);
  VHX_Customization::SetFrontCambers(car, 4.f);
  // The rear value must not reach the front wheel, which keeps 4. The fixture sets just the front
  // left wheel, so both calls also meet wheels that are unset.
  VHX_Customization::SetRearCambers(car, 9.f);
  VHX_WheelCollider& wheel = *car->FrontLeftWheelCollider;
  EXPECT_FLOAT_EQ(wheel.wheelCollider()->radius, 0.6f);
  EXPECT_EQ(wheel.wheelModel->Child(0).LocalScale().x, -1.f);
  EXPECT_EQ(wheel.camber, 4.f);

  car->Owner().Destroy();
  RunFrames(1);
  VHX_Customization::SetNOS(VHX_SceneManager::PlayerVehicle(), true);
  EXPECT_TRUE(WasLogged("Vehicle is missing!"));
}

TEST_F(VhxTest, TheWheelSliderFitsOnlyAWheelOfTheCatalogue) {
  auto& customiser = NewObject("Customiser").Add<VHX_CustomizerExample>();
  const auto fitted = [this] { return car->FrontLeftWheelCollider->wheelModel->ChildCount(); };
  customiser.ChangeWheelsBySlider(0.f);
  EXPECT_EQ(fitted(), 0) << "without a catalogue";

  std::vector<int> built(2, 0);
  // Registered after the first slider call, so that the call above really runs without a
  // catalogue.
  Resources::Register<VHX_ChangableWheels>("VHX Assets/VHX_ChangableWheels", [&built] {
    VHX_ChangableWheels catalogue;
    for (int wheel = 0; wheel < 2; ++wheel) {
      catalogue.wheels.push_back({"Wheel", [&built, wheel](Object&) { ++built[size_t(wheel)]; }});
    }
    return catalogue;
  });
  // Two wheels allow values from 0 up to but not including 2. A cast to int would turn -0.5 into
  // wheel 0, and NaN fails every ordered comparison, so both need rejecting before the conversion.
  for (const float outside : {-1.f, -0.5f, 2.f, 7.5f, std::numeric_limits<float>::quiet_NaN()}) {
    customiser.ChangeWheelsBySlider(outside);
    EXPECT_EQ(fitted(), 0) << outside;
  }
  // The fraction is cut off, not rounded: 1.7 fits wheel 1, built once.
  customiser.ChangeWheelsBySlider(1.7f);
  EXPECT_EQ(built, (std::vector{0, 1}));
  EXPECT_EQ(fitted(), 1);
}

TEST_F(VhxTest, OnlyALoadTrailerOutlastsItsUncoupling) {
  std::vector<bool> coupled;
  Common::OnRomorkTakildi.Bind(car, [&coupled](bool on, TrailerType) { coupled.push_back(on); });
  for (const TrailerType type : {TrailerType::Load, TrailerType::Cargo}) {
    Object& object = NewObject("Trailer");
    object.Add<Body>();
    const Ref<VHX_TruckTrailer> trailer = object.Add<VHX_TruckTrailer>();
    trailer->romorkun_tipi = type;
    trailer->AttachTrailer(*car->rigid());
    trailer->DetachTrailer();
    RunSeconds(0.6f);
    EXPECT_EQ(trailer != nullptr, type == TrailerType::Load);
  }
  // Each trailer reports true on coupling and false on uncoupling, whether or not it survives.
  EXPECT_EQ(coupled, (std::vector{true, false, true, false}));
}

}  // namespace
