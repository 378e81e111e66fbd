/*
 * Builds the graphics settings dialog and, on top of it, a map's pause button and pause panel.
 * AddSettingsDialog fills the upper part of the body with the quality levels and leaves the bottom
 * to its caller, who places up to two buttons with SettingsAction and StandsUpright. AddPause uses
 * it in just that way, for resuming and for leaving.
 */
#include "content/screens/common/settings_panels.h"

#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/settings.h"
#include "game/foundation/ui/back_key.h"
#include "game/foundation/ui/ui_sounds.h"

using namespace engine;

namespace content::screens {
namespace {

void AddQualityRow(Object& body, Settings& settings) {
  // Sized by Settings::kLevelCount, so a level added there needs a name here, or its entry would
  // be null.
  constexpr std::array<const char*, Settings::kLevelCount> kNames{"LOWEST", "LOW", "MEDIUM", "HIGH", "ULTRA"};
  ui::Label(body, "Graphics", {ui::kAlongTop, {}, {0, 24}}, "GRAPHICS",
            {ui::type::kCaption, ui::colour::kMuted, Font::kBlack, ui::kAlignLeft});
  // Upright, the height of 128 is two lines of 60 and the gap of 8.
  Object& row = ui::Row(body, "Qualities", {ui::kAlongTop, {0, -34}, {0, 60}}, 8);
  // Upright, the five levels stand in two lines of three.
  ui::Upright(row, {ui::kAlongTop, {0, -34}, {0, 128}}, 3);
  for (int level = 0; level < Settings::kLevelCount; ++level) {
    ui::ButtonLook look{.text = kNames[level], .textSize = 19};
    Button& button = ui::Button(row, fmt::format("Quality{}", level), ui::Sized(120, 60), look);
    button.clicked.Bind(settings, &Settings::Quality, level);
    // The same look in another tone serves for the chosen state: a hidden face over the whole
    // button. Qualitys is filled in the order of the levels, so its index is the level that the
    // click passes on.
    look.tone = ui::Tone::kPrimary;
    settings.Qualitys.emplace_back(
        ui::ButtonFace(button.Owner(), fmt::format("Qualitys[{}]", level), ui::Inside().Hidden(), look));
  }
}

}  // namespace

ui::DialogParts AddSettingsDialog(Scene& scene, std::string name, std::string_view title, Settings& settings) {
  Object& screen = ui::Screen(scene.Add("Settings"), ui::order::kPause);
  const ui::DialogParts dialog = ui::Dialog(screen, std::move(name), title, {680, 326});
  // Narrower but taller when upright, which makes room for the two actions one above the other.
  ui::Upright(dialog.card, {ui::kCentre, {}, {526, 480}});
  AddQualityRow(dialog.body, settings);
  return dialog;
}

// Only valid for a parent that is wide enough for two buttons of 308; StandsUpright replaces this
// place on an upright screen.
ui::Place SettingsAction(bool right) { return {right ? ui::kBottomRight : ui::kBottomLeft, {}, {308, 76}}; }

Button& StandsUpright(Button& action, bool right) {
  // The right button sits at the very bottom, the left one higher by the button's 76 and a gap.
  ui::Upright(action.Owner(), {ui::kAlongBottom, {0, right ? 0.f : 76.f + ui::kGap}, {0, 76}});
  return action;
}

ui::Place SettingsCorner() { return {ui::kTopRight, {-ui::kMargin, 8 - ui::kMargin}, {64, 64}}; }

Button& AddPause(Scene& scene, Settings& settings, const PauseExit& exit) {
  Object& corner = ui::SafeArea(ui::Screen(scene.Add("Pause Corner"), ui::order::kHud + 1));
  const ui::DialogParts dialog = AddSettingsDialog(scene, "PausePanel", "PAUSED", settings);
  // Showing the panel and telling Settings about it belong together, so both buttons get the pair
  // from here and differ only in the flag.
  const auto pauses = [&](Button& button, bool paused) {
    button.clicked.Bind(dialog.root, &Object::SetActive, paused);
    button.clicked.Bind(settings, &Settings::SetActivePanel, paused);
  };
  Button& pause =
      ui::Button(corner, "Pause", SettingsCorner(),
                 {.icon = ui::icon::kPause, .tone = ui::Tone::kGlass, .round = true, .sound = button_sound::kOpen});
  pauses(pause, true);
  Button& resume = StandsUpright(ui::Button(dialog.body, "Resume", SettingsAction(true),
                                            {.text = "RESUME", .icon = ui::icon::kPlay, .tone = ui::Tone::kConfirm}),
                                 true);
  pauses(resume, false);
  resume.Owner().Add<BackButton>();
  // Label and scene are copied into strings, since `exit` holds mere views and the click comes
  // long after this call.
  StandsUpright(ui::Button(dialog.body, "LeaveMap", SettingsAction(false),
                           {.text = std::string(exit.label), .icon = ui::icon::kHome}),
                false)
      .clicked.Bind([scene = std::string(exit.scene)] { Loading::Open(scene); });
  return pause;
}

}  // namespace content::screens
