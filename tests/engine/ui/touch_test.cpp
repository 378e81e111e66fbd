/*
 * Sends fingers and keys through the input feed and checks which graphic is hit and what the
 * controls make of it. HitTest and its relatives answer for a point directly, while presses, moves
 * and typing are handled in the frame that follows them. A press belongs to what it began on, even
 * when the finger leaves it, unless a scroll view takes it over; much of what is checked here
 * follows from that.
 */
#include "engine/platform/device.h"
#include "engine/ui/input_field.h"
#include "engine/ui/inspection.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "interface_test.h"

using namespace engine;

namespace {

class TouchTest : public InterfaceTest {
 protected:
  // Binds all five pointer events to one string, so that their order across several objects can be
  // compared at once.
  void Record(Object& object, const std::string& name) {
    PointerRelay& relay = object.Add<PointerRelay>();
    for (auto [event, mark] : {std::pair{&relay.entered, "> "},
                               {&relay.down, "v "},
                               {&relay.up, "^ "},
                               {&relay.clicked, "! "},
                               {&relay.exited, "< "}}) {
      event->Bind([this, entry = name + mark] { heard += entry; });
    }
  }

  std::string heard;
};

TEST_F(TouchTest, EachFingerHasItsOwnPress) {
  Record(Box(screen, {100, 100}), "a");
  Record(Box(screen, {300, 100}), "b");
  Press({100, 100}, 0);
  Press({300, 100}, 1);
  Lift(1);
  // The second finger's press runs its whole course while the first still holds a.
  EXPECT_EQ(std::exchange(heard, ""), "a> av b> bv b^ b! b< ");
  Move({300, 100}, 0);
  Lift(0);
  // Finger 0 let go over b, but its press was on a: a hears the lift without a click, and b sees
  // it enter and leave.
  EXPECT_EQ(heard, "a< b> a^ b< ");
}

TEST_F(TouchTest, TheTopmostUnmaskedGraphicIsHit) {
  Object& below = Box(screen, {100, 100}, {200, 200});
  Object& window = AddWidget(screen, "Window", Anchor::At(0, 0), {}, {100, 100}).Owner();
  window.Add<Mask>().cornerRadius = 50;
  Object& above = Box(window, {100, 100}, {200, 200});
  EXPECT_EQ(HitTest({50, 50}), &above);
  // The mask is a circle of radius 50 around (50, 50). This point is about 64 away from its
  // centre, so the box inside the window is cut off here.
  EXPECT_EQ(HitTest({95, 95}), &below);
  EXPECT_FALSE(IsOverInterface({250, 50}));

  window.Add<WidgetGroup>().alpha = 0;
  // A group with an alpha of 0 lets touches through, too.
  EXPECT_EQ(HitTest({50, 50}), &below);
  below.SetLocalAngles({0, 0, 45});
  // Turned by 45 degrees, the square reaches 141 from its centre, so a point 130 to the right is
  // inside it.
  EXPECT_EQ(HitTest({230, 100}), &below);
  below.Get<Image>()->catches = Graphic::Catch::kLeftovers;
  EXPECT_EQ(HitTest({100, 100}), &below);
  // A graphic that catches leftovers is hit, yet the place does not count as interface.
  EXPECT_FALSE(IsOverInterface({100, 100}));
}

TEST_F(TouchTest, ATouchMarginReachesOverWhatItSitsOnButNotOverANeighbour) {
  Object& card = Box(screen, {300, 300}, {400, 400});
  Object& left = Box(card, {150, 200}, {40, 40});
  Object& right = Box(card, {200, 200}, {40, 40});  // 10 apart from the left one
  // A margin of 12 is wider than the gap and reaches 2 into the neighbour. A button's own area
  // wins over a margin, and in the gap the nearer edge wins: at 276 the left one is 6 away, the
  // right one 4.
  for (Object* button : {&left, &right}) button->Get<Image>()->touchMargin = 12;
  EXPECT_EQ(HitTest({250, 328}), &left);   // 8 above the left one's edge, over the card
  EXPECT_EQ(HitTest({268, 300}), &left);   // on the left one, within the right one's margin
  EXPECT_EQ(HitTest({276, 300}), &right);  // in the gap, nearer the right one, within both margins
  EXPECT_EQ(HitTest({300, 250}), &card);   // beyond both margins
}

TEST_F(TouchTest, ALockedButtonIsDeafAndOneMayDestroyItself) {
  Object& box = Box(screen, {100, 100});
  Object& face = Box(box, {50, 50}, {20, 20});
  int clicks = 0;
  box.Add<Button>().clicked.Bind([&] {
    ++clicks;
    // The button is hidden and destroyed while its own event is still running; the last tap then
    // finds nothing to click.
    box.SetActive(false);
    box.Destroy();
  });
  EXPECT_EQ(VisibleControls(), std::vector<Ref<Object>>{box});
  // The point is on the box but beside its face; it counts because the touch goes to the button
  // that the face is part of.
  EXPECT_TRUE(WouldReach({60, 60}, face));
  WidgetGroup& group = screen.Add<WidgetGroup>();
  // The lock is set on the canvas object and holds for the button below it.
  group.interactable = false;
  Tap({100, 100});
  EXPECT_EQ(clicks, 0);
  group.interactable = true;
  Tap({100, 100});
  Tap({100, 100});
  EXPECT_EQ(clicks, 1);
}

TEST_F(TouchTest, ASliderClampsAndFiresOnlyOnChange) {
  Slider& slider = Box(screen, {200, 100}, {200, 40}).Add<Slider>();
  slider.fill = AddWidget(slider.Owner(), "Fill");
  slider.SetRange(0, 10);
  std::vector<float> values;
  slider.changed.Bind([&](float value) { values.push_back(value); });
  // Clamped to 10, which is a change; the 11 after it is clamped to the same 10 and fires nothing.
  slider.SetValue(20);
  slider.SetValue(11);
  Press({150, 100});
  // The slider spans 100 to 300, so 150 is a quarter: a value of 2.5 and a fill 50 wide.
  EXPECT_EQ(slider.fill->Size(), Vec2(50, 40));
  // Far off the slider the finger still drives it, down to the end of its range.
  Move({0, 500});
  EXPECT_EQ(values, (std::vector{10.f, 2.5f, 0.f}));
}

TEST_F(TouchTest, ScrollingTakesTheFingerFromAButtonAndSpringsBack) {
  Object& view = Box(screen, {100, 200}, {200, 200});
  view.Add<Mask>();
  ScrollView& scroll = view.Add<ScrollView>();
  scroll.content = AddWidget(view, "Content", Anchor::At(0, 1), {}, {200, 600});
  // The content hangs from 300 down to -300, so this box is centred at (100, 150) on the screen,
  // under the press below.
  Record(Box(scroll.content->Owner(), {100, 450}), "a");
  AddWidget(scroll.content->Owner(), "End", Anchor::At(0, 0), {}, {90, 30}).Owner().Add<Text>().SetValue("End");
  // The label lies at the content's lower end, below the view, and is masked away.
  EXPECT_TRUE(VisibleTexts().empty());

  Press({100, 150});
  Move({100, 250});
  // The content is 400 longer than the view and 1 is its top; 100 up leaves three quarters.
  EXPECT_FLOAT_EQ(scroll.ScrollPosition().y, 0.75f);
  Move({100, 700});
  Lift();
  EXPECT_EQ(heard.find("a!"), std::string::npos);
  EXPECT_NE(heard.find("a^"), std::string::npos);
  RunSeconds(1.5f);
  // The finger pulled 550, past the end; after the lift the content settles at 400, where the
  // label shows.
  EXPECT_NEAR(scroll.content->AnchoredPosition().y, 400, 0.01f);
  EXPECT_EQ(VisibleTexts().size(), 1u);
  scroll.SetVerticalPosition(7);
  EXPECT_EQ(scroll.content->AnchoredPosition().y, 0);
}

/// Counts the drags that reach it.
struct PadCounter : Component, DragHandler {
  int drags = 0;
  void OnDrag(const PointerEvent&) override { ++drags; }
};

// A swipe that starts on a piece of a heads-up display that is no control goes on to the pad behind it, as from the
// open view; one that starts on a control, or on a menu that does not let drags through, does not.
TEST_F(TouchTest, ADragFromADisplaysLabelReachesThePadButNotFromAControlOrAMenu) {
  Object& pad = Box(screen, {640, 360}, {1280, 720});
  pad.Get<Image>()->catches = Graphic::Catch::kLeftovers;
  PadCounter& looks = pad.Add<PadCounter>();
  Object& display = NewObject("Display").Add<Canvas>(Canvas::Space::kScreen, 1).Owner();
  // Both canvases lie in front of the pad, but this one alone lets drags go on to it.
  display.Get<Canvas>()->dragsReachPad = true;
  Box(display, {200, 200});                // a label's panel
  Box(display, {600, 200}).Add<Button>();  // a control
  Object& menu = NewObject("Menu").Add<Canvas>(Canvas::Space::kScreen, 2).Owner();
  Box(menu, {1000, 200});  // a menu's backdrop
  const auto swipeFrom = [&](Vec2 start) {
    // Starts each swipe from zero, since the counter lives as long as the pad.
    looks.drags = 0;
    Press(start);
    Move(start + Vec2{60, 0});
    Move(start + Vec2{120, 0});
    Lift();
    return looks.drags;
  };
  EXPECT_GT(swipeFrom({640, 600}), 0) << "from the open view";
  EXPECT_GT(swipeFrom({200, 200}), 0) << "from a display's label";
  EXPECT_EQ(swipeFrom({600, 200}), 0) << "from a control";
  EXPECT_EQ(swipeFrom({1000, 200}), 0) << "from a menu";
}

TEST_F(TouchTest, AFieldEditsWholeCharactersWhileItHasTheFocus) {
  InputField& field = Box(screen, {100, 100}).Add<InputField>();
  field.characterLimit = 4;
  std::string ended;
  field.editEnded.Bind([&](const std::string& value) { ended = value; });
  Tap({100, 100});
  EXPECT_TRUE(ThisDevice().wantsText);
  // The limit counts characters, not bytes: four are kept, "Çağı", and the backspace takes off the
  // last one whole.
  InputFeed::Get().Type("Çağışlar");
  RunFrames(1);
  InputFeed::Get().SetKey(Key::kBackspace, true);
  // Pressed and released within one frame, the key still has to count once.
  InputFeed::Get().SetKey(Key::kBackspace, false);
  RunFrames(2);
  // A tap elsewhere ends the edit, so the x typed next goes nowhere.
  Tap({500, 500});
  InputFeed::Get().Type("x");
  RunFrames(1);
  EXPECT_EQ(ended, "Çağ");
  EXPECT_EQ(field.Value(), "Çağ");
  EXPECT_FALSE(ThisDevice().wantsText);
}

TEST_F(TouchTest, AJoystickObeysItsFirstFingerAndCentresWhenHidden) {
  Joystick& stick = Box(screen, {100, 100}, {160, 160}).Add<Joystick>();
  Press({130, 100}, 0);
  Press({100, 60}, 1);
  Lift(1);
  // The first finger, 30 to the right of the centre, gives 0.5; neither the press nor the lift of
  // the second changes that.
  EXPECT_EQ(stick.Value(), Vec2(0.5f, 0));
  Move({100, 600}, 0);
  // At 500 above the centre the value keeps the direction, but its length stops at 1.
  EXPECT_TRUE(Near({stick.Value(), 0}, {0, 1, 0}));
  stick.Owner().SetActive(false);
  // Hiding the stick sets it back although finger 0 has not been lifted.
  EXPECT_EQ(stick.Value(), Vec2());
}

TEST_F(TouchTest, ShownBoxesAreWhatShowsOverTheCanvasesOfAnOrder) {
  Box(screen, {100, 100});
  Box(screen, {300, 100}).Add<WidgetGroup>().alpha = 0.f;
  Box(Box(screen, {500, 100}), {0, 0}).Get<Image>()->colour = kWhite.WithAlpha(0.f);
  Box(NewObject("Below").Add<Canvas>(Canvas::Space::kScreen, -20).Owner(), {700, 100});
  Box(screen, {900, 300}).SetLocalRotation(Euler(0, 0, 45));
  RunFrames(1);

  std::vector<Rect> boxes;
  // The order of -10 leaves out the canvas at -20, and the box in a clear group does not show
  // either, so three remain.
  ShownBoxes(-10, boxes);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], (Rect{{50, 50}, {150, 150}}));
  // The parent of the clear one still shows, and a turned one is boxed upright.
  EXPECT_EQ(boxes[1], (Rect{{450, 50}, {550, 150}}));
  // A square of 100 turned by 45 degrees needs an upright box as wide as its diagonal, 100 times
  // the root of 2.
  EXPECT_TRUE(Near({boxes[2].Size(), 0}, {141.42f, 141.42f, 0}, 0.1f));
}

}  // namespace
