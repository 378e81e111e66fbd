#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace content::screens {

/// The trailer market over the cars' menu: the trailers on a sliding strip, their prices, and the buttons that buy one
/// and choose the one that waits at the maps' trailer spawner. It starts hidden: call what this returns to open it
/// in place of `menu`, which comes back when it closes.
std::function<void()> AddTrailerMarket(engine::Object& screen, engine::Object& menu);

}  // namespace content::screens
