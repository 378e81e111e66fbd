/*
 * Builds the car's control panel: a menu for driving, one for the crane truck and one for the
 * trailer's loader, of which only the first starts shown. FillControlPanel adds the two components
 * that list the functions and the menus, then fills each menu in turn. The helpers create the
 * buttons, bind them to the panel, to its UserControl or to the crane's input, and store in the
 * panel's fields what it works with later. UserControl has to be set before all this, since
 * buttons and hints take it while they are built. Many places are given twice, for a wide screen
 * and, through ui::Upright, for an upright one.
 */
#include "game/player/hud/control_panel.h"

#include "content/screens/driving/hud_parts.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/joystick.h"
#include "game/foundation/ui/car_functions.h"
#include "game/foundation/ui/menus.h"
#include "game/machines/cranes/crane_truck.h"
#include "game/machines/ropes/rigid_attach_manager.h"
#include "game/player/hud/engine_off_hint.h"
#include "game/player/hud/press_button.h"
#include "game/vehicles/framework/rig/car_controller_input.h"

using namespace engine;

namespace content::driving {
namespace {

using Panel = KOV_InteractManager;
using Qz::ButtonCustom;

// Height of the functions' row above the bottom on a wide screen; upright, upright::kFunctions
// takes its place.
constexpr float kAbovePedals = 236.f;

// The button's type is a parameter because functions that run only while held need ButtonCustom's
// press and release, while a plain Button does for a click.
template <class T = Button>
T& Function(Object& parent, std::string name, std::string text, SpritePtr icon) {
  return ui::Button<T>(parent, std::move(name), {.size = kFunctionSize}, Captioned(std::move(text), std::move(icon)));
}

/// A button whose children are its two looks; the first one shows to begin with.
Button& TwoLooks(Object& menu, std::string name, const ui::Place& place, const ui::ButtonLook& first,
                 const ui::ButtonLook& second) {
  // The one Button sits on the root, above both faces, so it serves whichever of them shows. The
  // faces are told apart by their order, as in Child(0) for the first, so "First" has to be added
  // before "Second".
  Object& root = ui::Group(menu, std::move(name), place);
  ui::ButtonFace(root, "First", {.size = place.size}, first);
  ui::ButtonFace(root, "Second", {.size = place.size, .shown = false}, second);
  Button& button = root.Add<Button>();
  ui::AddClickSound(button, 0);
  return button;
}

/// Upright, the switches stand in a column at the left, above the tallest steering scheme, the wheel, so that no
/// steering control covers them and the dial has the middle; the lowest is `step` 0.
ui::Place UprightSwitch(int step, Vec2 size) {
  // A step is a switch's height of 68 and a gap. LOW takes step 0, 4x4 step 1 and START step 2, so
  // a taller switch needs a larger step here.
  constexpr float kAboveSteering = ui::kMargin + 236.f + ui::kGap, kStep = 68.f + ui::kGap;
  return {ui::kBottomLeft, {ui::kMargin, kAboveSteering + float(step) * kStep}, size};
}

/// A ring that swells behind the start button, drawn before it, and the words above it.
void AddEngineOffHint(Panel& panel, Object& menu, const ui::Place& start) {
  Object& hint = ui::Group(menu, "EngineOffHint", start.Hidden());
  ui::Upright(hint, UprightSwitch(2, start.size));
  // The ring is 18 larger than the button in both directions, 102 by 86 around 84 by 68, so a rim
  // of 9 shows on every side even when it is not swollen.
  Object& ring = ui::ButtonFace(hint, "Ring", {.size = start.size + Vec2{18, 18}}, {.tone = ui::Tone::kConfirm});
  Pulse(ring, 0.12f);
  Object& words = ui::ButtonFace(
      hint, "PressStart", {ui::kTop, {0, 62}, {200, 44}},
      {.text = "Press START", .icon = ui::icon::kPower, .tone = ui::Tone::kGlass, .round = true, .textSize = 19});
  // Upright, above the column's top, from the screen's edge.
  ui::Upright(words, {ui::kTopLeft, {0, 44 + ui::kGap}, {200, 44}});
  // Both are mere pictures: a tap that lands on them has to reach what lies beneath.
  for (Object* part : {&ring, &words}) part->Get<Image>()->catches = Graphic::Catch::kNothing;
  // The component sits on the menu and not on the hint, which starts hidden, so that it does not
  // depend on the hint being shown.
  auto& asker = menu.Add<EngineOffHint>();
  asker.input = panel.UserControl;
  asker.hint = hint;
}

/// On both sides of the dial.
void AddDriveSwitches(Panel& panel, Object& menu) {
  constexpr float kRow = 14.f;
  // On a wide screen `x` counts from the middle. The dial reaches 78, so 4x4, 72 wide at 122,
  // covers 86 to 158 and LOW at 202 begins at 166, which leaves 8 between neighbours. The first
  // look is the coloured one, the second the plain one.
  const auto lever = [&](std::string name, float x, int step, const char* text, const SpritePtr& icon) -> Button& {
    Button& button = TwoLooks(menu, std::move(name), {ui::kBottom, {x, kRow}, {72, 68}},
                              Captioned(text, icon, ui::Tone::kPrimary), Captioned(text, icon));
    ui::Upright(button.Owner(), UprightSwitch(step, {72, 68}));
    return button;
  };
  panel.AwdButton = lever("AwdButton", 122, 1, "4x4", art::Axles());
  panel.AwdButton->clicked.Bind(panel, &Panel::AwdToggle);
  panel.LowGearButton = lever("LowGearButton", 202, 0, "LOW", ui::icon::kTerrain);
  panel.LowGearButton->clicked.Bind(panel, &Panel::LowGearToggle);
  // Has to follow the LOW button, as the hint reaches the switch through panel.LowGearButton.
  AddLowRangeHint(panel, menu);

  // Clears the damage card at the dial's left as well as the dial: the card begins at -136, and
  // this button, 84 wide at -186, ends at -144.
  const ui::Place start{ui::kBottom, {-186, kRow}, {84, 68}};
  AddEngineOffHint(panel, menu, start);
  panel.StartStopButton =
      TwoLooks(menu, "StartStopButton", start, Captioned("START", ui::icon::kPower, ui::Tone::kConfirm),
               Captioned("STOP", ui::icon::kPower));
  ui::Upright(panel.StartStopButton->Owner(), UprightSwitch(2, start.size));
  // Only the START look, child 0, pulses; the STOP look stands still.
  Pulse(panel.StartStopButton->Owner().Child(0), 0.1f);
}

void AddWinch(Panel& panel, Object& menu, Object& row) {
  // Both winch buttons lie in one group and so take a single cell of the row: swapping WINCH for
  // RELEASE, hidden at first, does not shift their neighbours.
  panel.VinchButton = ui::Group(row, "VinchButton", {.size = kFunctionSize});
  Panel::VinchButtonConfig& winch = panel.VinchConfig;
  winch.EnableVinch = Function(*panel.VinchButton, "EnableVinch", "WINCH", art::Winch());
  winch.CancelVinch = ui::Button(*panel.VinchButton, "CancelVinch", {.size = kFunctionSize, .shown = false},
                                 Captioned("RELEASE", art::Winch(), ui::Tone::kDanger));
  Object& hint = ui::ButtonFace(menu, "RCWorldTouchAnim", {ui::kCentre, {0, 190}, {560, 52}, false},
                                {.text = "Tap a tree, a rock or the ground, then accelerate",
                                 .icon = ui::icon::kTouch,
                                 .tone = ui::Tone::kGlass,
                                 .round = true,
                                 .textSize = 19});
  // The words lie over the very scene they ask the player to tap, so the tap has to pass through
  // them.
  hint.Get<Image>()->catches = Graphic::Catch::kNothing;
  // Upright, as wide as the screen allows.
  ui::Upright(hint, {{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}}, {0, 190}, {-2 * ui::kMargin, 52}});
  // The panel is given the clip's player, not the object, and the clip has a name of its own in
  // place of the default "Pulse".
  winch.RCWorldTouchAnim = Pulse(hint, 0.03f, "Winch Toggle");
}

// The two keys share a row of their own, 2 * 84 + 8 = 176 wide, so the panel handles them as one
// object. A fork moves while its key is held: the press sends -1 or 1, the release resets it.
void AddForks(Panel& panel, Object& row) {
  panel.ForkliftButton = ui::Row(row, "ForkliftButton", ui::Sized(2 * kFunctionSize.x + 8, kFunctionSize.y), 8);
  const auto fork = [&](const char* name, const char* text, SpritePtr icon, int direction) {
    auto& button = Function<ButtonCustom>(*panel.ForkliftButton, name, text, std::move(icon));
    button.OnPointerDownAction.Bind(panel, &Panel::ForkliftToggle, direction);
    button.OnPointerUpAction.Bind(panel, &Panel::ForkliftReset);
  };
  fork("ForksDown", "LOWER", ui::icon::kDown, -1);
  fork("ForksUp", "LIFT", ui::icon::kUp, 1);
}

/// The buttons that come and go with the machine and the trailer. Each is named after its function, and can be pinged.
void AddFunctions(Panel& panel, Object& row) {
  // The name is used twice, for the object and for its entry in _functionsActiver's list. The
  // order of the calls below is the order of the buttons in the row.
  const auto add = [&](const char* name, const char* text, SpritePtr icon) -> ButtonCustom& {
    auto& button = Function<ButtonCustom>(row, name, text, std::move(icon));
    ClipPlayer& ping = Pulse(button.Owner(), 0.12f);
    // The ping rests until something enables it, and a press on the button puts it to rest again.
    ping.SetEnabled(false);
    button.OnPointerDownAction.Bind(ping, &ClipPlayer::SetEnabled, false);
    panel._functionsActiver->_functions.push_back({name, button.Owner()});
    return button;
  };
  ButtonCustom& detach = add(car_function::kTrailerDetacher, "UNHITCH", ui::icon::kUnlink);
  detach.clicked.Bind(panel.UserControl, &Qz::CarControllerInput::ConnectTrailer);
  // One object, stored in two fields: whoever replaces the button has to set both.
  panel.TrailerDetacher = panel.AttachDetach.TrailerDetacher = detach.Owner();

  ButtonCustom& loader = add(car_function::kCraneTrailer, "LOADER", ui::icon::kCrane);
  loader.clicked.Bind(panel, &Panel::OpenCraneControls, true);
  panel.CraneKumanda = loader.Owner();
  // A braced list is evaluated from left to right, so POUR is added before TIP. Both run the same
  // motor, from press to release.
  for (ButtonCustom* pour :
       {&add(car_function::kSandTrailer, "POUR", art::Tipper()), &add(car_function::kTipper, "TIP", art::Tipper())}) {
    pour->OnPointerDownAction.Bind(panel, &Panel::SetKumTrailerMotor, true);
    pour->OnPointerUpAction.Bind(panel, &Panel::SetKumTrailerMotor, false);
  }
  panel.HarvesterButton = add(car_function::kHarvest, "CUTTER", ui::icon::kGrass);
  panel.HarvesterButton->clicked.Bind(panel, &Panel::HarvestToggle);
  // True opens the crane's controls; the DRIVE button in that menu calls the same method with
  // false.
  add(car_function::kCraneTruck, "CRANE", ui::icon::kCrane).clicked.Bind(panel, &Panel::ActiveCraneTruckControl, true);
  add(car_function::kCarryRope, "ROPE", art::Hook()).clicked.Bind(panel, &Panel::ActiveCarryRope, true);
}

/// What asks for a tap right now, above the dial; `step` counts the offers below it.
Button& Offer(Object& menu, std::string name, float y, int step, std::string text, SpritePtr icon, ui::Tone tone) {
  // Made hidden. On a wide screen the caller gives the height, 180 and 250 for the two offers,
  // which leaves 10 between them; upright it follows from `step`, 524 for step 0 and 60 plus a gap
  // more for step 1.
  Button& offer = ui::Button(menu, std::move(name), {ui::kBottom, {0, y}, {270, 60}, false},
                             {.text = std::move(text), .icon = std::move(icon), .tone = tone, .round = true});
  ui::Upright(offer.Owner(), {ui::kBottom, {0, upright::kOffers + float(step) * (60 + ui::kGap)}, {270, 60}});
  ui::PopIn(offer.Owner());
  return offer;
}

void FillDrivingMenu(Panel& panel, Object& menu) {
  AddDriveSwitches(panel, menu);
  // The row stays 600 wide whatever it holds; its right alignment is what gathers the buttons at
  // the screen's edge.
  Object& row = ui::Row(menu, "Functions", {ui::kBottomRight, {-ui::kMargin, kAbovePedals}, {600, kFunctionSize.y}}, 8);
  row.Get<Layout>()->align = ui::kAlignRight;
  ui::Upright(row, {ui::kBottomRight, {-ui::kMargin, upright::kFunctions}, {600, kFunctionSize.y}});
  AddFunctions(panel, row);
  AddForks(panel, row);
  // Takes the menu as well as the row, because the winch's hint stands near the middle of the
  // screen, outside the row's layout.
  AddWinch(panel, menu, row);

  panel.AttachDetach.TrailerNotify =
      Offer(menu, "TrailerNotify", 180, 0, "HITCH TRAILER", ui::icon::kLink, ui::Tone::kPrimary);
  Button& rescue = Offer(menu, "ResqueCarButton", 250, 1, "CALL RESCUE", ui::icon::kRescue, ui::Tone::kDanger);
  rescue.clicked.Bind(panel, &Panel::ResqueCar);
  panel.ResqueCarButton = rescue.Owner();
}

// Returned unbound, since the two menus that use it are closed by different methods of the panel.
Button& BackToDriving(Object& menu) {
  return ui::Button(menu, "CloseCrane", {ui::kBottom, {186, 14}, {180, 60}},
                    {.text = "DRIVE", .icon = art::SteeringWheel(), .tone = ui::Tone::kPrimary});
}

void FillCraneTruckMenu(Panel& panel, Object& menu) {
  auto& crane = menu.Add<CraneTruckInput>();
  // The buttons over the loads hook and release through the attach points' event.
  RigidAttachManager::OnAttachToPoint.Bind(crane, &CraneTruckInput::AttachCraneToPoint);
  const auto stick = [&](const char* name, const Anchor& corner, float x, const char* caption,
                         void (CraneTruckInput::*motor)(float, float)) {
    Joystick& joystick = ui::Joystick(menu, name, {corner, {x, 36}, {200, 200}});
    // The stick reports one Vec2, while a motor takes two numbers, across first and then up and
    // down, the order in which the captions name them. `motor` is captured by value because it is
    // a parameter of `stick` and gone by the time the joystick moves.
    joystick.moved.Bind(crane, [&crane, motor](Vec2 value) { (crane.*motor)(value.x, value.y); });
    ui::Label(joystick.Owner(), "Caption", {ui::kTop, {0, 34}, {260, 28}}, caption,
              {.size = ui::type::kCaption, .outlined = true});
  };
  stick("CraneMotorL", ui::kBottomLeft, 48, "↔ TURN    ↕ BOOM", &CraneTruckInput::CraneMotorL);
  stick("CraneMotorR", ui::kBottomRight, -48, "↔ REACH    ↕ HOOK", &CraneTruckInput::CraneMotorR);
  BackToDriving(menu).clicked.Bind(panel, &Panel::ActiveCraneTruckControl, false);
}

/// Two crosses of four keys.
void FillLoaderMenu(Panel& panel, Object& menu) {
  // `move` is the name handed to the panel, and `positive` picks the method it is handed to. The
  // sign belongs to the move and not to the screen: DIP and LOWER point down yet are positive,
  // RAISE and HOIST are negative.
  struct Key {
    const char* name;
    const char* text;
    ui::icon::Glyph icon;
    const char* move;
    bool positive;
  };
  constexpr Key kKeys[2][4] = {
      {{"CraneLeft", "LEFT", ui::icon::kRotateLeft, "SetBaseRotation", false},
       {"CraneRight", "RIGHT", ui::icon::kRotateRight, "SetBaseRotation", true},
       {"ArmDown", "DIP", ui::icon::kExpand, "SetCraneArmUpLen", true},
       {"ArmUp", "RAISE", ui::icon::kCollapse, "SetCraneArmUpLen", false}},
      {{"ArmIn", "RETRACT", ui::icon::kBack, "SetCraneArmLength", false},
       {"ArmOut", "EXTEND", ui::icon::kForward, "SetCraneArmLength", true},
       {"RopeDown", "LOWER", ui::icon::kDown, "SetRopeLength", true},
       {"RopeUp", "HOIST", ui::icon::kUp, "SetRopeLength", false}},
  };
  // Indexed like the keys of one side, so the table has to keep the order left, right, down, up.
  // With the keys' size the offsets fill the cross exactly: 2 * 92 + 84 = 268 wide and 2 * 42 + 76
  // = 160 high.
  const Vec2 places[] = {{-92, 0}, {92, 0}, {0, -42}, {0, 42}};
  for (const int side : {0, 1}) {
    Object& cross = ui::Group(
        menu, "Keys", {Anchor::At(float(side), 0), {side ? -ui::kMargin : ui::kMargin, ui::kMargin}, {268, 160}});
    for (int i = 0; i < 4; ++i) {
      const Key& key = kKeys[side][i];
      auto& button = ui::Button<ButtonCustom>(cross, key.name, {ui::kCentre, places[i], kFunctionSize},
                                              Captioned(key.text, key.icon));
      // Holding RAISE, for example, calls CraneNegative with "SetCraneArmUpLen"; the release calls
      // CraneReset, which is given no move.
      button.OnPointerDownAction.Bind(panel, key.positive ? &Panel::CranePositive : &Panel::CraneNegative,
                                      std::string(key.move));
      button.OnPointerUpAction.Bind(panel, &Panel::CraneReset);
    }
  }
  BackToDriving(menu).clicked.Bind(panel, &Panel::OpenCraneControls, false);
}

}  // namespace

ui::ButtonLook Captioned(std::string text, SpritePtr icon, ui::Tone tone) {
  return {.text = std::move(text), .icon = std::move(icon), .tone = tone, .stacked = true};
}

Object& FillControlPanel(Panel& panel) {
  Object& root = panel.Owner();
  // Both components have to exist before the menus are filled, because AddFunctions and `menu`
  // append to their lists.
  panel._functionsActiver = root.Add<CarFunctionsActiver>();
  panel._menuActiver = root.Add<MenuActiver>();
  // Creates a menu's root and lists it in _menuActiver. The middle value is kCar for all three
  // menus; only the name and the object differ. A hidden menu is filled at once like the shown
  // one.
  const auto menu = [&](const char* menuName, std::string objectName, bool shown) -> Object& {
    Object& object = ui::Group(root, std::move(objectName), shown ? ui::Inside() : ui::Inside().Hidden());
    panel._menuActiver->_menu.push_back({menuName, hud_menu::kCar, object});
    return object;
  };
  Object& driving = menu(hud_menu::kCar, "CarControls", true);
  FillDrivingMenu(panel, driving);
  FillCraneTruckMenu(panel, menu(hud_menu::kCraneTruck, "CraneTruckMenu", false));
  FillLoaderMenu(panel, menu(hud_menu::kCraneTrailer, "LoaderMenu", false));
  // Handed back so that the caller can hang more on the driving menu, which then shows and hides
  // with it.
  return driving;
}

}  // namespace content::driving
