#pragma once

#include "engine/scene/object.h"

namespace content::screens {

/// The trailer market over the cars' menu: the trailers on a sliding strip, their prices, and the buttons that buy one
/// and choose the one that waits at the maps' trailer spawner. Returns its root, hidden: show it to open it.
engine::Object& AddTrailerMarket(engine::Object& screen);

}  // namespace content::screens
