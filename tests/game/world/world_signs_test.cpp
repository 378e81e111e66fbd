#include "game/world/world_signs.h"

#include "content/vehicles/fittings/markers.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/world/indicators.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The camera at the origin looks along z on a screen of 1280x720; a bay's sign, 3.6 m wide, stands ahead of it, and
/// a chip of the HUD lies over the middle of the screen.
class WorldSignsTest : public EngineTest {
 protected:
  WorldSignsTest() {
    NewObject("Camera").SetTag(kMainCameraTag).Add<Camera>();
    sign = NewObject("Sign");
    sign->Add<Canvas>(Canvas::Space::kWorld);
    group = sign->Add<WidgetGroup>();
    sign->SetLocalScale(Vec3{0.012f});
    Widget& plate = AddWidget(*sign, "Plate", {}, {}, {300, 84});
    plate.Owner().Add<Image>();
    auto& read = sign->Add<WorldSign>();
    read.plate = plate;
    read.group = group;

    Object& hud = NewObject("Hud");
    hud.Add<Canvas>(Canvas::Space::kScreen, 0);
    chip = AddWidget(hud, "NextStep", {}, {}, {500, 48}).Owner();
    chip->Add<Image>();
  }
  /// How opaque the sign's plate is drawn: its own fade and the sign's.
  float SignAlpha() const { return group->alpha * sign->Get<WorldSign>()->plate->Owner().Get<WidgetGroup>()->alpha; }

  Ref<Object> sign, chip;
  Ref<WidgetGroup> group;
};

TEST_F(WorldSignsTest, ASignGivesWayToTheHudOverItAndComesBackOnceClear) {
  const Vec3 ahead{0, 0, 40}, aside{0, -6, 40}, behind{0, 0, -40};
  const struct {
    Vec3 place;
    bool chipShown;
    float signAlpha;
  } cases[] = {{ahead, true, 0.f},  // under the chip: the HUD reads on top, nothing shows through its glass
               {aside, true, 1.f},
               {ahead, false, 1.f},  // the chip put away
               {behind, true, 1.f},
               {ahead, true, 0.f}};
  for (const auto& each : cases) {
    sign->SetPosition(each.place);
    chip->SetActive(each.chipShown);
    RunSeconds(1.f);
    EXPECT_NEAR(SignAlpha(), each.signAlpha, 0.01f) << each.place.y << " " << each.place.z << " " << each.chipShown;
    // Hidden under the HUD, the sign is nothing the markers need keep off.
    EXPECT_EQ(sign->Get<WorldSign>()->OnScreen().has_value(), each.signAlpha > 0.5f && each.place.z > 0.f);
  }
}

TEST_F(WorldSignsTest, AMarkerKeepsOffASign) {
  chip->SetActive(false);
  Object& target = NewObject("Bay");
  auto& marked = target.Add<IndicatorManagement::ObjectIndicator>();
  marked.indicator = content::vehicles::CarMarker();
  content::vehicles::AddMarkerCanvas(Scenes::Active());
  // Just over the sign, as a bay's marker stands over its sign.
  sign->SetPosition({0, 0, 30});
  target.SetPosition({0, 0.8f, 30});
  RunSeconds(1.5f);
  const Object& marker = *marked.GetIndicatorTransform();
  const Rect footprint = marker.Get<IndicatorManagement::Indicator>()->Footprint();
  const Vec2 at(marker.Position());
  const Rect box{at + footprint.min, at + footprint.max};
  EXPECT_FALSE(Overlap(box, *sign->Get<WorldSign>()->OnScreen()));
}

}  // namespace
