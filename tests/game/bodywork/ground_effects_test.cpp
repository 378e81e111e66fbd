/*
 * Covers what the ground and water do to a car and what the car leaves behind: mud, fuel use, skid
 * marks, tracks, spray, ripples and a drowned engine, along with the wheels and axles that follow
 * uneven ground. A test picks groundType before it calls Arrive, then runs simulated time and
 * reads the car's modules. Some tests arrive more than once to see what is kept between visits.
 * The durations are part of the checks, since loading, rinsing, starting and stalling all take
 * time.
 */
#include "engine/render/terrain.h"
#include "engine/scene/search.h"
#include "game/bodywork/yard_test.h"
#include "game/foundation/common.h"
#include "game/vehicles/drivetrain/fuel_module.h"
#include "game/vehicles/effects/ground/anti_stuck.h"
#include "game/vehicles/effects/ground/mud_effector.h"
#include "game/vehicles/effects/ground/skidmarks.h"
#include "game/vehicles/effects/ground/wheel_tracks.h"
#include "game/vehicles/effects/water/water_over_detector.h"
#include "game/vehicles/facade/rig/axles.h"

using namespace engine;

namespace {

class GroundEffectsTest : public YardTest {
 protected:
  static float Mud() { return Part<mud_effector>().MuddyValue(); }
  // The mesh renderer is missing until the first mark is laid, so its presence tells whether there
  // are marks.
  static bool HasSkidMarks() { return Skidmarks::instance->Owner().Get<MeshRenderer>() != nullptr; }
  // The box is twice the depth high and centred on the ground, so the surface lies at the given
  // depth.
  static Object& Flood(float depth) {
    return Build("DeepWater", [depth](Object& root) {
      root.SetTag(WaterOverDetector::kZoneTag).SetLayer(layer::kWater);
      root.Add<BoxCollider>(Vec3{100, 2 * depth, 100}).SetTrigger(true);
    });
  }
  // Returns void because ASSERT macros need it. A failed assertion ends this helper only, not the
  // test that called it.
  void StartEngine() {
    Car().StartEngine();
    RunSeconds(0.7f);
    ASSERT_TRUE(Car().EngineIsOn());
  }
};

TEST_F(GroundEffectsTest, MudAndFuelOutlastAVisitEvenAShortOne) {
  groundType = Qz::GroundType::Mud;
  Arrive(1.f);
  StartEngine();
  RunSeconds(5.f);
  const float mud = Mud(), fuel = Part<KOV_FuelModule>().FuelAmount;
  // The value falls as the car gets dirtier, so a muddy car reads below 3.2.
  ASSERT_LT(mud, 3.2f);
  ASSERT_LT(fuel, Part<KOV_FuelModule>().Fuel);

  // Asphalt, and an engine that is not started again, keep both values still during the later
  // visits. The half-second visit must not save a value it never loaded.
  groundType = Qz::GroundType::Asphalt;
  Arrive(0.5f);  // Too short to load the mud.
  Arrive(2.2f);
  EXPECT_NEAR(Mud(), mud, 0.01f);
  EXPECT_NEAR(Part<KOV_FuelModule>().FuelAmount, fuel, 0.001f);
  EXPECT_GT(Part<PaintableBody>().renderers[0]->properties.mud, 0.08f);
}

TEST_F(GroundEffectsTest, WaterRinsesSlowlyAndAWashAtOnce) {
  // A saved value below the range is loaded as kCaked, the dirtiest state.
  Preferences::SetFloat("Vh_0_mudAmount", -7.f);
  groundType = Qz::GroundType::Water;
  Arrive(2.5f);
  EXPECT_EQ(Mud(), PaintableBody::kCaked);
  RunSeconds(2.5f);
  EXPECT_NEAR(Mud(), 0.35f, 0.03f);
  Facade().WashCar();
  EXPECT_EQ(Preferences::GetFloat("Vh_0_mudAmount"), PaintableBody::kClean);
  EXPECT_EQ(Part<PaintableBody>().renderers[0]->properties.mud, 0.f);
}

TEST_F(GroundEffectsTest, ASlideMarksAsphaltButNotMud) {
  for (const Qz::GroundType type : {Qz::GroundType::Mud, Qz::GroundType::Asphalt}) {
    groundType = type;
    Arrive(1.f);
    EXPECT_FALSE(HasSkidMarks());
    // The 3 units per second sideways are what makes the wheels slide.
    Car().RB()->SetVelocity({3, 0, 8});
    RunSeconds(0.4f);
    EXPECT_EQ(HasSkidMarks(), type == Qz::GroundType::Asphalt);
  }
}

TEST_F(GroundEffectsTest, MarksJoinIntoStripsAndReuseTheOldestSlots) {
  Arrive();
  Skidmarks& marks = *Skidmarks::instance;
  const auto add = [&marks](float z, int last) { return marks.AddSkidMark({0, 0, z}, kUp, 1.f, last, 0.4f); };
  EXPECT_EQ(marks.AddSkidMark({}, kUp, -1.f, Skidmarks::kNoMark, 0.4f), Skidmarks::kNoMark);
  // The calls return the slot of the mark, which the next call passes back to continue the strip.
  // A step of 0.2 is too short for a new mark and returns the same slot; 0.5 gives a new one.
  const int first = add(0.f, Skidmarks::kNoMark);
  EXPECT_EQ(add(0.2f, first), first);
  const int second = add(0.5f, first);
  const Mesh& mesh = *marks.Owner().Get<MeshRenderer>()->mesh;
  // A mark owns four vertices, starting at 4 times its slot. This one runs from z 0 to 0.5, half
  // the width of 0.4 to either side and 0.02 above the ground.
  EXPECT_TRUE(Near(mesh.positions[4 * second], {-0.2f, 0.02f, 0}));
  EXPECT_TRUE(Near(mesh.positions[4 * second + 3], {0.2f, 0.02f, 0.5f}));

  int last = add(5.f, second);
  EXPECT_EQ(mesh.colours[4 * last].a, 0.f) << "a jump starts a new strip";
  // Slots are used in a ring. If the first marks took 0, 1 and 2, then MAX_MARKS - 1 more end one
  // place before 2, at slot 1, which is second.
  for (int i = 1; i < Skidmarks::MAX_MARKS; ++i) last = add(5.f + 0.5f * float(i), last);
  EXPECT_EQ(last, second);
}

TEST_F(GroundEffectsTest, WheelsPressTracksIntoSoftGround) {
  groundType = Qz::GroundType::Sand;
  Arrive(0.5f);
  Terrain& terrain = Build("Terrain", [](Object& root) {
                       root.SetPosition({-16, 0, -16});
                       // Sixteen cells of 2 units need 17 heights a side. The zeros make a flat
                       // square of 32 units, centred on the origin by the position above.
                       root.Add<Terrain>().SetHeights(16, 2.f, std::vector<float>(17 * 17));
                     }).GetOrAdd<Terrain>();
  Part<WheelTracks>().Terrain = terrain;
  Car().RB()->SetVelocity({0, 0, 7});
  RunSeconds(1.f);
  EXPECT_GT(terrain.Tracks().DepthAt({Car()._wheels[0].wheel->HubPosition().x, 2.f}), 0.5f);
  // The middle of the car passes here without a wheel, so the ground stays untouched.
  EXPECT_EQ(terrain.Tracks().DepthAt({0, 2.f}), 0.f);
}

TEST_F(GroundEffectsTest, AWheelGrowsAgainstARockAndShrinksBack) {
  Arrive(2.5f);
  WheelModel& wheel = *Car()._wheels[0].wheel;
  const float radius = wheel.radius;
  // Held in place, so that the rock cannot push the car away from the contact under test.
  Car().RB()->SetKinematic(true);
  Object& rock = Build("Rock", [&](Object& root) {
    // The rock is 1 deep, so its near face lies 0.7 of a radius ahead of the hub, inside the
    // wheel's outline.
    root.SetPosition(wheel.HubPosition() + kForward * (0.5f + radius * 0.7f));
    root.Add<BoxCollider>(Vec3{0.5f, 2, 1});
  });
  RunSeconds(0.4f);
  EXPECT_GT(wheel.radius, radius + 0.03f);
  EXPECT_LE(wheel.radius, radius + Part<AntiStuckSystem>().maxRadius);
  rock.Destroy();
  Car().RB()->SetKinematic(false);
  RunSeconds(2.f);
  EXPECT_EQ(wheel.radius, radius);
}

TEST_F(GroundEffectsTest, AnAxleAndItsLinksFollowAWheelOntoABlock) {
  Arrive(0.f);
  const WheelModel& left = *Car()._wheels[0].wheel;
  Build("Block", [&](Object& root) {
    // Centred at ground height, the block of 0.3 raises the left wheel by up to 0.15.
    root.SetPosition(Flattened(left.HubPosition()));
    root.Add<BoxCollider>(Vec3{0.6f, 0.3f, 1});
  });
  RunSeconds(2.f);
  const Object& axle = Part<Axle>().Owner();
  EXPECT_LT(DeltaAngle(0, axle.LocalAngles().z), -1.f);
  EXPECT_TRUE(Near(axle.PointToWorld({left.Owner().LocalPosition().x, 0, 0}), left.HubPosition(), 0.02f));
  for (const RigBone& link : Part<CarBoneAnimator>()._bones) {
    // A link's local point one unit forward has to meet its target, so both its aim and its length
    // are checked.
    EXPECT_TRUE(Near(link.bone->PointToWorld(kForward), link.target->Position(), 0.005f));
  }
}

TEST_F(GroundEffectsTest, DeepWaterDrownsEveryCarUntilItIsOut) {
  for (int index = 0; index < int(KOV_Vehicles::kRoster.size()); ++index) {
    SCOPED_TRACE(KOV_Vehicles::kRoster[index].key);
    Preferences::SetInt(KOV_Vehicles::kSelectionKey, index);
    Arrive(0.6f);
    StartEngine();
    Object& water = Flood(5.f);
    RunSeconds(4.f);
    EXPECT_TRUE(Car().EngineIsOn());
    // The stall may come at any time from 4 to 9 seconds after the flooding; a start under water
    // then has no effect.
    ASSERT_TRUE(RunUntil([] { return Car().EngineIsStalled(); }, 5.f));
    Car().StartEngine();
    RunSeconds(1.f);
    EXPECT_FALSE(Car().EngineIsOn());

    // Once the water is gone the engine comes back without another call to StartEngine.
    water.SetPosition({0, -20, 0});
    RunSeconds(1.6f);
    EXPECT_TRUE(Car().EngineIsOn() && !Car().EngineIsStalled());
  }
}

TEST_F(GroundEffectsTest, AFordOnlySplashesAndWadingOutLeavesTheEngineOn) {
  Arrive(0.6f);
  Car().EnterInCar();
  StartEngine();
  Object& water = Flood(0.4f);
  Car().RB()->SetVelocity({0, 0, 5});
  RunFrames(4);
  EXPECT_TRUE(FindNamed("Spray"));
  // Nine seconds is as long as the deep water is given to stall an engine, and the ford must not
  // do it.
  RunSeconds(9.f);
  EXPECT_TRUE(Car().EngineIsOn());
  EXPECT_FALSE(FindNamed("Spray")) << "at rest";

  water.SetPosition({0, 1.5f, 0});
  // The half height of 0.4 becomes 1.6, so the water now reaches from -0.1 to 3.1. The car is out
  // again after 1.5 seconds, before the engine stalls.
  water.SetLocalScale({1, 4, 1});
  RunSeconds(1.5f);
  water.SetPosition({0, -20, 0});
  RunSeconds(2.f);
  EXPECT_TRUE(Car().EngineIsOn());
}

TEST_F(GroundEffectsTest, RipplesComeBackWithEveryEntry) {
  Arrive();
  for (int visit = 0; visit < 2; ++visit) {
    Common::OnArabaEnterExit.Raise(&Car());
    EXPECT_EQ(FindNamed("Ripple")->Parent(), &Car().Owner());
    // A null car stands for getting out, and the ripple has to be gone at once, without a frame in
    // between.
    Common::OnArabaEnterExit.Raise(nullptr);
    EXPECT_FALSE(FindNamed("Ripple"));
  }
}

}  // namespace
