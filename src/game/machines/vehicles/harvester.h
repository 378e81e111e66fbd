#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class SoundSource;
}

/// Beside the harvester's intake trigger: while the cutter runs it takes the crops that enter, and drops a bale for
/// every so many. A crop is a collider with a crop's tag; only a body or a trigger can be sensed.
class KOV_Harvester : public engine::Component {
 public:
  struct HarvesterLoad {
    std::string name;        ///< The tag of the crops that it counts.
    int spawnDuration = 10;  ///< Crops to a bale; -1 is one, and 0 never makes any.
    engine::Template spawnObje;
    int harvestCount = 0;                            ///< Crops since the last bale.
    int CurrentLoadCount = 0;                        ///< Bales made.
    std::vector<engine::Ref<engine::Object>> bales;  ///< Those made, while they last: loose, hooked or in a bed.
  };

  /// The crops of the first are pushed over and sink into the ground; those of the second vanish at once.
  std::vector<HarvesterLoad> Stacks;
  engine::Ref<engine::Object> SpawnPos;  ///< Where bales appear.
  engine::Ref<engine::Object> ForcePos;  ///< Bales of the first kind are pushed along its z axis.
  engine::LayerMask mask = 0;            ///< The layers of crops, and not of bales.
  bool isActive = false;

 private:
  void OnTriggerBegin(engine::Collider& other) override;
  void MakeBale(HarvesterLoad& stack);
  static engine::Routine Sink(engine::Ref<engine::Object> crop);

  size_t harvestSwitch_ = 0;  ///< The stack of the last crop.
};

/// Lowers and starts the cutter, or stops and raises it, for the control panel. One to a scene.
class KOV_HarvestController : public engine::Component {
 public:
  engine::Ref<engine::Object> cutter;  ///< Level when down. Its ClipPlayer is enabled while it runs.
  engine::Ref<KOV_Harvester> harvester;
  engine::Ref<engine::SoundSource> cutterSound;  ///< A loop that runs with the cutter. Optional.

  void OnHarvestToggle();
  bool isActive() const { return harvester->isActive; }

 private:
  void OnCreate() override;
  void SetRunning(bool running);
};
