#pragma once

#include "content/screens/art/landscape.h"

namespace content::art {

/// A new child that covers its parent: the 4x4 on an endless road, with the country rolling by in layers.
/// `mood` must outlive it.
engine::Object& AddRoadMovie(engine::Object& parent, std::string name, const Mood& mood);

}  // namespace content::art
