// Vehicles and buildings for the illustrations, seen from the side and facing right. Each is drawn around the origin,
// where it meets the ground: place it with Painter::At.
#pragma once

#include "content/screens/art/landscape.h"

namespace content::art {

inline constexpr float kWheelRadius = 28.f;
inline constexpr float kAxleOffset = 60.f;  ///< Of the 4x4's wheels from its middle.

/// Centred on the origin.
void Wheel(Painter& p, const Mood& mood);
/// The short 4x4 without its wheels: x from -122 to 114, 148 high.
void OffRoaderBody(Painter& p, const Mood& mood);
void OffRoader(Painter& p, const Mood& mood);
/// The light of its lamps, and the dust behind it.
void Headlights(Painter& p, float reach);
void Dust(Painter& p, Colour colour);
/// Its hitch is 190 right of the origin.
void LogTrailer(Painter& p, const Mood& mood);
void Tipper(Painter& p, const Mood& mood);

void Cottage(Painter& p, const Mood& mood, std::uint32_t wall);
void Lighthouse(Painter& p, const Mood& mood);
void Freighter(Painter& p, const Mood& mood);
void TowerCrane(Painter& p, Colour colour);
void Windmill(Painter& p, const Mood& mood);
/// A stretch of steel truss bridge from the origin to the right, its deck at y 0.
void Truss(Painter& p, int bays, Colour colour);
inline constexpr float kTrussBay = 70.f;

}  // namespace content::art
