/*
 * Works out what a camera sees and converts points between the world, the viewport and the screen.
 * Nearly all of it rests on Lens, the screen's edges at depth 1, which LensAt scales to a given
 * depth for the projection and the point conversions alike, so that drawing and picking agree.
 * Running cameras register themselves in the Stage's list, where Main and All find them.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/device.h"
#include "engine/render/stage.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// The screen's edges in metres at a depth in front of the camera.
Rect LensAt(const Camera& camera, float depth) {
  const Rect lens = camera.Lens();
  const float scale = camera.orthographic ? 1.f : depth;
  return {lens.min * scale, lens.max * scale};
}

/// Looking along +z through `lens`, the screen's edges at the near plane, into clip space from -1 to 1.
Mat4 Perspective(const Rect& lens, float near, float far) {
  const Vec2 size = lens.Size(), middle = lens.min + lens.max;
  Mat4 projection{0.f};
  projection[0][0] = 2.f * near / size.x;
  projection[1][1] = 2.f * near / size.y;
  // An off-centre lens shifts the picture in proportion to depth, which the division by w = z
  // turns into a constant shift.
  projection[2][0] = -middle.x / size.x;
  projection[2][1] = -middle.y / size.y;
  // With the term below, this takes depth `near` to -1 and `far` to 1 after the division by w.
  projection[2][2] = (far + near) / (far - near);
  projection[2][3] = 1.f;
  projection[3][2] = -2.f * far * near / (far - near);
  return projection;
}

}  // namespace

Ref<Camera> Camera::Main() {
  // Enabling appends to the list, so searching from the back meets the latest first.
  const auto main = std::find_if(All().rbegin(), All().rend(),
                                 [](const Camera* camera) { return camera->Owner().HasTag(kMainCameraTag); });
  return main == All().rend() ? nullptr : *main;
}

const std::vector<Camera*>& Camera::All() { return Stage::Get().cameras; }

void Camera::OnEnabled() {
  lastDrawnFrame_ = kNeverDrawn;
  Stage::Get().cameras.push_back(this);
}
void Camera::OnDisabled() { std::erase(Stage::Get().cameras, this); }

bool Camera::TakeDrawTurn() {
  const int frame = Time::Frame();
  // With an interval of 3, a camera that drew in frame 10 sits out 11 and 12 and draws in 13.
  if (target && lastDrawnFrame_ != kNeverDrawn && frame - lastDrawnFrame_ < drawInterval) return false;
  lastDrawnFrame_ = frame;
  return true;
}

Vec2 Camera::ScreenSize() const { return target && !fillsScreen ? target->Size() : glm::max(ThisDevice().screen, 1); }

float Camera::Aspect() const {
  const Vec2 size = ScreenSize();
  return size.x / size.y;
}

Rect Camera::Lens() const {
  constexpr float kLeastShare = 1e-3f;  // Keeps a frame squashed to a line finite.
  const Vec2 share = glm::max(frame.Size(), kLeastShare);
  const float frameAspect = Aspect() * share.x / share.y;
  float half = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2.f);
  // Half the width is half * frameAspect, so this makes it half * leastAspect: at an aspect of 0.5
  // and a least of 1.5, the height triples.
  if (leastAspect > 0.f && frameAspect < leastAspect) half *= leastAspect / frameAspect;
  const Vec2 halfFrame{half * frameAspect, half};
  // The frame spans -halfFrame to halfFrame, and the screen reaches past it in proportion.
  const Vec2 perShare = 2.f * halfFrame / share;
  // For a frame over the right half, x from 0.5 to 1, perShare.x is 4 half-widths: the lens runs
  // from -3 to 1 of them, with the axis in the frame's middle.
  return {-halfFrame - frame.min * perShare, -halfFrame + (Vec2{1.f} - frame.min) * perShare};
}

Mat4 Camera::WorldToView() const {
  // Moves first, then turns back; the conjugate undoes a unit rotation. The object's scale plays
  // no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Frustum Camera::ViewFrustumAt(const Object& eye) const {
  return Frustum(Projection() * glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position()));
}

Mat4 Camera::Projection() const {
  const Rect lens = LensAt(*this, nearClip);
  return orthographic ? glm::orthoLH_NO(lens.min.x, lens.max.x, lens.min.y, lens.max.y, nearClip, farClip)
                      : Perspective(lens, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  constexpr float kLeastDepth = 1e-5f;  // Keeps a point beside the camera finite.
  const Vec3 local = Owner().DirectionToLocal(point - Owner().Position());
  const float depth = Sign(local.z) * std::max(std::abs(local.z), kLeastDepth);
  const Rect lens = LensAt(*this, depth);
  // Behind a perspective camera the negative depth swaps the lens's edges, which is what mirrors x
  // and y. z is returned as it was, without the least depth.
  return {(Vec2(local) - lens.min) / lens.Size(), local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Rect lens = LensAt(*this, point.z);
  const Vec2 across = lens.min + Vec2(point) * lens.Size();
  return Owner().Position() + Owner().DirectionToWorld({across, point.z});
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(ScreenSize(), 1.f); }

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(ScreenSize(), 1.f)); }

Ray Camera::ScreenRay(Vec2 point) const {
  const Rect lens = Lens();
  // Lens is taken at depth 1, to match the 1 in the direction's z. Orthographic rays all run
  // parallel to the axis.
  const Vec2 across = orthographic ? Vec2{} : lens.min + point / ScreenSize() * lens.Size();
  return {ScreenToWorld({point, nearClip}), Owner().DirectionToWorld(glm::normalize(Vec3{across, 1.f}))};
}

bool Camera::Sees(const Bounds& bounds, int layer) const {
  if (!HasLayer(layers, layer)) return false;
  // `layer` indexes the array and must be below kLayerCount. The frustum is built anew on each
  // call, so the cheaper tests come first.
  if (cullDistances[layer] > 0.f && DistanceTo(bounds, Owner().Position()) > cullDistances[layer]) return false;
  return ViewFrustum().Touches(bounds);
}

}  // namespace engine
