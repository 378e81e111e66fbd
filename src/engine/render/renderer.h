#pragma once

#include "engine/scene/component.h"

namespace engine {

class Camera;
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

  /// For a watched renderer only, after each late frame, as IsVisible judges it: `becameVisible` when a camera that
  /// draws to the screen starts to see it and `becameInvisible` when the last one stops (or it is forced off or
  /// switched off); `aboutToBeDrawn` for each running camera that sees it, just before the picture, so that it can turn
  /// to face that view.
  Event<> becameVisible;
  Event<> becameInvisible;
  Event<const Camera&> aboutToBeDrawn;
  /// Signs it in for those events, once for each watcher, until as many Unwatch calls. An unwatched renderer costs
  /// nothing for them.
  void Watch();
  void Unwatch();
  /// A screen camera saw it at the last check. Always false while it is not watched.
  bool IsOnScreen() const { return onScreen_; }

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Stage;
  int slot_ = -1;
  int watchers_ = 0;
  bool onScreen_ = false;
};

}  // namespace engine
