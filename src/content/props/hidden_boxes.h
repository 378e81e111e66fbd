// The looks of the hidden boxes that lie about the maps: a gift box, a mystery box and a chest, each about 0.6 m.
#pragma once

#include "content/kit/mesh/library.h"
#include "game/progression/balances.h"

namespace content::props {

/// Standing on its origin.
mesh::MeshPtr HiddenBoxMesh(PickupItemType type);

}  // namespace content::props
