/*
 * Assembles everything on the screen while driving and connects it to the player's rig and input.
 * AddHud builds the dashboard, the control panel, the touch controls, the supply buttons and the
 * tools, in an order that matters because later pieces use fields that earlier ones set. What
 * belongs to driving alone hangs from the driving menu, while the supplies and the tools hang from
 * the HUD itself and so do not hide with that menu. The rescue veils stand outside the rig, and a
 * device that is not a phone also gets mouse bindings and key hints.
 */
#include "content/screens/driving/driving_hud.h"

#include "content/screens/driving/hud_parts.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/device.h"
#include "engine/scene/template.h"
#include "game/foundation/ui/fades.h"
#include "game/player/cameras/camera_points.h"
#include "game/player/hud/control_panel.h"
#include "game/player/hud/dashboard.h"
#include "game/player/hud/mobile_ui.h"
#include "game/player/hud/press_button.h"
#include "game/player/hud/service_buttons.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/rig/player_controller.h"

using namespace engine;

namespace content::driving {
namespace {

// The kind of button is a parameter because resetting the car acts on the press, which takes a
// ButtonCustom.
template <class Kind = Button>
Kind& Tool(Object& tools, std::string name, SpritePtr icon) {
  return ui::Button<Kind>(tools, std::move(name), ui::Sized(kToolSize, kToolSize),
                          {.icon = std::move(icon), .tone = ui::Tone::kGlass});
}

/// The row along the top, left of the pause button.
void AddTools(Object& hud, Qz::UI::MobileUI& commands) {
  // The offset from the right skips the pause button: the margin, one tool's width and a gap of 8.
  Object& tools =
      ui::Row(hud, "Tools", {ui::kTopRight, {-ui::kMargin - kToolSize - 8, -ui::kMargin}, {500, kToolSize}}, 8);
  tools.Get<Layout>()->align = ui::kAlignRight;
  ui::Upright(tools, {ui::kTopRight, {-ui::kMargin, -upright::kToolsLine}, {500, kToolSize}});
  if (ThisDevice().isPhone) commands.SelectNextControl = Tool(tools, "SelectNextControl", art::SteeringWheel());
  commands.ResetCarBtn = Tool<Qz::ButtonCustom>(tools, "ResetCarBtn", ui::icon::kReplay);
  // The button goes into the row, but the tray is given the HUD as its parent, so the row does not
  // lay it out.
  AddRadio(hud, Tool(tools, "OpenRadio", ui::icon::kRadio));
  commands.SwitchLightsBtn = Tool(tools, "SwitchLightsBtn", art::Headlamp());
  auto& views = Tool(tools, "ChangeView", ui::icon::kCamera).Owner().Add<KOV_CameraChageButton>();
  // The view key asks the follow rig, which a map's own camera overrides, so it asks the map's changer as well.
  commands.UserInput->OnChangeViewAction.Bind(views, &KOV_CameraChageButton::ChangeCamera);
  commands.ExitFromCar = Tool(tools, "ExitFromCar", ui::icon::kWalk);
}

/// On a desktop the touch controls hide themselves and bind nothing, so the buttons that stay are bound here.
void BindForTheMouse(const Qz::UI::MobileUI& commands) {
  // Needs UserInput and all four buttons in place, so it runs after AddTools and after
  // RestoreCarBtn is set. Reset and restore act on the press, lights and getting out on the click.
  commands.ResetCarBtn->OnPointerDownAction.Bind(commands.UserInput, &Qz::CarControllerInput::ResetCar);
  commands.SwitchLightsBtn->clicked.Bind(commands.UserInput, &Qz::CarControllerInput::SwitchLights);
  commands.ExitFromCar->clicked.Bind(commands.UserInput, &Qz::CarControllerInput::TryExitFromCar);
  commands.RestoreCarBtn->OnPointerDownAction.Bind(commands.UserInput, &Qz::CarControllerInput::RestoreCar);
}

void AddKeyHints(Object& menu) {
  constexpr std::pair<const char*, const char*> kHints[] = {
      {"W A S D", "Drive"}, {"Space", "Handbrake"}, {"C", "Change view"}, {"F", "Get out"}, {"Mouse", "Drag to look"}};
  constexpr float kRow = 28.f;
  // Five rows of 28 and 20 for padding make 160; as the first row starts 10 below the top, 10
  // remain at the bottom.
  const Vec2 size{228, kRow * float(std::size(kHints)) + 20};
  Object& card = ui::Shape(menu, "KeyHints", {ui::kBottomLeft, Vec2{ui::kMargin}, size},
                           ui::shape::Plate(ui::colour::kGlass, ui::kRadius))
                     .Owner();
  float top = -10.f;
  for (const auto& [keys, deed] : kHints) {
    ui::Label(card, "Keys", {ui::kTopLeft, {16, top}, {84, kRow}}, keys,
              {.size = ui::type::kCaption, .colour = ui::colour::kAmber, .align = ui::kAlignLeft});
    ui::Label(card, "Deed", {ui::kTopLeft, {104, top}, {116, kRow}}, deed,
              {.size = ui::type::kCaption, .align = ui::kAlignLeft});
    top -= kRow;
  }
}

/// A veil over the whole screen that fades in, with a word on what is happening.
Object& Veil(Object& screen, std::string name, Colour colour, SpritePtr icon, std::string_view title) {
  // Made hidden, for the panel to show. The fade's target is full alpha, so how much of the scene
  // stays visible is left to `colour`, such as the 0.85 of the drowning veil.
  Object& veil = ui::Scrim(screen, std::move(name), false);
  veil.Get<Image>()->colour = colour;
  veil.Add<WidgetGroup>();
  auto& fade = veil.Add<CanvasAlphaSetterOnEnable>();
  fade._targetAlpha = 1.f;
  fade.duration = 2.f;
  ui::Picture(veil, "Icon", {ui::kCentre, {0, 70}, {96, 96}}, std::move(icon), ui::colour::kAmber);
  ui::Title(veil, "Title", {ui::kCentre, {0, -16}, {800, 60}}, title);
  return veil;
}

/// These are needed on foot too, when the whole rig is hidden, so they stand by themselves in the scene.
void AddRescueVeils(KOV_InteractManager& panel) {
  Instantiate({"RescueVeils", [&](Object& root) {
                 Object& screen = ui::Screen(root, ui::order::kNotices);
                 panel.CharacterDrownedFade =
                     Veil(screen, "CharacterDrownedFade", Rgb(0x0B3446, 0.85f), ui::icon::kWater, "OUT OF YOUR DEPTH");
                 panel.InOutFade = Veil(screen, "InOutFade", ui::colour::kWell, ui::icon::kRescue, "RESCUE ON ITS WAY");
               }});
}

}  // namespace

// The scale follows a raised cosine: 1 at the start, 1 + swell halfway and 1 again at the end, so
// the loop has no jump. A swell of 0.12 peaks at 1.12. The player is not disabled here, so a
// caller that wants the object at rest has to do that itself.
ClipPlayer& Pulse(Object& object, float swell, const char* clipName) {
  auto clip = std::make_shared<AnimationClip>(clipName, 1.f, Playback::kLoop);
  clip->Scale("", [swell](float time) { return Vec3{1.f + swell * 0.5f * (1.f - std::cos(2.f * kPi * time))}; });
  ClipPlayer& player = object.Add<ClipPlayer>();
  player.clips = {clip};
  return player;
}

void AddHud(Qz::PlayerController& rig, Qz::CarControllerInput& input) {
  Object& screen = rig.Owner().AddChild("VehicleUI");
  rig.VehicleUI = screen;
  Object& hud = ui::SafeArea(ui::Screen(screen, ui::order::kHud));
  hud.Add<KOV_UIDashboardDisplayer>();
  rig.InitializeObjects.emplace_back(AddDashboard(hud));

  auto& panel = ui::Group(hud, "ControlPanel").Add<KOV_InteractManager>();
  // Has to be set before FillControlPanel, which binds buttons to this input and copies it into
  // the hints.
  panel.UserControl = input;
  rig.InitializeObjects.emplace_back(panel);
  Object& drivingMenu = FillControlPanel(panel);
  AddRescueVeils(panel);

  // Under the driving menu, so the pedals and the steering leave the screen when a crane's menu
  // replaces it.
  auto& commands = ui::Group(drivingMenu, "MobileUI").Add<Qz::UI::MobileUI>();
  commands.UserInput = input;
  FillTouchControls(commands, panel);
  // Comes before the trouble hints, which take the repair button; the panel and the touch controls
  // each keep it too.
  KOV_RepairButton& repair = AddSupplyButtons(hud);
  commands.RestoreCarBtn = repair;
  panel.Repair = repair.Owner();
  AddDriveTroubleHints(drivingMenu, repair, input);
  AddTools(hud, commands);
  // A phone is done here: its touch controls bind the buttons themselves, and it has no use for
  // hints about keys.
  if (ThisDevice().isPhone) return;
  BindForTheMouse(commands);
  AddKeyHints(drivingMenu);
}

}  // namespace content::driving
