#pragma once

#include "engine/scene/component.h"
#include "game/foundation/scene_event.h"

/// Offers the attach points near the car and passes the player's choice on to the carry rope.
class RigidAttachManager : public engine::Component {
 public:
  static inline SceneEvent<bool> OnActiveSearch;              ///< The search for points opened or closed.
  static inline SceneEvent<engine::Object*> OnAttachToPoint;  ///< The point chosen; null releases.
  static inline engine::Event<> onDetachRope;                 ///< A release was asked for on foot.
};
