/*
 * Builds the on-foot interface as two screens: a clear pad that takes leftover drags for the
 * camera, and a safe-area layer of buttons above it. Stick, jump, sprint, dance and emoji events
 * go to one Controls object, which passes on to the character's PedwayInputs; the rescue button
 * calls the character directly. AddWalkControls puts it together, choosing by device between touch
 * controls and key hints, and hands the same objects to the CharacterInput that it returns. The
 * character must already have its PedwayInputs by then.
 */
#include "content/characters/walk_controls.h"

#include "content/characters/emojis.h"
#include "content/characters/moves.h"
#include "content/kit/ui/painter.h"
#include "content/kit/ui/widgets.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/ui/joystick.h"
#include "game/online/emoji_data.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/drag_pad.h"
#include "game/player/on_foot/walk_input.h"

namespace content::characters {
namespace {

using namespace engine;
using Controls = Pedway::UICanvasControllerInput;

constexpr float kButtonSize = 84.f;

/// A pictogram of a person: the head, and lines for the trunk and limbs, in a square of 48.
SpritePtr StickFigure(Vec2 head, const std::vector<std::vector<Vec2>>& lines) {
  // Captures by value, so that the painting doesn't depend on the caller's temporary lists. Here y
  // runs upwards: the heads lie near 40 and the feet near 4.
  return ui::Painted({48, 48}, [=](ui::Painter& p) {
    p.Fill(ui::Path::Circle(head, 4.6f), kWhite);
    for (const std::vector<Vec2>& line : lines) p.Stroke(ui::Path::Line(line), 4.2f, kWhite);
  });
}

// clang-format off
const SpritePtr& JumpIcon() {
  // The last stroke is the ground, at y 3. The lowest foot is at 12, and that gap of 9 is what
  // reads as a jump.
  static const SpritePtr icon = StickFigure({25, 41}, {{{24, 33}, {23, 22}}, {{10, 40}, {15, 32}, {33, 32}, {39, 40}},
                                                       {{10, 13}, {18, 13}, {23, 22}, {33, 22}, {30, 12}}, {{14, 3}, {34, 3}}});
  return icon;
}

const SpritePtr& DanceIcon(std::size_t dance) {
  // Icons match kDances by position, so reordering the dances means reordering these. A dance
  // added there without a figure here would still compile, and its entry would be empty.
  static const std::array<SpritePtr, kDances.size()> icons{
      StickFigure({23, 40}, {{{23, 32}, {23, 19}}, {{14, 20}, {17, 31}, {35, 32}, {38, 43}}, {{18, 4}, {23, 19}, {28, 4}}}),
      StickFigure({22, 39}, {{{24, 31}, {20, 19}}, {{18, 22}, {11, 26}, {19, 31}, {27, 32}, {40, 44}}, {{14, 4}, {20, 19}, {29, 13}, {32, 4}}}),
      StickFigure({21, 41}, {{{21, 33}, {23, 20}}, {{9, 39}, {10, 31}, {32, 33}, {34, 41}}, {{20, 4}, {23, 20}, {33, 20}, {41, 13}}})};
  return icons[dance];
}
// clang-format on

ui::Place Corner(Vec2 at, float size = kButtonSize) { return {ui::kBottomRight, at, Vec2{size}}; }

ui::ButtonLook Round(SpritePtr icon, std::string caption) {
  return {.text = std::move(caption),
          .icon = std::move(icon),
          .tone = ui::Tone::kGlass,
          .round = true,
          .stacked = true,
          .textSize = ui::type::kCaption};
}

/// Under everything, so that it only gets the fingers that nothing else wants.
void AddCameraPad(Object& screen) {
  // The pad's value grows with the square of the screen's width; this keeps a swipe across it at about 270 degrees.
  constexpr float kMultiplierAt1280 = 100.f;
  Image& pad = ui::Shape(screen, "CameraPad", ui::Inside(), nullptr, kClear);
  pad.catches = Graphic::Catch::kLeftovers;
  // Read once, when the pad is built. A screen 1280 wide gives 1 and a multiplier of 100; one 2560
  // wide gives 2 and a multiplier of 400.
  const float widths = float(ThisDevice().screen.x) / 1280.f;
  pad.Owner().Add<VHX_MobileUIDrag>().magnitudeMultiplier = kMultiplierAt1280 * widths * widths;
}

void AddStickAndJump(Object& hud, Controls& controls) {
  Joystick& stick = ui::Joystick(hud, "WalkStick", {ui::kBottomLeft, {56, 44}, {200, 200}});
  ui::Upright(stick.Owner(), {ui::kBottomLeft, {ui::kMargin, 44}, {200, 200}});
  stick.moved.Bind(controls, &Controls::VirtualMoveInput);
  ui::ButtonLook look = Round(JumpIcon(), "JUMP");
  look.textSize = ui::type::kCaption;
  look.sound = ui::kSilent;
  Object& jump =
      ui::Upright(ui::Button(hud, "Jump", Corner({-44, 44}, 128), look).Owner(), Corner({-ui::kMargin, 44}, 128));
  // Jump follows the finger instead of the click: true when it goes down and false when it lifts,
  // so the controls can tell a held button from a released one.
  auto& finger = jump.Add<PointerRelay>();
  finger.down.Bind(controls, &Controls::VirtualJumpInput, true);
  finger.up.Bind(controls, &Controls::VirtualJumpInput, false);
}

void AddKeyHints(Object& hud) {
  Object& pill =
      ui::Shape(hud, "WalkKeyHints", {ui::kBottom, {0, ui::kMargin}, {560, 40}}, ui::shape::Box(20), ui::colour::kGlass)
          .Owner();
  // The colour tags need a label that reads rich text, unlike the name label over a character,
  // which turns that off.
  const auto key = [](const char* name) { return fmt::format("<color=#FFB52E>{}</color>", name); };
  const std::string hints = fmt::format("{} walk     {} jump     {} run     {} look around", key("WASD"), key("Space"),
                                        key("Shift"), key("Drag"));
  ui::Label(pill, "Label", ui::Inside({16, 0, 16, 0}), hints, {.size = ui::type::kCaption});
}

// The button carries two faces, with "Walking" shown at first and "Running" hidden. A click passes
// the button's own object to MySprintInput, and CharacterInput gets that same object, so touch and
// keys refer to one button.
Object& AddSprintButton(Object& hud, Controls& controls, const ui::Place& place) {
  auto& button = ui::Button(hud, "Sprint", place, Round(nullptr, ""));
  ui::ButtonLook look = Round(ui::icon::kRun, "RUN");
  ui::ButtonFace(button.Owner(), "Walking", {.size = place.size}, look);
  look.tone = ui::Tone::kPrimary;
  ui::ButtonFace(button.Owner(), "Running", {.size = place.size, .shown = false}, look);
  // The faces do the drawing; the button's own image is cleared so that it doesn't show behind
  // them.
  button.Owner().Get<Image>()->colour = kClear;
  button.clicked.Bind(controls, &Controls::MySprintInput, &button.Owner());
  return button.Owner();
}

/// Dances and emojis. Choosing one closes it.
Object& AddGestureTray(Object& hud, Controls& controls, Vec2 at) {
  constexpr float kCell = 76.f, kGap = 8.f, kPadding = 12.f;
  // Three cells, two gaps and the padding: 228 + 16 + 24 = 268 each way. The grid's inset of 11
  // leaves 246 for the 244 that a row needs, so the third cell still fits. Nine choices fill the
  // square.
  const Vec2 size{3 * kCell + 2 * kGap + 2 * kPadding};
  Object& tray = ui::Panel(hud, "GestureTray", {ui::kBottomRight, at, size, false}, ui::colour::kGlass);
  ui::PopIn(tray);
  Object& grid = ui::Grid(tray, "Choices", ui::Inside(kPadding - 1.f), kGap);
  // Binds the closing and returns the button's own event, to which the caller adds the action. The
  // written return type matters: a deduced one would drop the reference, and the action would not
  // be bound to the button's event.
  const auto add = [&](std::string name, const ui::ButtonLook& look) -> Event<>& {
    Event<>& clicked = ui::Button(grid, std::move(name), ui::Sized(kCell, kCell), look).clicked;
    clicked.Bind(tray, &Object::SetActive, false);
    return clicked;
  };
  for (std::size_t i = 0; i < kDances.size(); ++i) {
    // The label doubles as the trigger: this string ends up in CharCont::SetAnimation, so renaming
    // a dance renames what the animator has to answer to.
    add(kDances[i], {.text = kDances[i], .icon = DanceIcon(i), .stacked = true})
        .Bind(controls, &Controls::MyDanceInput, std::string(kDances[i]));
  }
  for (int i = 0; i < int(Emojis()->emojis.size()); ++i) {
    // The index counts in the same list that the character holds as its emojiData, so both sides
    // mean the same picture by it.
    add(fmt::format("Emoji{}", i), {.picture = Emojis()->GetEmoji(i)}).Bind(controls, &Controls::MyEmojiInput, i);
  }
  return tray;
}

}  // namespace

Qz::CharacterInput& AddWalkControls(Scene& scene, CharCont& character) {
  Object& root = scene.Add("OnFootControls");
  auto& controls = root.Add<Controls>();
  controls.inputs = character.Owner().Get<Pedway::PedwayInputs>();
  // The pad's screen has no safe area, so drags count right up to the edges, while the buttons
  // below keep within it.
  AddCameraPad(ui::Screen(root.AddChild("PadScreen"), ui::order::kMarkers - 1));
  Object& hud = ui::SafeArea(ui::Screen(root.AddChild("ButtonScreen"), ui::order::kHud));

  const bool phone = ThisDevice().isPhone;
  phone ? AddStickAndJump(hud, controls) : AddKeyHints(hud);
  // On a phone these fan out around the jump button.
  const Vec2 sprintAt = phone ? Vec2{-196, 36} : Vec2{-216, 24};
  // On a desktop the three stand in a row from the right at -24, -120 and -216: steps of 96, a
  // button of 84 and a gap of 12.
  const Vec2 gesturesAt = phone ? Vec2{-176, 148} : Vec2{-120, 24};
  const Vec2 rescueAt = phone ? Vec2{-52, 196} : Vec2{-24, 24};
  Object& sprint = AddSprintButton(hud, controls, Corner(sprintAt));
  Button& rescue = ui::Button(hud, "ManualEnterCar", Corner(rescueAt), Round(ui::icon::kRescue, "RESCUE"));
  rescue.clicked.Bind(character, &CharCont::ManualEnterCar);
  auto& gestures = ui::Button(hud, "Gestures", Corner(gesturesAt), Round(ui::icon::kEmoji, "EMOTE"));
  Object& tray = AddGestureTray(hud, controls, phone ? Vec2{-296, 36} : Vec2{-24, 120});
  if (phone) {
    // Upright, the stick leaves less room beside it: the buttons keep to two columns left of and above the jump
    // button, and the tray opens above the stick, clear of a load card at the right.
    constexpr float kBesideJump = -ui::kMargin - 128 - 12;
    ui::Upright(sprint, Corner({kBesideJump, ui::kMargin}));
    // One button and a gap of 12 above sprint, in the column to the left of the jump button.
    ui::Upright(gestures.Owner(), Corner({kBesideJump, ui::kMargin + kButtonSize + 12}));
    ui::Upright(rescue.Owner(), Corner({-ui::kMargin, 44 + 128 + 12}));
    // The stick ends at 44 + 200, so the tray starts 8 above it, at 252. It keeps the size that
    // AddGestureTray worked out.
    ui::Upright(tray, {ui::kBottomLeft, {ui::kMargin, 44 + 200 + 8}, tray.Get<Widget>()->SizeOffset()});
  }
  // Toggles by the tray's present state, not a flag of its own, because a choice in the tray
  // closes it too.
  gestures.clicked.Bind(tray, [&tray] { tray.SetActive(!tray.IsActiveSelf()); });

  auto& keys = scene.Add("CharacterInput").Add<Qz::CharacterInput>();
  keys.PfrentForUI = root;
  keys.controls = controls;
  keys.sprintButton = sprint;
  return keys;
}

}  // namespace content::characters
