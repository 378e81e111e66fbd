/*
 * Lays out text in two passes that share the list of letters. Parse decodes the characters and
 * gives each the font, size and colour of the tags open at that point. Arrange then finds a scale,
 * breaks the letters into lines and sets their pens. Measuring and placing both go through
 * ForEachLine, so they break at the same letters. Arrange needs a fresh Parse before it, because
 * it scales the letters in place.
 */
#include "engine/ui/system/text_block.h"

#include <utf8.h>

#include <charconv>

#include "engine/core/text.h"

namespace engine {
namespace {

using Letter = TextBlock::Letter;

constexpr float kCapHeight = 0.727f;  ///< In ems. Capitals are what gets centred in a line.
constexpr float kSmallestShrink = 0.4f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSlack = 0.01f;  ///< So that a text fits a rectangle that was made from its own measure.
constexpr float kLargestSize = 400.f;

std::optional<Colour> ParseColour(std::string_view name) {
  static constexpr std::pair<std::string_view, std::uint32_t> kNamed[] = {
      {"red", 0xff4b3e},    {"green", 0x5fd35f}, {"blue", 0x4aa3ff},  {"yellow", 0xffd83d},
      {"orange", 0xff9a2b}, {"white", 0xffffff}, {"black", 0x000000}, {"grey", 0x9aa0a6}};
  for (const auto& [known, hex] : kNamed) {
    if (name == known) return Rgb(hex);
  }
  if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return {};
  std::uint32_t hex = 0;
  // The parse must reach the end of the name, so "#12345g" is refused.
  if (std::from_chars(name.data() + 1, name.data() + name.size(), hex, 16).ptr != name.data() + name.size()) return {};
  // With nine characters the lowest byte is the alpha: #ff000080 gives ff0000 and 128 / 255, about
  // 0.5.
  return name.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, float(hex & 255) / 255.f);
}

/// The tags that are open.
class Markup {
 public:
  // The style's own values lie at the bottom of the stacks and are never popped, so back() is
  // valid at any time.
  explicit Markup(const TextStyle& style) : fonts_{style.font}, sizes_{style.size} {}

  Letter Dress(char32_t character) const {
    // A newline borrows the blank's glyph but keeps its own character, on which NextLine breaks.
    // Its size still gives an empty line a height.
    return {character, FindGlyph(fonts_.back(), character == '\n' ? ' ' : character), sizes_.back(), colours_.back()};
  }

  /// False for what is no tag of ours, and so is text.
  bool Apply(std::string tag) {
    std::ranges::transform(tag, tag.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Bold and italic share one stack, so either closing tag ends whichever of them was opened
    // last.
    if (tag == "/b" || tag == "/i") return Close(fonts_);
    if (tag == "/color") return Close(colours_);
    if (tag == "/size") return Close(sizes_);
    if (tag == "b") return Open(fonts_, fonts_.back() == Font::kMedium ? Font::kBold : Font::kBlack);
    if (tag == "i") return Open(fonts_, Font::kBlackItalic);
    if (tag.starts_with("color=")) {
      const std::optional<Colour> colour = ParseColour(tag.substr(6));
      return colour && Open(colours_, colour);
    }
    const std::optional<float> size = tag.starts_with("size=") ? ParseFloat(tag.substr(5)) : std::nullopt;
    return size && Open(sizes_, Clamp(*size, 1.f, kLargestSize));
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, T value) {
    stack.push_back(value);
    return true;
  }
  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing to close is swallowed and changes nothing.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  std::vector<Font> fonts_;
  std::vector<float> sizes_;
  std::vector<std::optional<Colour>> colours_{std::nullopt};
};

struct Line {
  size_t begin = 0, end = 0;
  float width = 0.f;
  float em = 0.f;  ///< Of its largest letter.
};

float Advance(const Letter& letter, const TextStyle& style) {
  return (letter.glyph.advance + style.letterSpacing) * letter.size;
}

/// The line that starts at `begin`. A word longer than the width is cut.
Line NextLine(const std::vector<Letter>& letters, size_t begin, const TextStyle& style, float width) {
  Line line{begin, begin};
  std::optional<Line> atLastBlank;
  float pen = 0.f;
  while (line.end < letters.size()) {
    const Letter& letter = letters[line.end];
    const bool blank = letter.character == ' ' || letter.character == '\n';
    pen += Advance(letter, style);
    // With a width of 10 and advances of 3, "ab cd" overflows at c and goes back to the blank: the
    // line ends after it, 6 wide. "abcd" has no blank and is cut before d. At least one letter is
    // taken even when it is too wide, or the caller's loop would never move on.
    if (!blank && pen > width + kSlack && line.end > begin) return atLastBlank.value_or(line);
    // A blank moves the pen but not the line's width, so blanks at the end of a line don't count
    // for fitting or alignment.
    line = {begin, line.end + 1, blank ? line.width : pen, std::max(line.em, letter.size)};
    if (letter.character == '\n') break;
    if (blank) atLastBlank = line;
  }
  return line;
}

template <class Visitor>
void ForEachLine(const std::vector<Letter>& letters, const TextStyle& style, float width, Visitor visit) {
  // Each line starts where the last one ended. Without letters nothing is visited, and a newline
  // at the very end opens no further line.
  for (Line line; line.end < letters.size();) visit(line = NextLine(letters, line.end, style, width));
}

Vec2 Extent(const std::vector<Letter>& letters, const TextStyle& style, float width) {
  Vec2 extent;
  ForEachLine(letters, style, width, [&](const Line& line) {
    extent = {std::max(extent.x, line.width), extent.y + line.em * style.lineHeight};
  });
  return extent;
}

/// The scale at which the text fits its room.
float FittingScale(const std::vector<Letter>& letters, const TextStyle& style, Vec2 room) {
  if (style.overflow == TextStyle::Overflow::kShrink) {
    const float width = Extent(letters, style, INFINITY).x;
    // A text 200 wide in a room of 100 gets 0.5. One 400 wide stops at 0.4 and sticks out.
    return width > room.x + kSlack ? std::max(room.x / width, kSmallestShrink) : 1.f;
  }
  float scale = 1.f;
  if (style.overflow != TextStyle::Overflow::kWrap) return scale;
  // Breaking scaled letters at the room's width is the same as breaking unscaled ones at width /
  // scale, so the letters stay untouched during the search. The limit is tested before the step,
  // so the scale can end just below it: 15 steps give about 0.395.
  while (scale > kSmallestShrink && Extent(letters, style, room.x / scale).y * scale > room.y + kSlack) {
    scale *= kShrinkStep;
  }
  return scale;
}

}  // namespace

void TextBlock::Parse(std::string_view text, const TextStyle& style) {
  letters.clear();
  std::string mended;
  // The mended string is declared outside the condition because `text` goes on pointing into it.
  if (!utf8::is_valid(text)) text = mended = utf8::replace_invalid(text);
  Markup markup(style);
  for (auto at = text.begin(); at != text.end();) {
    if (style.rich && *at == '<') {
      const auto close = std::find(at, text.end(), '>');
      // When there is no closing bracket or the tag is unknown, the "<" falls through and becomes
      // a letter.
      if (close != text.end() && markup.Apply({at + 1, close})) {
        at = close + 1;
        continue;
      }
    }
    const char32_t character = utf8::next(at, text.end());
    // Other control characters, such as tabs and carriage returns, are dropped.
    if (character >= ' ' || character == '\n') letters.push_back(markup.Dress(character));
  }
}

void TextBlock::Arrange(const TextStyle& style, Vec2 room) {
  const float scale = FittingScale(letters, style, room);
  for (Letter& letter : letters) letter.size *= scale;
  const bool wraps = style.overflow == TextStyle::Overflow::kWrap || style.overflow == TextStyle::Overflow::kGrow;
  const float width = wraps ? room.x : INFINITY;
  size = Extent(letters, style, width);

  float top = (room.y - size.y) * style.align.y + size.y;
  ForEachLine(letters, style, width, [&](const Line& line) {
    Vec2 pen{(room.x - line.width) * style.align.x, top - line.em * (style.lineHeight + kCapHeight) * 0.5f};
    for (size_t i = line.begin; i < line.end; ++i) {
      letters[i].pen = pen;
      pen.x += Advance(letters[i], style);
    }
    top -= line.em * style.lineHeight;
  });
}

std::string TextBlock::Plain() const {
  std::string plain;
  for (const Letter& letter : letters) utf8::append(letter.character, plain);
  return plain;
}

}  // namespace engine
