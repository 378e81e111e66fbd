#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// Base of everything that cameras see. It is drawn while it is running, by the cameras that see its object's layer.
class Renderer : public Component {
 public:
  bool castsShadow = true;
  bool shadowOnly = false;   ///< Unseen but for its shadow.
  bool forcedOff = false;    ///< Hides it without disabling it.
  float maxDistance = 1e9f;  ///< Metres from the camera beyond which it is not drawn.

  virtual Bounds WorldBounds() const = 0;
  /// Whether some camera has it in view, hidden behind other things or not. It needs no picture.
  bool IsVisible() const;

  /// Adds what it shows in the list's view.
  virtual void Submit(DrawList& list) = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Stage;
  int slot_ = -1;
};

}  // namespace engine
