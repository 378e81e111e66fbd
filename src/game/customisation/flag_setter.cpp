/*
 * Swaps the meshes of a car's flag and pole, and ripples the cloth. The pole's entry also places
 * the cloth, while the ripple works each frame on a copy of whichever mesh was chosen.
 */
#include "game/customisation/flag_setter.h"

#include "engine/render/mesh_renderer.h"
#include "game/foundation/indexing.h"

using namespace engine;

namespace {

constexpr float kRestingPace = 4.f;  ///< Radians a second.
constexpr float kPacePerMetre = 1.2f;
constexpr float kFastestPace = 24.f;
constexpr float kWaveNumber = 11.f;  ///< Radians a metre.
constexpr float kSway = 0.14f;       ///< Sideways, per metre from the pole.

}  // namespace

void FlagSetter::ChangeFlag(int partType, int index) {
  if (partType == kPole && HasIndex(_flagConfig, index)) ChangePole(index);
  if (partType == kCloth && HasIndex(_flagMeshes, index)) {
    _flag->mesh = _flagMeshes[index];
    _flag->Owner().SetActive(index != 0);
  }
}

void FlagSetter::ChangePole(int index) {
  for (Object* child : Owner().Children()) child->SetActive(index != 0);
  _stick->mesh = _flagConfig[index]._stickMesh;
  if (index == 0) return;
  const Object& place = *_flagConfig[index]._flagRoot;
  _flag->Owner().SetLocalPose(place.LocalPosition(), place.LocalRotation());
  _flag->Owner().SetLocalScale(place.LocalScale());
}

void FlagFlutter::OnCreate() { cloth_ = Owner().Get<MeshRenderer>(); }

void FlagFlutter::OnLateFrame() {
  // Updated before the early return, so a flag that comes back into view does not count the whole
  // distance moved while unseen.
  const float travelled = glm::distance(Owner().Position(), std::exchange(lastPosition_, Owner().Position()));
  if (!cloth_->mesh || !cloth_->IsVisible()) return;
  // A mesh other than our copy means the cloth was changed. Copying it leaves the shared original
  // flat.
  if (cloth_->mesh != waving_) {
    flat_ = cloth_->mesh;
    cloth_->mesh = waving_ = std::make_shared<Mesh>(*flat_);
  }

  // At 10 m/s the pace is 4 + 1.2 * 10 = 16 radians a second; the cap of 24 is reached near 16.7
  // m/s.
  phase_ += std::min(kRestingPace * Time::Delta() + kPacePerMetre * travelled, kFastestPace * Time::Delta());
  phase_ = Wrap(phase_, 2.f * kPi);
  for (int i = 0; i < flat_->VertexCount(); ++i) {
    const Vec3 flat = flat_->positions[i];
    // Scaling by z holds the edge at the pole still.
    waving_->positions[i].x = flat.x + std::sin(phase_ + (flat.z + flat.y * 0.5f) * kWaveNumber) * flat.z * kSway;
  }
  waving_->RecalculateNormals();
}
