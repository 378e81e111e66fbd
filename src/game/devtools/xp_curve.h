// A developer's screen that draws the XP curve as bars, one a level, for multipliers set by three sliders; and the
// little readout that shows a slider's value. Only developer mode reaches the screen.
#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
class Text;
class Widget;
}  // namespace engine

class XpVisualiser : public engine::Component {
 public:
  static constexpr float kFontSize = 25.f;
  /// The bars start this far inside the panel's left edge, and stand this much apart.
  static constexpr float kInset = 25.f, kBarGap = 10.f;
  static constexpr float kValueTurn = 80.f;  ///< Degrees the value over each bar is turned.
  static constexpr int kScaleLines = 8;
  static constexpr engine::Colour kBarColour{0.2f, 0.2f, 0.2f, 1.f};

  int maxLevel = 50;
  float additionMultiplier = 0.f;
  float powerMultiplier = 20.f;
  float divisionMultiplier = 7.f;
  engine::Ref<engine::Slider> additionSlider, powerSlider, divisionSlider;
  engine::Ref<engine::Widget> panel;  ///< Its parent is the screen it is sized to.

  /// The XP each level needs, levels 1 to maxLevel, for the multipliers set now.
  std::vector<int> Values() const;
  void IncreaseTextSize() { ResizeLabels(1.f); }
  void DecreaseTextSize() { ResizeLabels(-1.f); }
  float FontSize() const { return fontSize_; }

 private:
  void OnStart() override;
  void OnFrame() override;

  void PlacePanel();
  void Build();
  void BuildGraph(const std::vector<int>& values);
  void BuildScale(int lastValue);
  engine::Text& AddLabel(engine::Object& parent, std::string name, engine::Vec2 at, engine::Vec2 align, int value);
  void ResizeLabels(float by);

  float fontSize_ = kFontSize;
  /// What the graph was built for; a change of any rebuilds it.
  struct Built {
    int maxLevel = 0;
    float addition = 0.f, power = 0.f, division = 0.f;
    bool operator==(const Built&) const = default;
  } built_;
  engine::Ref<engine::Object> graph_, scale_;
  std::vector<engine::Ref<engine::Text>> labels_;
};

/// Shows its slider's value in two texts: whole while it is not 0, "0.0" at 0.
class ChangeTexts : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> valueText, valueText2;

 private:
  void OnFrame() override;
};
