// The roadside things that give way to a car: fences that splinter, loose boards, wire that rattles, lamps that fall,
// hydrants that jump, barrels and crates that tumble, and the pool of sounds they make.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace content::props {

enum class WoodenFence { kPickets, kRails };

/// A run of panels from post to post, each of which splinters when a car drives into it. Its root is named
/// "WoodenFence" and each panel "Plank".
engine::Object& AddWoodenFence(engine::Object& parent, WoodenFence kind, const std::vector<engine::Vec3>& posts);
/// Boards nailed loose between posts, which fall free one by one as a car pushes through: "LooseBoards".
engine::Object& AddLooseBoards(engine::Object& parent, const std::vector<engine::Vec3>& posts);
/// Posts and three strands that rattle when a car runs into them: "WireFence".
engine::Object& AddWireFence(engine::Object& parent, const std::vector<engine::Vec3>& posts);

/// Whether the map's prop of that name is built as its own object by AddKnockOver, rather than with the scenery.
bool IsKnockOver(std::string_view name);
/// "Lamp" falls, "Hydrant" jumps, "Barrels" and "Crates" tumble. Nothing for another name. The object is named by the
/// prop and its place to the metre along x and z: "Lamp 52 -124".
void AddKnockOver(engine::Object& parent, std::string_view name, const engine::Pose& pose);

/// The scene's "ZarnSounds": wood, iron and pickup sources that the world plays at the place of each blow.
engine::Object& AddImpactSounds(engine::Object& parent);

}  // namespace content::props
