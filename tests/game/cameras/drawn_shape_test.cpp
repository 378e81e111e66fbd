// The boxes of what is drawn of a towed trailer and its load, which the cameras keep out of and see past.
#include "game/player/cameras/drawn_shape.h"

#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

using DrawnShapeTest = EngineTest;

std::shared_ptr<Mesh> Box(Vec3 low, Vec3 high) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {low, {high.x, low.y, low.z}, {low.x, high.y, low.z}, high};
  mesh->indices = {0, 1, 2, 1, 3, 2};
  return mesh;
}

// A deck 2 m wide and 4 m long, and on it a load 1 m high whose part is turned a quarter round and stretched to twice
// its height, as the bed's stacks are: only what is shown takes room, and a room grows each box by that many metres.
TEST_F(DrawnShapeTest, MeetsTheShownPartsAsTheyAreTurnedAndScaled) {
  Object& trailer = NewObject("Trailer");
  trailer.AddChild("Deck").Add<MeshRenderer>(Box({-1, 0, -2}, {1, 0.5f, 2}));
  Object& load = trailer.AddChild("Load", {0, 0.5f, 0}, {0, 90, 0});
  load.SetLocalScale({1, 2, 1});
  load.Add<MeshRenderer>(Box({-2, 0, -1}, {2, 0.5f, 1}));  // Turned, it lies along the deck.
  DrawnShape shape;
  shape.Take(&trailer);
  struct Case {
    Vec3 from, direction;
    float length, room, entry;  ///< Below 0: it misses.
  };
  const Case cases[] = {
      {{0, 1.2f, -10}, kForward, 20, 0, 8},        // Into the load's back, 1.2 m up: the load is 1 m high.
      {{0, 1.7f, -10}, kForward, 20, 0, -1},       // Over it.
      {{0, 1.7f, -10}, kForward, 20, 0.3f, 7.7f},  // Over it, but within a room of 0.3 m.
      {{0, 1.2f, -10}, kForward, 5, 0, -1},        // Short of it.
      {{3, 1.2f, 0}, -kRight, 10, 0, 2},           // Into its side: 1 m out, as it lies along the deck.
      {{0, 1, 0}, kUp, 10, 0, 0},                  // From inside.
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(shape.Entry({c.from, c.direction}, c.length, c.room), c.entry, 1e-3f) << c.from.y << " " << c.room;
  }
  EXPECT_TRUE(shape.Contains({0.9f, 1.4f, 1.9f}, 0));
  EXPECT_FALSE(shape.Contains({0.9f, 1.6f, 1.9f}, 0));

  load.SetActive(false);  // Unloaded: only the deck is left.
  shape.Measure();
  EXPECT_NEAR(shape.Entry({{0, 1.2f, -10}, kForward}, 20, 0), -1, 1e-3f);
  EXPECT_NEAR(shape.Entry({{0, 0.2f, -10}, kForward}, 20, 0), 8, 1e-3f);
  trailer.Child("Deck").Get<MeshRenderer>()->forcedOff = true;
  shape.Measure();
  EXPECT_TRUE(shape.IsEmpty());
}

}  // namespace
