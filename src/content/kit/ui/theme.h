// The one look of every screen: deep pine panels, cream lettering, amber for what matters most.
#pragma once

#include "engine/core/colour.h"

namespace content::ui {

namespace colour {

using engine::Colour;
using engine::Rgb;

// Surfaces, from the back to the front
inline constexpr Colour kScrim = Rgb(0x0A1113, 0.72f);  ///< Dims what lies behind a dialog.
inline constexpr Colour kGlass = Rgb(0x111B1E, 0.66f);  ///< Over the 3D view.
inline constexpr Colour kWell = Rgb(0x121C1F);          ///< Sunk into a panel: tracks and fields.
inline constexpr Colour kPanel = Rgb(0x1F2E32);
inline constexpr Colour kCard = Rgb(0x2E4247);
inline constexpr Colour kSlate = Rgb(0x4A646B);

// Lettering
inline constexpr Colour kText = Rgb(0xFFF7E6);
inline constexpr Colour kMuted = Rgb(0xA9BCBB);
inline constexpr Colour kInk = Rgb(0x2A1C0C);  ///< On amber and cream.

// Accents
inline constexpr Colour kAmber = Rgb(0xFFB52E);
inline constexpr Colour kOrange = Rgb(0xF0802B);
inline constexpr Colour kGreen = Rgb(0x55AE45);
inline constexpr Colour kRed = Rgb(0xDB4F38);
inline constexpr Colour kBlue = Rgb(0x3596C9);
inline constexpr Colour kViolet = Rgb(0x9365D6);

}  // namespace colour

/// The type scale, in canvas units.
namespace type {
inline constexpr float kCaption = 17.f;
inline constexpr float kBody = 22.f;
inline constexpr float kHeading = 28.f;
inline constexpr float kTitle = 38.f;
inline constexpr float kDisplay = 56.f;
}  // namespace type

/// The order of the screen canvases.
namespace order {
inline constexpr int kView = -100;  ///< The main camera's picture.
inline constexpr int kMarkers = -10;
inline constexpr int kHud = 0;
inline constexpr int kMenus = 10;  ///< The phone, mission panels.
inline constexpr int kNotices = 20;
inline constexpr int kShop = 30;
inline constexpr int kPause = 40;
inline constexpr int kCover = 50;  ///< The story, fades and loading overlays.
}  // namespace order

inline constexpr float kMargin = 24.f;  ///< From the edge of the safe area.
inline constexpr float kGap = 12.f;     ///< Between neighbours.
inline constexpr float kRadius = 14.f;

/// The fewest screen pixels per canvas unit, on the smallest window: the caption, the smallest type, stays 12 px tall
/// and the smallest touch target, 64 units, 45 px.
inline constexpr float kLeastPixelsPerUnit = 12.f / type::kCaption;
/// The least that a finger's target spans, in units. A control drawn smaller catches a finger round its edge too.
inline constexpr float kSmallestTarget = 64.f;

}  // namespace content::ui
