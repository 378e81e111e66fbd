// What the tipper and the dump trailer share: a steel bed that tips about its back edge, with a tailgate and sand.
#pragma once

#include "content/kit/mesh/builder.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class Object;
class ParticleSystem;
}  // namespace engine

namespace content::vehicles {

struct BedSize {
  float width, length, height;  ///< Metres, inside.
  /// The tailgate hangs from the top, or, when it drops down, stands on a hinge at the floor.
  bool dropsDown = false;
};

struct BedParts {
  engine::Object& bed;       ///< Its z runs to the back; tipping turns it about x, positive up at the front.
  engine::Object& tailgate;  ///< Opens about x, positive out.
  engine::Object& sand;
};

/// The bed's hinge at `pivot`, at its back edge, facing the vehicle's rear; the bed is drawn forward of it.
BedParts AddTippingBed(engine::Object& parent, engine::Vec3 pivot, const BedSize& size, engine::Colour paint);
/// The heap whose "Blend" goes from 0, heaped, to 100, gone.
engine::Animator& AddSandHeap(engine::Object& sand, const BedSize& size);
/// Sand falling from the open tailgate.
engine::ParticleSystem& AddSandFall(engine::Object& bed, const BedSize& size);

}  // namespace content::vehicles
