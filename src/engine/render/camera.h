#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/colour.h"
#include "engine/render/frustum.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// Looks along its object's z axis and draws while it is running. Everything here works without a picture.
class Camera : public Component {
 public:
  enum class Background { kSky, kColour };

  float fieldOfView = 60.f;  ///< Degrees, bottom to top of the frame.
  bool orthographic = false;
  float orthographicSize = 5.f;  ///< Half the height of an orthographic view's frame, in metres.
  /// The part of the screen that the view is framed for, in shares of the screen from its bottom left; the whole of it
  /// by default. The field of view (or the orthographic size) spans the frame's height, the view's axis passes through
  /// the frame's middle, and the picture goes on past the frame to the screen's edges, as through a shifted lens: a
  /// subject framed so stands clear of the menus that cover the rest.
  Rect frame{{0, 0}, {1, 1}};
  /// The narrowest frame, width over height, that the field of view is chosen for: on a narrower frame the field
  /// widens until the frame's width sees as much as a frame of this shape would, so that what fills a wide screen
  /// still fits across an upright one. 0 keeps the field as it is.
  float leastAspect = 0.f;
  float nearClip = 0.3f;
  float farClip = 1500.f;
  LayerMask layers = kAllLayers;
  std::array<float, kLayerCount> cullDistances{};  ///< By layer, in metres; 0 is as far as the camera sees.

  Background background = Background::kSky;
  Colour backgroundColour = kBlack;
  bool shadows = true;          ///< An orthographic camera has neither shadows nor haze.
  float shadowDistance = 1e9f;  ///< Metres. Less than the quality's own makes shadows sharper, for a close-up.
  /// Of the running cameras that share a target only the one with the highest order draws; among equals, the one
  /// enabled last.
  int order = 0;

  std::shared_ptr<RenderTexture> target;  ///< None draws to the screen.
  /// The target is shown stretched over the whole screen, so the view has the screen's shape whatever the target's
  /// size. Clear it for a minimap or a preview, whose view has the target's shape.
  bool fillsScreen = true;
  /// Frames of the game between the pictures it draws into its target, which shows the last one in between: a view
  /// that need not move as smoothly as the screen, such as a map, costs less. 1 or less draws in every frame; the
  /// first picture after enabling is drawn at once. A camera without a target draws in every frame.
  int drawInterval = 1;

  /// The running camera whose object is tagged kMainCameraTag and which was enabled last; none if there is none.
  static Ref<Camera> Main();
  /// The running cameras, in the order enabled.
  static const std::vector<Camera*>& All();

  /// The pixels that screen points are measured in: the screen's while `fillsScreen`, else the target's.
  Vec2 ScreenSize() const;
  float Aspect() const;
  /// Where the screen's edges lie, left and bottom in `min`, right and top in `max`: in the tangents of their angles
  /// off the view's axis, or in metres for an orthographic view.
  Rect Lens() const;
  Mat4 WorldToView() const;
  Mat4 Projection() const;
  Frustum ViewFrustum() const { return Frustum(Projection() * WorldToView()); }
  /// What this camera would take in from the pose of `eye`, such as a mount that it may be moved to.
  Frustum ViewFrustumAt(const Object& eye) const;

  /// x and y from (0, 0) at the bottom left to (1, 1); z is metres in front of the camera. Behind it z is negative
  /// and x and y are mirrored.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  /// The same in pixels.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  /// From the near plane through that pixel.
  Ray ScreenRay(Vec2 point) const;
  /// Whether something of that size on that layer is in view and within the layer's cull distance.
  bool Sees(const Bounds& bounds, int layer = 0) const;
  /// Whether it is to draw in the picture of this frame, by its draw interval; it then counts from this frame. For
  /// the Picture, once a picture.
  bool TakeDrawTurn();

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  static constexpr int kNeverDrawn = -1;
  int lastDrawnFrame_ = kNeverDrawn;
};

}  // namespace engine
