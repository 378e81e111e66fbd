// The faces of the phone's contacts, painted from a few colours.
#pragma once

#include "engine/core/colour.h"
#include "engine/ui/sprite.h"

namespace content::screens {

struct Looks {
  engine::Colour skin, hair, shirt, backdrop;
  engine::Colour hat{0, 0, 0, 0};  ///< Clear for none.
  bool beard = false;
  bool longHair = false;  ///< Down to the shoulders.
};

/// Head and shoulders in a disc, square. `smiling` for the passed panel.
engine::SpritePtr Portrait(const Looks& looks, bool smiling = false);

}  // namespace content::screens
