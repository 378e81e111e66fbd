// Flat closed figures, to be extruded, lofted or swept.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace content::mesh {

/// The corners of a polygon, either way round. It may be concave but must not cross itself.
using Outline = std::vector<engine::Vec2>;

Outline Rectangle(engine::Vec2 size, engine::Vec2 centre = {});
/// With an even count of sides it has a flat top and bottom.
Outline Circle(float radius, int sides = 12, engine::Vec2 centre = {});
/// Points of a circle from one angle to the other, both included. 0 is +x and 90 is +y.
Outline Arc(engine::Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments = 6);
/// One after the other: `Join({{{-2, 0}}, Arc({-1, 0}, 0.5f, 180, 0), {{2, 0}, {2, 1}, {-2, 1}}})` has a wheel arch.
Outline Join(std::initializer_list<Outline> pieces);
/// The right half (x of 0 or more), followed by its mirror image.
Outline Symmetric(const Outline& rightHalf);
/// Cuts every corner back by `radius` along its sides. One segment chamfers it; more round it.
Outline Rounded(const Outline& outline, float radius, int segments = 1);
/// Moves every side inward; outward for a negative distance.
Outline Inset(const Outline& outline, float distance);
/// The figure that a pen of that width draws along an open line: a mudguard's section, an angle iron.
Outline Stroke(const std::vector<engine::Vec2>& line, float width);

/// Positive when the corners run from +x towards +y.
float SignedArea(const Outline& outline);
/// Triangles that cover it, as indices, each running the same way round as the outline.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace content::mesh
