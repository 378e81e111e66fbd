// The workshop's screen: the tests to choose, the dyno run's throttle and bar, and the flex test's sliders.
#include "content/kit/ui/item_icons.h"
#include "content/screens/hub/garage_tools.h"
#include "content/screens/hub/menu_panels.h"
#include "content/screens/hub/workshop_rigs.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/slider.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/workshop.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr char kScreen[] = "Workshop";
// A screen that is only looked up by name here. It has to be among the menus' children before
// AddWorkshopScreen runs, or `DecalUI` stays unset.
constexpr char kPaintScreen[] = "Paint";
constexpr Vec2 kFlexRange{-2, 2};  ///< A slider's reach: at either end one pad of its pair stands three times as high.
constexpr Vec2 kChoice{268, 64};
// Sets the height of the card, 4 x 64 + 124 = 380, and of the column in it, so it has to match the
// number of buttons that AddMain puts there.
constexpr int kChoices = 4;

/// Back to the rest: both managers, since the panels' mode alone leaves the test running.
void Rest(QuorrinUIManager& ui, QuorrinManager& rigs) {
  rigs.SetQuorrMode(QuorrinManager::kRest);
  ui.SetQuorrMode(QuorrinUIManager::kMain);
}

/// The question, which stands in place of `card` while it is asked.
Object& AddDynoOffer(Object& screen, QuorrinUIManager& ui, Object& card) {
  // Hangs under `screen` and not under `card`, since `card` is hidden while the question shows.
  // The root is returned for the button that opens it.
  const ui::DialogParts dialog = ui::Dialog(screen, "DynoOffer", "DYNO RUN", {460, 330});
  ui::Label(dialog.body, "Question", {ui::kAlongTop, {}, {0, 60}},
            "Run the car on the rolling road. Hold the throttle until the bar is full.",
            {.size = ui::type::kBody, .wraps = true});
  Object& purchase = ui::Group(dialog.body, "Purchase", {ui::kBottom, {}, {400, 140}});
  Button& gold = ui::Button(purchase, "Gold", {ui::kTopLeft, {}, {196, 64}}, {.tone = ui::Tone::kConfirm});
  ui::Picture(gold.Owner(), "Currency", {ui::kLeft, {14, 0}, {34, 34}}, ui::picture::Coin());
  ui::Label(gold.Owner(), "Price", ui::Inside({56, 8, 14, 8}), std::to_string(QuorrinUIManager::kDynoPrice),
            {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignRight});
  // Short of gold nothing happens, and the question stays.
  gold.clicked.Bind(ui, [&ui, root = Ref<Object>(dialog.root), card = Ref<Object>(card)] {
    // 0 is the purchase with gold, 1 the one with an advert. No result is read; the panel
    // `DynoTest` being active afterwards is taken as the sign that the run was bought. `DynoTest`
    // is set later, by AddDyno, which is in time because it is read at the click.
    ui.BuyDynoRun(0);
    if (!ui.DynoTest->IsActiveSelf()) return;
    root->SetActive(false);
    card->SetActive(true);
  });
  ui::Button(purchase, "Advert", {ui::kTopRight, {}, {196, 64}},
             {.text = "WATCH", .icon = ui::icon::kAdvert, .tone = ui::Tone::kInfo})
      .clicked.Bind(ui, [&ui, root = Ref<Object>(dialog.root), card = Ref<Object>(card)] {
        // Unlike with gold, the question closes and the card returns before the run is asked for,
        // so neither depends on how the advert turns out.
        root->SetActive(false);
        card->SetActive(true);
        ui.BuyDynoRun(1);
      });
  ui::Button(purchase, "CloseDynoOffer", {ui::kBottom, {}, {400, 56}},
             {.text = "NOT NOW", .sound = button_sound::kBack})
      .clicked.Bind(dialog.root, &Object::SetActive, false);
  return dialog.root;
}

void AddMain(Object& screen, QuorrinUIManager& ui, QuorrinManager& rigs, MenuActiver& menus) {
  Object& main = ui::Group(screen, "Main");
  ui.Main = main;
  Object& card = ui::Panel(main, "Tests", {ui::kRight, {-ui::kMargin, 0}, {kChoice.x + 32, kChoices * kChoice.y + 124}},
                           ui::colour::kPanel, 18);
  ui::Upright(
      card,
      {ui::kBottomRight, {-ui::kMargin, ui::kMargin + 76 + ui::kGap}, {kChoice.x + 32, kChoices * kChoice.y + 124}});
  ui::Title(card, "Heading", {ui::kAlongTop, {0, -6}, {-24, 34}}, "TESTS", 24);
  Object& offer = AddDynoOffer(screen, ui, card);
  Object& choices = ui::Column(card, "Choices",
                               {ui::kBottom, {0, 16}, {kChoice.x, kChoices * kChoice.y + (kChoices - 1) * ui::kGap}});
  Button& dyno = ui::Button(
      choices, "DynoRun", ui::Sized(kChoice.x, kChoice.y),
      {.text = "DYNO RUN", .icon = ui::icon::kSpeed, .tone = ui::Tone::kPrimary, .sound = button_sound::kOpen});
  // The question takes the card's place while it is asked.
  dyno.clicked.Bind(offer, &Object::SetActive, true);
  dyno.clicked.Bind(card, &Object::SetActive, false);

  ui::Button(choices, "FlexTestButton", ui::Sized(kChoice.x, kChoice.y),
             {.text = "FLEX TEST", .icon = ui::icon::kHeight, .sound = button_sound::kOpen})
      .clicked.Bind(ui, [&ui, &rigs] {
        rigs.SetQuorrMode(QuorrinManager::kFlex);
        ui.SetQuorrMode(QuorrinUIManager::kFlexPanel);
      });
  // Sets no mode itself: opening the paint screen changes the menu, and the handler in
  // AddWorkshopScreen then puts the rigs to rest and picks the decal panel.
  ui::Button(choices, "DecalUIButton", ui::Sized(kChoice.x, kChoice.y),
             {.text = "PAINT", .icon = ui::icon::kPaint, .sound = button_sound::kOpen})
      .clicked.Bind(menus, &MenuActiver::OpenMenuByName, std::string(kPaintScreen));
  ui::Button(choices, "OpenPaintShop", ui::Sized(kChoice.x, kChoice.y),
             {.text = "PAINT SHOP", .icon = ui::icon::kCar, .sound = button_sound::kOpen})
      .clicked.Bind([] { Loading::Open(scene_name::kCustomPaint); });
  AddBackButton(main, "CloseWorkshop").clicked.Bind(menus, [&menus] { CloseTool(menus); });
}

/// A fixed chart of a run: power and torque over the engine's speed.
void AddGraph(Object& screen, QuorrinUIManager& ui) {
  // Drawn once from two formulas; nothing measured in the run goes into it. The root is kept in
  // `ui`, and closing only hides it, so it can be shown again.
  const ui::DialogParts dialog = ui::Dialog(screen, "DynoTestGraph", "DYNO RESULT", {560, 430});
  ui.DynoTestGraph = dialog.root;
  constexpr int kBars = 24;
  constexpr Vec2 kChart{480, 160};
  Object& chart = ui::Panel(dialog.body, "Chart", {ui::kTop, {}, kChart + Vec2{16}}, ui::colour::kSlate, 10);
  // What is left of the width after 23 gaps of 4, shared out among the bars: (480 - 92) / 24,
  // about 16.2.
  const float width = (kChart.x - float(kBars - 1) * 4) / kBars;
  for (int i = 0; i < kBars; ++i) {
    // The middle of the bar on a scale from 0 to 1, so t runs from about 0.02 to 0.98.
    const float t = (float(i) + 0.5f) / kBars;
    // A share of the chart's height. At t = 0.5 it is sin(1.3) x 0.875, about 0.84, or 135 of 160.
    // The highest bar is just past the middle, and the last is down to about 0.42.
    const float power = std::sin(t * 2.6f) * (1.f - 0.25f * t);  // Rises, peaks late and falls off at the limiter.
    // An arch with its top of 0.75 at t = 0.45, falling to about 0.38 at the first bar and 0.19 at
    // the last, so the marks stay within the chart.
    const float torque = 0.75f - 0.5f * (t - 0.45f) * (t - 0.45f) * 4.f;
    const Vec2 at{8 + float(i) * (width + 4), 8};
    ui::Shape(chart, fmt::format("Power{}", i), {ui::kBottomLeft, at, {width, kChart.y * power}}, ui::shape::Box(3),
              ui::colour::kAmber);
    ui::Shape(chart, fmt::format("Torque{}", i), {ui::kBottomLeft, at + Vec2{0, kChart.y * torque}, {width, 6}},
              ui::shape::Box(3), ui::colour::kText);
  }
  ui::Label(dialog.body, "Legend", {ui::kTop, {0, -kChart.y - 24}, {480, 30}}, "POWER AND TORQUE OVER ENGINE SPEED",
            {.size = ui::type::kBody});
  ui::Button(dialog.body, "CloseDynoTestGraph", {ui::kBottom, {}, {260, 60}},
             {.text = "DONE", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm, .sound = button_sound::kBack})
      .clicked.Bind(dialog.root, &Object::SetActive, false);
}

void AddDyno(Object& screen, QuorrinUIManager& ui, QuorrinManager& rigs, QuorrCarAccelerator& dyno) {
  Object& panel = ui::Group(screen, "DynoTest", ui::Inside().Hidden());
  ui.DynoTest = panel;
  Object& card = ui::Panel(panel, "Progress", {ui::kTop, {0, -156}, {560, 92}}, ui::colour::kPanel, 18);
  ui::Upright(card, {ui::kTop, {0, -320}, {460, 92}});
  ui::Label(card, "Hint", {ui::kAlongTop, {0, -8}, {-32, 30}}, "HOLD THE THROTTLE UNTIL THE BAR IS FULL",
            {.size = ui::type::kBody});
  Image& bar = ui::Bar(card, "TimeBar", {ui::kBottom, {0, 16}, {520, 26}}, ui::colour::kGreen);
  bar.Owner().SetName("timeBarImage");
  // `bar` is the part that fills, so the place for the upright layout goes to its parent, the
  // whole bar.
  ui::Upright(*bar.Owner().Parent(), {ui::kBottom, {0, 16}, {420, 26}});
  dyno.timeBarImage = bar;
  dyno.timeBarImageColors = {ui::colour::kGreen, ui::colour::kRed, ui::colour::kAmber};
  Image& pedal = ui::Shape(panel, "Accelerate", {ui::kBottomRight, {-ui::kMargin, ui::kMargin}, {168, 168}},
                           ui::shape::Disc(), ui::colour::kGreen);
  ui::Picture(pedal.Owner(), "Icon", {ui::kCentre, {0, 14}, {64, 64}}, ui::icon::kSpeed, ui::colour::kPanel);
  ui::Label(pedal.Owner(), "Label", {ui::kBottom, {0, 26}, {140, 30}}, "HOLD",
            {.size = ui::type::kHeading, .colour = ui::colour::kPanel, .font = Font::kBlack});
  // The pedal is a shape and not a Button, since it has to report press and release apart. It must
  // catch the pointer for the relay to hear of either.
  pedal.catches = Graphic::Catch::kPointer;
  auto& relay = pedal.Owner().Add<PointerRelay>();
  relay.down.Bind(dyno, [&dyno](const PointerEvent&) { dyno.HoldThrottle(true); });
  relay.up.Bind(dyno, [&dyno](const PointerEvent&) { dyno.HoldThrottle(false); });
  ui::Button(panel, "DynoBack", {ui::kBottomLeft, Vec2{ui::kMargin}, {190, 76}},
             {.text = "STOP", .icon = ui::icon::kStop, .tone = ui::Tone::kDanger, .sound = button_sound::kBack})
      .clicked.Bind(ui, [&ui, &rigs] { Rest(ui, rigs); });
}

Slider& AddFlexSlider(Object& panel, const char* name, const char* caption, const ui::Place& place) {
  Object& holder = ui::Panel(panel, std::string(name) + "Card", place, ui::colour::kPanel, 18);
  ui::Label(holder, "Caption", {ui::kAlongTop, {0, -8}, {-16, 28}}, caption, {.size = ui::type::kBody});
  Slider& slider = ui::Slider(holder, name, {ui::kBottom, {0, 16}, {56, place.size.y - 60}});
  // The range comes before the value, and zero is its middle. The value is set silently, so no
  // `changed` goes out for this starting position.
  slider.SetRange(kFlexRange.x, kFlexRange.y);
  slider.SetValueSilently(0.f);
  return slider;
}

void AddFlex(Object& screen, QuorrinUIManager& ui, QuorrinManager& rigs, SuspTestManager& flex) {
  Object& panel = ui::Group(screen, "FlexTest", ui::Inside().Hidden());
  ui.FlexTest = panel;
  const Vec2 size{120, 340};
  Slider& front = AddFlexSlider(panel, "frontSlider", "FRONT", {ui::kLeft, {ui::kMargin, 0}, size});
  Slider& rear = AddFlexSlider(panel, "rearSlider", "REAR", {ui::kRight, {-ui::kMargin, 0}, size});
  flex.frontSlider = front;
  flex.rearSlider = rear;
  // `front` is itself a reference, so capturing it by reference reaches the Slider and stays valid
  // after this function returns, as long as the Slider lives. The new value is ignored, since the
  // manager is given the slider. The rear pair works in the same way.
  front.changed.Bind(flex, [&flex, &front](float) { flex.Suspans(front); });
  rear.changed.Bind(flex, [&flex, &rear](float) { flex.SuspansR(rear); });

  Object& controls = ui::Panel(panel, "Controls", {ui::kBottom, {0, ui::kMargin}, {420, 76}}, ui::colour::kPanel, 18);
  ui::Upright(controls, {ui::kBottom, {0, ui::kMargin + 76 + ui::kGap}, {420, 76}});
  ui::Label(controls, "CrossCaption", {ui::kLeft, {16, 0}, {90, 40}}, "CROSS", {.size = ui::type::kBody});
  ui::Switch(controls, "cross", {ui::kLeft, {104, 0}, {84, 44}}).changed.Bind(flex, &SuspTestManager::set_cross);
  Button& drop = ui::Button(controls, "dropButton", {ui::kRight, {-12, 0}, {200, 56}},
                            {.text = "RESET CAR", .icon = ui::icon::kRefresh, .textSize = 18});
  drop.clicked.Bind(flex, &SuspTestManager::ResetCar);
  flex.dropButton = drop.Owner();
  AddBackButton(panel, "FlexBack").clicked.Bind(ui, [&ui, &rigs] { Rest(ui, rigs); });
}

}  // namespace

// Adds the screen and its manager first, then the panels, which store their roots in `ui`. The
// handler at the end keeps the rigs and the panels in step with the menu that is open, however it
// was reached.
void AddWorkshopScreen(MenuActiver& menus, Object& column, const WorkshopRigs& rigs) {
  Object& screen = AddToolScreen(menus, kScreen, "WORKSHOP");
  QuorrinUIManager& ui = screen.Add<QuorrinUIManager>();
  AddMain(screen, ui, rigs.manager, menus);
  AddDyno(screen, ui, rigs.manager, rigs.dyno);
  AddFlex(screen, ui, rigs.manager, rigs.flex);
  AddGraph(screen, ui);
  if (const Ref<Object> paint = menus.Owner().FindChild(kPaintScreen)) ui.DecalUI = paint;

  AddTool(column, "OpenWorkshop", "WORKSHOP", ui::icon::kConstruction)
      .clicked.Bind(menus, &MenuActiver::OpenMenuByName, std::string(kScreen));
  // The paint editor's screen is the workshop's decal panel; any other place leaves the rigs at rest.
  menus.OnMenuChanged.Bind(ui, [&ui, &rigs = rigs.manager](const std::string& menu) {
    // Done on every change of menu, before the panel is chosen, so that no test goes on behind
    // another screen. The capture holds the manager itself and not the WorkshopRigs struct, which
    // need not outlive this call.
    rigs.SetQuorrMode(QuorrinManager::kRest);
    if (menu == kPaintScreen) {
      ui.SetQuorrMode(QuorrinUIManager::kDecalPanel);
    } else if (menu == kScreen) {
      ui.SetQuorrMode(QuorrinUIManager::kMain);
    } else {
      ui.SetQuorrMode(-1);
    }
    // The graph hangs under the screen and not in the `DynoTest` panel, so it is not hidden along
    // with that panel. Closing it here keeps it from still being up on the next visit.
    if (ui.DynoTestGraph) ui.DynoTestGraph->SetActive(false);
  });
}

}  // namespace content::screens
