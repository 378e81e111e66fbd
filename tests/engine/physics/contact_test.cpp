/*
 * Checks which components are told when colliders meet, stay together and part, and what they are
 * told. Witness and Doorman write the names of what they met into a story, which a test reads and
 * empties with Take, so an exact string proves both the order of events and that none came twice.
 * Witness also counts stays, which come once a step: 50 in a second. The tests turn on cases in
 * which a pair is quiet: bodies asleep, triggers at rest, and colliders switched off or changed
 * from inside a callback.
 */
#include "engine/physics/contact.h"

#include "engine/physics/character_mover.h"
#include "engine/physics/physics.h"
#include "physics_test.h"

using namespace engine;

namespace {

using ContactTest = PhysicsTest;

/// Writes down begins and ends as "+Name" and "-Name".
class Witness : public Component {
 public:
  std::string Take() { return std::exchange(story_, {}); }

  // Counts stays of triggers and of contacts together; a test sets it back to 0 before the span it
  // measures.
  int stays = 0;
  std::function<void(Collider&)> onTrigger;
  std::function<void(const Contact&)> onContact;

 private:
  void OnTriggerBegin(Collider& other) override {
    // Written before the hook runs, so the story is right even if the hook rebuilds or switches
    // off what it was called about.
    story_ += "+" + other.Owner().Name();
    if (onTrigger) onTrigger(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerEnd(Collider& other) override { story_ += "-" + other.Owner().Name(); }
  void OnContactBegin(const Contact& contact) override {
    story_ += "+" + contact.other.Owner().Name();
    if (onContact) onContact(contact);
  }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactEnd(const Contact& contact) override { story_ += "-" + contact.other.Owner().Name(); }

  std::string story_;
};

/// Overrides no callback, so it learns that it ignores stays.
class Bystander : public Component {};

// A trigger ball of radius 1 without a body, so two of them touch while their centres are less
// than 2 apart.
Collider& AddZone(std::string name, Vec3 position) {
  Object& zone = NewObject(std::move(name));
  zone.SetPosition(position);
  return zone.Add<SphereCollider>(1.f).SetTrigger(true);
}

TEST_F(ContactTest, BlowReachesColliderBodyAndOtherSidePointingIntoEach) {
  Witness& floor = AddFloor().Owner().Add<Witness>();
  Object& crate = NewObject("Crate");
  crate.SetPosition({0, 1, 0});
  Body& body = crate.Add<Body>(50.f).SetUsesGravity(false);
  // The body's object has no collider of its own; the box is on a child. The same blow must reach
  // both, and the floor must be told of the child.
  Witness &onBody = crate.Add<Witness>(), &onSide = crate.AddChild("Side").Add<BoxCollider>().Owner().Add<Witness>();
  // What one side should hear. The sign is 1 for the crate, which is pushed up, and -1 for the
  // floor. The blow is 50 kg stopped from 4 m/s, so 200, and only the floor has a body on the
  // other side, the crate's.
  const auto expect = [](float sign) {
    return [sign](const Contact& contact) {
      EXPECT_TRUE(Near(contact.points[0].normal, kUp * sign));
      EXPECT_NEAR(contact.points[0].point.y, 0, 0.05f);
      EXPECT_TRUE(Near(contact.relativeVelocity, kUp * (4 * sign), 0.01f));
      EXPECT_TRUE(Near(contact.impulse, kUp * (200 * sign), 5));
      EXPECT_EQ(bool(contact.otherBody), sign < 0);
    };
  };
  onBody.onContact = expect(1);
  floor.onContact = expect(-1);
  // The gap below the crate is 0.5, which takes 0.125 s at this speed; with gravity off it arrives
  // with exactly 4 m/s.
  body.SetVelocity({0, -4, 0});
  RunSeconds(0.2f);
  body.SetUsesGravity(true);
  ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 3));
  EXPECT_GT(std::exchange(onBody.stays, 0), 10);
  RunSeconds(1);
  // A contact sends no stays while its body sleeps, but it has not ended either: the end comes
  // with the jump below.
  EXPECT_EQ(onBody.stays, 0);
  body.SetVelocity({0, 5, 0});
  RunSeconds(0.2f);
  EXPECT_EQ(onBody.Take(), "+Block-Block");
  EXPECT_EQ(onSide.Take(), "+Block-Block");
  EXPECT_EQ(floor.Take(), "+Side-Side");
}

TEST_F(ContactTest, TriggerSeesBodiesTriggersAndTheMoverButNoStaticSolid) {
  AddFloor();
  Witness& zone = AddZone("Zone", {}).Owner().Add<Witness>();
  RunSeconds(0.1f);
  // Both the zone and the floor lack a body, and a trigger is not told of solid things that never
  // move.
  EXPECT_EQ(zone.Take(), "");

  Object& walker = NewObject("Walker");
  walker.Add<CharacterMover>();
  // All three are made before the loop starts and overlap the zone at once, so the story is
  // searched for names below instead of being compared whole.
  for (Object* visitor : {&walker, &AddCrate({0, 0.5f, 0}).Owner(), &AddZone("Other", {}).Owner()}) {
    visitor->SetPosition({0, 0.55f, 0.9f});
    RunSeconds(0.1f);
    // For the ball this is the closest case: its centre is about 2.16 from the zone's, just over
    // the sum of both radii.
    visitor->SetPosition({1.9f, 0.5f, 0.9f});  // Near, but clear of the sphere.
    RunSeconds(0.1f);
    visitor->SetActive(false);
  }
  const std::string story = zone.Take();
  for (const char* name : {"Walker", "Block", "Other"}) {
    EXPECT_NE(story.find(fmt::format("+{}", name)), std::string::npos) << story;
    EXPECT_NE(story.find(fmt::format("-{}", name)), std::string::npos) << story;
  }
}

TEST_F(ContactTest, SwitchedOffSendsNoEndAndOnOrMovedOntoASleeperSendsABegin) {
  AddFloor();
  Body& crate = AddCrate({0, 0.5f, 0});
  Witness& witness = crate.Owner().Add<Witness>();
  Collider& zone = AddZone("Zone", {5, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }, 3));
  witness.Take();

  zone.Owner().SetPosition({});
  RunSeconds(0.1f);
  EXPECT_EQ(witness.Take(), "+Zone");
  witness.stays = 0;
  RunSeconds(1);
  // A trigger goes on sending stays to a sleeping body, and the contact with the floor adds none,
  // so the count is exactly one a step.
  EXPECT_EQ(witness.stays, 50);
  zone.SetEnabled(false);
  RunSeconds(0.1f);
  // Switching a collider off ends its touches silently. A listener that counts who is inside must
  // allow for that, and for the second begin that follows when it is switched on again.
  EXPECT_EQ(witness.Take(), "");
  zone.SetEnabled(true);
  RunSeconds(0.1f);
  EXPECT_EQ(witness.Take(), "+Zone");
  EXPECT_TRUE(crate.IsSleeping());
}

// Triggers at rest, as the crops of a field are, are told of each other every step without being tested again.
TEST_F(ContactTest, TriggersAtRestStayEveryStepAndBeginAndEndOnceAsOthersComeAndGo) {
  Collider& zone = AddZone("Zone", {});
  zone.Owner().Add<Bystander>();
  Witness& witness = zone.Owner().Add<Witness>();
  Collider& other = AddZone("Other", {1.5f, 0, 0});
  RunSeconds(0.1f);
  EXPECT_EQ(witness.Take(), "+Other");
  witness.stays = 0;
  RunSeconds(1);
  EXPECT_EQ(witness.stays, 50);

  Body& crate = AddCrate({-4, 0, 0});
  crate.SetUsesGravity(false).SetVelocity({4, 0, 0});
  RunSeconds(2);
  // The crate flies from -4 to 4 in these 2 s, right through both zones, without disturbing the
  // pair already at rest.
  EXPECT_EQ(witness.Take(), "+Block-Block");
  witness.stays = 0;
  RunSeconds(1);
  EXPECT_EQ(witness.stays, 50);

  // The centres are now 3 apart, more than the two radii together.
  other.Owner().SetPosition({3, 0, 0});
  RunSeconds(0.1f);
  EXPECT_EQ(witness.Take(), "-Other");
  witness.stays = 0;
  RunSeconds(1);
  EXPECT_EQ(witness.stays, 0);
  other.Owner().SetPosition({1.5f, 0, 0});
  RunSeconds(1);
  ConvexCollider& hull = NewObject("Hull").Add<ConvexCollider>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  hull.SetTrigger(true);
  RunSeconds(1);
  hull.SetPoints({});  // It leaves the space where it stands.
  RunSeconds(0.1f);
  // A hull that loses its points is still switched on, so its touch ends with an event, unlike
  // that of a collider that is disabled.
  EXPECT_EQ(witness.Take(), "+Other+Hull-Hull");
  other.SetEnabled(false);
  witness.stays = 0;
  RunSeconds(1);
  EXPECT_EQ(witness.Take(), "");
  EXPECT_EQ(witness.stays, 0);
}

// Until someone listens, two resting triggers are not told of each other; one who comes later hears all there is.
TEST_F(ContactTest, AListenerAddedToAQuietPairOfTriggersHearsItsStaysAndEnd) {
  Collider& zone = AddZone("Zone", {});
  zone.Owner().Add<Bystander>();
  Collider& other = AddZone("Other", {1.5f, 0, 0});
  RunSeconds(1);
  Witness& late = zone.Owner().Add<Witness>();
  RunSeconds(1);
  // The pair had gone quiet with nobody to tell, and the new listener must revive it. It gets no
  // begin, since the touch is older than the listener.
  EXPECT_EQ(late.stays, 50);
  other.Owner().SetPosition({3, 0, 0});
  RunSeconds(0.1f);
  EXPECT_EQ(late.Take(), "-Other");
}

/// Hears begins and ends alone, so that the touches of its collider can go quiet.
class Doorman : public Component {
 public:
  std::string Take() { return std::exchange(story_, {}); }

 private:
  void OnTriggerBegin(Collider& other) override { story_ += "+" + other.Owner().Name(); }
  void OnTriggerEnd(Collider& other) override { story_ += "-" + other.Owner().Name(); }

  std::string story_;
};

// An ornament's trigger that turns every step far away makes nobody else's resting pair news, yet a pair whose own
// collider moves, the first of the two or the second, still ends and begins at once.
TEST_F(ContactTest, AFreeTriggerMovingElsewhereLeavesRestingPairsAloneButTheirOwnMovesCount) {
  Collider& zone = AddZone("Zone", {});
  Doorman& door = zone.Owner().Add<Doorman>();
  Collider& other = AddZone("Other", {1.5f, 0, 0});
  Object& ornament = AddZone("Ornament", {50, 0, 0}).Owner();
  RunSeconds(0.1f);
  EXPECT_EQ(door.Take(), "+Other");
  EXPECT_EQ(Physics::FreeCollidersMovedInLastStep(), 0);

  // RunUntil serves as a loop here: the condition turns the ornament each time it is asked and
  // never holds, so the full time runs out.
  const auto turnFor = [&](float seconds) {
    ASSERT_FALSE(RunUntil(
        [&] {
          ornament.SetRotation(Euler(0, 1, 0) * ornament.Rotation());
          return false;
        },
        seconds));
  };
  turnFor(0.5f);
  // The ornament did move, as the count below shows, but no pair at rest heard of it.
  EXPECT_EQ(door.Take(), "");
  EXPECT_EQ(Physics::FreeCollidersMovedInLastStep(), 1);
  // First one of the pair is moved and then the other, because the pair must be found again from
  // either side. A shift of 4 along z is well clear of both radii.
  for (Object* mover : {&other.Owner(), &zone.Owner()}) {
    const Vec3 home = mover->Position();
    mover->SetPosition(home + Vec3{0, 0, 4});
    turnFor(0.1f);
    EXPECT_EQ(door.Take(), "-Other") << mover->Name();
    mover->SetPosition(home);
    turnFor(0.1f);
    EXPECT_EQ(door.Take(), "+Other") << mover->Name();
  }
  RunSeconds(0.1f);
  EXPECT_EQ(Physics::FreeCollidersMovedInLastStep(), 0);
}

TEST_F(ContactTest, CallbackMayRebuildTheWorldAndQueuedEventsOfASwitchedOffColliderAreLost) {
  AddFloor();
  const TestVehicle car = TestVehicle::Make(kCar);
  Object& forks = car.object->AddChild("Forks", {0, 0, 4});
  Collider& grab = forks.Add<BoxCollider>(Vec3{4, 1, 1}).SetTrigger(true);
  Body &first = AddCrate({-1, 0.5f, 8}), &second = AddCrate({1, 0.5f, 8});
  // Kept apart from the body, which the callback destroys; the object lives on and is looked at
  // afterwards.
  Object& pallet = first.Owner();
  Witness& witness = forks.Add<Witness>();
  // Runs while the events of that step are being handed out. Both crates are level and enter the
  // trigger in the same step, so switching it off here must drop the event waiting for the second.
  witness.onTrigger = [&](Collider& other) {
    grab.SetEnabled(false);
    other.AttachedBody()->SetKinematic(true).Destroy();
    // With its own body gone, the crate's collider becomes part of the car through the forks.
    other.Owner().SetParent(&forks);
    other.Owner().SetLocalPose({-1, 0.8f, 0}, {});
    other.Owner().SetLocalScale(Vec3(0.5f));
  };
  car.body->SetVelocity({0, 0, 2});
  RunSeconds(2);
  EXPECT_EQ(witness.Take(), "+Block");
  EXPECT_EQ(pallet.Get<Collider>()->AttachedBody(), car.body);
  // Forks at z = 4 and the local pose add up to this offset from the car, so the collider moves
  // with its new body.
  EXPECT_TRUE(Near(pallet.Get<Collider>()->WorldBounds().Centre(), car.Position() + Vec3{-1, 0.8f, 4}, 0.02f));
  EXPECT_TRUE(Near(second.Position(), {1, 0.5f, 8}, 0.01f));
}

}  // namespace
