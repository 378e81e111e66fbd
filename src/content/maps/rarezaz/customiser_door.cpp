#include "content/maps/rarezaz/customiser_door.h"

#include "content/kit/mesh/library.h"
#include "content/maps/rarezaz/layout.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/layers.h"
#include "game/garage/scene_opener.h"

using namespace engine;

namespace content::rarezaz {
namespace {

using namespace mesh;
using namespace mesh::palette;

/// From the garage door's spot to the middle of the other roller door, in the spot's space: the two doors are 5.6 m
/// apart, and the spot stands half a metre toward the yard's end of its door.
constexpr Vec3 kFromGarageDoor{6.1f, 0, 0};
constexpr Vec3 kApron{3.2f, 3.f, 3.f};
/// The trigger lies against the door, so that only a car that noses up to it goes in, and not one that turns in the
/// yard before the garage's other door.
constexpr Vec3 kDoorway{3.2f, 3.f, 1.4f};
constexpr float kDoorwayBehind = 1.3f;
/// The roller door in the garage's front wall, which is this far behind the spot: ours lies over the garage's own,
/// and the dark of the opening between them.
constexpr float kWallBehind = 2.2f;
constexpr float kOpeningProud = 0.2f, kDoorProud = 0.24f;
constexpr Vec2 kOpening{4.3f, 3.5f};
constexpr float kOpenSeconds = 1.2f;
/// Where the car is driven to: the middle of the garage's floor.
constexpr Vec3 kInside{0, 0, -7.f};
/// The camera watches from the yard, to one side, over the car's roof.
constexpr Vec3 kCameraAt{3.4f, 2.6f, 6.8f};
constexpr Vec3 kCameraLooksAt{0, 1.2f, -2.f};

MeshPtr Apron() {
  return Make([](Builder& b) {
    constexpr float kY = 0.03f;
    b.Paint(kConcrete.Shaded(0.9f)).Box({0, kY - 0.02f, 0}, {kApron.x + 0.6f, 0.04f, kApron.z + 0.4f});
    for (int i = 0; i < 3; ++i) {
      const float z = -0.9f + 0.9f * float(i);
      b.Paint(kYellow).Mirrored([&] { b.Beam({0, kY, z + 0.55f}, {1.1f, kY, z}, {0.22f, 0.012f}); });
    }
  });
}

/// The dark of the empty garage, seen once the door is up.
MeshPtr Opening() {
  return Make([](Builder& b) { b.Paint(kSoot).Box({0, kOpening.y / 2, 0}, {kOpening.x, kOpening.y, 0.02f}); });
}

/// Slats across the opening, in the garage's orange.
MeshPtr RollerDoor() {
  return Make([](Builder& b) {
    constexpr int kSlats = 11;
    const float slat = kOpening.y / kSlats;
    for (int i = 0; i < kSlats; ++i) {
      b.Paint(kOrange.Shaded(i % 2 == 0 ? 1.f : 0.9f))
          .Box({0, slat * (float(i) + 0.5f), 0}, {kOpening.x, slat * 0.96f, 0.04f}, 0.01f);
    }
  });
}

/// Rolls up into the lintel.
std::shared_ptr<AnimationClip> RollUp() {
  auto clip = std::make_shared<AnimationClip>(CustomEnter::kOpenClips[0], kOpenSeconds, Playback::kOnce);
  clip->Scale("RollerDoor", Keys({{0.f, Vec3{1}}, {kOpenSeconds, Vec3{1, 0.04f, 1}}}));
  clip->Position("RollerDoor", Keys({{0.f, Vec3{0, 0, -kWallBehind + kDoorProud}},
                                     {kOpenSeconds, Vec3{0, kOpening.y - 0.1f, -kWallBehind + kDoorProud}}}));
  return clip;
}

}  // namespace

void AddCustomiserDoor(Scene& scene) {
  Object& door = AddAtSpot(scene, "CustomiserDoor", "GarageDoor", kFromGarageDoor);
  // As the garage door: its forward is out into the yard, and in is behind it.
  AddPart(door, "Apron", Apron(), Finish::kMatt).SetLocalAngles({0, 180, 0});
  AddPart(door, "Opening", Opening(), Finish::kMatt).SetLocalPosition({0, 0, -kWallBehind + kOpeningProud});
  AddPart(door, "RollerDoor", RollerDoor(), Finish::kSatin).SetLocalPosition({0, 0, -kWallBehind + kDoorProud});
  auto& player = door.Add<ClipPlayer>();
  player.clips = {RollUp()};
  player.playOnEnable = false;

  door.SetLayer(layer::kTrigger);
  door.Add<BoxCollider>(kDoorway, Vec3{0, kDoorway.y / 2, -kDoorwayBehind}).SetTrigger(true);
  auto& enter = door.Add<CustomEnter>();
  enter.targetSceneName = scene_name::kCustomisation;
  enter.dontUseAnimations = false;
  enter.anim = player;
  enter.teleportTrans = door.AddChild("teleportTrans", {}, {0, 180, 0});
  enter.CustomInsidePosition = door.AddChild("CustomInsidePosition", kInside);
  Object& mount = door.AddChild("customCam", kCameraAt);
  mount.LookAt(door.Position() + door.Rotation() * kCameraLooksAt);
  enter.customCam = mount;
}

}  // namespace content::rarezaz
