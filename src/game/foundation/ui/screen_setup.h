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
