/*
 * Builds a developer screen that plots the XP curve with a slider for each of its three
 * multipliers, and the small row of tools that leads there. Graph and sliders start from the level
 * bar's constants, so they agree before anything is moved. Each element has a second place for an
 * upright screen, and the sizes of the controls decide how much room the graph gets. The tools are
 * added to another screen's card and stay hidden until their opener is used.
 */
#include "content/screens/developer/xp_curve_screen.h"

#include "content/kit/ui/widgets.h"
#include "content/screens/common/level_bar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/devtools/xp_curve.h"
#include "game/foundation/developer_panel.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/printer.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/level_system.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr Colour kPaper = Rgb(0xF4EEDF);
constexpr Colour kSheet = Rgb(0xFFFCF4);

// One slider's name, caption and limits; `start` has to lie within `min` and `max`.
struct Multiplier {
  const char* name;
  const char* caption;
  float min, max, start;
};
// The addition, the power and the division of the curve, from the level bar's to begin with.
constexpr std::array<Multiplier, 3> kMultipliers{{
    {"Addition", "ADDITION", 0, 400, kXpAddition},
    {"Power", "POWER", 1, 6, kXpPower},
    {"Division", "DIVISION", 1, 30, kXpDivision},
}};
constexpr Vec2 kControlSize{250, 96};
// The height is the same as when the sliders stand side by side, so only the width changes.
constexpr float kUprightControlsWidth = 560, kUprightControlHeight = kControlSize.y;

// Returns the slider for XpVisualiser to read, while a ChangeTexts on the control keeps the two
// readouts beside it.
Slider& AddMultiplier(Object& row, const Multiplier& multiplier) {
  Object& control = ui::Group(row, multiplier.name, ui::Sized(kControlSize.x, kControlSize.y));
  ui::Label(control, "Caption", {ui::kTopLeft, {}, {150, 30}}, multiplier.caption,
            {ui::type::kCaption, ui::colour::kInk, Font::kBlack, ui::kAlignLeft});
  Slider& slider = ui::Slider(control, "Slider", {ui::kAlongBottom, {}, {0, 48}}, ui::colour::kOrange);
  // The range goes in first, so that the starting value is set within this multiplier's own
  // limits. Setting it silently tells no listeners, which is fine as the curve is given the same
  // number directly.
  slider.SetRange(multiplier.min, multiplier.max);
  slider.SetValueSilently(multiplier.start);
  auto& readout = control.Add<ChangeTexts>();
  readout.slider = slider;
  readout.valueText = ui::Label(control, "Value", {ui::kTopRight, {}, {90, 30}}, "",
                                {ui::type::kCaption, ui::colour::kInk, Font::kBlack, ui::kAlignRight});
  // The same value again, small, on the knob.
  readout.valueText2 =
      ui::Label(slider.handle->Owner(), "ValueSmall", ui::Inside(), "", {12, ui::colour::kInk, Font::kBlack});
  return slider;
}

}  // namespace

SceneBuild BuildXpCurve(Scene& scene) {
  Object& screen = ui::Screen(scene.Add("XpCurve"), ui::order::kMenus);
  ui::Shape(screen, "Paper", ui::Inside(), ui::shape::Box(0), kPaper);
  Object& safe = ui::SafeArea(screen);
  // The graph's share of the screen is that of the room above the sliders (upright, between them and the buttons).
  const float uprightControls = 3 * kUprightControlHeight + 2 * ui::kGap;
  // The bottom inset of 96 + 16 keeps the graph off the sliders. Upright, it clears three of them
  // with their two gaps, and the top inset of 88 clears the buttons, which end 12 + 64 = 76 down.
  Object& room = ui::Group(safe, "GraphRoom", ui::Inside({0, kControlSize.y + 16, 0, 0}));
  ui::Upright(room, ui::Inside({0, uprightControls + 16, 0, 64 + 24}));
  Object& panel = ui::Panel(room, "panel", ui::Sized(800, 400), kSheet, 0);
  auto& curve = screen.Add<XpVisualiser>();
  // The curve is handed the panel's widget and not the object, though the component itself sits on
  // the screen.
  curve.panel = panel.Get<Widget>();
  curve.maxLevel = LevelSystem::kTopLevel;
  // Must match the `start` values of kMultipliers, or the first graph would differ from what the
  // sliders say.
  curve.additionMultiplier = kXpAddition;
  curve.powerMultiplier = kXpPower;
  curve.divisionMultiplier = kXpDivision;

  Object& controls =
      ui::Row(safe, "Multipliers", {ui::kBottomLeft, {ui::kMargin, 8}, {3 * kControlSize.x + 2 * ui::kGap, 96}});
  // Upright, one above another below the graph; the buttons go above it.
  ui::Upright(controls, {ui::kBottom, {0, 8}, {kUprightControlsWidth, uprightControls}}, 1);
  // The indices follow the order in kMultipliers: addition, power, division. Changing the order
  // there without changing it here would wire a slider to the wrong multiplier.
  curve.additionSlider = AddMultiplier(controls, kMultipliers[0]);
  curve.powerSlider = AddMultiplier(controls, kMultipliers[1]);
  curve.divisionSlider = AddMultiplier(controls, kMultipliers[2]);
  // The width is the sum of its contents: two round buttons of 64, Back at 184 and two gaps of 8,
  // 328 in all.
  Object& buttons = ui::Row(safe, "Buttons", {ui::kBottomRight, {-ui::kMargin, 24}, {2 * 64 + 184 + 2 * 8, 64}}, 8);
  ui::Upright(buttons, {ui::kTopRight, {-ui::kMargin, -12}, {2 * 64 + 184 + 2 * 8, 64}});
  ui::Button(buttons, "DecreaseTextSize", ui::Sized(64, 64), {.text = "A-", .round = true})
      .clicked.Bind(curve, &XpVisualiser::DecreaseTextSize);
  ui::Button(buttons, "IncreaseTextSize", ui::Sized(64, 64), {.text = "A+", .round = true})
      .clicked.Bind(curve, &XpVisualiser::IncreaseTextSize);
  ui::Button(buttons, "Back", ui::Sized(184, 64),
             {.text = "BACK", .icon = ui::icon::kBack, .tone = ui::Tone::kGlass, .sound = button_sound::kBack})
      .clicked.Bind([] { Loading::Open(scene_name::kHub); });
  // Nothing is awaited; this statement is what makes the function a coroutine, as its return type
  // asks.
  co_return;
}

void AddDeveloperTools(Object& card, Button& opener) {
  // In the title's line, at its right end.
  Object& tools = ui::Row(card, "DeveloperTools", {ui::kTopRight, {-20, -18}, {2 * 52 + 8, 52}}, 8);
  // Packs the buttons against the right end and centres them in height.
  tools.Get<Layout>()->align = {1, 0.5f};
  tools.SetActive(false);
  auto& developer = card.Add<KOV_DeveloperCodeUI>();
  // The hidden row is handed to the component as its developerButton, and the opener's clicks go
  // to the component instead of to the row.
  developer.developerButton = tools;
  opener.clicked.Bind(developer, &KOV_DeveloperCodeUI::DeveloperButtonControl);
  // The click captures the component by reference. That holds because it sits on the card, which
  // is also the parent of this row.
  ui::Button(tools, "EnableLogs", ui::Sized(52, 52), {.icon = ui::icon::kTune, .round = true})
      .clicked.Bind([&developer] { developer.SaveFunction(std::string(Printer::kSwitchKey)); });
  ui::Button(tools, "OpenXpCurve", ui::Sized(52, 52), {.icon = ui::icon::kChart, .round = true}).clicked.Bind([] {
    Loading::Open(scene_name::kXpCurve);
  });
}

}  // namespace content::screens
