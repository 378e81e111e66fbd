#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/device.h"
#include "engine/render/stage.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// Half the view's width and height, in metres, at a depth in front of the camera.
Vec2 HalfExtent(const Camera& camera, float depth) {
  const float height =
      camera.orthographic ? camera.orthographicSize : depth * std::tan(camera.fieldOfView * kDegToRad / 2.f);
  return {height * camera.Aspect(), height};
}

}  // namespace

Ref<Camera> Camera::Main() {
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
  if (target && lastDrawnFrame_ != kNeverDrawn && frame - lastDrawnFrame_ < drawInterval) return false;
  lastDrawnFrame_ = frame;
  return true;
}

Vec2 Camera::ScreenSize() const { return target && !fillsScreen ? target->Size() : glm::max(ThisDevice().screen, 1); }

float Camera::Aspect() const {
  const Vec2 size = ScreenSize();
  return size.x / size.y;
}

Mat4 Camera::WorldToView() const {
  return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::Projection() const {
  const Vec2 half = HalfExtent(*this, nearClip);
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  constexpr float kLeastDepth = 1e-5f;  // Keeps a point beside the camera finite.
  const Vec3 local = Owner().DirectionToLocal(point - Owner().Position());
  const float depth = Sign(local.z) * std::max(std::abs(local.z), kLeastDepth);
  return {Vec2(local) / HalfExtent(*this, depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec2 across = (Vec2(point) * 2.f - 1.f) * HalfExtent(*this, point.z);
  return Owner().Position() + Owner().DirectionToWorld({across, point.z});
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(ScreenSize(), 1.f); }

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(ScreenSize(), 1.f)); }

Ray Camera::ScreenRay(Vec2 point) const {
  const Vec2 across = orthographic ? Vec2{} : (point / ScreenSize() * 2.f - 1.f) * HalfExtent(*this, 1.f);
  return {ScreenToWorld({point, nearClip}), Owner().DirectionToWorld(glm::normalize(Vec3{across, 1.f}))};
}

bool Camera::Sees(const Bounds& bounds, int layer) const {
  if (!HasLayer(layers, layer)) return false;
  if (cullDistances[layer] > 0.f && DistanceTo(bounds, Owner().Position()) > cullDistances[layer]) return false;
  return ViewFrustum().Touches(bounds);
}

}  // namespace engine
