/*
 * Turns the sliding of wheels into strips of quads in one shared mesh. For each wheel contact
 * WheelSkid works out a slide speed and hands it to AddSkidMark with the slot its strip last ended
 * in. AddSkidMark records a section in a ring of slots, and WriteQuad joins it to the section
 * before. The returned slot is the wheel's only link to its strip, so it has to be passed back the
 * next time.
 */
#include "game/vehicles/effects/ground/skidmarks.h"

#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/effects/ground/ground_type_at.h"

using namespace engine;

namespace {

constexpr float GROUND_OFFSET = 0.02f;
// Squared metres: sections closer than 0.25 m are not added.
constexpr float MIN_SQR_DISTANCE = 0.0625f;
// Squared too, so a strip breaks at gaps above about 0.79 m.
constexpr float kMaxSquaredDistance = 0.625f;
constexpr float kNeverCulled = 10000.f;

constexpr float SKID_FX_SPEED = 0.25f;      ///< The least slide that marks, in m/s.
constexpr float MAX_SKID_INTENSITY = 20.f;  ///< The slide that marks fully.
constexpr float WHEEL_SLIP_MULTIPLIER = 10.f;
constexpr float kSpinCountsBelow = 10.f;  ///< m/s
constexpr float kMarkWidth = 1.25f;       ///< Of the tyre's.

}  // namespace

void Skidmarks::OnCreate() {
  instance = this;
  if (Owner().Position() != Vec3{}) LogWarning("Skidmarks.cs transform must be at 0,0,0. Setting it to zero now.");
  // Marks are written in world coordinates, so any other pose would shift them all.
  Owner().SetPose({}, {});
}

void Skidmarks::MakeMesh() {
  mesh_ = std::make_shared<Mesh>();
  mesh_->positions.resize(4 * MAX_MARKS);
  mesh_->normals.resize(4 * MAX_MARKS, kUp);
  // Clear until written, so that unused quads don't show.
  mesh_->colours.resize(4 * MAX_MARKS, kClear);
  for (std::uint32_t first = 0; first < 4 * MAX_MARKS; first += 4) {
    mesh_->uvs.insert(mesh_->uvs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh_->indices.insert(mesh_->indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
  }
  mesh_->FixBounds(Bounds::Around({}, Vec3{kNeverCulled}));

  MeshRenderer& renderer = Owner().GetOrAdd<MeshRenderer>();
  renderer.mesh = mesh_;
  renderer.material = skidmarksMaterial;
  renderer.castsShadow = false;
}

int Skidmarks::AddSkidMark(Vec3 position, Vec3 normal, float opacity, int lastIndex, float width) {
  return AddSkidMark(position, normal, kBlack.WithAlpha(std::min(opacity, 1.f)), lastIndex, width);
}

int Skidmarks::AddSkidMark(Vec3 position, Vec3 normal, Colour colour, int lastIndex, float width) {
  if (colour.a * 255.f < 1.f) return kNoMark;
  position += normal * GROUND_OFFSET;
  if (lastIndex != kNoMark) {
    // Too near keeps the old slot and waits for more distance. Too far starts a new strip, and so
    // does a strip whose last slot is the very one about to be reused, since that section would
    // link to itself.
    const float squared = LengthSquared(position - skidmarks.at(lastIndex).Pos);
    if (squared < MIN_SQR_DISTANCE) return lastIndex;
    if (squared > kMaxSquaredDistance || lastIndex == markIndex) lastIndex = kNoMark;
  }

  // Slot 511 is followed by 0, which overwrites the oldest section.
  const int slot = std::exchange(markIndex, (markIndex + 1) % MAX_MARKS);
  MarkSection& section = skidmarks[slot] = {.Pos = position, .Normal = normal, .LastIndex = lastIndex};
  // A strip's first section has no direction yet, hence no edges and no quad.
  if (lastIndex == kNoMark) return slot;

  MarkSection& previous = skidmarks[lastIndex];
  const Vec3 toLeft = Normalized(glm::cross(position - previous.Pos, normal)) * (width * 0.5f);
  section.Posl = position + toLeft;
  section.Posr = position - toLeft;
  // The strip's first section borrows its edges from the second. Later ones keep theirs, so
  // neighbouring quads share an edge without a gap.
  if (previous.LastIndex == kNoMark) {
    previous.Posl = previous.Pos + toLeft;
    previous.Posr = previous.Pos - toLeft;
  }
  WriteQuad(slot, colour);
  return slot;
}

// The section must have a predecessor, as LastIndex is used unchecked. Corners go in as old left,
// old right, new left, new right, the order MakeMesh's indices rely on.
void Skidmarks::WriteQuad(int slot, Colour colour) {
  if (!mesh_) MakeMesh();
  const MarkSection& section = skidmarks[slot];
  const MarkSection& previous = skidmarks[section.LastIndex];
  std::ranges::copy(std::array{previous.Posl, previous.Posr, section.Posl, section.Posr}, &mesh_->positions[4 * slot]);
  std::fill_n(&mesh_->normals[4 * slot], 2, previous.Normal);
  std::fill_n(&mesh_->normals[4 * slot + 2], 2, section.Normal);
  std::fill_n(&mesh_->colours[4 * slot], 4, colour);
  mesh_->MarkChanged();
}

void WheelSkid::OnCreate() {
  if (!Skidmarks::instance) return Destroy();
  wheelCollider = Owner().Get<WheelModel>();
  wheelCollider->touched.Bind(this, &WheelSkid::OnWheelHit);
}

void WheelSkid::OnWheelHit(const WheelHit& hit) {
  if (!Skidmarks::instance || !hit.collider) return;
  if (hit.collider->HasTag("mud") || GroundTypeAt(*hit.collider, hit.point) == Qz::GroundType::Mud) return;

  const Vec3 velocity = rb->VelocityAt(hit.point);
  const float forward = glm::dot(velocity, hit.forward);
  // Speed of the tread in m/s: a 0.3 m wheel at 600 rpm gives about 18.8.
  const float tread = wheelCollider->radius * wheelCollider->Rpm() * 2.f * kPi / 60.f;
  // Fades out towards 10 m/s, beyond which it turns negative and is cut to 0 below. At 2 m/s with
  // the tread at 5 it is 3 * 10 * 8 = 240, far past a full mark.
  const float spin = std::abs(forward - tread) * WHEEL_SLIP_MULTIPLIER * (kSpinCountsBelow - std::abs(forward));
  const float skid = std::abs(glm::dot(velocity, hit.sideways)) + std::max(spin, 0.f);
  lastSkid = skid < SKID_FX_SPEED ? Skidmarks::kNoMark
                                  : Skidmarks::instance->AddSkidMark(hit.point, hit.normal, skid / MAX_SKID_INTENSITY,
                                                                     lastSkid, wheelCollider->width * kMarkWidth);
}
