// The places of the haul missions: the loader stations that a towed bed drives through, the pads where cargo is set
// down, the building sites it goes to, and the loads that a bed carries. Each stands on its origin and faces +z; a
// station's bay runs along z through the origin and is kept clear.
#pragma once

#include <string_view>

#include "content/kit/mesh/builder.h"

namespace content::props {

/// Half the width of a station's bay, which its trigger fills.
inline constexpr float kBayHalfWidth = 3.4f;
/// The length of a station's bay, which its trigger fills: a car's bed trailer stands in it whole.
inline constexpr float kBayLength = 9.f;
/// Half the side of a drop-off pad, whose trigger fills it.
inline constexpr float kPadHalfSide = 6.5f;

/// A timber gantry with a small crane over its bay.
void LogYard(mesh::Builder& b);
/// A crusher's bin on legs, whose chute leans over the bay.
void StoneChute(mesh::Builder& b);
/// A rusty ore hopper on a steel trestle, with its gate over the bay.
void OreHopper(mesh::Builder& b);

/// A square of chevron posts and a board with the mission's name: where the load comes off.
void DropOffPad(mesh::Builder& b, std::string_view name);
/// A slab with a raised frame, scaffolding and the board of what will stand there.
void BuildingSite(mesh::Builder& b, std::string_view name);

/// The sides that keep a load on a flat bed of that size (x across, z along), standing on its deck.
void BedSides(mesh::Builder& b, engine::Vec2 deck);
/// Loads that fill a bed of that deck, heaped to `height` above the deck. They stand on their origin.
void LogLoad(mesh::Builder& b, engine::Vec2 deck, float height);
void StoneLoad(mesh::Builder& b, engine::Vec2 deck, float height);
void IronLoad(mesh::Builder& b, engine::Vec2 deck, float height);

}  // namespace content::props
