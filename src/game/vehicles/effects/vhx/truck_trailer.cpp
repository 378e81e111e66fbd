/*
 * Couples the trailer to a truck with a joint on the trailer itself, and undoes it again. The
 * joint reference doubles as the coupled state, so coupling twice or uncoupling when free does
 * nothing. Both directions tell the load container and the rest of the game through events.
 */
#include "game/vehicles/effects/vhx/truck_trailer.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "game/foundation/common.h"

using namespace engine;

namespace {

constexpr float kLingerSeconds = 0.5f;
constexpr float kCoolDownSeconds = 7.f;

}  // namespace

void VHX_TruckTrailer::AttachTrailer(Body& truck) {
  if (joint_) return;
  auto& joint = Owner().Add<SixAxisJoint>();
  joint.anchor = kingpin;
  for (JointFreedom::Turn& turn : joint.angular) turn.motion = Motion::kFree;
  joint.Connect(&truck);
  joint_ = joint;
  if (attachCollider) attachCollider->SetEnabled(false);

  trailerLoad.Raise(true);
  Common::OnTrailerAttached.Raise(true);
  Common::OnRomorkTakildi.Raise(true, romorkun_tipi);
  if (sound) sound->Play();
}

void VHX_TruckTrailer::DetachTrailer() {
  if (!joint_) return;
  // Empties the reference before the joint goes, so the trailer already counts as free.
  std::exchange(joint_, nullptr)->Destroy();
  trailerLoad.Raise(false);
  if (romorkun_tipi == TrailerType::Load) {
    trailerLoad.Raise(false);
    CallAfter("CoolDownAttach", kCoolDownSeconds, [this] {
      if (attachCollider) attachCollider->SetEnabled(true);
    });
  } else {
    CallAfter("DestroyTrailer", kLingerSeconds, [this] { Owner().Destroy(); });
  }
  Common::OnRomorkTakildi.Raise(false, romorkun_tipi);
  if (!sound) return;
  sound->pitch = 1.f;
  sound->Play();
}
