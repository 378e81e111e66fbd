/*
 * Checks the ground's heights and its mesh, the tracks pressed into it, and the things scattered
 * over it, all without drawing. The fixture gathers a draw list for its camera, and the tests read
 * from that list which meshes and how many instances would be drawn. Gathering has lasting effects
 * on the terrain mesh and the grown cover, so several tests gather more than once and compare.
 * What counts is both that the right things are chosen and that work is not repeated for a view
 * that hardly changed.
 */
#include <map>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality.h"
#include "engine/render/scatter.h"
#include "engine/render/terrain.h"
#include "shapes.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

class LandscapeTest : public EngineTest {
 protected:
  // Builds the view anew from the camera's present pose, so moving the camera takes effect at the
  // next call. The same list is filled again and returned by reference, so numbers to be compared
  // later must be copied first.
  const DrawList& Gather() {
    list_.Measure();
    list_.Gather(view_.emplace(camera_, 720));
    return list_;
  }

  Camera& camera_ = NewObject("Camera").Add<Camera>();
  std::optional<View> view_;
  DrawList list_;
};

TEST_F(LandscapeTest, HeightsFollowTheCellsTriangles) {
  std::vector<float> heights(17 * 17);
  // Sixteen cells have seventeen corners a row, so this is the corner one along and one up: local
  // (2, 2) with cells of 2, which is (102, 2) in the world.
  heights[17 + 1] = 4.f;
  Terrain& terrain = NewObject("Ground").Add<Terrain>();
  terrain.Owner().SetPosition({100, 10, 0});
  terrain.SetHeights(16, 2.f, heights);

  EXPECT_FLOAT_EQ(terrain.HeightAt({102, 2}), 14.f);
  // The middle of the cell lies on the diagonal from the low corner to the raised one, halfway up
  // at 2. Split along the other diagonal it would be 0, and blended from four corners 1.
  EXPECT_FLOAT_EQ(terrain.HeightAt({101, 1}), 12.f);
  // At three quarters along and one quarter up, the height on this triangle is a quarter of 4.
  // Blending all four corners would give 0.75 instead.
  EXPECT_FLOAT_EQ(terrain.HeightAt({101.5f, 0.5f}), 11.f);
  // Places far outside and even a coordinate that is not a number must give a height and not read
  // beyond the array.
  EXPECT_FLOAT_EQ(terrain.HeightAt({1e9f, NAN}), 10.f);
  // Cells of 32 a side need 33 * 33 = 1089 heights, and 289 are given.
  EXPECT_THROW(terrain.SetHeights(32, 2.f, heights), Fault);
}

TEST_F(LandscapeTest, TerrainCoarsensWithDistanceWithoutCracks) {
  constexpr int kCells = 192;
  std::vector<float> heights;
  // Columns up to 100 are flat and those beyond are rough, so coarse and fine patches have to
  // meet.
  for (int i = 0; i < (kCells + 1) * (kCells + 1); ++i)
    heights.push_back(i % (kCells + 1) > 100 ? std::sin(float(i)) : 0.f);
  NewObject("Ground").Add<Terrain>().SetHeights(kCells, 1.f, heights);
  camera_.Owner().SetPose({90, 10, 70}, Euler(90, 0, 0));
  // From a height of 10 this wide view reaches 10 * tan(87.5), about 229, to either side and so
  // covers the whole ground. A patch left out would leave its neighbours' edges without partners.
  camera_.fieldOfView = 175.f;
  const Mesh& mesh = *Gather().terrains.at(0).mesh;
  EXPECT_LT(mesh.TriangleCount(), 2 * kCells * kCells / 3) << "a third of the full grid";

  // Inside the border, every edge must be run through once in each direction.
  std::map<std::array<float, 4>, int> edges;
  for (size_t i = 0; i < mesh.indices.size(); ++i) {
    // The next corner of the same triangle, going from the third back to the first.
    const Vec3 from = mesh.positions[mesh.indices[i]], to = mesh.positions[mesh.indices[i % 3 == 2 ? i - 2 : i + 1]];
    const Vec3 middle = (from + to) / 2.f;
    // Edges along the border belong to one triangle and have no partner. The middle of an edge
    // lies on the border just when both its ends do.
    if (std::min(middle.x, middle.z) == 0.f || std::max(middle.x, middle.z) == kCells) continue;
    // Neighbours wound alike run along a shared edge in opposite directions, so its counts cancel
    // to 0. A long edge beside two short ones, which is how a crack begins, leaves counts that do
    // not. Positions serve as keys because two patches may each have their own copy of a corner.
    ++edges[{from.x, from.z, to.x, to.z}];
    --edges[{to.x, to.z, from.x, from.z}];
  }
  // Without this, a mesh with no inner edges at all would pass the next check.
  EXPECT_GT(edges.size(), 1000u);
  EXPECT_EQ(std::ranges::count_if(edges, [](const auto& edge) { return edge.second != 0; }), 0);
}

TEST_F(LandscapeTest, TheTerrainMeshIsMadeAgainOnlyWhenTheViewNeedsOtherPatches) {
  constexpr int kCells = 256;
  std::vector<float> heights((kCells + 1) * (kCells + 1));
  for (size_t i = 0; i < heights.size(); ++i) heights[i] = std::sin(float(i) * 0.37f);
  NewObject("Ground").Add<Terrain>().SetHeights(kCells, 1.f, heights);
  camera_.Owner().SetPose({20, 10, 20}, Euler(30, 45, 0));
  // The reference stays good over the gathers below: after the small move it is this very mesh
  // whose revision is read again.
  const Mesh& mesh = *Gather().terrains.at(0).mesh;
  const int revision = mesh.Revision(), triangles = mesh.TriangleCount();

  camera_.Owner().SetPosition({20, 10, 20.01f});
  Gather();
  EXPECT_EQ(mesh.Revision(), revision) << "the same patches";

  // Elsewhere and looking the other way, other patches are needed. Coming back must choose the
  // same ones as before, so the choice depends on the view and not on the path to it.
  camera_.Owner().SetPose({200, 10, 200}, Euler(30, -135, 0));
  EXPECT_NE(Gather().terrains.at(0).mesh->Revision(), revision);
  camera_.Owner().SetPose({20, 10, 20}, Euler(30, 45, 0));
  EXPECT_EQ(Gather().terrains.at(0).mesh->TriangleCount(), triangles);
}

TEST_F(LandscapeTest, TracksLastWhileTheWindowMovesAndTheOldestAreForgotten) {
  TrackMap tracks;
  // The band is 0.2 to either side of z = 0.5, so it holds (-0.5, 0.5) but not (0, 1). The second
  // stamp goes 29.5 in one step, which counts as a jump and not as driving.
  tracks.Stamp({-1, 0.5f}, {1, 0.5f}, 0.2f);
  tracks.Stamp({1, 0.5f}, {1, 30}, 0.2f);
  EXPECT_GT(tracks.DepthAt({-0.5f, 0.5f}), 0.9f);
  EXPECT_EQ(tracks.DepthAt({0, 1}), 0.f);
  EXPECT_EQ(tracks.DepthAt({1, 15}), 0.f) << "a jump leaves no line";

  // Reads one fixed pixel of the window. With the centre moved by a whole window, that pixel
  // stands for a place one window further on, so the old track must be gone from it, and back
  // again on the return.
  const auto shownAround = [&](Vec2 centre) { return tracks.WindowAround(centre)->Pixels().Get(5, 5).r; };
  EXPECT_GT(shownAround({0, 0}), 0.9f);
  EXPECT_EQ(shownAround({TrackMap::kWindowSize, 0}), 0.f);
  EXPECT_GT(shownAround({0, 0}), 0.9f);

  // Stamps 7 apart, out to 14693, keep opening new ground until the map gives up the place it has
  // left alone longest.
  for (int i = 1; i < 2100; ++i) tracks.Stamp({float(i) * 7.f, 3.f}, 0.1f);
  EXPECT_EQ(tracks.DepthAt({-0.5f, 0.5f}), 0.f);
}

TEST_F(LandscapeTest, ScatterChoosesLevelsAndCulls) {
  Quality::SetLevel(4);
  Scatter& scatter = NewObject("Forest").Add<Scatter>();
  const int pine = scatter.AddKind({.levels = {{Square(2), 0}, {Square(2), 50}}, .maxDistance = 200});
  // One pine is behind the camera and the one at 250 is past the maximum of 200. The one at 100 is
  // removed, being 1 from (0, 101), which leaves 10 and 20 for the first level and 60 and 150 for
  // the second.
  for (const float z : {-20.f, 10.f, 20.f, 60.f, 100.f, 150.f, 250.f}) scatter.Add(pine, {.position = {0, 0, z}});
  EXPECT_EQ(scatter.RemoveAround({0, 101}, 2.f), 1);

  const DrawList& list = Gather();
  ASSERT_EQ(list.solids.size(), 2u);
  EXPECT_EQ(list.solids[0].instanceCount, 2);
  EXPECT_EQ(list.solids[1].instanceCount, 2);
  // Each level is drawn in the order of its nearest pine, not of where the level starts.
  EXPECT_NEAR(list.solids[0].distance, 10.f, 0.01f);
  EXPECT_NEAR(list.solids[1].distance, 60.f, 0.01f);
}

TEST_F(LandscapeTest, ScatterFindsAThingNearByWhoseOriginStandsFarAway) {
  Quality::SetLevel(4);
  auto reaching = Square(2);
  // The mesh reaches 90 ahead of its origin. Placed at -70, the thing itself stands at 20, within
  // the 30 allowed, though its origin is 70 away and behind the camera. From -200 it ends up at
  // -110 and is left out.
  for (Vec3& position : reaching->positions) position.z += 90.f;
  Scatter& scatter = NewObject("Forest").Add<Scatter>();
  const int kind = scatter.AddKind({.levels = {{reaching, 0}}, .maxDistance = 30});
  scatter.Add(kind, {.position = {0, 0, -70}});
  scatter.Add(kind, {.position = {0, 0, -200}});

  const DrawList& list = Gather();
  ASSERT_EQ(list.solids.size(), 1u);
  EXPECT_EQ(list.solids[0].instanceCount, 1);
}

TEST_F(LandscapeTest, CoverIsGrownOnceNearTheCameraAndForgottenBehindIt) {
  int grown = 0;
  NewObject("Grass").Add<Scatter>().AddCover({.levels = {{Square(1)}}, .maxDistance = 30},
                                             [&](const Rect& area, auto& tufts) {
                                               // Counts the patches asked for, since the callback
                                               // runs once for each one grown.
                                               ++grown;
                                               tufts.assign(4, {.position = {area.Centre().x, 0, area.Centre().y}});
                                             });
  EXPECT_FALSE(Gather().instances.empty());
  const int patches = grown;
  Gather();
  EXPECT_EQ(grown, patches);

  // At 800 as many patches are grown as at the start. The return to 0 grows them a third time,
  // which shows that the first ones were dropped and not kept.
  for (const float x : {800.f, 0.f}) {
    camera_.Owner().SetPosition({x, 0, 0});
    Gather();
  }
  EXPECT_EQ(grown, 3 * patches);
}

}  // namespace
