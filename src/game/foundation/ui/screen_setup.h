// What a scene's interface sets up once.
#pragma once

#include "engine/scene/component.h"

/// Keeps a screen clear of notches. Its parent covers the screen.
class SafeArea : public engine::Component {
 public:
  bool useSafeAreaTop = false;  ///< Covers the strip above the safe area with the Template resource "SafeAreaTop".
  bool useSafeArea = false;     ///< Fits this widget into the safe area.

 private:
  void OnCreate() override;
  void CoverTop(float safeTop);
};

/// Marks an object of the interface that each scene brings and that the run needs once: the first stays for good, and
/// later ones remove themselves.
class EventSystemSingleton : public engine::Component {
 private:
  void OnCreate() override;

  static inline engine::Ref<EventSystemSingleton> first_;
};
