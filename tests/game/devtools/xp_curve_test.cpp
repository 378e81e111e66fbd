// The developer's XP-curve screen: a bar a level from the level system's own curve, drawn again when a multiplier
// moves, and the sliders' readouts.
#include "game/devtools/xp_curve.h"

#include <cstdint>
#include <limits>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/progression/level_system.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

// Builds a screen with a panel, a power slider and the visualiser that draws into that panel, then
// runs two frames so that each test starts from a finished graph. Tests change the slider or the
// visualiser's fields, run frames again and look the drawn parts up by name below the panel.
class XpCurve : public EngineTest {
 protected:
  void SetUp() override {
    Object& screen = NewObject("Screen");
    screen.Add<Canvas>(Canvas::Space::kScreen, 0);
    Object& panel = AddWidget(screen, "panel").Owner();
    power = AddPart<Slider>(screen, "Power");
    power->SetRange(1, 6);
    // Matches the visualiser's own powerMultiplier below, and is set silently, so the first
    // drawing does not come from a slider change.
    power->SetValueSilently(2);
    curve = Build("Curve", [&](Object& root) {
              auto& visualiser = root.Add<XpVisualiser>();
              visualiser.maxLevel = 10;
              visualiser.additionMultiplier = 150;
              visualiser.powerMultiplier = 2;
              visualiser.divisionMultiplier = 14;
              visualiser.powerSlider = power;
              visualiser.panel = panel.Get<Widget>();
            }).Get<XpVisualiser>();
    RunFrames(2);
  }
  Object& Panel() const { return curve->panel->Owner(); }
  // Gives an empty reference when there is no such bar, so tests can check for absence. Label has
  // no such case and needs a label that exists.
  Ref<Widget> Bar(int index) const {
    const Object* bar = Panel().FindBelow(fmt::format("Bar{}", index));
    return bar ? bar->Get<Widget>() : Ref<Widget>{};
  }
  std::string Label(std::string_view name) const { return Panel().FindBelow(name)->Get<Text>()->Value(); }

  Ref<XpVisualiser> curve;
  Ref<Slider> power;
};

TEST_F(XpCurve, DrawsABarALevelAsHighAsItsShareOfTheLastAndTheScaleInEighths) {
  const Vec2 screen = Panel().Get<Widget>()->ParentWidget()->Size();
  const Vec2 room = Panel().Get<Widget>()->Size();
  EXPECT_NEAR(room.x, 0.9f * screen.x, 0.01f);
  EXPECT_NEAR(room.y, 0.7f * screen.y, 0.01f);

  const std::vector<int> values = curve->Values();
  ASSERT_EQ(values.size(), 10u);
  for (int level = 1; level <= 10; ++level) EXPECT_EQ(values[level - 1], LevelSystem::XpNeeded(level, 150, 2, 14));
  ASSERT_TRUE(Bar(9));
  // Bars count from 0 while levels count from 1: level 10 is Bar9, and a Bar10 would be one too
  // many.
  EXPECT_FALSE(Bar(10));
  EXPECT_NEAR(Bar(9)->Size().y, room.y, 0.01f);
  // Heights are relative to the last level's value, so the last bar fills the panel and the first
  // gets values[0] / values[9] of it.
  EXPECT_NEAR(Bar(0)->Size().y, room.y * float(values[0]) / float(values[9]), 0.01f);
  // Each level has a tenth of the width. The gap is taken out of the bar and not added between
  // bars, so neighbours still start exactly a tenth apart.
  EXPECT_NEAR(Bar(0)->Size().x, room.x / 10 - XpVisualiser::kBarGap, 0.01f);
  EXPECT_NEAR(Bar(1)->Owner().LocalPosition().x - Bar(0)->Owner().LocalPosition().x, room.x / 10, 0.01f);
  EXPECT_EQ(Label("Text0"), "1");
  EXPECT_EQ(Label("Value9"), fmt::format("{}", values[9]));
  EXPECT_EQ(Label("Scale8"), fmt::format("{}", values[9]));
  // Multiplied before dividing, in whole numbers: a last value of 1001 would give 4004 / 8 = 500.
  // Dividing first would lose more.
  EXPECT_EQ(Label("Scale4"), fmt::format("{}", values[9] * 4 / 8));
  // The halfway line is drawn three times as thick as an ordinary one.
  EXPECT_NEAR(Panel().FindBelow("Line4")->Get<Widget>()->Size().y, 6.f, 0.01f);
  EXPECT_NEAR(Panel().FindBelow("Line3")->Get<Widget>()->Size().y, 2.f, 0.01f);
}

TEST_F(XpCurve, AMovedSliderOrAnotherTopLevelDrawsItAgain) {
  const std::string before = Label("Scale8");
  // Unlike SetValueSilently, this announces the change, which carries the new value into
  // powerMultiplier.
  power->SetValue(4);
  RunFrames(2);
  EXPECT_EQ(curve->powerMultiplier, 4.f);
  EXPECT_NE(Label("Scale8"), before);
  EXPECT_EQ(Label("Scale8"), fmt::format("{}", LevelSystem::XpNeeded(10, 150, 4, 14)));
  // Three objects a level. Bars left over from the drawing before would push the count above 30.
  EXPECT_EQ(Panel().FindBelow("Graph")->ChildCount(), 3 * 10) << "the old bars are gone";

  // Only the field is written and nothing is called: the visualiser has to notice the difference
  // itself while frames run.
  curve->maxLevel = 4;
  RunFrames(2);
  EXPECT_TRUE(Bar(3));
  EXPECT_FALSE(Bar(4));
  // No levels draw no bars, and nothing divides by a last value of 0.
  curve->maxLevel = 0;
  RunFrames(2);
  EXPECT_FALSE(Bar(0));
  EXPECT_EQ(Label("Scale8"), "0");

  // A steep curve ends near the largest int: its scale's lines are still the eighths of its last value.
  curve->maxLevel = 200;
  power->SetValue(6);
  RunFrames(2);
  // Held in 64 bits so that the multiplication by 7 in the expected label cannot overflow.
  const std::int64_t top = LevelSystem::XpNeeded(200, 150, 6, 14);
  // Makes sure the case is steep enough to matter: above this bound, eight times the last value no
  // longer fits in an int.
  ASSERT_GT(top, std::numeric_limits<int>::max() / 8);
  EXPECT_EQ(Label("Scale7"), fmt::format("{}", top * 7 / 8));
}

TEST_F(XpCurve, TheTextSizeButtonsResizeEveryLabel) {
  // Two steps up and one down leave the size one above the default. The labels checked are one of
  // each kind: level, value and scale.
  curve->IncreaseTextSize();
  curve->IncreaseTextSize();
  curve->DecreaseTextSize();
  for (const char* label : {"Text0", "Value3", "Scale1"}) {
    EXPECT_EQ(Panel().FindBelow(label)->Get<Text>()->Style().size, XpVisualiser::kFontSize + 1) << label;
  }
  // A rebuilt graph keeps the size.
  power->SetValue(3);
  // The redraw makes its labels anew, so the size must be remembered by the visualiser and not
  // just by the texts it had resized.
  RunFrames(2);
  EXPECT_EQ(Panel().FindBelow("Text0")->Get<Text>()->Style().size, XpVisualiser::kFontSize + 1);
}

using XpCurveReadout = EngineTest;

TEST_F(XpCurveReadout, ShowsAWholeValueButZeroWithOneDecimal) {
  struct Case {
    float value;
    const char* shown;
  };
  // 2.6 becomes 3, so values are rounded and not cut off. Zero alone takes the other format.
  for (const Case& c : {Case{0.f, "0.0"}, Case{12.4f, "12"}, Case{2.6f, "3"}}) {
    Object& root = NewObject("Readout");
    auto& slider = AddPart<Slider>(root, "Slider");
    slider.SetRange(0, 20);
    // Set silently and before the readout exists, so the readout has to fetch the starting value
    // itself instead of waiting for a change.
    slider.SetValueSilently(c.value);
    auto& first = AddPart<Text>(root, "First");
    auto& second = AddPart<Text>(root, "Second");
    auto& readout = root.Add<ChangeTexts>();
    readout.slider = slider;
    readout.valueText = first;
    readout.valueText2 = second;
    RunFrames(1);
    EXPECT_EQ(first.Value(), c.shown);
    EXPECT_EQ(second.Value(), c.shown);
  }
}

}  // namespace
