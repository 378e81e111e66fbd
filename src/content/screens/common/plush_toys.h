// The five plush toys hidden about the maps: their list, with keys and pictures, and their look in the world.
#pragma once

#include <memory>

#include "content/kit/mesh/builder.h"

struct PelusData;

namespace content::screens {

inline constexpr int kPlushToys = 5;

/// One list for the whole game: each toy's key ("Pelus" and its id) and picture.
std::shared_ptr<const PelusData> PlushToys();
/// The toy with that id, about 0.5 m tall, sitting on its origin and facing +z.
void PlushToy(content::mesh::Builder& b, int id);

}  // namespace content::screens
