/*
 * Draws the level curve from plain widgets. Each frame the sliders are copied into the
 * multipliers, and when these or maxLevel differ from what was last built, the bars and the scale
 * are thrown away and made again. Both are measured from the panel's size and from the last
 * level's value, so the panel has to be placed before the first build. The labels are also kept in
 * a list, through which the font size can change without a rebuild.
 */
#include "game/devtools/xp_curve.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/foundation/printer.h"
#include "game/progression/level_system.h"

using namespace engine;

namespace {

// The panel's share of its screen, and where its middle stands.
constexpr Vec2 kPanelShare{0.9f, 0.7f};
// A share of the screen's size, measured from its bottom left corner; on a screen 1000 by 500 the
// middle stands at 535, 290.
constexpr Vec2 kPanelAt{0.535f, 0.58f};
constexpr float kThickLine = 6.f, kThinLine = 2.f;
constexpr float kLabelGap = 8.f;

/// Held by the bottom left corner of its parent, at its own `pivot`.
Anchor FromBottomLeft(Vec2 pivot) { return {{0, 0}, {0, 0}, pivot}; }

Image& AddBlock(Object& parent, std::string name, Vec2 at, Vec2 size, Colour colour) {
  Image& block = AddWidget(parent, std::move(name), FromBottomLeft({0, 0}), at, size).Owner().Add<Image>();
  block.colour = colour;
  // The blocks are only drawn, so they take no pointer input from what lies under them.
  block.catches = Graphic::Catch::kNothing;
  return block;
}

}  // namespace

// Empty when maxLevel is below 1, which both builders have to allow for.
std::vector<int> XpVisualiser::Values() const {
  std::vector<int> values;
  for (int level = 1; level <= maxLevel; ++level) {
    values.push_back(LevelSystem::XpNeeded(level, additionMultiplier, powerMultiplier, divisionMultiplier));
  }
  return values;
}

void XpVisualiser::OnStart() {
  // The bars and lines are sized from the panel, so its size must be settled first.
  PlacePanel();
  Build();
}

void XpVisualiser::OnFrame() {
  // A slider that is not set leaves its multiplier as it stands in the component.
  if (additionSlider) additionMultiplier = additionSlider->Value();
  if (powerSlider) powerMultiplier = powerSlider->Value();
  if (divisionSlider) divisionMultiplier = divisionSlider->Value();
  if (Built{maxLevel, additionMultiplier, powerMultiplier, divisionMultiplier} != built_) Build();
}

void XpVisualiser::PlacePanel() {
  const Ref<Widget> screen = panel->ParentWidget();
  if (!screen) return;
  const Vec2 size = screen->Size();
  panel->Place(FromBottomLeft({0.5f, 0.5f}), size * kPanelAt, size * kPanelShare);
}

void XpVisualiser::Build() {
  // Noted as it builds, so that the next frame compares equal and does not build again.
  built_ = {maxLevel, additionMultiplier, powerMultiplier, divisionMultiplier};
  if (graph_) graph_->Destroy();
  if (scale_) scale_->Destroy();
  // These labels went with the two objects above; AddLabel fills the list again.
  labels_.clear();
  const std::vector<int> values = Values();
  graph_ = AddWidget(panel->Owner(), "Graph").Owner();
  scale_ = AddWidget(panel->Owner(), "Scale").Owner();
  graph_->Get<Widget>()->Stretch();
  scale_->Get<Widget>()->Stretch();
  BuildGraph(values);
  BuildScale(values.empty() ? 0 : values.back());
}

void XpVisualiser::BuildGraph(const std::vector<int>& values) {
  if (values.empty()) return;
  const Vec2 room = panel->Size();
  // On a panel 1000 wide, 50 levels give a step of 20 and bars 10 wide. From 100 levels on the gap
  // would use up the whole step, so the width is held at 1.
  const float step = room.x / float(values.size());
  const float width = std::max(step - kBarGap, 1.f);
  // A curve that is flat at 0 draws no bar above the ground rather than dividing by it.
  const float last = float(values.back());
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The last level's bar fills the panel's height and the others are in proportion: with 400 as
    // the last value and a height of 600, a value of 100 stands 150 high.
    const float height = last > 0.f ? room.y * float(values[i]) / last : 0.f;
    const float left = kInset + float(i) * step;
    AddBlock(*graph_, fmt::format("Bar{}", i), {left, 0}, {width, height}, kBarColour);
    const float middle = left + width / 2;
    // Aligned by its top middle, the level number hangs below the bar; levels count from 1, the
    // index from 0.
    AddLabel(*graph_, fmt::format("Text{}", i), {middle, -kLabelGap}, {0.5f, 1}, int(i) + 1);
    Text& value = AddLabel(*graph_, fmt::format("Value{}", i), {middle, height + kLabelGap}, {0, 0.5f}, values[i]);
    value.Owner().SetLocalAngles({0, 0, kValueTurn});
  }
}

void XpVisualiser::BuildScale(int lastValue) {
  const Vec2 room = panel->Size();
  for (int line = 1; line <= kScaleLines; ++line) {
    const float height = room.y * float(line) / float(kScaleLines);
    // With eight lines, the fourth and the eighth, at half and full height, are the thick ones.
    const bool thick = line == kScaleLines / 2 || line == kScaleLines;
    const float thickness = thick ? kThickLine : kThinLine;
    // Lowered by half its thickness, so that the line's middle lies on the height it marks.
    AddBlock(*scale_, fmt::format("Line{}", line), {0, height - thickness / 2}, {room.x, thickness}, kBlack);
    // A steep curve ends near the largest int, of which even a few eighths overflow.
    const auto value = int(std::int64_t{lastValue} * line / kScaleLines);
    // Aligned by its right edge, the number ends just left of the panel however many digits it
    // has.
    AddLabel(*scale_, fmt::format("Scale{}", line), {-kLabelGap, height}, {1, 0.5f}, value);
  }
}

Text& XpVisualiser::AddLabel(Object& parent, std::string name, Vec2 at, Vec2 align, int value) {
  Text& label = AddWidget(parent, std::move(name), FromBottomLeft(align), at, {0, 0}).Owner().Add<Text>();
  // The widget has no size of its own, so the text must spill out of it to be seen.
  label.SetStyle({.size = fontSize_, .align = align, .overflow = TextStyle::Overflow::kSpill});
  label.colour = kBlack;
  label.SetValue(fmt::format("{}", value));
  labels_.emplace_back(label);
  return label;
}

void XpVisualiser::ResizeLabels(float by) {
  // The size stays at 1 or more and outlives a rebuild, since AddLabel reads it for new labels
  // too.
  fontSize_ = std::max(fontSize_ + by, 1.f);
  for (const Ref<Text>& label : labels_) {
    if (!label) continue;
    TextStyle style = label->Style();
    style.size = fontSize_;
    label->SetStyle(style);
  }
}

void ChangeTexts::OnFrame() {
  const float value = slider->Value();
  const bool zero = value == 0.f;
  const std::string shown = zero ? fmt::format("{:.1f}", value) : fmt::format("{:.0f}", value);
  valueText->SetValue(shown);
  valueText2->SetValue(shown);
  Printer::PrintWithDebugMode(zero ? "0" : "1");
}
