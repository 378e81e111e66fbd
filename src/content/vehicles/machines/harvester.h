#pragma once

#include "engine/scene/template.h"

namespace content::vehicles {

/// The farm's combine harvester: a tall body with a glass cab, a grain tank and an unloading auger, and at the front a
/// wide cutter with a turning reel that the control panel lowers and starts. It drops a bale behind it for every so
/// many clumps of hay it cuts, and a bundle for every so many of cane.
engine::Template Harvester();

}  // namespace content::vehicles
