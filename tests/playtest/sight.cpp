#include "playtest/sight.h"

#include <fmt/format.h>

#include <array>

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/foundation/layers.h"
#include "game/player/cameras/drawn_shape.h"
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
// Cover: a grid of lines through the view, and the share of them that meet something nearer than what the camera
// follows, past which the picture reads as one colour. The ground is left out, which always lies between. Leaves lie
// inside the shapes that stand for them but sway in the breeze, so they are met by a ball of that size.
constexpr int kCoverColumns = 9, kCoverRows = 6;
constexpr float kMostCovered = 0.3f;  // Of the lines.
constexpr float kLeafSway = 0.3f;     // Metres.
// Nearer than this to the towed trailer or its load, the camera stands in it to the player's eye: the logs' ends fill
// the foot of the picture, cut open by the near plane.
constexpr float kTowedRoom = 1.f;  // Metres.

int blockedFrames = 0, towedFrames = 0;
std::string lastBlocker = "none";
// What is drawn of the trailer that the player's car tows, taken again when the trailer changes.
DrawnShape towedShape;
const Object* towedRoot = nullptr;

struct Seen {
  Vec3 point;
  const Object* except;
  bool countsBodies;
  /// The car's own box while the camera follows it from outside, in the car's space; else empty. The views mounted on
  /// the car, the driver's seat among them, are where they are meant to be.
  Bounds body;
};

/// The character's chest while the camera hangs below the character, else the middle of the car that the player drives.
std::optional<Seen> Followed(const Object& camera) {
  const Ref<Object> character = PlayerObject("@character");
  if (character && camera.IsWithin(*character)) return Seen{character->Position() + kUp * kChest, character, true};
  const Ref<Object> car = PlayerObject("@car");
  const Qz::CarController* driven = car ? car->Get<Qz::CarController>().Get() : nullptr;
  if (!driven || !driven->IsPlayerVehicle) return std::nullopt;
  const Bounds body = camera.IsWithin(*car) ? Bounds{} : driven->Bounds();
  return Seen{car->PointToWorld(driven->Bounds().Centre()), car, false, body};
}

/// Its object's path, and whether it stands for leaves.
std::string Named(const Collider& collider) {
  return collider.Owner().Path() + (collider.Layer() == layer::kFoliage ? " (leaves)" : "");
}

/// What is drawn of the towed trailer and its load as they stand now, or none while the player is on foot or tows
/// nothing. Its colliders leave out the load, which the player sees all the same.
const DrawnShape* Towed(const Seen& seen) {
  const Ref<Object> trailer = seen.countsBodies ? nullptr : PlayerObject("@trailer");
  if (trailer.Get() != towedRoot) towedShape.Take(trailer.Get()), towedRoot = trailer.Get();
  if (!trailer) return nullptr;
  towedShape.Measure();
  return &towedShape;
}

/// What covers too much of the view in front of what the camera follows, or nothing.
template <typename Excused>
std::string NearCover(Vec3 eye, const Seen& seen, const DrawnShape* towed, const Excused& excused) {
  const Ref<Camera> camera = Camera::Main();
  const LayerMask solid = (seen.countsBodies ? kOnFoot : kLandAndLeaves) & ~MaskOf(layer::kFoliage, layer::kGround);
  const float reach = glm::distance(eye, seen.point);
  const Vec2 screen = camera->ScreenSize();
  std::array<Hit, 8> hits;
  const Collider* most = nullptr;
  int covered = 0, byTowed = 0;
  // Leaves over the camera are the wood's roof: seen from below, they hide neither what it follows nor the way.
  const auto meets = [&](int count, bool belowOnly) {
    for (int i = count; i-- > 0;) {
      if (excused(*hits[i].collider) || (belowOnly && hits[i].point.y > eye.y)) continue;
      return most = hits[i].collider.Get(), true;
    }
    return false;
  };
  for (int column = 0; column < kCoverColumns; ++column) {
    for (int row = 0; row < kCoverRows; ++row) {
      const Vec2 at{(float(column) + 0.5f) / kCoverColumns, (float(row) + 0.5f) / kCoverRows};
      const Ray line{eye, camera->ScreenRay(at * screen).direction};
      const QueryFilter leaves{MaskOf(layer::kFoliage), Triggers::kIgnore};
      if (towed && towed->Entry(line, reach, 0.f) >= 0.f) {
        ++covered, ++byTowed;
      } else if (meets(RaycastAll(line, reach, hits, {solid, Triggers::kIgnore}), false) ||
                 meets(SphereCastAll(line, kLeafSway, std::max(0.f, reach - kLeafSway), hits, leaves), true)) {
        ++covered;
      }
    }
  }
  if (float(covered) <= kMostCovered * kCoverColumns * kCoverRows) return {};
  const std::string what = byTowed * 2 >= covered ? "the towed trailer or its load" : Named(*most);
  return fmt::format("{} covers {} of {} lines of the view", what, covered, kCoverColumns * kCoverRows);
}

std::string Blocker(Vec3 eye, const Seen& seen) {
  const Ref<Object> trailer = PlayerObject("@trailer");
  const auto excused = [&](const Collider& collider) {
    return collider.Owner().IsWithin(*seen.except) || (trailer && collider.Owner().IsWithin(*trailer)) ||
           (!seen.countsBodies && collider.AttachedBody());
  };
  const LayerMask mask = seen.countsBodies ? kOnFoot : kLandAndLeaves;
  const DrawnShape* towed = Towed(seen);
  const Vec3 line = seen.point - eye;
  if (towed && towed->Contains(eye, kTowedRoom)) return "the camera is in the towed trailer or its load";
  if (towed && towed->Entry({eye, Normalized(line)}, glm::length(line), 0.f) >= 0.f) {
    return "the towed trailer or its load hides the car";
  }
  for (const Ref<Collider>& inside : OverlapSphere(eye, kNearPlane, {mask, Triggers::kIgnore})) {
    if (!excused(*inside)) return "the camera is inside " + Named(*inside);
  }
  std::array<Hit, 8> hits;
  for (int i = RaycastAll({eye, line}, glm::length(line), hits, {mask, Triggers::kIgnore}); i-- > 0;) {
    if (!excused(*hits[i].collider)) return Named(*hits[i].collider);
  }
  if (std::string cover = NearCover(eye, seen, towed, excused); !cover.empty()) return cover;
  if (seen.body.Contains(seen.except->PointToLocal(eye))) return "the camera is inside the car";
  const Ref<Object> car = seen.countsBodies ? nullptr : PlayerObject("@car");
  const Qz::CarController* driven = car ? car->Get<Qz::CarController>().Get() : nullptr;
  if (driven && !Camera::Main()->ViewFrustum().Touches(driven->Bounds().Transformed(car->LocalToWorld()))) {
    return "the car is out of the view";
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
  if (blocker.find("the towed trailer or its load") != std::string::npos) ++towedFrames;
  lastBlocker = std::move(blocker);
}

int BlockedFrames() { return blockedFrames; }

int TowedFrames() { return towedFrames; }

std::string LastBlocker() { return lastBlocker; }

}  // namespace playtest
