#pragma once

#include "engine/scene/template.h"

namespace content::vehicles {

/// The harbour's forklift: a counterweighted truck with a guard over the seat, a mast at the front and a carriage of
/// two forks that the control panel lifts. Its forks take a pallet that they drive into.
engine::Template Forklift();

}  // namespace content::vehicles
