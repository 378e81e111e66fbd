#pragma once

#include "engine/scene/template.h"

namespace content::vehicles {

enum class RigKind { kPhone, kDesktop, kCustomisation };

/// What the player drives with: input, camera, control panel and driving interface.
engine::Template PlayerRig(RigKind kind);

}  // namespace content::vehicles
