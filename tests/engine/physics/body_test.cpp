/*
 * Checks bodies, colliders and queries in a small world that each test builds anew with the
 * helpers of PhysicsTest. Body tests set up shapes, let simulated time pass with RunSeconds,
 * RunFrames or RunUntil, and compare the outcome with numbers worked out from the setup. Query
 * tests cast rays and spheres, mostly without running a step, so they also rely on queries seeing
 * objects where they were just put. Unless a test changes it, a step is 0.02 s and a frame 1/60 s,
 * which many expected values depend on.
 */
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/render/mesh.h"
#include "physics_test.h"

using namespace engine;

namespace {

using BodyTest = PhysicsTest;

// Four sloping sides over a base of 2 by 2, with no triangles for the base itself. The origin is
// at the middle of the base, so an upright pyramid rests with its position at ground height.
std::shared_ptr<Mesh> Pyramid(float height) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {0, height, 0}};
  mesh->indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
  return mesh;
}

TEST_F(BodyTest, ForcesActByTheirModeAtAnyStep) {
  // The speed that one push of 100 gives a crate of 50 kg. As a force it acts for one step, 0.04 *
  // 100 / 50 = 0.08; as an acceleration the mass drops out, giving 4; as an impulse the step drops
  // out, giving 2; as a change of velocity both do.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::kForce, 0.04f * 100 / 50},
                                               {ForceMode::kAcceleration, 0.04f * 100},
                                               {ForceMode::kImpulse, 100 / 50},
                                               {ForceMode::kVelocityChange, 100}};
  Physics::SetGravity({});
  Time::SetPhysicsStep(0.04f);
  float x = 0;
  for (const auto& [mode, speed] : cases) {
    Body& body = AddCrate({x += 5, 0, 0}).SetAngularDamping(0);
    // The push is 0.01 m off the centre, so it also turns the crate. A cube of side 1 has a moment
    // of inertia of a sixth of its mass, hence the factor 6: the impulse gives 2 * 0.01 * 6 = 0.12
    // radians per second.
    body.AddForceAt({0, 0, 100}, {x - 0.01f, 0, 0}, mode);
    // Five steps, though the push was given once: a force that went on acting after its first step
    // would show as too much speed.
    RunSeconds(0.2f);
    EXPECT_TRUE(Near(body.Velocity(), {0, 0, speed}));
    EXPECT_TRUE(Near(body.AngularVelocity(), {0, speed * 0.01f * 6, 0}));
  }
}

TEST_F(BodyTest, ShapesComeToRestOnTerrainAndSleepUntilItGoes) {
  Collider& terrain = AddTerrain(17, 2.f, [](float, float) { return 1.f; });
  const auto drop = [](float x) -> Object& {
    Object& object = NewObject("Thing");
    object.SetPosition({x, 6, 0});
    object.Add<Body>(20.f);
    return object;
  };
  // The height at which each comes to rest on ground at 1: half the box, the radius of the sphere,
  // the radius of the capsule lying along z, and nothing for the pyramid, whose origin is in its
  // base.
  const std::pair<Collider*, float> things[] = {{&drop(-6).Add<BoxCollider>(), 1.5f},
                                                {&drop(-2).Add<SphereCollider>(0.1f), 1.1f},
                                                {&drop(2).Add<CapsuleCollider>(0.3f, 3.f, Vec3{}, Axis3::kZ), 1.3f},
                                                {&drop(6).Add<MeshCollider>(Pyramid(1)), 1.f}};
  // At 60 m/s the sphere covers 1.2 m in a step, six times its own width, so it would pass the
  // surface between two steps if only its end positions were tested.
  things[1].first->AttachedBody()->SetVelocity({0, -60, 0});
  RunSeconds(8);
  for (const auto& [collider, height] : things) {
    EXPECT_NEAR(collider->Owner().Position().y, height, 0.02f);
    EXPECT_TRUE(collider->AttachedBody()->IsSleeping()) << height;
  }
  // Sleeping bodies have to notice that their ground is gone; if they were not woken they would
  // hang in the air.
  terrain.SetEnabled(false);
  RunSeconds(1);
  for (const auto& [collider, height] : things) EXPECT_LT(collider->Owner().Position().y, 0);
}

TEST_F(BodyTest, LogLiesStillOnGentleGroundAndRollsDownASteepSlope) {
  for (const auto& [degrees, rolls] : {std::pair(4.f, false), std::pair(15.f, true)}) {
    Restart();
    AddSlope(degrees);
    Object& log = NewObject("Log");
    // The axis is 0.32 above the origin because on a slope a radius of 0.3 needs a little more
    // height: 0.3 / cos 15° is about 0.311. The log so starts just clear of the ground in both
    // cases.
    log.Add<CapsuleCollider>(0.3f, 4.f, kUp * 0.32f, Axis3::kX);
    const Body& body = log.Add<Body>(300.f);
    RunSeconds(4);
    EXPECT_EQ(body.IsSleeping(), !rolls);
    // The slope rises towards positive z, so rolling down it makes z negative.
    EXPECT_EQ(body.WorldCentreOfMass().z < -0.1f, rolls);
  }
}

TEST_F(BodyTest, IsDrawnSmoothlyButStepsSeeTheTruePose) {
  Time::SetPhysicsStep(0.04f);
  Body& body = AddCrate({}).SetUsesGravity(false);
  body.SetVelocity({6, 0, 0});
  int steps = 0;
  // Inside a step the position is the simulated one, a multiple of 6 * 0.04 = 0.24, whatever was
  // shown in the frame before.
  EachStep::Do([&] { EXPECT_NEAR(body.Owner().Position().x, 6 * 0.04f * float(steps++), 1e-3f); });
  RunFrames(5);
  for (int frame = 0; frame < 20; ++frame) {
    const Vec3 before = body.Owner().Position();
    body.Owner().SetPosition({before.x, float(frame), 0});  // Must not hold it back.
    RunFrames(1);
    // A frame is shorter than a step, yet each one must show the body 6 / 60 = 0.1 further on. The
    // height set from outside is kept.
    EXPECT_TRUE(Near(body.Owner().Position(), {before.x + 0.1f, float(frame), 0}));
  }
}

TEST_F(BodyTest, KinematicBodyCarriesWhatLiesOnItAndFallsOnceReleased) {
  Body& platform = AddBlock({0, -0.5f, 0}, {6, 1, 6}).Owner().Add<Body>().SetKinematic(true);
  Body& crate = AddCrate({0, 0.5f, 0});
  // The crate has to be asleep first, so that the moving platform must wake it as well as carry
  // it.
  ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }, 3));
  EachStep& mover = EachStep::Do([&] { platform.MovePosition(platform.Position() + kRight * Time::Delta()); });
  RunSeconds(4);
  // The platform has gone 4 m at 1 m/s; the crate may lag a little, as friction has to bring it up
  // to speed.
  EXPECT_TRUE(Near(crate.Position(), {3.9f, 0.5f, 0}, 0.1f));
  mover.SetEnabled(false);
  platform.SetKinematic(false);
  RunSeconds(1);
  EXPECT_LT(crate.Position().y, -3);
}

TEST_F(BodyTest, CompoundFollowsTheHierarchyAndKeepsItsAuthoredMass) {
  AddFloor();
  const TestVehicle car = TestVehicle::Make(kCar);
  MeshCollider& roof = car.object->AddChild("Roof", {0, 1.2f, 0}).Add<MeshCollider>(Pyramid(1));
  Collider& door = car.object->AddChild("Door", {2, 0.5f, 0}).Add<BoxCollider>(Vec3(0.4f));
  // The pallet keeps a kinematic body of its own, also when it is hung on the car below, so it
  // does not become part of the car's body.
  Body& pallet = AddCrate({20, 0.5f, 0}).SetKinematic(true);
  car.body->SetVelocity({0, 0, 5});
  RunSeconds(0.5f);

  pallet.Owner().SetParent(car.object);
  pallet.Owner().SetLocalPosition({0, 0.5f, 1.8f});  // Partly inside the hull.
  roof.SetMesh(Pyramid(0.5f));
  EXPECT_EQ(door.AttachedBody(), car.body);
  // A collider belongs to the nearest body at or above its object. With a body of its own the door
  // leaves the car, and falls to the floor near where the car was at that moment.
  Body& loose = door.Owner().Add<Body>(10.f);
  EXPECT_EQ(door.AttachedBody(), &loose);
  RunSeconds(1);

  EXPECT_NEAR(car.ForwardSpeed(), 4.8f, 0.1f);
  // Mass and centre of mass are those given to the car, not worked out again as colliders come and
  // go.
  EXPECT_EQ(car.body->Mass(), kCar.mass);
  EXPECT_TRUE(Near(car.body->CentreOfMass(), {0, -0.1f, 0}));
  EXPECT_TRUE(Near(door.Owner().Position(), {2, 0.2f, 2.4f}, 0.2f));
  // The roof starts 1.2 above the car's origin and its new mesh is 0.5 high, so the top is at 1.7;
  // the old mesh would have given 2.2.
  EXPECT_NEAR(Raycast({car.Position() + kUp * 5.f, -kUp})->distance, 5 - 1.7f, 0.02f);
  EXPECT_EQ(&Raycast({car.Position() + Vec3{0, 0.5f, 5}, -kForward})->collider->Owner(), &pallet.Owner());

  loose.Destroy();
  // The body goes with the next frame, after which the door's collider falls back to the car.
  RunFrames(1);
  EXPECT_EQ(door.AttachedBody(), car.body);
}

TEST_F(BodyTest, LayersThatDoNotCollidePassThrough) {
  AddFloor().Owner().SetLayer(1);
  Body &ghost = AddCrate({0, 0.5f, 0}), &solid = AddCrate({3, 0.5f, 0});
  ghost.Owner().SetLayer(2);
  // Both crates settle first, so the change of rule below has to reach a pair already in contact,
  // not just pairs yet to meet.
  RunSeconds(2);
  Physics::SetLayersCollide(2, 1, false);
  RunSeconds(1);
  EXPECT_LT(ghost.Position().y, -3);
  EXPECT_NEAR(solid.Position().y, 0.5f, 0.01f);
}

TEST_F(BodyTest, AColliderOnALayerOfItsOwnSharesItsObjectWithOneOnTheObjects) {
  // A low slab on the object's layer, and over it, on the same object, a wide box on layer 2 that crates fall through.
  BoxCollider& slab = AddBlock({0, -0.5f, 0}, {20, 1, 20});
  Object& stand = slab.Owner();
  // The offset counts from the object, which is at -0.5, so the canopy spans heights 2 to 3 above
  // the slab, whose top is at 0.
  BoxCollider& canopy = stand.Add<BoxCollider>(Vec3{20, 1, 20}, Vec3{0, 3, 0});
  canopy.SetLayer(2);
  Physics::SetLayersCollide(2, 0, false);
  Body& crate = AddCrate({0, 6, 0});
  RunSeconds(3);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f) << "through the canopy, onto the slab";

  const Ray down{{5, 10, 5}, -kUp};
  EXPECT_EQ(Raycast(down, 20, {MaskOf(2), Triggers::kIgnore})->collider, &canopy);
  EXPECT_EQ(Raycast(down, 20, {MaskOf(0), Triggers::kIgnore})->collider, &slab);
  stand.SetLayer(4);
  EXPECT_EQ(canopy.Layer(), 2);
  // The slab follows its object to layer 4 while the canopy keeps its own, so the ray passes the
  // canopy and meets the slab.
  EXPECT_EQ(Raycast(down, 20, {MaskOf(4), Triggers::kIgnore})->collider, &slab);
  EXPECT_FALSE(Raycast(down, 20, {MaskOf(0), Triggers::kIgnore}));

  // This value gives up the collider's own layer, so it follows its object again; being the higher
  // of the two, the canopy is then what the ray meets first.
  canopy.SetLayer(Collider::kObjectsLayer);
  EXPECT_EQ(canopy.Layer(), 4);
  EXPECT_EQ(Raycast(down, 20, {MaskOf(4), Triggers::kIgnore})->collider, &canopy);
  // Layers count from 0, so kLayerCount is the first number that is no layer.
  EXPECT_THROW(canopy.SetLayer(kLayerCount), Fault);
}

TEST_F(BodyTest, RefusesWhatIsNotFinite) {
  AddFloor();
  const TestVehicle car = TestVehicle::Make(kCar);
  const float nan = std::nanf("");
  // Each of these must leave one fault and no trace in the simulation. The last two assign fields,
  // where no setter can object, so the value has to be noticed when a step uses it, and reported
  // once although five steps follow.
  const std::function<void()> mistakes[] = {
      [&] { car.body->AddForce(Vec3(nan)); },
      [&] { car.body->AddForceAt(kUp, Vec3(INFINITY)); },
      [&] { car.body->AddTorque(Vec3(nan)); },
      [&] { car.body->SetVelocity(Vec3(INFINITY)); },
      [&] { car.body->SetMass(nan); },
      [&] { car.body->MovePosition(Vec3(nan)); },
      [&] { car.object->SetPosition(Vec3(nan)); },
      [&] { car.object->Get<BoxCollider>()->SetSize(Vec3(nan)); },
      [&] { car.wheels[0]->radius = nan; },
      [&] { car.wheels[1]->motorTorque = INFINITY; },
  };
  for (const auto& mistake : mistakes) {
    mistake();
    RunSeconds(0.1f);
    EXPECT_EQ(TakeFaults().size(), 1u);
    EXPECT_TRUE(Near(car.Position(), {0, kCar.RideHeight(), 0}, 0.01f));
  }
}

using QueryTest = PhysicsTest;

TEST_F(QueryTest, CastsMeetEveryShapeAtItsSurface) {
  const auto at = [](float x) -> Object& {
    Object& object = NewObject("Thing");
    object.SetPosition({x, 0, 0});
    object.SetLocalScale(Vec3(2));
    return object;
  };
  // The expected tops include the scale of 2: for the box, whose centre is moved up by 1, (1 +
  // 0.5) * 2 = 3; for the upright capsule half its height of 4, doubled, and for the one lying
  // along x its radius, doubled.
  const std::pair<Collider*, float> things[] = {
      {&at(0).Add<BoxCollider>(Vec3(1), kUp), 3.f},   {&at(10).Add<SphereCollider>(1.f), 2.f},
      {&at(20).Add<CapsuleCollider>(0.5f, 4.f), 4.f}, {&at(30).Add<CapsuleCollider>(0.5f, 4.f, Vec3{}, Axis3::kX), 1.f},
      {&at(40).Add<MeshCollider>(Pyramid(1)), 2.f},   {&at(50).Add<MeshCollider>(Pyramid(2), true), 4.f}};
  for (const auto& [collider, top] : things) {
    const Vec3 summit = collider->Owner().Position() + kUp * top;
    const Ray ray{summit + kUp * 10.f, -kUp};
    ASSERT_TRUE(Raycast(ray)) << summit.x;
    EXPECT_EQ(Raycast(ray)->collider, collider);
    EXPECT_TRUE(Near(Raycast(ray)->point, summit));
    // The limit is this low for the steeper pyramid: at its tip the ray meets a side whose normal
    // rises by 1 / √5, about 0.45.
    EXPECT_GT(Raycast(ray)->normal.y, 0.4f);
    EXPECT_FALSE(Raycast(ray, 9.9f));
    // The distance is how far the centre travels, so a sphere of radius 0.5 stops that much before
    // the surface.
    EXPECT_NEAR(SphereCast(ray, 0.5f, kUnlimited).value().distance, 9.5f, 0.02f);
    EXPECT_TRUE(CheckSphere(summit + kUp * 0.45f, 0.5f));
    EXPECT_FALSE(CheckSphere(summit + Vec3{0, 0.55f, 0}, 0.5f));
  }
}

TEST_F(QueryTest, TerrainIsWhereItsFieldSays) {
  const HeightField& field = *AddTerrain(33, 2.f, [](float x, float z) { return 5 * std::sin(x * z); }).Field();
  for (int i = 0; i < 200; ++i) {
    const Vec3 from{-30 + 0.3f * float(i), 20, 29 * std::sin(float(i))};
    // Odd rays go straight down and even ones aslant, towards a point at -10. The terrain lies
    // between -5 and 5 and the rays start at 20, so each has to cross it.
    const auto hit = Raycast({from, i % 2 ? -kUp : Vec3{0, -10, 0} - from});
    ASSERT_TRUE(hit) << i;
    // The field counts from its corner: 33 points 2 m apart span 64 m around the origin, hence the
    // 32 added to world coordinates.
    EXPECT_NEAR(hit->point.y, field.HeightAt(hit->point.x + 32, hit->point.z + 32), 2e-3f);
    EXPECT_NEAR(hit->uv.x * 64, hit->point.x + 32, 1e-3f);
    EXPECT_GT(hit->normal.y, 0);
  }
}

TEST_F(QueryTest, ManyHitsAreTheNearestFarToNearAndFiltersApply) {
  std::vector<Collider*> row;
  for (int i = 0; i < 5; ++i) row.push_back(&AddBlock({0, 0, 2.f * float(i)}, Vec3(1)));
  row[1]->SetTrigger(true);
  row[2]->Owner().SetLayer(3);
  const Ray ray{{}, kForward};  // From inside the first.
  std::array<Hit, 3> hits;
  ASSERT_EQ(RaycastAll(ray, 100, hits), 3);
  // Four boxes lie ahead, at z of 2, 4, 6 and 8, but there is room for three. The farthest is left
  // out and the rest come far to near: box 3, then 2, then 1. The box around the start is not hit.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(hits[i].collider, row[3 - i]);
  EXPECT_EQ(Raycast(ray, 100, {kAllLayers, Triggers::kIgnore})->collider, row[2]);
  EXPECT_EQ(Raycast(ray, 100, {MaskOf(0), Triggers::kIgnore})->collider, row[3]);
  // Each filter takes away one more box: without triggers box 1 goes, with layer 0 alone box 2
  // goes, and with its owner ignored box 3 goes.
  EXPECT_EQ(Raycast(ray, 100, {MaskOf(0), Triggers::kIgnore, &row[3]->Owner()})->collider, row[4]);
  EXPECT_EQ(SphereCast(ray, 0.2f, 100)->collider, row[1]);
  EXPECT_EQ(OverlapSphere({0, 0, 3}, 1).size(), 2u);
  row[1]->Owner().SetPosition({5, 0, 0});
  // No step has run since the move, so the query itself must see the new position.
  EXPECT_EQ(Linecast({}, {10, 0, 0})->collider, row[1]);
}

TEST_F(QueryTest, RaysInGatheredSurroundingsMeetWhatASearchOfTheWorldMeets) {
  AddTerrain(33, 2.f, [](float x, float z) { return std::sin(x) * std::cos(z); });
  AddBlock({0.8f, 0.5f, 0}, Vec3(0.6f), {0, 30, 10});
  AddBlock({0, 0.5f, 0.9f}, Vec3(0.5f)).SetTrigger(true);
  AddBlock({-0.9f, 0.5f, 0}, Vec3(0.5f)).Owner().SetLayer(3);
  Object& own = AddBlock({0, 0.6f, 0}, Vec3(0.2f)).Owner();  // The hub the fan starts in.
  AddBlock({30, 0, 0}, Vec3(1));                             // Far outside.
  // Leaves out three of the blocks near the hub: the trigger, the one on layer 3 and the one the
  // rays start in.
  const QueryFilter filter(~MaskOf(3), Triggers::kIgnore, &own);
  const Vec3 hub{0, 0.6f, 0};
  constexpr float kReach = 1.2f;
  Surroundings nearby;
  // The box reaches as far as the rays do on every side, so no ray can leave what was gathered.
  nearby.Gather({hub - Vec3(kReach), hub + Vec3(kReach)}, filter);
  int hits = 0;
  for (int i = 0; i < 72; ++i) {
    const Ray ray{hub, Euler(float(i) * 5.f, float(i) * 25.f, 0) * kForward};
    const std::optional<Hit> searched = Raycast(ray, kReach, filter), gathered = nearby.Raycast(ray, kReach);
    ASSERT_EQ(searched.has_value(), gathered.has_value()) << i;
    if (!searched) continue;
    ++hits;
    EXPECT_EQ(gathered->collider, searched->collider) << i;
    // Compared exactly, not nearly: the two ways must come to the very same number.
    EXPECT_EQ(gathered->distance, searched->distance) << i;
  }
  // Keeps the comparison meaningful: the fan must hold a good number of hits and at least one
  // miss.
  EXPECT_GT(hits, 20);
  EXPECT_LT(hits, 72);
}

}  // namespace
