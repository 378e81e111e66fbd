/*
 * Drives bodies into fences, street lamps and a replacer, and checks what breaks, what is heard
 * and how long the debris stays. The fixture turns gravity off, so that bodies keep their height
 * and speed, and collects the badges that the game raises. Helpers build a sound pool, a fence of
 * trigger planks and moving bodies at known distances, so the moment of contact follows from the
 * speed. A broken plank is replaced by a spawned object, which fenceDest lists in Transes until
 * its routine has removed it; much of the checking reads that list.
 */
#include "game/world/fences.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/foundation/common.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/world/impact_sounds.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

/// A silent clip, long enough to be playing when it is looked at.
SharedSound Clip() {
  return std::make_shared<Sound>("Knock", 2.f, [](std::span<float>) {});
}

class FenceTest : public EngineTest {
 protected:
  FenceTest() {
    Physics::SetGravity({});
    Common::OnBedgeTriggered.Bind([this](int kind) { badges.push_back(kind); });
  }
  // The bound lambda holds this fixture's address, and the event outlives the fixture, so the
  // binding must be gone before the next test.
  ~FenceTest() override { Common::ClearAllBindings(); }

  ZarnSounds& Pool(int fences, int irons = 0) {
    return *Build("ZarnSounds", [&](Object& root) {
              auto& pool = root.Add<ZarnSounds>();
              // The first `fences` sources go to the wooden pool and the rest to the iron one,
              // which makes Pool(1, 1) one of each.
              for (int i = 0; i < fences + irons; ++i) {
                auto& source = root.AddChild("Source").Add<SoundSource>();
                source.clip = Clip();
                (i < fences ? pool.fenceSounds : pool.ironFenceSounds).emplace_back(source);
              }
            }).Get<ZarnSounds>();
  }

  /// A fence of `count` planks side by side along x from `x`, each a metre wide, that break into one small piece.
  fenceDest& Fence(int count, float x = 0.f) {
    Object& fence = Build("Fence", [&](Object& root) {
      root.SetPosition({x, 0, 0});
      auto& dest = root.Add<fenceDest>();
      dest.spawnObje = {"Broken", [](Object& broken) {
                          Object& piece = broken.AddChild("Piece");
                          piece.Add<Body>(2.f);
                          piece.Add<BoxCollider>(Vec3{0.2f});
                        }};
      for (int i = 0; i < count; ++i) {
        Object& plank = root.AddChild("Plank", {float(i), 1, 0});
        plank.Add<BoxCollider>(Vec3{0.9f, 1, 0.2f}).SetTrigger(true);
        // The planks only report the blow; the shared fenceDest on the root does the breaking, so
        // planks of one fence end up in the same list.
        plank.Add<Trigger>().fenceSpawner = root;
      }
    });
    return *fence.Get<fenceDest>();
  }

  /// Something tagged `tag` that moves along z towards z = 0 at `speed`.
  static Object& Mover(std::string_view tag, float x, float speed, float z = -0.45f) {
    return Build("Mover", [&](Object& root) {
      root.SetTag(tag).SetPosition({x, 1, z});
      root.Add<Body>(1000.f).SetVelocity({0, 0, speed});
      root.Add<BoxCollider>(Vec3{0.4f});
    });
  }

  // A Ref turns false once its object is destroyed, while its entry stays in the list until the
  // routine clears it. So Transes.size() counts the planks broken and this counts the wrecks still
  // in the scene.
  static int Standing(const fenceDest& fence) {
    int count = 0;
    for (const Ref<Object>& each : fence.Transes) count += bool(each);
    return count;
  }

  std::vector<int> badges;
};

TEST_F(FenceTest, APlankBreaksOnlyFasterThanTheBreakingSpeedWithOneSoundAndOneBadge) {
  struct Case {
    float speed;
    bool breaks;
  };
  const Case cases[] = {{0.5f, false}, {1.f, true}};
  std::vector<Ref<fenceDest>> fences;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Fences 20 m apart keep each body to its own plank. The front of the mover's box starts at z
    // = -0.25 and the plank's face is at -0.1, so the gap of 0.15 m takes 0.3 s at speed 0.5 and
    // 0.15 s at speed 1.
    fences.emplace_back(Fence(1, 20.f * float(i)));
    Mover("body", 20.f * float(i), cases[i].speed);
  }
  ZarnSounds& pool = Pool(1);
  RunSeconds(0.6f);  // long enough for both to be well into their planks
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].speed);
    EXPECT_EQ(fences[i]->Transes.size(), cases[i].breaks ? 1u : 0u);
    EXPECT_EQ(bool(fences[i]->Owner().FindChild("Plank")), !cases[i].breaks);
  }
  EXPECT_TRUE(pool.fenceSounds[0]->IsPlaying());
  EXPECT_EQ(badges, std::vector<int>{0});
}

TEST_F(FenceTest, TwoCarsInOneStepBreakOnePlankOnce) {
  Pool(2);
  fenceDest& fence = Fence(1);
  // The two boxes are 0.4 m wide and stand side by side, so both fit within the 0.9 m plank and
  // reach it together. The second contact must not add another wreck or badge.
  Mover("body", -0.2f, 5.f);
  Mover("body", 0.2f, 5.f);
  RunSeconds(0.5f);
  EXPECT_EQ(fence.Transes.size(), 1u);
  EXPECT_EQ(badges, std::vector<int>{0});
}

// Measured from its own blow, a wreck lies still for 12.5 s, then sinks at 0.5 m/s and is gone at
// about 15.8 s. The planks break at least 0.2 s apart, so each needs its own clock although one
// routine serves them all.
TEST_F(FenceTest, ThreePlanksShareOneRoutineAndEachIsGoneAbout15_8SecondsAfterItsBlow) {
  Pool(1);
  fenceDest& fence = Fence(3);
  std::vector<float> brokeAt;
  for (int i = 0; i < 3; ++i) {
    Mover("body", float(i), 4.f);
    ASSERT_TRUE(RunUntil([&] { return int(fence.Transes.size()) == i + 1; }, 0.5f));
    brokeAt.push_back(Time::Now());
    RunSeconds(0.2f);
  }
  EXPECT_TRUE(fence.progressing);
  EXPECT_EQ(badges.size(), 3u);
  // This is a copy of the Ref, so it does not depend on what the routine later does to the list.
  const Ref<Object> first = fence.Transes[0];
  const float startHeight = first->Position().y;

  // This stops 12.3 s after the first blow, just before the sinking starts, so the pieces must
  // still be free bodies.
  RunSeconds(12.3f - (Time::Now() - brokeAt[0]));
  EXPECT_EQ(Standing(fence), 3) << "lying";
  EXPECT_NEAR(first->Position().y, startHeight, 1e-3f);
  EXPECT_FALSE(first->Child(0).Get<Body>()->IsKinematic());
  RunSeconds(1.5f);
  // At about 13.8 s the wreck has sunk for 1.3 s, which is 0.65 m. Its pieces are kinematic by
  // now, so physics no longer moves them.
  EXPECT_NEAR(first->Position().y, startHeight - 0.5f * (Time::Now() - brokeAt[0] - 12.5f), 0.05f) << "sinking";
  EXPECT_TRUE(first->Child(0).Get<Body>()->IsKinematic());

  // The wrecks go in the order in which they were broken, and `progressing` drops only after the
  // list has been emptied.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(RunUntil([&] { return Standing(fence) == 2 - i; }, 3.f));
    EXPECT_NEAR(Time::Now() - brokeAt[i], 15.83f, 0.1f) << i;
  }
  RunFrames(2);
  EXPECT_TRUE(fence.Transes.empty());
  EXPECT_FALSE(fence.progressing);
}

/// A car, its hull tagged "body", standing by a lamp or driving into it.
TEST_F(FenceTest, AStreetLampFallsOnlyForACarThatMoves) {
  struct Case {
    float speed;
    bool falls;
  };
  const Case cases[] = {{0.f, false}, {0.005f, false}, {3.f, true}};
  std::vector<Ref<Body>> poles;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const float x = 20.f * float(i);
    Object& lamp = Build("Lamp", [&](Object& root) {
      root.SetPosition({x, 0, 0});
      root.Add<BoxCollider>(Vec3{1, 3, 1}, Vec3{0, 1.5f, 0}).SetTrigger(true);
      auto& fall = root.Add<streetlamp>();
      fall.forcePoint = root.AddChild("ForcePoint", {0, 1, 0});
      Object& pole = root.AddChild("Pole");
      // The pole starts kinematic with its collider off. A fall has to change both, and both are
      // checked below.
      fall.rigids = {pole.Add<Body>(70.f).SetKinematic(true)};
      pole.Add<CapsuleCollider>(0.15f, 4.f, Vec3{0, 2, 0}).SetEnabled(false);
    });
    poles.push_back(lamp.Child("Pole").Get<Body>());
    Build("Car", [&](Object& root) {
      root.SetPosition({x, 1, -1.2f});
      root.Add<Body>(1200.f).SetVelocity({0, 0, cases[i].speed});
      root.Add<Qz::CarController>().overrideUpdates = true;
      // A trigger, so that only the lamp's own push moves the pole.
      Object& hull = root.AddChild("Hull").SetTag("body");
      hull.Add<BoxCollider>(Vec3{1, 1, 1}).SetTrigger(true);
    });
  }
  RunSeconds(0.5f);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].speed);
    EXPECT_EQ(!poles[i]->IsKinematic(), cases[i].falls);
    EXPECT_EQ(poles[i]->Owner().Get<Collider>()->IsEnabled(), cases[i].falls);
  }
  // Pushed towards the car, which stands on its -z side.
  EXPECT_LT(poles[2]->Velocity().z, 0.f);
}

// List order decides, not nearness: the marker at 3 is too far, the one at 1.5 is the first within
// 2 m and is swapped, and the one at -1 stays although it is closer. A swapped marker leaves an
// empty Ref in the list, so the indices below still hold.
TEST_F(FenceTest, TheReplacerSwapsOnlyTheFirstNearObjectOfItsListPerEntry) {
  Object& replacer = Build("Replacer", [](Object& root) {
    root.Add<SphereCollider>(5.f).SetTrigger(true);
    auto& swap = root.Add<GPIns>();
    swap.pref = {"Swapped", [](Object&) {}};
    for (const float x : {3.f, 1.5f, -1.f}) swap.trs.emplace_back(root.AddChild("Marked", {x, 0, 0}));
  });
  Mover("Untagged", 0, 0.f, 0.f);
  RunFrames(3);
  const std::vector<Ref<Object>>& marked = replacer.Get<GPIns>()->trs;
  EXPECT_TRUE(marked[0]) << "beyond 2 m";
  EXPECT_FALSE(marked[1]);
  EXPECT_TRUE(marked[2]) << "near, but later in the list";
  EXPECT_TRUE(WasLogged("Mover"));
}

TEST_F(FenceTest, TheImpactPoolPlaysWhatItHasAndRefusesWhatItLacks) {
  ZarnSounds& one = Pool(1, 1);
  // With one source in the pool, each pick has to land on index 0 again, even though it was also
  // the last one played. Stopping it first shows that this call started it, and five rounds give
  // the random pitch several chances to leave its range.
  for (int i = 0; i < 5; ++i) {
    one.fenceSounds[0]->Stop();
    one.PlayRandomFenceSound({1, 2, float(i)});
    EXPECT_TRUE(one.fenceSounds[0]->IsPlaying());
    EXPECT_EQ(one.lastfenceSound, 0);
    EXPECT_TRUE(Near(one.fenceSounds[0]->Owner().Position(), {1, 2, float(i)}));
    const float pitch = one.fenceSounds[0]->pitch;
    EXPECT_TRUE(pitch >= ZarnSounds::kLowestPitch && pitch < ZarnSounds::kHighestPitch) << pitch;
  }

  SoundSource& iron = *one.ironFenceSounds[0];
  // The pool has one iron source, so index 1 does not exist: the call logs a message and plays
  // nothing.
  one.PlayIronFenceSound(1, {5, 0, 0}, false);
  EXPECT_TRUE(WasLogged("iron fence indexi mevcut degil"));
  EXPECT_FALSE(iron.IsPlaying());

  one.PlayIronFenceSound(0, {5, 0, 0}, false);
  ASSERT_TRUE(iron.IsPlaying());
  // The last argument decides what happens to a source that is still playing: true leaves it where
  // it is, false moves it to the new place.
  one.PlayIronFenceSound(0, {9, 0, 0}, true);
  EXPECT_TRUE(Near(iron.Owner().Position(), {5, 0, 0})) << "left to ring out";
  one.PlayIronFenceSound(0, {9, 0, 0}, false);
  EXPECT_TRUE(Near(iron.Owner().Position(), {9, 0, 0}));

  one.PlayPickupSound(0, {});
  EXPECT_TRUE(WasLogged("pickup sound 0 is missing"));
}

}  // namespace
