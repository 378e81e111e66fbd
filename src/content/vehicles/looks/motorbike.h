// The motorbike's look, and the lean of its steering head, which the bike's assembly turns the handlebar about.
#pragma once

#include "content/vehicles/look.h"

namespace content::vehicles {

/// A trail bike: a slim tank and a long seat on a tube frame, a single-cylinder engine, a round lamp in a number
/// board, and mudguards high over knobbly tyres.
void DrawMotorbike(const Dimensions& size, Look& look);

/// Turns the vertical into the steering axis, which runs from the middle of the handlebar to the front hub.
engine::Quat SteeringHeadTilt(const Dimensions& size);

}  // namespace content::vehicles
