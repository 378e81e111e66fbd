/*
 * Places widgets on a screen of 1280 by 720 and compares their rectangles with positions worked
 * out by hand, y up from the bottom left. Layouts and the parts that follow the device do their
 * work during a frame, so a change to children, settings or screen is followed by RunFrames before
 * anything is measured. Moves through an object and changes of a text are measured at once.
 */
#include "engine/ui/layout.h"

#include <array>
#include <vector>

#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "engine/ui/upright_place.h"
#include "interface_test.h"

using namespace engine;

namespace {

using LayoutTest = InterfaceTest;

TEST_F(LayoutTest, WidgetsFollowTheScreenAndItsSafeArea) {
  Object& safe = AddWidget(screen, "Safe").Owner().Add<SafeAreaFitter>().Owner();
  Widget& corner = AddWidget(safe, "Corner", Anchor::At(1, 1), {-20, -10}, {100, 50});
  // The top right corner at (1280, 720) moved by (-20, -10) gives the maximum, and the size taken
  // off it the minimum.
  EXPECT_EQ(corner.ScreenRect(), (Rect{{1160, 660}, {1260, 710}}));

  ThisDevice().screen = {2400, 1080};
  ThisDevice().unsafeMargins = {0, 0, 90, 0};
  RunFrames(2);
  // At 1080 high the canvas is scaled by 1.5: 2400 - 90 - 20 * 1.5 = 2280 and 1080 - 10 * 1.5 =
  // 1065.
  EXPECT_TRUE(Near({corner.ScreenRect().max, 0}, {2280, 1065, 0}, 0.01f));
  EXPECT_TRUE(Near({corner.ScreenRect().Size(), 0}, {150, 75, 0}, 0.01f));
}

TEST_F(LayoutTest, AWidgetMovedThroughItsObjectKeepsThatPlace) {
  Widget& parent = AddWidget(screen, "Parent", {}, {}, {200, 200});
  Widget& child = AddWidget(parent.Owner(), "Child", Anchor::At(1, 1));
  child.Owner().SetPosition({640, 360, 0});
  // The parent's top right corner is at (740, 460), so the place asked for is 100 to the left and
  // 100 below it.
  EXPECT_EQ(child.AnchoredPosition(), Vec2(-100, -100));
  parent.SetSizeOffset({400, 200});
  // At 400 wide the centred parent reaches to 840, and the child stays 100 left of that edge.
  EXPECT_TRUE(Near(child.Owner().Position(), {740, 360, 0}));
  child.Owner().SetParent(&screen);
  EXPECT_TRUE(Near(child.Owner().Position(), {740, 360, 0}));
}

TEST_F(LayoutTest, AColumnClosesGapsAndFollowsTheOrder) {
  Object& column = AddWidget(screen, "Column", Anchor::At(0, 1), {}, {100, 0}).Owner();
  Layout& layout = column.Add<Layout>();
  layout.spacing = {0, 10};
  layout.fitsContent = true;
  Object &a = Box(column, {}), &b = Box(column, {}), &c = Box(column, {});
  RunFrames(1);
  // The boxes hang from 720 with a height of 100 and a gap of 10, so their tops are at 720, 610
  // and 500.
  EXPECT_EQ(RectOf(c).max.y, 500);
  b.SetActive(false);
  RunFrames(1);
  // A hidden box gives up its gap too: c moves to 610, and the column shrinks to 100 + 10 + 100.
  EXPECT_EQ(RectOf(c).max.y, 610);
  EXPECT_EQ(RectOf(column).Size().y, 210);
  c.SetSiblingIndex(0);
  RunFrames(1);
  EXPECT_EQ(RectOf(a).max.y, 610);
}

TEST_F(LayoutTest, AColumnByArrivalGivesTheNewestTheNextPlace) {
  Object& column = AddWidget(screen, "Column", Anchor::At(0, 1), {}, {100, 400}).Owner();
  Layout& layout = column.Add<Layout>();
  layout.align = {0, 1};
  layout.byArrival = true;
  Object &a = Box(column, {}), &b = Box(column, {}), &c = Box(column, {});
  for (Object* box : {&a, &b, &c}) box->SetActive(false);
  // A frame with all three hidden lets the layout forget the order in which they were made.
  RunFrames(1);
  // Each line: the boxes shown (true) or hidden in one frame, then the tops of a, b and c on the screen, y up;
  // 0 for one hidden.
  struct Step {
    std::vector<std::pair<Object*, bool>> changes;
    std::array<float, 3> tops;
  };
  // The steps build on each other. Shown in the order c, a, b, the boxes take the tops 720, 620
  // and 520; when c goes the others move up, and on its return it comes last instead of taking its
  // old place.
  const Step steps[] = {
      {{{&c, true}}, {0, 0, 720}},
      {{{&a, true}}, {620, 0, 720}},
      {{{&b, true}}, {620, 520, 720}},
      {{{&c, false}}, {720, 620, 0}},
      {{{&c, true}}, {720, 620, 520}},
      // Shown in the same frame, they keep their child order.
      {{{&a, false}, {&b, false}}, {0, 0, 720}},
      {{{&b, true}, {&a, true}}, {620, 520, 720}},
  };
  for (const Step& step : steps) {
    for (const auto& [box, shown] : step.changes) box->SetActive(shown);
    RunFrames(1);
    const Object* boxes[] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
      if (step.tops[i] > 0) {
        EXPECT_EQ(RectOf(*boxes[i]).max.y, step.tops[i]) << "box " << i;
      }
      // Guards the table itself: a top of 0 must belong to a box that the steps so far have
      // hidden.
      EXPECT_EQ(boxes[i]->IsActiveSelf(), step.tops[i] > 0);
    }
  }
}

TEST_F(LayoutTest, RowsShareSpareRoomAndGridsWrap) {
  Object& row = AddWidget(screen, "Row", Anchor::At(0, 0), {}, {350, 200}).Owner();
  Layout& layout = row.Add<Layout>();
  layout.flow = Layout::Flow::kRow;
  Box(row, {}).Get<Widget>()->flex = 1;
  Object& last = Box(row, {});
  RunFrames(1);
  // The first box takes the spare 150 through its flex and ends at 250; the last keeps its 100 and
  // is centred in the height of 200.
  EXPECT_EQ(RectOf(last), (Rect{{250, 50}, {350, 150}}));

  layout.flow = Layout::Flow::kGrid;
  // Set back to 100 after its share of the spare room, so that three boxes fit on a line of the
  // grid.
  row.Child(0).Get<Widget>()->SetSizeOffset({100, 100});
  Box(row, {});
  Object& fourth = Box(row, {});
  RunFrames(1);
  // Three boxes fill 300 of 350, so the lines begin at 25; the fourth starts the second line
  // there, in the lower 100.
  EXPECT_EQ(RectOf(fourth), (Rect{{25, 0}, {125, 100}}));
}

TEST_F(LayoutTest, AnUprightScreenMovesAWidgetAndWrapsItsRowUntilTheScreenTurnsBack) {
  Object& row = AddWidget(screen, "Row", Anchor::At(0, 0), {}, {350, 200}).Owner();
  row.Add<Layout>().flow = Layout::Flow::kRow;
  Object& first = Box(row, {});
  Box(row, {});
  Object& third = Box(row, {});
  UprightPlace& upright = row.Add<UprightPlace>();
  upright.anchor = Anchor::At(0, 0);
  upright.position = {10, 20};
  upright.size = {200, 200};
  upright.columns = 2;
  RunFrames(1);
  EXPECT_EQ(RectOf(third).min.y, RectOf(first).min.y);

  ThisDevice().screen = {720, 1280};
  RunFrames(2);
  // A canvas of 720 by 1280 has a scale of 1, so the upright position can be read straight off the
  // screen.
  EXPECT_EQ(RectOf(row).min, Vec2(10, 20));
  EXPECT_EQ(RectOf(third).max.y, RectOf(first).min.y);  // on the line below
  EXPECT_EQ(RectOf(third).min.x, RectOf(first).min.x);

  ThisDevice().screen = {1280, 720};
  RunFrames(2);
  // The upright values must not replace the wide ones for good: the size given at the start is
  // back, and with it the single line.
  EXPECT_EQ(RectOf(row).Size(), Vec2(350, 200));
  EXPECT_EQ(RectOf(third).min.y, RectOf(first).min.y);
}

TEST_F(LayoutTest, AWidgetCanLeaveItsRowWhileUprightAndRejoinItWhenWide) {
  Object& row = AddWidget(screen, "Row", Anchor::At(0, 0), {}, {600, 100}).Owner();
  Layout& layout = row.Add<Layout>();
  layout.flow = Layout::Flow::kRow;
  layout.align = {0, 0.5f};
  Object& first = Box(row, {});
  Object& second = Box(row, {});
  Object& third = Box(row, {});
  UprightPlace& upright = second.Add<UprightPlace>();
  upright.anchor = Anchor::At(0, 0);
  upright.position = {40, 400};
  upright.size = {100, 100};
  // Takes the second box out of the row while the screen is upright; otherwise the row would go on
  // placing it.
  upright.leavesLayout = true;
  RunFrames(1);
  const Rect wide = RectOf(second);
  EXPECT_EQ(wide.min.x, RectOf(first).max.x);
  EXPECT_EQ(RectOf(third).min.x, wide.max.x);

  ThisDevice().screen = {720, 1280};
  RunFrames(2);
  EXPECT_EQ(RectOf(second).min, Vec2(40, 400));
  EXPECT_EQ(RectOf(third).min.x, RectOf(first).max.x);  // into the room it left

  ThisDevice().screen = {1280, 720};
  RunFrames(2);
  // The whole rectangle is compared, so the box has to find its old size and its turn between the
  // other two again.
  EXPECT_EQ(RectOf(second), wide);
  EXPECT_EQ(RectOf(third).min.x, wide.max.x);
}

TEST_F(LayoutTest, TextShrinksWrapsOrGrowsToFit) {
  Widget& frame = AddWidget(screen, "Text", {}, {}, {200, 60});
  Text& text = frame.Owner().Add<Text>();
  text.SetValue("Bring the logs to the old sawmill");
  EXPECT_GT(MeasureText(text.Value(), {}).x, 300);
  // Unbound, the line is wider than 300; by default it is shrunk until it fits the frame's 200.
  EXPECT_NEAR(text.Measure().x, 200, 0.1f);

  text.SetStyle({.overflow = TextStyle::Overflow::kWrap});
  EXPECT_LE(text.Measure().x, 200.1f);
  EXPECT_LE(text.Measure().y, 60.1f);
  // More than 40 high means that the text has broken into several lines, still within the frame's
  // 60.
  EXPECT_GT(text.Measure().y, 40);

  text.SetStyle({.size = 40, .overflow = TextStyle::Overflow::kGrow});
  // A line of size 40 is 50 high, so the text has to take at least three lines and stretch the
  // frame.
  EXPECT_GE(frame.Size().y, 150);
  text.SetValue("Logs");
  // The frame follows the text down as well, even below the 60 it began with.
  EXPECT_EQ(frame.Size().y, 50);
}

TEST_F(LayoutTest, OnlyKnownTagsAreMarkup) {
  Text& text = AddWidget(screen, "Text").Owner().Add<Text>();
  // Known tags vanish whatever their case, and so do closing tags without an opening one. An
  // unknown colour, a lone sign and an unfinished tag stay as text, and a byte that is not valid
  // UTF-8 becomes the replacement character.
  for (const auto& [value, plain] : std::initializer_list<std::pair<const char*, const char*>>{
           {"<Color=Red><b>Görev</b></Color> <size=40>1</size>", "Görev 1"},
           {"1 < 2 <color=nope> <b", "1 < 2 <color=nope> <b"},
           {"</b></color>a\xff", "a\uFFFD"}}) {
    text.SetValue(value);
    EXPECT_EQ(text.PlainValue(), plain);
  }
  text.SetStyle({.rich = false});
  text.SetValue("<b>Al");
  EXPECT_EQ(text.PlainValue(), "<b>Al");
}

}  // namespace
