#pragma once

#include "engine/scene/component.h"

/// A place in the world that the carry rope can hook.
class AttachPoint : public engine::Component {
 public:
  bool _isAttached = false;  ///< This is the point that is hooked.
};
