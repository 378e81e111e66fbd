// The on-screen markers of things in the world.
#pragma once

#include "engine/core/colour.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

class IndicatorManager;

namespace content::vehicles {

IndicatorManager& AddMarkerCanvas(engine::Scene& scene);

/// For an ObjectIndicator: a round badge over its distance, shown between the two distances in metres.
engine::Template Marker(std::string name, const engine::SpritePtr& icon, engine::Colour colour,
                        engine::Vec2 shownBetween = {20, 210});
engine::Template CarMarker();
engine::Template TrailerMarker();
/// Blinks over a car whose engine is about to drown.
engine::Template StallWarning();

}  // namespace content::vehicles
