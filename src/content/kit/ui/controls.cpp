/*
 * Builds the interactive controls out of plain objects. A builder makes a root that takes touches,
 * adds the engine component that handles them, hangs shapes, pictures and labels beneath it, and
 * points the component at the parts it has to move or show. It returns the component for the
 * caller to bind, except ButtonFace, which makes only the look and returns the object. Sizes are
 * worked out once, while building, either from the widget's resolved size or straight from the
 * given place.
 */
#include "content/kit/ui/widgets.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/foundation/common.h"
#include "game/foundation/ui/back_key.h"
#include "game/foundation/ui/ui_sounds.h"

using namespace engine;

namespace content::ui {
namespace {

SpritePtr FaceOf(Tone tone, float radius) {
  // Indexed by the value of Tone, so the order must follow that enum. Glass is picked out before
  // the lookup and has no entry; another tone without one throws from at().
  constexpr std::array kColours{colour::kSlate, colour::kAmber, colour::kGreen, colour::kRed, colour::kBlue};
  return tone == Tone::kGlass ? shape::Plate(colour::kGlass, radius) : shape::Key(kColours.at(size_t(tone)), radius);
}

struct ButtonLayout {
  Place icon;
  Place label;
  float textSize;
};

/// `lip` is the part of the height that is not the face.
ButtonLayout LayOut(const ButtonLook& look, Vec2 size, float lip) {
  // Offsets count upwards from the centre. The lip lies at the bottom, so the middle of the face
  // is half a lip above the middle of the button.
  const float height = size.y - lip, middle = lip / 2, padding = std::min(14.f, size.x * 0.07f);
  const float suited = look.stacked ? Clamp(height * 0.19f, type::kCaption, type::kBody)
                                    : Clamp(height * 0.4f, type::kCaption, type::kTitle);
  // A size given by the caller wins and is not clamped; otherwise it follows the height of the
  // face, 0.4 of it beside an icon and 0.19 below one.
  const float textSize = look.textSize > 0.f ? look.textSize : std::round(suited);
  const Place wholeFace = Inside({padding, lip, padding, 0});
  // Without text the label and its size keep their defaults, as ButtonFace then makes no label.
  if (look.text.empty()) return {{kCentre, {0, middle}, Vec2{std::round(std::min(size.x, height) * 0.62f)}}};
  if (!look.icon && !look.picture) return {{}, wholeFace, textSize};
  if (look.stacked) {
    // On a face 100 square the icon is 48, and the caption is centred 27.8 below the middle, just
    // clear of it.
    const float icon = std::round(std::min(size.x, height) * 0.48f);
    const float caption = middle - icon * 0.58f;
    return {{kCentre, {0, middle + textSize * 0.6f}, Vec2{icon}},
            {kCentre, {0, caption}, {size.x - 2 * padding, textSize * 1.3f}},
            textSize};
  }
  // The pair is centred as one.
  const float icon = std::round(textSize * 1.35f), lead = icon + textSize * 0.35f;
  // Must measure in the font that ButtonFace gives the label, or the pair would sit off centre.
  // The cap keeps a long text within the padding.
  const float text =
      std::min(MeasureText(look.text, {.font = Font::kBlack, .size = textSize}).x, size.x - 2 * padding - lead);
  // With text of size 20 that measures 66, the icon is 27 and the lead 34, so the pair starts at
  // -50 and the label at -16. The label's box then runs on to the right padding, which leaves
  // slack beyond the measured width.
  const float left = -(lead + text) / 2;
  return {
      {kCentre, {left + icon / 2, middle}, Vec2{icon}},
      {{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}}, {left + lead, middle}, {size.x / 2 - padding - left - lead, height}},
      textSize};
}

/// An unseen rectangle that takes fingers.
Object& TouchArea(Object& parent, std::string name, const Place& place) {
  return Group(parent, std::move(name), place).Add<Image>().Owner();
}

Object& ClearTouchArea(Object& parent, std::string name, const Place& place) {
  Object& area = TouchArea(parent, std::move(name), place);
  // TouchArea has just added the image, so it is there to be found. Clear, it draws nothing but
  // still takes touches.
  area.Get<Image>()->colour = kClear;
  return area;
}

// The owner must already have a Widget, since the result is dereferenced unchecked.
Widget& WidgetOf(const Component& part) { return *part.Owner().Get<Widget>(); }

}  // namespace

Object& ButtonFace(Object& parent, std::string name, const Place& place, const ButtonLook& look) {
  Object& face = TouchArea(parent, std::move(name), place);
  // Read once, so the place has to give its final size here; the face is not laid out again if it
  // changes.
  const Vec2 size = face.Get<Widget>()->Size();
  const float lip = look.tone == Tone::kGlass ? 0.f : shape::kLip;
  // The largest radius that fits the face, less 1: a glass button of 60 by 40 gets 19. A round
  // button takes all of it, others at most kRadius, and neither goes below 2.
  const float fullRadius = std::floor(std::min(size.x, size.y - lip) / 2) - 1.f;
  Image& image = *face.Get<Image>();
  image.sprite = FaceOf(look.tone, std::max(2.f, look.round ? fullRadius : std::min(kRadius, fullRadius)));
  // Half of what the shorter side lacks, so a small button can still be hit without being drawn
  // larger.
  image.touchMargin = std::max(0.f, (kSmallestTarget - std::min(size.x, size.y)) / 2);

  const ButtonLayout layout = LayOut(look, size, lip);
  const Colour ink = look.tone == Tone::kPrimary ? colour::kInk : colour::kText;
  const bool pictured = look.icon || look.picture;
  // If both are given the icon wins. It is tinted with the ink, while a picture gets white and so
  // keeps its own colours.
  if (pictured) Picture(face, "Icon", layout.icon, look.icon ? look.icon : look.picture, look.icon ? ink : kWhite);
  if (!look.text.empty()) {
    // Beside an icon the label's box begins where the text should, so centring would pull the two
    // apart.
    const Vec2 align = pictured && !look.stacked ? kAlignLeft : Vec2{0.5f};
    Label(face, "Label", layout.label, look.text, {layout.textSize, ink, Font::kBlack, align});
  }
  return face;
}

void AddClickSound(engine::Button& button, int sound) {
  // The sound is captured by value, because the handler outlives this call.
  if (sound != kSilent) button.clicked.Bind([sound] { Common::OnPlayUIButtonSound.Raise(sound); });
  // What sounds like going back is what the back key presses.
  if (sound == button_sound::kBack) button.Owner().Add<BackButton>();
}

engine::Button& CloseButton(const DialogParts& dialog) {
  engine::Button& close = Button(dialog.card, "Close", {kTopRight, {-16, -12}, {52, 54}},
                                 {.icon = icon::kClose, .tone = Tone::kDanger, .sound = button_sound::kBack});
  // Closing only deactivates the dialog, so it can be shown again.
  close.clicked.Bind(dialog.root, &Object::SetActive, false);
  return close;
}

engine::Slider& Slider(Object& parent, std::string name, const Place& place, Colour colour) {
  constexpr float kTrack = 14.f, kKnob = 36.f;
  Object& root = ClearTouchArea(parent, std::move(name), place);
  engine::Slider& slider = root.Add<engine::Slider>();
  const Vec2 size = WidgetOf(slider).Size();
  // The longer side decides the direction; a square slider is horizontal.
  slider.vertical = size.y > size.x;
  const Anchor along = slider.vertical ? Anchor{{0.5f, 0}, {0.5f, 1}} : Anchor{{0, 0.5f}, {1, 0.5f}};
  // On an axis where the anchors stretch, a size is added to the parent's, so the track is one
  // knob shorter. At a width of 200 it is 164 long, and a knob centred on either end just touches
  // the edge of the control.
  const Vec2 trackSize = slider.vertical ? Vec2{kTrack, -kKnob} : Vec2{-kKnob, kTrack};
  Object& track = Shape(root, "Track", {along, {}, trackSize}, shape::Box(kTrack / 2), colour::kWell).Owner();
  // Fill and handle are children of the track rather than the root, so their positions are
  // measured along the shortened length.
  slider.fill = WidgetOf(Shape(track, "Fill", Inside(), shape::Gloss(), colour));
  slider.handle = WidgetOf(Shape(track, "Handle", Sized(kKnob, kKnob), shape::Disc(), colour::kText));
  Shape(slider.handle->Owner(), "Dot", Inside(11), shape::Disc(), colour);
  return slider;
}

Toggle& Switch(Object& parent, std::string name, const Place& place, bool on) {
  Toggle& toggle = ClearTouchArea(parent, std::move(name), place).Add<Toggle>();
  // Taken from the place and not from the widget, so the place must state a height; one that only
  // stretches would not do.
  const float height = place.size.y;
  // Makes a complete picture of one state, pill and knob together, so switching swaps pictures and
  // moves nothing. At a height of 40 the knob is 30, with 5 left around it.
  const auto state = [&](const char* stateName, Colour colour, const Anchor& side, float inward) -> Object& {
    Object& pill = Shape(toggle.Owner(), stateName, Inside(), shape::Plate(colour, height / 2)).Owner();
    Shape(pill, "Knob", {side, {inward, 0}, Vec2{height - 10}}, shape::Disc(), colour::kText);
    return pill;
  };
  toggle.shownWhenOff = state("Off", colour::kWell, kLeft, 5);
  toggle.shownWhenOn = state("On", colour::kGreen, kRight, -5);
  // Comes after both pictures are assigned, so that they are there for the starting state to show.
  toggle.SetOnSilently(on);
  AddClickSound(toggle, button_sound::kSelect);
  return toggle;
}

InputField& Field(Object& parent, std::string name, const Place& place, std::string_view hint, int characterLimit) {
  Object& well = Panel(parent, std::move(name), place, colour::kWell);
  InputField& field = well.Add<InputField>();
  field.characterLimit = characterLimit;
  const float size = std::round(place.size.y * 0.42f);
  const Place line = Inside({20, 0, 20, 0});
  field.label = Label(well, "Text", line, "", {.size = size, .align = kAlignLeft});
  TextStyle literal = field.label->Style();
  // What the player types must appear as typed, so markup in it is not interpreted. The style is
  // copied back whole to keep the size and alignment set above.
  literal.rich = false;
  field.label->SetStyle(literal);
  field.caret = WidgetOf(Shape(field.label->Owner(), "Caret", Sized(3, size * 1.2f).Hidden(), nullptr, colour::kText));
  // The hint starts 6 further in than the typed text, which leaves room for the caret, 3 wide, in
  // an empty field.
  field.placeholder =
      Label(well, "Hint", Inside({26, 0, 20, 0}), hint, {size, colour::kSlate, Font::kMedium, kAlignLeft}).Owner();
  return field;
}

engine::Joystick& Joystick(Object& parent, std::string name, const Place& place) {
  // Only the width is used, for all the parts, so the place should be square.
  const float size = place.size.x;
  Image& base = Shape(parent, std::move(name), place, shape::Disc(), colour::kGlass.WithAlpha(0.45f));
  base.catches = Graphic::Catch::kPointer;
  base.touchMargin = size * 0.08f;
  Object& root = base.Owner();
  Shape(root, "Rim", Inside(), shape::Ring(0.03f), kWhite.WithAlpha(0.35f));
  for (const auto& [side, arrow] :
       {std::pair{kTop, icon::kCollapse}, {kBottom, icon::kExpand}, {kLeft, icon::kLeft}, {kRight, icon::kRight}}) {
    Picture(root, "Arrow", {side, {}, Vec2{size * 0.2f}}, arrow, kWhite.WithAlpha(0.55f));
  }
  engine::Joystick& stick = root.Add<engine::Joystick>();
  // At a size of 200 this is 66 and the knob is 84 across, so a knob centred that far out reaches
  // 108, 8 past the edge of the base.
  stick.radius = size * 0.33f;
  stick.knob =
      WidgetOf(Shape(root, "Knob", {.size = Vec2{size * 0.42f}}, shape::Disc(), colour::kText.WithAlpha(0.92f)));
  Shape(stick.knob->Owner(), "Grip", Inside(size * 0.07f), shape::Ring(0.14f), colour::kSlate.WithAlpha(0.45f));
  return stick;
}

ScrollView& ScrollList(Object& parent, std::string name, const Place& place, Layout::Flow flow, float gap) {
  Object& view = ClearTouchArea(parent, std::move(name), place);
  // Clips the content, which grows beyond the view.
  view.Add<Mask>();
  ScrollView& scroll = view.Add<ScrollView>();
  // Scrolling follows the flow along one axis only: a row moves sideways, a column up and down.
  scroll.horizontal = flow == Layout::Flow::kRow;
  scroll.vertical = !scroll.horizontal;
  // For a row: as tall as the view and pinned by its left edge, so that added items extend it to
  // the right.
  const Anchor alongLeft{{0, 0}, {0, 1}, {0, 0.5f}};
  Layout& layout = Group(view, "Content", {scroll.horizontal ? alongLeft : kAlongTop}).Add<Layout>();
  layout.flow = flow;
  layout.spacing = Vec2{gap};
  // The content has to grow with its items, as its size against the view's is what leaves
  // something to scroll.
  layout.fitsContent = true;
  layout.fillsAcross = flow == Layout::Flow::kColumn;
  scroll.content = WidgetOf(layout);
  return scroll;
}

}  // namespace content::ui
