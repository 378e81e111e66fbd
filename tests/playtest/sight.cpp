#include "playtest/sight.h"

#include <array>

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/foundation/layers.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/trailer_controller.h"
#include "playtest/player.h"

using namespace engine;

namespace playtest {
namespace {

constexpr LayerMask kLandAndLeaves = MaskOf(layer::kDefault, layer::kGround, layer::kFoliage);
constexpr LayerMask kOnFoot = kLandAndLeaves | MaskOf(layer::kVehicle, layer::kWheel, layer::kCargo);
constexpr float kChest = 1.2f;      // Metres over the character's feet.
constexpr float kNearPlane = 0.1f;  // Metres around the camera that nothing may reach into.
constexpr float kBodyRoom = 0.45f;  // Metres from the line up the character's middle, from the knees to the crown.
constexpr float kKnees = 0.4f, kCrown = 1.8f;

int blockedFrames = 0;
std::string lastBlocker = "none";

struct Seen {
  Vec3 point;
  const Object* except;
  bool countsBodies;
};

/// The character's chest while the camera hangs below the character, else the middle of the car that the player drives.
std::optional<Seen> Followed(const Object& camera) {
  const Ref<Object> character = PlayerObject("@character");
  if (character && camera.IsWithin(*character)) return Seen{character->Position() + kUp * kChest, character, true};
  const Ref<Object> car = PlayerObject("@car");
  const Qz::CarController* driven = car ? car->Get<Qz::CarController>().Get() : nullptr;
  if (!driven || !driven->IsPlayerVehicle) return std::nullopt;
  return Seen{car->PointToWorld(driven->Bounds().Centre()), car, false};
}

/// Its object's path, and whether it stands for leaves, which share the object of their trunk.
std::string Named(const Collider& collider) {
  return collider.Owner().Path() + (collider.Layer() == layer::kFoliage ? " (leaves)" : "");
}

std::string Blocker(Vec3 eye, const Seen& seen) {
  const Ref<Object> trailer = PlayerObject("@trailer");
  const auto excused = [&](const Collider& collider) {
    return collider.Owner().IsWithin(*seen.except) || (trailer && collider.Owner().IsWithin(*trailer)) ||
           (!seen.countsBodies && collider.AttachedBody());
  };
  const LayerMask mask = seen.countsBodies ? kOnFoot : kLandAndLeaves;
  for (const Ref<Collider>& inside : OverlapSphere(eye, kNearPlane, {mask, Triggers::kIgnore})) {
    if (!excused(*inside)) return "the camera is inside " + Named(*inside);
  }
  std::array<Hit, 8> hits;
  const Vec3 line = seen.point - eye;
  for (int i = RaycastAll({eye, line}, glm::length(line), hits, {mask, Triggers::kIgnore}); i-- > 0;) {
    if (!excused(*hits[i].collider)) return Named(*hits[i].collider);
  }
  if (seen.countsBodies) {
    const Vec3 knees = seen.except->Position() + kUp * kKnees, up = kUp * (kCrown - kKnees);
    const float along = Clamp01(glm::dot(eye - knees, up) / glm::dot(up, up));
    if (glm::distance(eye, knees + up * along) < kBodyRoom) return "the camera is inside the character";
  }
  return {};
}

}  // namespace

void WatchSight() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const std::optional<Seen> seen = Followed(camera->Owner());
  if (!seen) return;
  std::string blocker = Blocker(camera->Owner().Position(), *seen);
  if (blocker.empty()) return;
  ++blockedFrames;
  lastBlocker = std::move(blocker);
}

int BlockedFrames() { return blockedFrames; }

std::string LastBlocker() { return lastBlocker; }

}  // namespace playtest
