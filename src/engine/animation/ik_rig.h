#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Bends a limb of two bones so that its tip reaches a target, or points at one that is too far away.
struct TwoBoneIk {
  Ref<Object> upper;  ///< Each of the three is below the one before.
  Ref<Object> lower;
  Ref<Object> tip;
  Ref<Object> target;
  Vec3 bendTowards{0, -1, 0};  ///< Where the joint points, in the space of the upper bone's parent.
  bool turnsTip = true;        ///< The tip also takes the target's rotation.

  void Solve() const;
};

/// Turns a bone's forward axis towards a target.
struct LookAtIk {
  Ref<Object> bone;
  Ref<Object> target;
  float maxDegrees = 70.f;  ///< Away from the forward axis of the bone's parent.

  void Solve() const;
};

/// While enabled, corrects the animated pose in the late frame. A constraint without a target is skipped.
class IkRig : public Component {
 public:
  std::vector<TwoBoneIk> limbs;
  std::vector<LookAtIk> gazes;

 private:
  void OnLateFrame() override;
};

}  // namespace engine
