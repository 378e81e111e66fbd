// The makers of screens. Each adds one last child to its parent and says what children that has, since the game finds
// widgets by their place. Lengths are canvas units, y is up; a canvas is at least 1280x720.
//
//     Object& hud = ui::SafeArea(ui::Screen(scene.Add("Hud"), ui::order::kHud));
//     ui::Button(hud, "Map", {ui::kTopRight, {-24, -24}, {64, 64}}, {.icon = icon::kMap, .tone = ui::Tone::kGlass})
//         .clicked.Bind(map, &Map::Open);
//     ui::Label(hud, "Speed", {ui::kBottom, {0, 24}, {200, 60}}, "0", {.size = ui::type::kDisplay, .outlined = true});
#pragma once

#include <string>

#include "content/kit/ui/icons.h"
#include "content/kit/ui/pictures.h"
#include "content/kit/ui/shapes.h"
#include "content/kit/ui/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine {
class InputField;
class Joystick;
class ScrollView;
class Slider;
}  // namespace engine

namespace content::ui {

using engine::Anchor;
using engine::Colour;
using engine::Insets;
using engine::Object;
using engine::SpritePtr;
using engine::Vec2;

// Placing

inline const Anchor kTopLeft = Anchor::At(0, 1), kTop = Anchor::At(0.5f, 1), kTopRight = Anchor::At(1, 1);
inline const Anchor kLeft = Anchor::At(0, 0.5f), kCentre = Anchor::At(0.5f, 0.5f), kRight = Anchor::At(1, 0.5f);
inline const Anchor kBottomLeft = Anchor::At(0, 0), kBottom = Anchor::At(0.5f, 0), kBottomRight = Anchor::At(1, 0);
/// As wide as the parent, plus `size.x`.
inline const Anchor kAlongTop{{0, 1}, {1, 1}, {0.5f, 1}}, kAlongBottom{{0, 0}, {1, 0}, {0.5f, 0}};

struct Place {
  Anchor anchor = kCentre;
  Vec2 at;  ///< From the anchor.
  Vec2 size;
  bool shown = true;

  Place Hidden() const { return {anchor, at, size, false}; }
};

/// The whole parent but for the margins.
Place Inside(Insets margins = {});
inline Place Inside(float margin) { return Inside(Insets::All(margin)); }
/// For a child of a row, column or grid.
inline Place Sized(float width, float height) { return {.size = {width, height}}; }

// Containers. None has children of its own.

/// Makes `root` a screen canvas. Up to the heads-up display's order, a drag that starts on what is no control there
/// goes on to the look-around pad behind.
Object& Screen(Object& root, int order);
/// The part of a screen that is clear of notches.
Object& SafeArea(Object& screen);
/// A rectangle that shows nothing.
Object& Group(Object& parent, std::string name, const Place& place = Inside());
/// It stops fingers. Use colour::kCard on a panel, and colour::kGlass over the view.
Object& Panel(Object& parent, std::string name, const Place& place, Colour colour = colour::kPanel,
              float radius = kRadius);
/// Dims the whole parent and stops fingers.
Object& Scrim(Object& parent, std::string name, bool shown = true);
/// Children are centred unless you change the Layout's `align`.
Object& Row(Object& parent, std::string name, const Place& place, float gap = kGap);
Object& Column(Object& parent, std::string name, const Place& place, float gap = kGap);
Object& Grid(Object& parent, std::string name, const Place& place, float gap = kGap);
/// Has the object spring into view each time it is shown, in real time. It drives the object's scale.
void PopIn(Object& object);
/// Where the object goes while the screen is taller than it is wide; it keeps its own place otherwise. A row given
/// columns stands in a grid of that many columns while upright.
Object& Upright(Object& object, const Place& place, int columns = 0);

// Things to look at. They let fingers through and have no children.

inline const Vec2 kAlignLeft{0, 0.5f}, kAlignRight{1, 0.5f}, kAlignTopLeft{0, 1};

struct Lettering {
  float size = type::kBody;
  Colour colour = colour::kText;
  engine::Font font = engine::Font::kBold;
  Vec2 align{0.5f, 0.5f};
  bool wraps = false;     ///< Either way it shrinks rather than leave its rectangle.
  bool outlined = false;  ///< To be read over the 3D view.
};

engine::Text& Label(Object& parent, std::string name, const Place& place, std::string_view text,
                    const Lettering& lettering = {});
/// A heading in the game's slanted display face; write it in capitals.
engine::Text& Title(Object& parent, std::string name, const Place& place, std::string_view text,
                    float size = type::kTitle, Vec2 align = {0.5f, 0.5f});
/// An icon or picture, which keeps its shape.
engine::Image& Picture(Object& parent, std::string name, const Place& place, SpritePtr sprite,
                       Colour tint = engine::kWhite);
/// One of `shape`, or for no sprite a plain rectangle, stretched over its place.
engine::Image& Shape(Object& parent, std::string name, const Place& place, SpritePtr sprite,
                     Colour tint = engine::kWhite);

// Buttons

enum class Tone { kNeutral, kPrimary, kConfirm, kDanger, kInfo, kGlass };

struct ButtonLook {
  std::string text;
  SpritePtr icon;     ///< Takes the text's colour.
  SpritePtr picture;  ///< In place of an icon; keeps its own colours.
  Tone tone = Tone::kNeutral;
  bool round = false;    ///< A pill, or a circle.
  bool stacked = false;  ///< The icon above a small text instead of beside it.
  float textSize = 0.f;  ///< 0 suits the height.
  int sound = 0;         ///< The click's number in game/foundation/ui/ui_sounds.h, or kSilent.
};
inline constexpr int kSilent = -1;

/// The look alone, for any kind of control. Its children are "Icon" and then "Label", each only if asked for.
Object& ButtonFace(Object& parent, std::string name, const Place& place, const ButtonLook& look);
void AddClickSound(engine::Button& button, int sound);

/// T is engine::Button or a subclass.
template <class T = engine::Button>
T& Button(Object& parent, std::string name, const Place& place, const ButtonLook& look) {
  T& button = ButtonFace(parent, std::move(name), place, look).Add<T>();
  AddClickSound(button, look.sound);
  return button;
}

// Composites. Their children are their own business, unless named.

struct DialogParts {
  Object& root;  ///< The scrim, hidden to begin with: show and hide this.
  Object& card;
  Object& body;  ///< The card below its title, inside the margins.
  engine::Text& title;
};
/// Upright, a dialog's card is at most this wide: the narrowest phone's screen, 510 units, but for the margins.
inline constexpr float kUprightDialogWidth = 462.f;
/// A titled card in the middle of a dimmed screen.
DialogParts Dialog(Object& screen, std::string name, std::string_view title, Vec2 size);
/// The cross in a dialog's corner, named "Close". It hides the dialog.
engine::Button& CloseButton(const DialogParts& dialog);

/// A track whose child 0 is the filling that this returns: call SetFill on it.
engine::Image& Bar(Object& parent, std::string name, const Place& place, Colour colour = colour::kAmber,
                   float fill = 0.f);
/// A dark pill with a picture (child 0) and an amount (child 1, returned).
engine::Text& Counter(Object& parent, std::string name, const Place& place, SpritePtr picture,
                      std::string_view amount = "0");
/// Upright when its place is higher than wide. Make it at least 44 thick: that is the finger's target.
engine::Slider& Slider(Object& parent, std::string name, const Place& place, Colour colour = colour::kAmber);
/// About 84x44.
engine::Toggle& Switch(Object& parent, std::string name, const Place& place, bool on = false);
engine::InputField& Field(Object& parent, std::string name, const Place& place, std::string_view hint,
                          int characterLimit);
/// Square; the knob is its last child.
engine::Joystick& Joystick(Object& parent, std::string name, const Place& place);
/// Add the items to `content->Owner()`. A row scrolls sideways; a column, whose items get its width, and a grid scroll
/// up and down.
engine::ScrollView& ScrollList(Object& parent, std::string name, const Place& place,
                               engine::Layout::Flow flow = engine::Layout::Flow::kColumn, float gap = kGap);

}  // namespace content::ui
