/*
 * Builds widget trees for screens, from canvases and bare groups up to dialogs, bars and counters.
 * Nearly everything passes through Group, which adds the child, places it and sets whether it is
 * shown; Shape and Label then put an image or text on it, and the composites combine those. Shape
 * lets fingers through, so whatever must stop them says so afterwards.
 */
#include "content/kit/ui/widgets.h"

#include "engine/ui/canvas.h"
#include "engine/ui/upright_place.h"

using namespace engine;

namespace content::ui {
namespace {

// Runs from OnEnabled, so the motion starts afresh whenever the object is shown again. It uses
// real time, so it also plays while game time stands still.
class PopInMotion : public Component {
  void OnEnabled() override { StartRoutine(Pop()); }

  Routine Pop() {
    constexpr float kSeconds = 0.22f, kShrink = 0.1f, kOvershoot = 2.2f;
    // `left` falls from 1 to 0. The scale starts at 0.9, passes 1 at about 0.69 left, peaks near
    // 1.015 at about 0.46 left, then settles.
    for (float left = 1.f; left > 0.f; left -= Time::RealDelta() / kSeconds) {
      Owner().SetLocalScale(Vec3{1.f - kShrink * left * left * ((kOvershoot + 1.f) * left - kOvershoot)});
      co_await NextFrame();
    }
    // The last step rarely lands on 0 exactly, and a long frame can skip most of the curve, so the
    // final scale is set outright.
    Owner().SetLocalScale(Vec3{1.f});
  }
};

Object& Flowing(Object& group, Layout::Flow flow, float gap) {
  Layout& layout = group.Add<Layout>();
  layout.flow = flow;
  layout.spacing = Vec2{gap};
  return group;
}

}  // namespace

// On a stretched anchor the size is added to the parent's, hence the minus. Uneven margins also
// move the centre by half their difference: 24 on three sides and 96 on top give {0, -36} and
// {-48, -120}.
Place Inside(Insets margins) {
  return {Anchor::Stretched(), Vec2{margins.left - margins.right, margins.bottom - margins.top} * 0.5f,
          -margins.Total()};
}

// Puts the canvas on `root` itself and returns that same object. The test below is against kHud
// exactly, so a canvas at kHud + 1 keeps its drags.
Object& Screen(Object& root, int order) {
  Canvas& canvas = root.Add<Canvas>(Canvas::Space::kScreen, order);
  // A look-around drag may start on the heads-up display's labels and panels, but not on a menu.
  canvas.dragsReachPad = order <= order::kHud;
  return canvas.Owner();
}

Object& SafeArea(Object& screen) { return Group(screen, "SafeArea").Add<SafeAreaFitter>().Owner(); }

Object& Group(Object& parent, std::string name, const Place& place) {
  Object& group = AddWidget(parent, std::move(name), place.anchor, place.at, place.size).Owner();
  // This is where Place::shown takes effect for all that is built on Group.
  group.SetActive(place.shown);
  return group;
}

Object& Panel(Object& parent, std::string name, const Place& place, Colour colour, float radius) {
  Image& image = Shape(parent, std::move(name), place, shape::Plate(colour, radius));
  // Set after Shape, which has just turned catching off.
  image.catches = Graphic::Catch::kPointer;
  return image.Owner();
}

Object& Scrim(Object& parent, std::string name, bool shown) {
  Image& image = Shape(parent, std::move(name), shown ? Inside() : Inside().Hidden(), nullptr, colour::kScrim);
  image.catches = Graphic::Catch::kPointer;
  return image.Owner();
}

Object& Row(Object& parent, std::string name, const Place& place, float gap) {
  return Flowing(Group(parent, std::move(name), place), Layout::Flow::kRow, gap);
}

Object& Column(Object& parent, std::string name, const Place& place, float gap) {
  return Flowing(Group(parent, std::move(name), place), Layout::Flow::kColumn, gap);
}

Object& Grid(Object& parent, std::string name, const Place& place, float gap) {
  return Flowing(Group(parent, std::move(name), place), Layout::Flow::kGrid, gap);
}

void PopIn(Object& object) { object.Add<PopInMotion>(); }

// Stores the second place beside the object's own. `place.shown` is not used, so turning the
// screen never shows or hides anything. Apply comes last because it needs the fields above it.
Object& Upright(Object& object, const Place& place, int columns) {
  UprightPlace& upright = object.Add<UprightPlace>();
  upright.anchor = place.anchor;
  upright.position = place.at;
  upright.size = place.size;
  upright.columns = columns;
  upright.Apply();
  return object;
}

Text& Label(Object& parent, std::string name, const Place& place, std::string_view text, const Lettering& lettering) {
  Text& label = Group(parent, std::move(name), place).Add<Text>();
  label.colour = lettering.colour;
  // The outline grows with the type: 1.88 at size 22, 3.24 at size 56. Wrapped text also gets more
  // room between its lines.
  label.SetStyle({.font = lettering.font,
                  .size = lettering.size,
                  .align = lettering.align,
                  .overflow = lettering.wraps ? TextStyle::Overflow::kWrap : TextStyle::Overflow::kShrink,
                  .lineHeight = lettering.wraps ? 1.35f : 1.2f,
                  .outline = lettering.outlined ? 1.f + lettering.size * 0.04f : 0.f,
                  .outlineColour = colour::kWell});
  label.SetValue(text);
  return label;
}

Text& Title(Object& parent, std::string name, const Place& place, std::string_view text, float size, Vec2 align) {
  Text& title = Label(parent, std::move(name), place, text, {.size = size, .font = Font::kBlackItalic, .align = align});
  // Lettering has no shadow, so the finished style is read back, changed and set again. The drop
  // is rounded up to whole units: size 38 gives 2.28, hence 3 downwards.
  TextStyle style = title.Style();
  style.shadow = {0, -std::ceil(size * 0.06f)};
  title.SetStyle(style);
  return title;
}

Image& Picture(Object& parent, std::string name, const Place& place, SpritePtr sprite, Colour tint) {
  Image& image = Shape(parent, std::move(name), place, std::move(sprite), tint);
  image.fit = Image::Fit::kInside;
  return image;
}

// A null sprite gives a plain rectangle, as Scrim and a dialog's rule use it.
Image& Shape(Object& parent, std::string name, const Place& place, SpritePtr sprite, Colour tint) {
  Image& image = Group(parent, std::move(name), place).Add<Image>();
  image.sprite = std::move(sprite);
  image.colour = tint;
  image.catches = Graphic::Catch::kNothing;
  return image;
}

// Only the scrim is hidden. Showing it enables the card inside, which sets off the card's PopIn.
DialogParts Dialog(Object& screen, std::string name, std::string_view title, Vec2 size) {
  constexpr float kHeader = 76.f, kCardRadius = 22.f;
  Object& root = Scrim(screen, std::move(name), false);
  Object& card = Panel(root, "Card", {.size = size}, colour::kPanel, kCardRadius);
  PopIn(card);
  // The heading is 116 narrower than the card and moved 30 to the left, which leaves 28 free on
  // the left and 88 on the right, where the close button's corner is.
  Text& heading = Title(card, "Title", {kAlongTop, {-30, -2}, {-2 * kMargin - 68, kHeader}}, title, 34, kAlignLeft);
  Shape(card, "Rule", {kAlongTop, {0, -kHeader}, {-2 * kMargin, 2}}, nullptr, kWhite.WithAlpha(0.08f));
  // Twice as thick as the rule and starting 1 above it, so it sits centred on the line.
  Shape(card, "Accent", {kTopLeft, {kMargin, 1 - kHeader}, {84, 4}}, shape::Box(2), colour::kAmber);
  // The body starts 20 below the header. A card of 440 by 560 leaves it 392 by 440.
  return {root, card, Group(card, "Body", Inside({kMargin, kMargin, kMargin, kHeader + 20})), heading};
}

Image& Bar(Object& parent, std::string name, const Place& place, Colour colour, float fill) {
  Object& track = Shape(parent, std::move(name), place, shape::Box(16), colour::kWell).Owner();
  // A thin track gets a thinner margin: at height 10, a margin of 3 would leave only 4 for the
  // filling, while 1 leaves 8.
  Image& filling = Shape(track, "Fill", Inside(place.size.y >= 14 ? 3.f : 1.f), shape::Gloss(), colour);
  filling.SetFill(fill);
  return filling;
}

Text& Counter(Object& parent, std::string name, const Place& place, SpritePtr picture, std::string_view amount) {
  // All proportions follow from `place.size.y`, so it must be the pill's real height and not an
  // offset from a stretched anchor. Height 44 gives a picture of 36, an amount that starts at 44,
  // and type of size 21.
  const float height = place.size.y;
  Object& pill = Shape(parent, std::move(name), place, shape::Plate(colour::kGlass, height / 2)).Owner();
  Picture(pill, "Picture", {kLeft, {5, 0}, Vec2{height - 8}}, std::move(picture));
  return Label(pill, "Amount", Inside({height, 0, height * 0.3f, 0}), amount,
               {.size = std::round(height * 0.47f), .font = Font::kBlack});
}

}  // namespace content::ui
