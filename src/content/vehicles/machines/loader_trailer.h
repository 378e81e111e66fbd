#pragma once

#include "engine/scene/template.h"

namespace content::vehicles {

/// A timber trailer with a loader crane at its front: the crane turns, raises and reaches its boom and lets out its
/// rope while the control panel's buttons are held, and its hook sets what it lifts onto the bed.
engine::Template LoaderTrailer();
/// A trailer whose small crane arm fetches by itself a load that comes within its reach.
engine::Template CraneArmTrailer();

}  // namespace content::vehicles
