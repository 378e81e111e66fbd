// How much of a map the player has done: the map panel's counters with their bar and the gifts at 20, 50 and 90 %,
// and the completion widget over trails, side jobs, question cards and flag trails, which also feeds the trail
// challenges.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The map's counters, each a key of `_mapName` + its slot, and the gifts of the map's progress.
/// `_rewardPanel` is the gift popup, which the scene hides: its child 0 is the gift's picture, child 1 its count.
class MapProgression : public engine::Component {
 public:
  struct MapProgressionItem {
    std::string Slot;
    engine::Ref<engine::Text> Text;
    int MaxCount = 0;
  };
  /// The bands at which a gift is paid, in per cent: a gift box, a mystery box, a token.
  static constexpr float kBands[] = {20.f, 50.f, 90.f};

  std::string _mapName;
  engine::Ref<engine::Image> _progressImage;
  engine::Ref<engine::Object> _rewardPanel;
  std::vector<MapProgressionItem> _progressionItems;
  std::vector<engine::SpritePtr> _rewardSprites;  ///< Gift box, mystery box, token.

  /// Raises the counter of that index; a type past the list is ignored.
  void SetPogressionSave(int type);
  void UpdateUI();
  /// Shows the fill and pays its gift, as a refresh would.
  void UpdateUITest(float fill);
  /// The share of the counters' maxima reached; 0 when they sum to 0.
  float Progress() const;

 private:
  void OnCreate() override;
  void PayGift(float fill);
  void ShowGift(int band);
};

/// The completion widget of a map, by its number `Prefix_ID`; a negative number switches it off.
class KOV_UIVisuals : public engine::Component {
 public:
  engine::Ref<engine::Text> TrailText, SideMisText, SoruCardText, FlagTrailText;
  int TrailMaxCount = 0, SideMisMaxCount = 0, SoruCardMaxCount = 0, FlagTrailMaxCount = 0;
  engine::Ref<engine::Image> FillBar;
  engine::Ref<engine::Text> FillText;
  int Prefix_ID = 0;
  float fillPercent = 0.f;  ///< The bar's share of one find: 1 / the sum of the maxima, or 0.

  void UpdateUI();

 private:
  void OnStart() override;
};

/// Counts the side jobs done, a moment after the scene starts, for the completion widget of map 0.
class DetectSideMissionToVisual : public engine::Component {
 public:
  static constexpr float kDelay = 1.5f;
  std::vector<std::string> SideMissionSlots;

 private:
  void OnStart() override;
  engine::Routine Count();
};

namespace TextExtentions {
engine::Text& Set(engine::Text& text, std::string_view value);
/// Sizes the text to `width` units for each character it holds, keeping its height.
engine::Text& SetBoundX(engine::Text& text, float width);
}  // namespace TextExtentions
