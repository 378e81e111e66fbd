// The nine kinds of ground, as assets/grounds.json describes them.
#pragma once

#include "engine/scene/object.h"
#include "engine/storage/table.h"
#include "game/vehicles/drivetrain/ground_type.h"

namespace engine {
struct TyreFriction;
}

namespace content::vehicles {

engine::Table GroundRow(Qz::GroundType ground);
/// `grip` is the tyre's own: 1 for an ordinary one.
engine::TyreFriction TyreOn(Qz::GroundType ground, float grip);
/// Makes the object the scene's register of grounds, with the particles that wheels throw up below it.
void BuildGroundRegister(engine::Object& root);

}  // namespace content::vehicles
