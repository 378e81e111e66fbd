#pragma once

#include "engine/scene/object.h"

namespace content::vehicles {

/// The harbour's gantry crane, built on `rails`: a portal frame that travels along the rails' z axis on its bogies,
/// with a trolley that crosses its girders and a container spreader that hangs from the trolley on cables. It is
/// worked from the keyboard while the player stands on foot by its rails.
engine::Object& AddGantry(engine::Object& rails);

}  // namespace content::vehicles
