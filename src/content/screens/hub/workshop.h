#pragma once

#include "engine/scene/scenes.h"

namespace content::screens {

/// The hub's room and its lights, around the origin. Returns the point on the stand where the shown car is put.
engine::Object& AddWorkshop(engine::Scene& scene);

}  // namespace content::screens
