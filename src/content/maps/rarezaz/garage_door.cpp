#include "content/maps/rarezaz/garage_door.h"

#include "content/kit/mesh/library.h"
#include "content/maps/rarezaz/layout.h"
#include "engine/physics/collider.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/layers.h"
#include "game/garage/scene_opener.h"

using namespace engine;

namespace content::rarezaz {
namespace {

using namespace mesh;
using namespace mesh::palette;

/// Within the roller door behind it, clear of a car that stands against the wall beside it, and deep enough that a
/// car at walking pace is caught.
constexpr Vec3 kDoorway{3.2f, 3.f, 3.f};

/// Chevrons on the gravel, pointing in, that say the door is a way in.
MeshPtr Apron() {
  return Make([](Builder& b) {
    constexpr float kY = 0.03f;
    b.Paint(kConcrete.Shaded(0.9f)).Box({0, kY - 0.02f, 0}, {kDoorway.x + 0.6f, 0.04f, kDoorway.z + 0.4f});
    for (int i = 0; i < 3; ++i) {
      const float z = -0.9f + 0.9f * float(i);
      b.Paint(kYellow).Mirrored([&] { b.Beam({0, kY, z + 0.55f}, {1.1f, kY, z}, {0.22f, 0.012f}); });
    }
  });
}

}  // namespace

void AddGarageDoor(Scene& scene) {
  Object& door = AddAtSpot(scene, "GarageDoor", "GarageDoor");
  // The door stands with its back to the garage: its forward is out into the yard, and in is behind it.
  AddPart(door, "Apron", Apron(), Finish::kMatt).SetLocalAngles({0, 180, 0});

  door.SetLayer(layer::kTrigger);
  door.Add<BoxCollider>(kDoorway, Vec3{0, kDoorway.y / 2, 0}).SetTrigger(true);
  door.Add<CustomEnter>().targetSceneName = scene_name::kGarage;
}

}  // namespace content::rarezaz
