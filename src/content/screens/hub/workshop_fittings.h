// What stands in the hub's workshop. Each model stands on its origin with its back to a wall, facing +z.
#pragma once

#include "content/kit/mesh/builder.h"

namespace content::screens::workshop {

/// A butcher-block bench with a vice, drawers and a pegboard of tools on the wall above it.
void Workbench(mesh::Builder& b);
/// A red roll cabinet of drawers with a top box.
void ToolChest(mesh::Builder& b);
/// Three levels of pallet racking, loaded with boxes, tins and jugs. `seed` varies the load.
void Rack(mesh::Builder& b, int seed);
/// Tyres standing in a frame, two tiers.
void TyreRack(mesh::Builder& b);
/// A tank compressor on wheels, with its hose coiled on the wall.
void Compressor(mesh::Builder& b);
/// A bank of four steel lockers.
void Lockers(mesh::Builder& b);
/// A two-post car lift, its arms folded.
void Lift(mesh::Builder& b);
/// A framed print of a mountain road, hung with its middle at `centre`. `seed` picks the sky.
void Poster(mesh::Builder& b, engine::Vec3 centre, int seed);
/// A round wall clock, at ten past ten, facing +z from `centre`.
void Clock(mesh::Builder& b, engine::Vec3 centre);

}  // namespace content::screens::workshop
