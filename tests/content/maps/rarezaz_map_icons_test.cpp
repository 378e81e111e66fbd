// Rarezaz's small map as a driver glances at it: the car's own icon shows which way the car heads.
#include "content/catalogue.h"
#include "content/maps/rarezaz_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/ui/widget.h"
#include "game/world/minimap.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class RarezazMapIcons : public RarezazTest {};

TEST_F(RarezazMapIcons, TheCarsIconOnTheTileIsLongNarrowAndPointed) {
  OpenRarezaz();
  const Ref<Object> icon = FindNamed("PlayerIcon", Include::kInactiveToo);
  const Ref<Object> camera = FindNamed(MiniMap::kCameraName, Include::kInactiveToo);
  const Ref<Object> tile = FindNamed("MiniMapTile", Include::kInactiveToo);
  ASSERT_TRUE(icon && camera && tile);
  const float pixelsPerMetre = tile->Get<Widget>()->Size().x / (2.f * camera->Get<Camera>()->orthographicSize);
  // The icon is drawn pointing along its own y.
  const Bounds shape = icon->Get<MeshRenderer>()->mesh->LocalBounds();
  const Vec2 size = Vec2{shape.Size().x, shape.Size().y} * Vec2(icon->Scale());
  EXPECT_GE(size.y * pixelsPerMetre, 20.f) << "too small on the tile to show a heading";
  EXPECT_GE(size.y / size.x, 1.3f) << "as broad as it is long, its heading does not show";
  EXPECT_GT(shape.max.y, -shape.min.y * 1.2f) << "its nose reaches no further than its tail";
}

}  // namespace
