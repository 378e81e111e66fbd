#pragma once

#include "engine/scene/component.h"

namespace KOV_Gorev_Sistem {

/// Base of the scripts that lead the player through a mission (gorev).
class KOV_GorevSistem : public engine::Component {
 public:
  static inline int istenenSayisi = -1;  ///< The count that the running script asks for; -1 when none runs.
};

}  // namespace KOV_Gorev_Sistem
