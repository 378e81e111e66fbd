#pragma once

#include "engine/scene/component.h"

/// A telescoping hitch. A second after it starts it lowers its ball (topuz) until that touches something or is all the
/// way out. The three parts slide along their local z axis, down being negative.
class KOV_Hitch : public engine::Component {
 public:
  engine::Ref<engine::Object> middle, inner, topuz;
  float middleMax = 0.f, innerMax = 0.f;  ///< The lowest z of the two tubes; the ball ends with the inner one.
  float topuzMax = 0.f;                   ///< The ball's z from which the tubes follow it.
  engine::LayerMask mask = 0;             ///< What stops it.

 private:
  void OnStart() override { StartRoutine(Lower()); }
  engine::Routine Lower();
};
