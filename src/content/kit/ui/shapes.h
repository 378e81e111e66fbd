// The sprites that panels and controls are made of. Each is made once for each set of arguments.
#pragma once

#include "engine/ui/sprite.h"

namespace content::ui::shape {

// White, to be tinted. The boxes stretch; a radius beyond half the height makes a pill.

engine::SpritePtr Box(float radius);
engine::SpritePtr Frame(float radius, float width);
engine::SpritePtr Disc();
/// `width` is a fraction of the radius.
engine::SpritePtr Ring(float width);
engine::SpritePtr Glow();
/// Opaque at the bottom and clear at the top, or the other way up.
engine::SpritePtr Fade(bool fromTop = false);
/// Beams from the centre, for behind a reward.
engine::SpritePtr Rays();

// In colour. They stretch, and their shadows lie inside their rectangles.

/// A raised face with a lip of kLip below it: a button.
engine::SpritePtr Key(engine::Colour colour, float radius);
inline constexpr float kLip = 5.f;
/// A flat face with a fine light rim: a panel.
engine::SpritePtr Plate(engine::Colour colour, float radius);
/// A pill with a sheen: the filling of a bar.
engine::SpritePtr Gloss();

}  // namespace content::ui::shape
