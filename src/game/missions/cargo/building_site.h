// Where a job's building rises once its cargo is all delivered: the empty plot, the building going up, and the
// building finished.
#pragma once

#include <string>

#include "engine/scene/component.h"

/// A building site (ev insa: house building). At the start of a scene it shows the finished building when its job's
/// slot is done, and the empty plot otherwise. Raising hides the plot and shows the building going up, whose clip
/// calls `AnimationFinish` at its end: the finished building then stands and `Common::OnEvInsaEdildi` is raised. A
/// building that stands rises no more.
class Home_Construction : public engine::Component {
 public:
  engine::Ref<engine::Object> staticHome;    ///< The finished building.
  engine::Ref<engine::Object> animatedHome;  ///< The building going up; its clip plays while it is shown.
  engine::Ref<engine::Object> bottom;        ///< The empty plot.
  std::string saveSlot;                      ///< 1 once the job that raises it is done.

  void StartConstructionAnim();
  void AnimationFinish();
  bool IsRaising() const { return raising_; }

 private:
  void OnStart() override;
  void Show(bool built);

  bool raising_ = false;
};

/// Borrows the scene camera when its object starts, to show a building rise: the camera rides on `slide`'s first
/// child while `slide` moves to `EndPos` for `animationTime` seconds, and is then given back to the driving camera,
/// as it is when this is switched off before.
class ConstructionCamera : public engine::Component {
 public:
  engine::Ref<engine::Object> slide;
  engine::Ref<engine::Object> EndPos;
  float animationTime = 2.f;  ///< Seconds.

  bool HoldsCamera() const { return bool(mainCam_); }

 private:
  void OnStart() override;
  void OnDisabled() override { GiveBack(); }
  void GiveBack();

  engine::Ref<engine::Object> mainCam_;
};
