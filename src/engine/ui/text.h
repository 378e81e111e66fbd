#pragma once

#include <memory>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/image.h"

namespace engine {

struct TextBlock;

struct TextStyle {
  enum class Overflow {
    kShrink,  ///< No wrapping; gets smaller to fit the width.
    kWrap,    ///< Breaks at blanks, and gets smaller when the lines don't fit the height.
    kGrow,    ///< Breaks at blanks, and makes its widget as high as the lines.
    kSpill,   ///< Ignores the rectangle's size.
  };

  Font font = Font::kBold;
  float size = 24.f;       ///< The em, in canvas units.
  Vec2 align{0.5f, 0.5f};  ///< Where the lines sit in the rectangle: 0 left or bottom, 1 right or top.
  Overflow overflow = Overflow::kShrink;
  float lineHeight = 1.25f;   ///< In ems.
  float letterSpacing = 0.f;  ///< In ems.
  float outline = 0.f;        ///< In canvas units.
  Colour outlineColour = kBlack;
  Vec2 shadow;  ///< Its offset; zero for none.
  Colour shadowColour = kBlack.WithAlpha(0.45f);
  /// Reads <b>, <i>, <color=#RRGGBB[AA]>, <color=red> and <size=N>. Clear it for what a player typed.
  bool rich = true;
};

/// UTF-8 text. It is laid out only when it has changed and someone looks.
class Text : public Graphic {
 public:
  Text();
  ~Text() override;

  const std::string& Value() const { return value_; }
  /// Costs a comparison when the text is the same.
  void SetValue(std::string_view value);
  /// As the player reads it: without its tags.
  std::string PlainValue() const;
  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);

  /// The room that the lines take in the present rectangle.
  Vec2 Measure() const;
  /// The em of the smallest letter as drawn, after shrinking to fit, in canvas units; 0 with no letters.
  float SmallestSize() const;

 private:
  void OnEnabled() override { Grow(); }
  void OnResized() override;
  void Draw(QuadWriter& out, const Rect& rect) const override;
  void Grow();
  const TextBlock& Block() const;

  std::string value_;
  TextStyle style_;
  std::unique_ptr<TextBlock> block_;
  mutable Vec2 room_;  ///< The size that the block was arranged for.
  mutable bool stale_ = true;
};

/// The room that `text` takes at its full size, broken at `width` when the style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width = 1e9f);

}  // namespace engine
