// The glint that marks something hidden worth finding: a small golden star that turns to the camera and fades in
// once the player comes within a few steps.
#pragma once

#include "engine/scene/object.h"

namespace content::props {

/// Adds "Sparkle" at `position` under `parent`, about 0.6 m across, drawn over nothing but itself.
engine::Object& AddSparkle(engine::Object& parent, engine::Vec3 position);

}  // namespace content::props
