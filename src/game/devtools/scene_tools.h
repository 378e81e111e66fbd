// Tools a developer drops into a scene to set it up: copies of screens, distance culling for a group of props, and
// markers between nearby grass patches. Nothing in the game places them.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

/// Builds a copy of each listed screen under itself when the scene starts.
class CanvasManager : public engine::Component {
 public:
  std::vector<engine::Template> canvases;

 private:
  void OnStart() override;
};

/// Stops drawing each of its direct children once the child would cover less than half the screen's height.
class LodSetter : public engine::Component {
 public:
  static constexpr float kScreenShare = 0.5f;
  static constexpr float kDefaultFieldOfView = 60.f;  ///< Degrees, when the scene has no main camera yet.

  /// For the main camera's field of view: each child's mesh renderer is culled beyond the distance where its
  /// tallest side spans kScreenShare of the view. Children without one are passed over.
  void GenerateLODs();
};

/// GassGruper: "grass grouper". Ticking RestoreGrasses adds an empty marker for every ordered pair of listed patches
/// that stand closer than DistanceThreesold, a patch paired with itself too, and clears the tick.
class GassGruper : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> grasses;
  float DistanceThreesold = 10.f;  ///< Metres.
  bool RestoreGrasses = false;

  static constexpr std::string_view kPairName = "GrassPair";

 private:
  void OnFrame() override;
  void AddPairs();
};
