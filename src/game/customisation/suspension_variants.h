#pragma once

#include <vector>

#include "game/foundation/indexing.h"
#include "game/foundation/object_helpers.h"

/// Shows one of several suspensions on each axle.
class ChangableSuspensions : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> _frontSuspensions, _rearSuspensions;

  /// Location 0 is the front.
  void ModifySuspension(int index, int location) const {
    const auto& variants = location == 0 ? _frontSuspensions : _rearSuspensions;
    if (HasIndex(variants, index)) OtherExtentions::ShowOnly(variants, index);
  }
};
