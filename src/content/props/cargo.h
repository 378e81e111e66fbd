// What the work machines lift and carry, and the crops that the harvester cuts. Unlike the props of props.h each of
// these is an object of its own.
#pragma once

#include <string_view>

#include "content/kit/mesh/library.h"
#include "engine/core/colour.h"
#include "engine/scene/template.h"
#include "game/missions/quest_type.h"

namespace content::props {

/// A wooden pallet under its load: crates for Box, bricks for Brick, sacks for Chement. The forks take it.
engine::Template Pallet(QuestType load);
/// A square bale of hay, as the harvester drops it, for the loader crane.
engine::Template HayBale();
/// A tied bundle of sugar cane, likewise.
engine::Template CaneBundle();
/// Their looks alone, standing on the origin along z: for a bed that shows what it holds.
mesh::MeshPtr HayBaleMesh();
mesh::MeshPtr CaneBundleMesh();
/// A part of a boat for the loader crane: 0 a bundle of hull planks, 1 a mast, 2 a keel beam.
engine::Template BoatPart(int kind);
/// A trimmed log that the loader crane can lift.
engine::Template LooseLog(float length, float radius);
engine::Template ShippingContainer(engine::Colour colour);
/// A twenty-foot shipping container, for the gantry's spreader.
engine::Template ShippingContainer(engine::Colour colour);

/// A clump of standing hay or cane (its tag) that a harvester's intake senses. Crops are triggers: cars drive through.
engine::Object& AddCrop(engine::Object& parent, std::string_view tag, engine::Vec3 position, float yaw, int variant);

}  // namespace content::props
