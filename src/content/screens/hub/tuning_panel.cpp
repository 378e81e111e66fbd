// The Garage's tuning panel: springs and wheels, front and rear, within the stages the car has bought.
#include "content/screens/hub/garage_tools.h"
#include "content/screens/hub/menu_panels.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"
#include "engine/ui/slider.h"
#include "game/customisation/tuning.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"

using namespace engine;
using Knob = CustomSlidersManager::Knob;

namespace content::screens {
namespace {

// One line of the panel: a caption and the two knobs that set the same property on the front and
// rear wheels.
struct Line {
  const char* caption;
  Knob front, rear;
};
// The lines appear in this order. The panel's heights are worked out for seven of them, so adding
// or removing one means changing kPanelSize and kUprightPanelSize as well.
constexpr Line kLines[] = {
    {"SPRING TRAVEL", Knob::kSpringLengthF, Knob::kSpringLengthR},
    {"DAMPER", Knob::kSpringDampF, Knob::kSpringDampR},
    {"SPRING STIFFNESS", Knob::kSpringStiffnessF, Knob::kSpringStiffnessR},
    {"WHEEL WIDTH", Knob::kWheelWidthF, Knob::kWheelWidthR},
    {"WHEEL SIZE", Knob::kWheelRadiusF, Knob::kWheelRadiusR},
    {"CAMBER", Knob::kCamberF, Knob::kCamberR},
    {"RIM SIZE", Knob::kRimRadiusF, Knob::kRimRadiusR},
};
/// As the other tools' screens letter their lines.
constexpr float kLettering = 19;
constexpr float kCaptionWidth = 210;
constexpr float kSliderWidth = 170;
constexpr float kValueWidth = 84;
// Across: 32 for the edges, 210 for the caption, twice 170 + 84 for slider and value, and 10
// between front and rear, 760 in all. The 440 is 48 for the headings, seven lines of 52, six
// spaces of 2 and 16 below.
const Vec2 kPanelSize{32 + kCaptionWidth + 2 * (kSliderWidth + kValueWidth) + 10, 440};
constexpr float kPanelDrop = -16;  ///< Below the heading, above the back button.
constexpr float kLineHeight = 52;
/// Upright, each line puts its caption above its two sliders, and the panel stands below the wallet.
constexpr float kUprightWidth = 462, kUprightLineHeight = 72, kUprightHalf = (kUprightWidth - 32) / 2;
// Half of the inner width is 215; less the value's 84 and a space of 6, the slider keeps 125.
constexpr float kUprightSliderWidth = kUprightHalf - kValueWidth - 6;
// The same sum as for the wide panel, with lines of 72: 48 + 504 + 12 + 16 = 580.
const Vec2 kUprightPanelSize{kUprightWidth, 48 + 7 * kUprightLineHeight + 6 * 2 + 16};

// Reads one pair of numbers per stage and keeps the order of the file, so a stage's position in
// the list is its place in the table.
MySliderLevelConfig::Stages StagesOf(const Table& table, const char* type) {
  MySliderLevelConfig::Stages stages;
  for (const Table& stage : table[type].Items()) stages.push_back(stage.Vector2());
  return stages;
}

// The keys in the table differ from the field names in places, such as SpringLength for
// SuspensionDistance and RimRadius for RimSizes. The fields have to be named in the order in which
// the struct declares them.
MySliderLevelConfig ReadStages() {
  const Table table = Table::Load("bodywork.json")["tuningStages"];
  return {.SuspensionDistance = StagesOf(table, "SpringLength"),
          .SuspensionDamping = StagesOf(table, "SpringDamp"),
          .SuspensionStiffness = StagesOf(table, "SpringStiffness"),
          .WheelsWidh = StagesOf(table, "WheelsWidh"),
          .WheelsRadius = StagesOf(table, "WheelsRadius"),
          .AxlesWidth = StagesOf(table, "AxlesWidth"),
          .CamberAngles = StagesOf(table, "CamberAngles"),
          .RimSizes = StagesOf(table, "RimRadius")};
}

/// `side` 0 is the front, 1 the rear.
void AddKnob(Object& line, CustomSlidersManager& panel, Knob knob, float x, int side) {
  // The knob is the index into _sliders, _texts and kNames, so a slider and its value text always
  // belong together. `x` places them only when wide; upright, `side` decides.
  panel._sliders[knob] = ui::Slider(line, CustomSlidersManager::kNames[knob], {ui::kLeft, {x, 0}, {kSliderWidth, 44}});
  // The slider moves in whole steps, so its value can be taken as a step number and not as the
  // measure itself.
  panel._sliders[knob]->wholeNumbers = true;
  // The front takes the left half and the rear starts at 215. The value text ends 6 short of the
  // half's edge (125 + 6 + 78 = 209), which keeps front and rear apart.
  const float uprightX = float(side) * kUprightHalf;
  ui::Upright(panel._sliders[knob]->Owner(), {ui::kBottomLeft, {uprightX, 0}, {kUprightSliderWidth, 44}});
  panel._texts[knob] = ui::Label(line, std::string(CustomSlidersManager::kNames[knob]) + "Value",
                                 {ui::kLeft, {x + kSliderWidth + 6, 0}, {kValueWidth - 6, 30}}, "",
                                 {.size = kLettering, .font = Font::kMedium, .align = ui::kAlignLeft});
  ui::Upright(panel._texts[knob]->Owner(),
              {ui::kBottomLeft, {uprightX + kUprightSliderWidth + 6, 7}, {kValueWidth - 6, 30}});
}

}  // namespace

void AddTuningPanel(Scene& scene, MenuActiver& menus, Object& column) {
  Object& screen = AddToolScreen(menus, "Tuning", "TUNING");
  Object& card =
      ui::Panel(screen, "Sliders", {ui::kLeft, {ui::kMargin, kPanelDrop}, kPanelSize}, ui::colour::kGlass, 18);
  ui::Upright(card, {ui::kTop, {0, -320}, kUprightPanelSize});
  // Wide, the car stands right of the sliders, whose changes it shows; upright they leave it no room.
  AddCarRoom(screen, ui::Inside({ui::kMargin + kPanelSize.x + ui::kGap, ui::kMargin, ui::kMargin, kBelowHeading}),
             kWholeScreensRoom);
  // Counted from a line's left edge: front at 210, rear at 210 + 170 + 84 + 10 = 474. The rear
  // value then ends at 728, exactly the line's width of 760 - 32.
  const float frontX = kCaptionWidth, rearX = kCaptionWidth + kSliderWidth + kValueWidth + 10;
  // The heading is a child of the card while the sliders sit in lines inset by 16, hence the 16
  // added to line it up with them.
  Object& front = ui::Label(card, "Front", {ui::kTopLeft, {16 + frontX, -12}, {kSliderWidth, 30}}, "FRONT",
                            {.size = kLettering, .font = Font::kBlack})
                      .Owner();
  ui::Upright(front, {ui::kTopLeft, {16, -12}, {kUprightSliderWidth, 30}});
  Object& rear = ui::Label(card, "Rear", {ui::kTopLeft, {16 + rearX, -12}, {kSliderWidth, 30}}, "REAR",
                           {.size = kLettering, .font = Font::kBlack})
                     .Owner();
  ui::Upright(rear, {ui::kTopLeft, {16 + kUprightHalf, -12}, {kUprightSliderWidth, 30}});
  CustomSlidersManager& panel = scene.Add("Tuning Panel").Add<CustomSlidersManager>();
  panel._sliderLevels = ReadStages();
  // The 48 kept free at the top clears the headings, which reach down to 12 + 30 = 42.
  Object& lines = ui::Column(card, "Lines", ui::Inside({16, 16, 16, 48}), 2);
  // Each entry gives one line with two knobs; the caption moves above them when the screen is
  // upright.
  for (const Line& entry : kLines) {
    Object& line = ui::Group(lines, entry.caption, ui::Sized(kPanelSize.x - 32, kLineHeight));
    ui::Upright(line, ui::Sized(kUprightWidth - 32, kUprightLineHeight));
    Object& caption = ui::Label(line, "Caption", {ui::kLeft, {0, 0}, {kCaptionWidth - 8, 30}}, entry.caption,
                                {.size = kLettering, .align = ui::kAlignLeft})
                          .Owner();
    ui::Upright(caption, {ui::kAlongTop, {}, {0, 24}});
    AddKnob(line, panel, entry.front, frontX, 0);
    AddKnob(line, panel, entry.rear, rearX, 1);
  }
  AddBackButton(screen, "Back").clicked.Bind(menus, [&menus] { CloseTool(menus); });
  AddTool(column, "OpenTuning", "TUNING", ui::icon::kTune)
      .clicked.Bind(menus, &MenuActiver::OpenMenuByName, std::string("Tuning"));
}

}  // namespace content::screens
