// What grows and lies about in the wild. Everything stands on its origin and reaches a little below it, for slopes.
// A tree's leaves are its solid shapes, one for each clump of leaves or storey of boughs, so that the Builder's Hulls
// give what a crown's colliders must hold.
#pragma once

#include "content/kit/mesh/builder.h"

namespace content::props {

/// How near the camera is that a model is meant for.
enum class Range { kNear, kMiddle, kFar };

void Spruce(mesh::Builder& b, Range range);
void Pine(mesh::Builder& b, Range range);
void Oak(mesh::Builder& b, Range range);
/// In its autumn colours.
void Maple(mesh::Builder& b, Range range);
void Birch(mesh::Builder& b, Range range);
void DeadTree(mesh::Builder& b, Range range);
void Bush(mesh::Builder& b, Range range);
/// About a metre in radius.
void Boulder(mesh::Builder& b, Range range);
/// A stump with its trunk beside it.
void Windfall(mesh::Builder& b, Range range);

// Ground cover, of single faces that are to be drawn from both sides.

/// Nearly white, to be tinted like the ground that it grows on.
void GrassTuft(mesh::Builder& b);
void Flowers(mesh::Builder& b, engine::Colour petals);
void Fern(mesh::Builder& b);
void Reeds(mesh::Builder& b);

}  // namespace content::props
