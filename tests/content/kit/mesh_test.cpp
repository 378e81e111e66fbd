/*
 * Checks the mesh builder by measuring what it builds instead of comparing stored meshes. VolumeOf
 * and IsWatertight turn winding and closedness into numbers, which the first test applies to a
 * table of solids. The later tests compare builders of different tolerance, the area of a
 * triangulated outline, the normals of a cylinder and the placing of nested scopes. kNotched is
 * the concave outline that both the prisms and the triangulation use.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <map>

#include "content/kit/mesh/builder.h"

namespace content::mesh {
namespace {

using namespace engine;

// A 3 by 2 rectangle with a 1 by 1 notch in its lower side, so its area is 6 - 1 = 5.
const Outline kNotched{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 2}, {0, 2}};

// Sums the signed volumes of the tetrahedra between the origin and each triangle. For a closed
// mesh the parts outside it cancel, wherever the origin lies. Triangles wound to face inward count
// as negative, so the sign tests the facing too.
float VolumeOf(const Mesh& mesh) {
  float volume = 0.f;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto at = [&](int corner) { return mesh.positions[mesh.indices[i + corner]]; };
    volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6.f;
  }
  return volume;
}

// Counts each edge up when a triangle runs along it from the lower index to the higher, and down
// the other way. Neighbours wound alike cross their common edge in opposite directions and leave
// 0; the rim of a hole, or a flipped triangle, leaves a remainder.
bool IsWatertight(const Shape& shape) {
  std::map<std::pair<int, int>, int> balance;
  for (const Shape::Triangle& triangle : shape.Triangles()) {
    for (int i = 0; i < 3; ++i) {
      const int a = triangle.corners[i], b = triangle.corners[(i + 1) % 3];
      balance[std::minmax(a, b)] += a < b ? 1 : -1;
    }
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

// The expected volumes follow from the sizes: the ridge is half of its 2 by 3 by 1 box, so 3; the
// plate is 2 wide, 5 long (from 3 and 4) and 0.1 thick, so 1. The round solids are given as
// polygons, a little below the ideal: 60 sides of radius 1 cover about 3.136, and a height of 2
// makes 6.27.
TEST(MeshKit, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
  struct Case {
    const char* name;
    float volume;
    std::function<Shape&(Builder&)> make;
  };
  const Case cases[] = {
      {"box", 6,
       [](Builder& b) -> Shape& {
         return b.Box({5, 1, 2}, {1, 2, 3});
       }},
      {"bevelled box", 5.89f,
       [](Builder& b) -> Shape& {
         return b.Box({}, {1, 2, 3}, 0.1f);
       }},
      {"subdivided box", 5.89f,
       [](Builder& b) -> Shape& {
         return b.Box({}, {1, 2, 3}, 0.1f).Subdivide(0.4f);
       }},
      {"ridge", 3,
       [](Builder& b) -> Shape& {
         return b.TaperedBox({}, {2, 3}, {0, 3}, 1);
       }},
      {"upright beam", 2,
       [](Builder& b) -> Shape& {
         return b.Beam({}, {0, 4, 0}, {1, 0.5f});
       }},
      {"concave prism", 10, [](Builder& b) -> Shape& { return b.Extrude(kNotched, Axis::kX, -1, 1); }},
      {"bevelled prism", 9.88f, [](Builder& b) -> Shape& { return b.Extrude(kNotched, Axis::kZ, 1, -1, 0.1f); }},
      {"cylinder", 6.27f,
       [](Builder& b) -> Shape& {
         return b.Cylinder({}, {0, -2, 0}, 1, 60);
       }},
      {"cone", 3.14f,
       [](Builder& b) -> Shape& {
         return b.Cone({}, {3, 0, 0}, 1, 0, 60);
       }},
      {"sphere", 4.17f,
       [](Builder& b) -> Shape& {
         return b.Sphere({1, 1, 1}, 1, 60);
       }},
      {"torus", 9.8f, [](Builder& b) -> Shape& { return b.Torus({}, Axis::kX, 2, 0.5f, 60, 40); }},
      {"blob", 4.05f, [](Builder& b) -> Shape& { return b.Blob({}, Vec3{1}, 0, 3, 2); }},
      {"elbow", 6,
       [](Builder& b) -> Shape& {
         return b.Sweep(Rectangle({1, 1}), {{}, {0, 3, 0}, {3, 3, 0}});
       }},
      {"plate", 1,
       [](Builder& b) -> Shape& {
         return b.Plate({{}, {0, 3, 4}, {2, 3, 4}, {2, 0, 0}}, 0.1f);
       }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Builder b;
    b.Mirrored([&] { EXPECT_TRUE(IsWatertight(each.make(b))); });
    // The mesh holds the shape and its mirror image, hence twice the volume: the box must give 12
    // within 0.12. A mirrored half left facing inward would subtract and bring the sum near 0.
    EXPECT_NEAR(VolumeOf(*b.Build()), each.volume * 2, each.volume * 0.02f);
  }
}

TEST(MeshKit, ADistantBuilderSparesTrianglesButKeepsWithinItsTolerance) {
  constexpr float kTolerance = 0.04f;
  struct Case {
    const char* name;
    std::function<void(Builder&)> make;
    bool spared;  ///< Whether the distant one has fewer triangles.
  };
  const Case cases[] = {
      {"barrel",
       [](Builder& b) {
         b.Cylinder({}, {0, 0.9f, 0}, 0.3f, 12, 0.02f);
       },
       true},
      {"silo",
       [](Builder& b) {
         b.Cylinder({}, {0, 9, 0}, 3.f, 24);
       },
       true},
      {"pole",
       [](Builder& b) {
         b.Cone({}, {0, 8, 0}, 0.17f, 0.11f, 8);
       },
       true},
      {"wire",
       [](Builder& b) {
         b.Tube({{}, {0, -0.5f, 4}, {0, 0, 8}}, 0.02f, 6);
       },
       true},
      {"lamp globe", [](Builder& b) { b.Sphere({}, 0.25f, 12); }, true},
      {"tyre", [](Builder& b) { b.Torus({}, Axis::kX, 0.3f, 0.1f, 16, 8); }, true},
      {"stone",
       [](Builder& b) {
         b.Blob({}, {0.3f, 0.2f, 0.25f}, 0.2f, 2, 2);
       },
       true},
      {"flowers",
       [](Builder& b) {
         b.Blob({}, {0.5f, 0.15f, 0.15f}, 0.3f, 2, 2);
       },
       false},
      {"crate", [](Builder& b) { b.Box({}, Vec3{0.8f}, 0.02f); }, true},
      {"hedge",
       [](Builder& b) {
         b.Box({}, {1, 1.5f, 3}, 0.3f);
       },
       false},
      {"cabin",
       [](Builder& b) {
         b.Box({}, {4, 3, 5});
       },
       false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A tolerance of 0 must build the same positions as the default; only the third builder may
    // simplify.
    Builder near, alike{0.f}, distant{kTolerance};
    for (Builder* b : {&near, &alike, &distant}) each.make(*b);
    const auto shown = near.Build(), far = distant.Build();
    EXPECT_EQ(alike.Build()->positions, shown->positions);
    // Tests both ways: a shape not marked as spared fails if it does lose triangles. The crate's
    // bevel of 0.02 is below the tolerance, the hedge's of 0.3 far above it.
    EXPECT_EQ(far->TriangleCount() < shown->TriangleCount(), each.spared);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(far->LocalBounds().min[axis], shown->LocalBounds().min[axis], kTolerance);
      EXPECT_NEAR(far->LocalBounds().max[axis], shown->LocalBounds().max[axis], kTolerance);
    }
  }
}

TEST(MeshKit, ConcaveOutlinesAreCoveredWithoutOverlap) {
  float area = 0.f;
  for (const auto& [a, b, c] : Triangulate(kNotched))
    area += std::abs(SignedArea({kNotched[a], kNotched[b], kNotched[c]}));
  // With absolute areas, overlaps can only add and gaps only take away.
  EXPECT_FLOAT_EQ(area, 5.f);
}

TEST(MeshKit, SmoothShadingRoundsTheSidesAndKeepsTheRims) {
  Builder b;
  b.Cylinder({}, {0, 1, 0}, 1, 8);
  const auto mesh = b.Build();
  // Two rings of 8 for the sides and 8 for each cap make 32: neighbouring sides share vertices,
  // while the rims keep separate ones for their sharp edge.
  EXPECT_EQ(mesh->VertexCount(), 32);
  for (int v = 0; v < mesh->VertexCount(); ++v) {
    const bool onCap = std::abs(mesh->normals[v].y) > 0.99f;
    // A side's normal must point straight out from the axis; flat shading would be 22.5 degrees
    // off at each of the 8 corners.
    EXPECT_TRUE(onCap || Angle(mesh->normals[v], Flattened(mesh->positions[v])) < 0.5f);
  }
}

TEST(MeshKit, ScopesNestAndEnd) {
  Builder b;
  {
    // The quarter turn carries the inner offset of 2 along z onto x, so the first box is centred
    // at 12 and ends at 13.
    const auto outer = b.At({10, 0, 0}, {0, 90, 0});
    const auto inner = b.At({0, 0, 2});
    b.Box({}, Vec3{2});
  }
  // Both scopes have ended here, so this box is back at the origin and reaches to -1; a scope
  // still open would move it.
  b.Box({}, Vec3{2});
  const auto mesh = b.Build();
  EXPECT_NEAR(mesh->LocalBounds().max.x, 13.f, 1e-4f);
  EXPECT_NEAR(mesh->LocalBounds().min.x, -1.f, 1e-4f);
}

}  // namespace
}  // namespace content::mesh
