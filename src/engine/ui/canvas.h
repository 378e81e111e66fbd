#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// The root of a tree of widgets.
///
/// A screen canvas covers the screen and scales so that it is at least kReferenceSize units large, or, on a screen
/// taller than it is wide, at least kReferenceSize turned upright; but never below the minimum scale, so that a small
/// window keeps its lettering readable and its buttons big enough for a finger. Its object's scale is the pixels per
/// unit. It is drawn after all cameras. A world canvas is a plane in the scene, seen from its -z
/// side and touched through the main camera: give it a size with SetSizeOffset and metres per unit with its object's
/// scale. A canvas below another canvas is an ordinary widget.
class Canvas : public Widget {
 public:
  enum class Space { kScreen, kWorld };
  static inline const Vec2 kReferenceSize{1280, 720};

  explicit Canvas(Space space = Space::kScreen, int order = 0);

  int order;                 ///< Screen canvases with a higher one lie on top.
  bool facesCamera = false;  ///< A world canvas turns to the main camera in every frame.
  bool onTop = false;        ///< A world canvas shows through what stands in front of it.
  /// A drag that starts on one of its graphics that no control owns, such as a label or a panel of a heads-up display,
  /// goes on to the pad behind, as if it had started on the open view. Off for menus, whose backdrop must keep it.
  bool dragsReachPad = false;

  bool IsInWorld() const { return space_ == Space::kWorld; }
  /// Screen pixels per unit of a screen canvas.
  static float ScreenScale();
  /// The fewest screen pixels per unit that a screen canvas takes, however small the screen; 0 for none.
  static void SetMinimumScale(float pixelsPerUnit) { minimumScale_ = pixelsPerUnit; }

 private:
  friend class Interface;

  void OnEnabled() override;
  void OnDisabled() override;
  /// Follows the screen, or turns to the camera.
  void Fit();

  Space space_;
  static inline float minimumScale_ = 0.f;
};

/// Keeps its widget over the part of the screen that no notch or corner hides. Its parent must cover the screen.
class SafeAreaFitter : public Component {
 private:
  void OnEnabled() override { OnFrame(); }
  void OnFrame() override;
};

}  // namespace engine
