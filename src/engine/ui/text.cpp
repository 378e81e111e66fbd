/*
 * Draws text as layers of glyph quads and keeps its layout until it is needed. Setters and
 * resizing mark the layout stale, and Block rebuilds it when something measures, reads or draws
 * it. A growing text asks for its measure at once, so it is laid out right then. The draw step
 * takes the arranged letters, fetches their pictures from the atlas and sends them to the
 * QuadWriter.
 */
#include "engine/ui/text.h"

#include "engine/ui/system/quad_writer.h"
#include "engine/ui/system/text_block.h"

namespace engine {
namespace {

/// One layer of the letters: shadow, outline or face.
template <class ColourOf>
void DrawLetters(QuadWriter& out, const TextBlock& block, Vec2 origin, float spread, ColourOf colourOf) {
  const float density = out.Density();
  for (const TextBlock::Letter& letter : block.letters) {
    if (letter.character <= ' ') continue;
    // Sizes go to the atlas in pixels, and dividing by the density below brings the patch back to
    // canvas units.
    const Atlas::Patch patch = out.Pictures().Find(letter.glyph, letter.size * density, spread * density);
    // A baseline between pixels blurs, whereas snapping sideways would make the spacing uneven.
    const Vec2 pen{origin.x + letter.pen.x, out.Snapped(origin + letter.pen).y};
    out.Add(patch.texture, {pen + patch.pixels.min / density, pen + patch.pixels.max / density}, patch.uv,
            colourOf(letter));
  }
}

}  // namespace

Text::Text() : block_(std::make_unique<TextBlock>()) {}

// Defined here because the unique_ptr needs the complete TextBlock to delete it.
Text::~Text() = default;

void Text::SetValue(std::string_view value) {
  if (value == value_) return;
  value_ = value;
  OnResized();
}

void Text::SetStyle(const TextStyle& style) {
  style_ = style;
  OnResized();
}

std::string Text::PlainValue() const { return Block().Plain(); }

Vec2 Text::Measure() const { return Block().size; }

float Text::SmallestSize() const {
  float smallest = 0.f;
  for (const TextBlock::Letter& letter : Block().letters) {
    if (letter.character > ' ' && (smallest == 0.f || letter.size < smallest)) smallest = letter.size;
  }
  return smallest;
}

void Text::OnResized() {
  // Must be set before Grow, which measures and would otherwise get the old layout.
  stale_ = true;
  Grow();
}

void Text::Grow() {
  if (style_.overflow != TextStyle::Overflow::kGrow) return;
  const float lacking = Measure().y - Frame().Size().y;
  if (std::abs(lacking) > 0.01f) Frame().SetSizeOffset(Frame().SizeOffset() + Vec2{0, lacking});
}

const TextBlock& Text::Block() const {
  if (stale_ || room_ != Frame().Size()) {
    room_ = Frame().Size();
    // Parsed again even when just the room has changed, since Arrange left the letters at their
    // shrunken sizes.
    block_->Parse(value_, style_);
    block_->Arrange(style_, room_);
    stale_ = false;
  }
  return *block_;
}

void Text::Draw(QuadWriter& out, const Rect& rect) const {
  const TextBlock& block = Block();
  const auto faded = [&](Colour layer) { return [c = layer.WithAlpha(layer.a * colour.a)](const auto&) { return c; }; };
  if (style_.shadow != Vec2{}) {
    // The shadow is spread like the outline, so it has the shape of the outlined letters. Later
    // layers cover earlier ones, so the face comes last.
    DrawLetters(out, block, rect.min + style_.shadow, style_.outline, faded(style_.shadowColour));
  }
  if (style_.outline > 0.f) DrawLetters(out, block, rect.min, style_.outline, faded(style_.outlineColour));
  DrawLetters(out, block, rect.min, 0.f, [&](const TextBlock::Letter& letter) {
    // A tag's colour replaces the graphic's own, but still fades with its alpha.
    return letter.colour ? letter.colour->WithAlpha(letter.colour->a * colour.a) : colour;
  });
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
  TextBlock block;
  block.Parse(text, style);
  // The huge room keeps the text at full size: the height stops wrapped text from shrinking, the
  // width does so for kShrink.
  block.Arrange(style, {style.overflow == TextStyle::Overflow::kShrink ? 1e9f : width, 1e9f});
  return block.size;
}

}  // namespace engine
