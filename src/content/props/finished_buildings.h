// What stands where a mission's building site was, once the mission is done. Each fits the site's slab, 12 m by 9 m,
// stands on its origin and faces +z, with its name board at the front as the site had.
#pragma once

#include <string_view>

#include "content/kit/mesh/builder.h"

namespace content::props {

/// A crusher house of stone under a sheet roof, a conveyor climbing to its hopper and a heap of crushed stone.
void StoneMineBuilt(mesh::Builder& b, std::string_view name);
/// A brick winding house with its chimney, the steel headframe over the shaft, and a loaded ore cart on rails.
void IronMineBuilt(mesh::Builder& b, std::string_view name);
/// A tall green shed of boards with a roller door wide enough for the harvester, and a lean-to for its header.
void HarvesterShedBuilt(mesh::Builder& b, std::string_view name);

}  // namespace content::props
