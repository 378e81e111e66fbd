#pragma once

#include "content/vehicles/look.h"

namespace content::vehicles {

/// A flatbed on two axles: a V drawbar with a jockey wheel, a board deck, side rails and a headboard, mudguards over
/// the wheels and a lamp bar at the back.
void DrawBedTrailer(const Dimensions& size, Look& look);

}  // namespace content::vehicles
