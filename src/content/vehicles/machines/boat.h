#pragma once

#include "engine/scene/template.h"

namespace content::vehicles {

/// A small workboat with a console amidships and an outboard on the transom. It floats with its waterline at
/// `waterLevel`, which it never sinks below.
engine::Template Boat(float waterLevel);

}  // namespace content::vehicles
