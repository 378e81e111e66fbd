#pragma once

#include <string_view>

#include "content/kit/mesh/builder.h"

namespace content::props {

/// Painted capitals and the arrows < ^ >, centred on a point and read from +z. They are made narrower where they
/// would be wider than `room`.
void Lettering(mesh::Builder& b, std::string_view text, engine::Vec3 centre, float height, float room);
/// A framed board with lettering on its +z side.
void NameBoard(mesh::Builder& b, std::string_view text, engine::Vec3 centre, engine::Vec2 size, engine::Colour colour);

}  // namespace content::props
