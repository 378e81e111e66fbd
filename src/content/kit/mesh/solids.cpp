// The Builder's shapes. Nearly all of them are lofts.
#include <map>

#include "content/kit/mesh/builder.h"
#include "content/kit/noise.h"

namespace content::mesh {

using namespace engine;

namespace {

constexpr float kRoundCrease = 50.f;
constexpr float kMostBevel = 0.49f;  ///< Of a shape's smallest measure.

// The point {1, 2} at 5 becomes {5, 2, 1} for x, {1, 5, 2} for y and {1, 2, 5} for z. The first
// two mirror the figure, which Loft makes up for when it checks which side is out.
Vec3 InSpace(Vec2 p, Axis axis, float along) {
  if (axis == Axis::kX) return {along, p.y, p.x};
  return axis == Axis::kY ? Vec3{p.x, along, p.y} : Vec3{p.x, p.y, along};
}

/// Wide enough to round off that many sides, and short of a right angle.
float CreaseFor(int sides) { return Clamp(360.f / float(sides) + 5.f, kRoundCrease, 80.f); }

/// Neighbours at one place share a point, so that tips and poles are closed and shade smoothly.
std::vector<int> AddRing(Shape& shape, const Path& section) {
  // Holds one index for each point of the section, repeats included, so that the same position in
  // two rings lines up in Loft. A pole of twelve equal points is one index twelve times. Only
  // exactly equal points are merged.
  std::vector<int> ring;
  for (size_t i = 0; i < section.size(); ++i) {
    if (i > 0 && section[i] == section[i - 1]) {
      ring.push_back(ring.back());
    } else {
      ring.push_back(i > 0 && section[i] == section[0] ? ring[0] : shape.AddPoint(section[i]));
    }
  }
  return ring;
}

void AddFaceWithoutRepeats(Shape& shape, std::vector<int> corners, Colour colour) {
  // A side that touches a pole loses a corner here: {7, 7, 4, 3} becomes the triangle {7, 4, 3}. A
  // face that collapses altogether is left with fewer than three corners, which AddFace ignores.
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  // The line above compares neighbours only, not the last with the first.
  if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
  shape.AddFace(corners, colour);
}

void AddCaps(Shape& shape, const std::vector<std::vector<int>>& rings, Colour colour) {
  // Reversed, so that the two caps look away from each other. Both then run against the side faces
  // along the edges they share.
  AddFaceWithoutRepeats(shape, {rings.front().rbegin(), rings.front().rend()}, colour);
  AddFaceWithoutRepeats(shape, rings.back(), colour);
}

/// Eight points: a rectangle whose corners are cut by `cut`, which may be 0.
Outline Chamfered(Vec2 size, Vec2 centre, float cut) {
  // Without a cut, inner equals outer and the eight points fall together in pairs, which AddRing
  // merges. The count stays at eight, so cut and uncut rings can be lofted together.
  const Vec2 outer = glm::max(size * 0.5f, 0.f), inner = glm::max(outer - cut, 0.f);
  Outline outline{{outer.x, -inner.y}, {outer.x, inner.y},   {inner.x, outer.y},   {-inner.x, outer.y},
                  {-outer.x, inner.y}, {-outer.x, -inner.y}, {-inner.x, -outer.y}, {inner.x, -outer.y}};
  for (Vec2& point : outline) point += centre;
  return outline;
}

/// Takes a shape made along z from the origin to where it runs from one point towards another.
Shape& Aim(Shape& shape, Vec3 from, Vec3 to) {
  const Quat turn = LookRotation(to - from);
  return shape.Deform([&](Vec3 p) { return from + turn * p; });
}

using Facets = std::vector<std::array<int, 3>>;

Facets Icosahedron(Path& points) {
  // The squares of the two add up to 1, so all twelve corners lie on the unit sphere, where
  // Quartered keeps its new points too.
  constexpr float s = 0.525731f, l = 0.850651f;
  points = {{-s, l, 0},  {s, l, 0},  {-s, -l, 0}, {s, -l, 0}, {0, -s, l},  {0, s, l},
            {0, -s, -l}, {0, s, -l}, {l, 0, -s},  {l, 0, s},  {-l, 0, -s}, {-l, 0, s}};
  return {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
          {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
          {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
}

Facets Quartered(const Facets& facets, Path& points) {
  std::map<std::pair<int, int>, int> middles;
  const auto middle = [&](int a, int b) {
    const auto [found, isNew] = middles.try_emplace(std::minmax(a, b), int(points.size()));
    // Pushes the middle of the edge out to the unit sphere. The map hands the same point to both
    // facets at the edge, so 20 facets with 12 points become 80 with 42, not more.
    if (isNew) points.push_back(glm::normalize(points[a] + points[b]));
    return found->second;
  };
  Facets finer;
  for (const auto& [a, b, c] : facets) {
    const int ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    // Three corners and the middle, all running the same way round as the facet they replace.
    finer.insert(finer.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}});
  }
  return finer;
}

Vec3 NormalOf(const Path& polygon) {
  Vec3 area;
  for (size_t i = 2; i < polygon.size(); ++i) area += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  // A polygon without area yields zero instead of a division by zero.
  return LengthSquared(area) > 0.f ? glm::normalize(area) : area;
}

}  // namespace

Path Section(const Outline& outline, Axis axis, float along) {
  Path section;
  for (Vec2 point : outline) section.push_back(InSpace(point, axis, along));
  return section;
}

Path Bent(const Path& path, float radius, int segments) {
  // Less than half, so the bends at both ends of a leg leave a little of it straight between them.
  constexpr float kMostOfALeg = 0.48f;
  Path bent{path.front()};
  for (size_t i = 1; i + 1 < path.size(); ++i) {
    const Vec3 from = path[i] + ClampLength((path[i - 1] - path[i]) * kMostOfALeg, radius);
    const Vec3 to = path[i] + ClampLength((path[i + 1] - path[i]) * kMostOfALeg, radius);
    for (int step = 0; step <= segments; ++step) {
      const float t = float(step) / float(segments);
      // A quadratic curve that leaves one leg and joins the next in their own directions. The
      // path's corner is its control point and is not itself on it.
      bent.push_back(Lerp(Lerp(from, path[i], t), Lerp(path[i], to, t), t));
    }
  }
  bent.push_back(path.back());
  return bent;
}

Path Ring(float radius, int sides, float z) {
  Path ring;
  for (int side = 0; side < sides; ++side) {
    const float angle = 2.f * kPi * float(side) / float(sides);
    // The start is not repeated at the end.
    ring.push_back({radius * std::cos(angle), radius * std::sin(angle), z});
  }
  return ring;
}

Path Hanging(Vec3 from, Vec3 to, float sag, int segments) {
  Path line;
  for (int i = 0; i <= segments; ++i) {
    const float t = float(i) / float(segments);
    // The parabola 4t(1 - t) is 0 at both ends and 1 in the middle, so the line drops by just
    // `sag` there and by three quarters of it at a quarter of the way. An odd count of segments
    // has no point at the lowest place.
    line.push_back(Lerp(from, to, t) - kUp * (sag * 4.f * t * (1.f - t)));
  }
  return line;
}

Shape& Builder::Loft(const std::vector<Path>& sections, Ends ends) {
  Shape& shape = Add();
  // Too few sections leave the new shape empty, yet callers can still chain on it.
  if (sections.size() < 2) return shape;
  // Equal first and last sections mean a closed ring, such as a torus. The last then reuses the
  // first one's points, and there are no caps.
  const bool loops = sections.front() == sections.back();
  std::vector<std::vector<int>> rings;
  for (const Path& section : sections) {
    rings.push_back(loops && &section == &sections.back() ? rings.front() : AddRing(shape, section));
  }
  for (size_t r = 1; r < rings.size(); ++r) {
    const std::vector<int>&low = rings[r - 1], &high = rings[r];
    const size_t count = std::min(low.size(), high.size());
    for (size_t i = 0, next = 1; i < count; ++i, next = (i + 1) % count) {
      // Joins matching points of the two rings. Where one ring has shrunk to a tip, the four
      // corners become a triangle.
      AddFaceWithoutRepeats(shape, {low[i], low[next], high[next], high[i]}, colour_);
    }
  }
  // Only with its caps has the shape a volume, whose sign tells which side is out.
  Shape sides = ends == Ends::kOpen ? shape : Shape{};
  // Added even for open ends, to measure the volume; the copy without them is put back afterwards.
  if (!loops) AddCaps(shape, rings, colour_);
  const bool insideOut = shape.Volume() < 0.f;
  if (ends == Ends::kOpen) shape = std::move(sides);
  // Thanks to this, outlines may run either way round and sections may go up or down their axis.
  return insideOut ? shape.Invert() : shape;
}

Shape& Builder::Box(Vec3 centre, Vec3 size, float bevel) {
  // TaperedBox measures from the foot, so the centre is lowered by half the height.
  return TaperedBox(centre - kUp * size.y * 0.5f, {size.x, size.z}, {size.x, size.z}, size.y, bevel);
}

int Builder::SidesFor(float radius, int sides, float share) const {
  constexpr int kFewest = 3;
  const float tolerance = tolerance_ * share;
  if (tolerance <= 0.f) return sides;
  // Also keeps the argument of acos below between 0 and 1.
  if (radius <= tolerance) return std::min(sides, kFewest);
  // A polygon of n sides strays from its circle by radius * (1 - cos(180 / n degrees)).
  const int needed = int(std::ceil(kPi / std::acos(1.f - tolerance / radius)));
  // Only ever lowers the count asked for. With a radius of 0.1 and a tolerance of 0.01, acos(0.9)
  // is about 0.451, so 7 sides do where 12 were asked for.
  return Clamp(needed, std::min(sides, kFewest), sides);
}

Shape& Builder::TaperedBox(Vec3 base, Vec2 bottomSize, Vec2 topSize, float height, float bevel, Vec2 lean) {
  const Vec2 widest = glm::max(bottomSize, topSize);
  // Two bevels must fit across the smallest measure: a board 0.2 thick gets at most 0.098 from
  // each face.
  bevel = std::min(BevelFor(bevel), std::min({widest.x, widest.y, height}) * kMostBevel);
  const auto ring = [&](float y, float inset, float cut) {
    const float t = y / height;
    const Vec2 size = Lerp(bottomSize, topSize, t) - inset * 2.f;
    return Section(Chamfered(size, Vec2{base.x, base.z} + lean * t, cut), Axis::kY, base.y + y);
  };
  if (bevel <= 0.f) return Loft({ring(0, 0, 0), ring(height, 0, 0)});
  // The end rings are drawn in with square corners, and the next ones have full width with cut
  // corners. Between them run bevels at 45 degrees, and the merged points of the end rings leave a
  // triangle at each corner of the box.
  return Loft({ring(0, bevel, 0), ring(bevel, 0, bevel), ring(height - bevel, 0, bevel), ring(height, bevel, 0)});
}

Shape& Builder::Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
  const float length = glm::distance(from, to);
  // The box runs along z from 0 to the length, which is how Aim expects it.
  return Aim(Box({0, 0, length * 0.5f}, {section, length}, bevel), from, to);
}

Shape& Builder::Extrude(const Outline& outline, Axis axis, float from, float to, float bevel) {
  bevel = BevelFor(bevel);
  if (bevel <= 0.f) return Loft({Section(outline, axis, from), Section(outline, axis, to)});
  // Limited by the length alone, so the outline itself must have room for the inset. Cylinder sees
  // to that by limiting its bevel to its radius.
  bevel = std::min(bevel, std::abs(to - from) * kMostBevel);
  const Outline end = Inset(outline, bevel);
  // The sign lets the figure run backwards: from 1 to 0 with a bevel of 0.1, the sections lie at
  // 1, 0.9, 0.1 and 0.
  const float step = bevel * Sign(to - from);
  return Loft({Section(end, axis, from), Section(outline, axis, from + step), Section(outline, axis, to - step),
               Section(end, axis, to)});
}

Shape& Builder::Lathe(const std::vector<Vec2>& profile, Axis axis, int sides) {
  float radius = 0.f;
  // The widest ring strays most from its circle, so it sets the count for all of them; Loft needs
  // them alike.
  for (const Vec2& point : profile) radius = std::max(radius, std::abs(point.x));
  return Revolve(profile, axis, SidesFor(radius, sides));
}

Shape& Builder::Revolve(const std::vector<Vec2>& profile, Axis axis, int sides) {
  std::vector<Path> sections;
  for (Vec2 point : profile) sections.push_back(Section(Circle(point.x, sides), axis, point.y));
  // In a profile, x is the distance from the axis and y the place along it. Ends that lie on the
  // axis close by themselves, and others stay open.
  return Loft(sections, Ends::kOpen).Smooth(CreaseFor(sides));
}

Shape& Builder::Sweep(const Outline& outline, const Path& path, Ends ends) {
  constexpr float kSharpestMitre = 0.5f;
  std::vector<Path> sections;
  if (path.size() < 2) return Add();
  Quat frame = LookRotation(path[1] - path[0]);
  for (size_t i = 0; i < path.size(); ++i) {
    // At the first and last point both directions come from the same segment, so the ends are cut
    // square.
    const size_t before = std::max<size_t>(i, 1), after = std::min(i + 1, path.size() - 1);
    const Vec3 in = Normalized(path[before] - path[before - 1]), out = Normalized(path[after] - path[after - 1]);
    const Vec3 heading = Normalized(in + out), bend = Normalized(out - in);
    // The section at a bend is cut aslant and must be longer across it, or the pipe would narrow.
    // A right angle needs 1 / cos(45) - 1, about 0.41; the limit holds it to 1, reached at a turn
    // of 120 degrees. On a straight run it is 0.
    const float stretch = 1.f / std::max(glm::dot(heading, in), kSharpestMitre) - 1.f;
    // Carrying the last frame's up along keeps a pipe from twisting where it runs upright.
    frame = RotationBetween(frame * kForward, heading) * frame;
    // Once the path is nearly level and the frame within about 26 degrees of upright, this sets it
    // upright again and drops the roll gathered on the way.
    if (std::abs(heading.y) < 0.3f && (frame * kUp).y > 0.9f) frame = LookRotation(heading);
    Path& section = sections.emplace_back();
    for (Vec2 point : outline) {
      const Vec3 offset = frame * Vec3{point, 0};
      // Stretches only the part of the offset that lies along the bend; the width across it stays.
      section.push_back(path[i] + offset + bend * (glm::dot(offset, bend) * stretch));
    }
  }
  return Loft(sections, ends);
}

Shape& Builder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, float bevel) {
  constexpr float kBevelCrease = 40.f;
  sides = SidesFor(radius, sides);
  Shape& shape =
      Extrude(Circle(radius, sides), Axis::kZ, 0, glm::distance(from, to), std::min(bevel, radius * kMostBevel));
  // Bevels meet the wall at 45 degrees and should stay crisp, so the crease lies below that. From
  // ten sides up, the wall's own steps are 36 degrees or less and still shade as round.
  return Aim(shape, from, to).Smooth(bevel > 0.f && sides > 9 ? kBevelCrease : CreaseFor(sides));
}

Shape& Builder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Ends ends) {
  // Both rings need the same count, so the larger radius decides. A radius of 0 closes to a tip.
  sides = SidesFor(std::max(fromRadius, toRadius), sides);
  const Path foot = Section(Circle(fromRadius, sides), Axis::kZ, 0);
  const Path head = Section(Circle(toRadius, sides), Axis::kZ, glm::distance(from, to));
  return Aim(Loft({foot, head}, ends), from, to).Smooth(CreaseFor(sides));
}

Shape& Builder::Tube(const Path& path, float radius, int sides, Ends ends) {
  sides = SidesFor(radius, sides);
  return Sweep(Circle(radius, sides), path, ends).Smooth(CreaseFor(sides));
}

Shape& Builder::Torus(Vec3 centre, Axis axis, float radius, float tubeRadius, int sides, int tubeSides) {
  // The tube and the ring each stray by up to half the tolerance.
  tubeSides = SidesFor(tubeRadius, tubeSides, 0.5f);
  Outline profile = Circle(tubeRadius, tubeSides, {radius, 0});
  // Repeating the first point makes the first and last sections equal, so Loft closes the tube on
  // itself.
  profile.push_back(profile.front());
  // Calls Revolve, not Lathe, as the count is settled here with the halved share. The move comes
  // last because the ring is turned about the origin, and the crease replaces the one Revolve set.
  return Revolve(profile, axis, SidesFor(radius + tubeRadius, sides, 0.5f)).Move(centre).Smooth(180.f);
}

Shape& Builder::Ellipsoid(Vec3 centre, Vec3 radii, int sides) {
  // Rings of latitude and meridians each stray by up to half the tolerance.
  const float radius = std::max({radii.x, radii.y, radii.z});
  int rings = std::max(sides * 3 / 5, 2);
  if (tolerance_ > 0.f) {
    sides = SidesFor(radius, sides, 0.5f);
    // Keeps the rings in step with the lowered sides, and never adds any.
    rings = std::min(rings, std::max(sides / 2, 2));
  }
  Outline profile = Arc({}, 1.f, -90.f, 90.f, rings);
  // The cosine of 90 degrees comes out slightly off 0, and the poles would be tiny rings. An exact
  // 0 lets AddRing merge each into one point.
  profile.front().x = profile.back().x = 0.f;
  // Made as a unit sphere and stretched afterwards; the tolerance was already judged by the
  // largest real radius.
  return Revolve(profile, Axis::kY, sides).Deform([&](Vec3 p) { return centre + p * radii; }).Smooth(180.f);
}

Shape& Builder::Blob(Vec3 centre, Vec3 radii, float roughness, int seed, int detail) {
  constexpr float kLumpsAcross = 1.3f;
  // How far each detail's facets stray from a sphere of radius 1; lumps that fewer points sample stray further.
  constexpr float kStray[] = {0.21f, 0.055f, 0.014f};
  // The largest radius with its lumps, and a margin for their slope. The loop below drops to a
  // coarser level while that one is good enough: for radius 1, no roughness and a tolerance of
  // 0.02, detail 3 falls to 2 (0.014) but not to 1 (0.055).
  const float stray = std::max({radii.x, radii.y, radii.z}) * (1.f + roughness) * (1.f + 2.f * roughness);
  while (detail > 0 && detail <= int(std::size(kStray)) && stray * kStray[detail - 1] <= tolerance_) --detail;
  Path points;
  Facets facets = Icosahedron(points);
  for (int i = 0; i < detail; ++i) facets = Quartered(facets, points);
  // Turns the facets by an amount drawn from the seed, so that blobs do not all show the same
  // pattern.
  const Quat spin = Euler(Vec3{CellValue(seed, 0), CellValue(seed, 1), CellValue(seed, 2)} * 360.f);
  Shape& shape = Add();
  // Points go in by their order in the list, so the facets' indices hold for the shape as well.
  // The spin comes before the radii, which therefore stay along the axes. A noise of 0.5 with a
  // roughness of 0.2 moves the point out by a tenth.
  for (Vec3 p : points) shape.AddPoint(centre + spin * p * radii * (1.f + roughness * Noise(p * kLumpsAcross, seed)));
  for (const auto& facet : facets) shape.AddFace(facet, colour_);
  return shape;
}

Shape& Builder::Polygon(const Path& corners, Vec3 facing) {
  Shape& shape = Add();
  AddFaceWithoutRepeats(shape, AddRing(shape, corners), colour_);
  // Only the side it looks to is taken from `facing`, so a rough direction will do. The corners
  // may run either way round.
  return glm::dot(NormalOf(corners), facing) < 0.f ? shape.Invert() : shape;
}

Shape& Builder::Plate(const Path& corners, float thickness) {
  // The corners lie in the middle of the thickness, half of which goes to each side.
  const Vec3 half = NormalOf(corners) * thickness * 0.5f;
  std::vector<Path> faces{corners, corners};
  for (Vec3& corner : faces[0]) corner -= half;
  for (Vec3& corner : faces[1]) corner += half;
  return Loft(faces);
}

}  // namespace content::mesh
