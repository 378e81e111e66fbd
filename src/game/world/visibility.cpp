/*
 * Switches meshes off by distance, fades them through their tint, and turns or moves objects just
 * before they are drawn. The distance checks run in routines. Screen events and the pre-draw hooks
 * come from a renderer that the component looks up or is given, binds to, then watches while
 * enabled and unwatches when disabled. The remaining components set values once at the start or
 * refresh them each frame. The scene camera is shared by most of this and may be absent, so
 * callers test for it before measuring a distance to it.
 */
#include "game/world/visibility.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/object_helpers.h"
#include "game/foundation/scene_manager.h"
#include "game/vehicles/effects/vhx/package_car.h"

using namespace engine;

namespace visibility {

// The test for 1 or less comes first, so a count of 0 never reaches the remainder. With a count of
// 4, frames 0, 4 and 8 act, and components with the same count act together on those frames.
bool ActsThisFrame(int skipCount) { return skipCount <= 1 || Time::Frame() % skipCount == 0; }

}  // namespace visibility

namespace {

/// Metres from the scene camera, which the caller has made sure of.
float CameraDistance(const Object& object) {
  return glm::distance(object.Position(), KOV_SceneManager::SceneCamera->Position());
}

/// The hooks of a component that acts on its object's own renderer: `act` runs before each camera draws it.
template <class T>
void HookBeforeDrawn(T& component, Ref<Renderer>& own, void (T::*act)()) {
  own = component.Owner().template Get<Renderer>();
  if (!own) {
    LogWarning("{} on {} has no renderer to wait for", component.TypeName(), component.Owner().Name());
    return;
  }
  own->aboutToBeDrawn.Bind(component, [&component, act] {
    if (component.IsRunning()) (component.*act)();
  });
}

// Climbs the parents starting with the object itself, so an object counts as at its own root.
bool IsAtOrBelow(const Object& object, const Object& root) {
  for (const Object* at = &object; at; at = at->Parent()) {
    if (at == &root) return true;
  }
  return false;
}

void Watch(const Ref<Renderer>& renderer) {
  if (renderer) renderer->Watch();
}
void Unwatch(const Ref<Renderer>& renderer) {
  if (renderer) renderer->Unwatch();
}

}  // namespace

// Distance culling.

void KOV_LOD::OnCreate() {
  // The list is looked at here alone: if it is empty at creation, no culling routine starts, and
  // meshes added later stay as they are.
  if (!meshes.empty()) StartRoutine(Cull());
}

Routine KOV_LOD::Cull() {
  co_await Seconds(1.f);
  for (;; co_await NextFrame()) {
    // `continue` still runs the loop's `co_await NextFrame()`, so a missing camera or a skipped
    // frame waits instead of spinning.
    if (!KOV_SceneManager::SceneCamera || !visibility::ActsThisFrame(refresh_rate)) continue;
    for (const Ref<MeshRenderer>& mesh : meshes) {
      // Each mesh is measured from its own object, not from this one. At the default 25 m, a mesh
      // at exactly 25 m is off and one at 24.9 m is on.
      if (mesh) mesh->forcedOff = CameraDistance(mesh->Owner()) >= active_distance;
    }
  }
}

void BillboardGrass::OnCreate() {
  for (const Ref<MeshRenderer>& mesh : Owner().GetAllBelow<MeshRenderer>(Include::kInactiveToo)) {
    meshes.push_back(mesh);
  }
}

Routine BillboardGrass::CullAroundVehicle() {
  // `isEnable` is read once per pass, before the wait. Clearing it ends the routine, and setting
  // it again does not revive it: the routine has to be started anew.
  while (isEnable) {
    co_await EndOfFrame();
    const Ref<VHX_CarControllerV3> vehicle = VHX_SceneManager::PlayerVehicle();
    if (!vehicle || !visibility::ActsThisFrame(frameToFrame)) continue;
    const Vec3 from = vehicle->Owner().Position();
    // Those switched off stay measured, or a card once culled would never come back.
    for (const Ref<MeshRenderer>& mesh : meshes) {
      if (mesh && mesh->IsRunning()) {
        mesh->forcedOff = glm::distance(mesh->Owner().Position(), from) >= cull_distance;
      }
    }
  }
}

// Sprite fade.

void SpriteAlphaBlender::OnCreate() {
  if (tooClose && tooFar) Destroy();
}

// Its renderer may be set after creation, as long as it is before the start.
void SpriteAlphaBlender::OnStart() {
  if (spriteRenderer) {
    spriteRenderer->becameVisible.Bind(this, [this] { onScreen_ = true; });
    spriteRenderer->becameInvisible.Bind(this, [this] { onScreen_ = false; });
    SetWatching(true);
  }
  // Until this is set, `OnEnabled` does not start watching, because the renderer may not have been
  // given yet and its events are not bound.
  started_ = true;
  StartRoutine(Begin());
}

void SpriteAlphaBlender::OnEnabled() {
  if (started_) SetWatching(true);
}

void SpriteAlphaBlender::OnDisabled() { SetWatching(false); }

void SpriteAlphaBlender::SetWatching(bool watching) {
  // `watching_` keeps the calls to `Watch` and `Unwatch` in pairs, however often enabling and
  // starting ask for the same state.
  if (watching == watching_ || !spriteRenderer) return;
  watching_ = watching;
  watching ? spriteRenderer->Watch() : spriteRenderer->Unwatch();
  // Read from the renderer, since a sprite already on screen need not raise an event. Unwatching
  // clears it, which also pauses the distance checks.
  onScreen_ = watching && spriteRenderer->IsOnScreen();
}

float SpriteAlphaBlender::Distance() const { return CameraDistance(spriteRenderer->Owner()); }

Routine SpriteAlphaBlender::Begin() {
  while (!KOV_SceneManager::SceneCamera) co_await NextFrame();
  // The first measurement sets both flags as opposites, and `Watch` keeps them so. A camera 6 m
  // away gives `tooClose` and a target of 1.
  tooClose = Distance() < kNear;
  tooFar = !tooClose;
  targetAlpha = tooClose ? 1.f : 0.f;
  watcher_ = StartRoutine(Watch());
  StartFade();
}

Routine SpriteAlphaBlender::Watch() {
  // It pauses while the sprite is off screen, and goes on where it stopped.
  while (!onScreen_) co_await NextFrame();
  if (!KOV_SceneManager::SceneCamera) {
    StopRoutines();
    co_return;
  }
  for (;;) {
    for (float waited = 0.f; waited < wait;) {
      co_await NextFrame();
      // Time off screen is not counted. With `wait` at 0.5 and frames of 0.02 s, a check comes
      // after about 25 frames on screen.
      if (onScreen_) waited += Time::Delta();
    }
    if (!KOV_SceneManager::SceneCamera) continue;
    const float distance = Distance();
    // Both comparisons are strict, so a camera at exactly 10 m changes nothing, and a fade is
    // requested only when the side changes.
    if (tooClose && distance > kNear) {
      tooClose = false;
      tooFar = true;
      targetAlpha = 0.f;
      StartFade();
    } else if (tooFar && distance < kNear) {
      tooClose = true;
      tooFar = false;
      targetAlpha = 1.f;
      StartFade();
    }
  }
}

void SpriteAlphaBlender::StartFade() {
  // A running fade reads the new target by itself.
  if (!fader_.IsRunning()) fader_ = StartRoutine(Fade());
}

Routine SpriteAlphaBlender::Fade() {
  constexpr float kCloseEnough = 0.01f;
  Colour& tint = spriteRenderer->properties.tint;
  float alpha = tint.a;
  // `targetAlpha` is read again on each pass, so a reversal midway turns the fade round from the
  // opacity reached. A full fade from 0 to 1 at 0.5 per second takes about 2 s.
  while (std::abs(alpha - targetAlpha) > kCloseEnough) {
    alpha = MoveTowards(alpha, targetAlpha, kFadePerSecond * Time::Delta());
    spriteRenderer->properties.tint = kWhite.WithAlpha(alpha);
    co_await NextFrame();
  }
  // The loop stops within 0.01 of the target, so the exact value is set here; otherwise a hidden
  // sprite could keep a trace of opacity.
  spriteRenderer->properties.tint = kWhite.WithAlpha(targetAlpha);
}

// Visibility stand-in.

void OnVisibleControl::OnCreate() {
  m_renderer = TransformExtensions::GetTopmostParentComponent<MeshRenderer>(Owner());
  own_ = Owner().Get<Renderer>();
  if (own_) {
    own_->becameVisible.Bind(this, &OnVisibleControl::BecameVisible);
    own_->becameInvisible.Bind(this, &OnVisibleControl::BecameInvisible);
  }
  if (!m_renderer) return;
  Owner().SetRotation(Quat{1, 0, 0, 0});
  Owner().SetLocalScale(m_renderer->WorldBounds().Size());
  // Brings the opacity down to 0 while the renderer is already off, so that the first showing
  // fades in from clear.
  FadeTo(0.f, 0.1f, false);
  m_renderer->forcedOff = true;
}

void OnVisibleControl::OnEnabled() { Watch(own_); }
void OnVisibleControl::OnDisabled() { Unwatch(own_); }

void OnVisibleControl::BecameVisible() {
  // `m_wantToVisible` starts false, so coming on screen shows nothing until `Visibled(true)` has
  // been called.
  if (!IsRunning() || !m_wantToVisible || !m_renderer) return;
  m_visible = true;
  m_renderer->forcedOff = false;
  // It was faded out when it went off screen.
  FadeTo(1.f, kQuickFade, false);
}

void OnVisibleControl::BecameInvisible() {
  if (!IsRunning()) return;
  m_visible = false;
  if (m_renderer) FadeTo(0.f, kQuickFade, true);
}

void OnVisibleControl::Visibled(bool visible) {
  CancelCalls("AbsoluteVisibling");
  m_wantToVisible = m_visible = visible;
  if (!m_renderer) return;
  // Switched on before the fade, or the fade in would go unseen. Hiding leaves it on until the
  // fade out has ended.
  if (visible) m_renderer->forcedOff = false;
  FadeTo(visible ? 1.f : 0.f, kSlowFade, !visible);
}

void OnVisibleControl::FadeTo(float alpha, float seconds, bool thenOff) {
  // The old fade must stop first: its closing step could otherwise switch the renderer off after a
  // new fade in had begun. Callers make sure that `m_renderer` is set.
  fade_.Stop();
  MeshRenderer& renderer = *m_renderer;
  const auto get = [](MeshRenderer& shown) { return shown.properties.tint.a; };
  const auto set = [](MeshRenderer& shown, float a) { shown.properties.tint.a = a; };
  fade_ = TweenValue(renderer, get, set, alpha, seconds).Eased(Ease::kLinear);
  if (thenOff) fade_.Then(renderer, [&renderer] { renderer.forcedOff = true; });
}

// Visibility events.

void OnVisibleTrigger::OnCreate() {
  own_ = Owner().Get<Renderer>();
  if (!own_) return;
  own_->becameVisible.Bind(this, [this] {
    if (IsRunning()) OnVisibleEvent.Raise();
  });
  own_->becameInvisible.Bind(this, [this] {
    if (IsRunning()) OnInvisibleEvent.Raise();
  });
}

void OnVisibleTrigger::OnEnabled() { Watch(own_); }
void OnVisibleTrigger::OnDisabled() { Unwatch(own_); }

// Layer cull distances.

void SetLayerCullDistances::OnStart() {
  // Starts at zero, so layers that are not listed get 0, the value for no limit of their own.
  std::array<float, kLayerCount> distances{};
  for (const KOV_CullDistances& entry : _distances) {
    if (entry._layer < 0 || entry._layer >= kLayerCount) {
      LogWarning("{} on {}: there is no layer {}", TypeName(), Owner().Name(), entry._layer);
      continue;
    }
    distances[entry._layer] = entry._maxDistance;
  }
  Owner().Get<Camera>()->cullDistances = distances;
}

// Facing and following, before each camera draws.

void KOV_LookAt::OnCreate() { HookBeforeDrawn(*this, own_, &KOV_LookAt::Face); }
void KOV_LookAt::OnEnabled() { Watch(own_); }
void KOV_LookAt::OnDisabled() { Unwatch(own_); }

void KOV_LookAt::Face() {
  if (!KOV_SceneManager::SceneCamera || !visibility::ActsThisFrame(frameRate)) return;
  // Looks along the camera's direction rather than at the camera, so objects facing this way stay
  // parallel wherever they stand.
  Owner().LookAt(Owner().Position() + KOV_SceneManager::SceneCamera->Forward());
}

void BillboradController::OnCreate() { HookBeforeDrawn(*this, own_, &BillboradController::Face); }
void BillboradController::OnEnabled() { Watch(own_); }
void BillboradController::OnDisabled() { Unwatch(own_); }

void BillboradController::Face() {
  if (!KOV_SceneManager::SceneCamera || !visibility::ActsThisFrame(frameToFrame)) return;
  const Vec3 eye = KOV_SceneManager::SceneCamera->Position();
  if (LockY) {
    // Taking the object's own height keeps the look level: with the eye at height 10 and the
    // object at 2, it looks at height 2.
    Vec = {eye.x, Owner().Position().y, eye.z};
    Owner().LookAt(Vec);
  } else {
    Vec = eye;
    Owner().LookAt(Vec + kUp);
  }
}

void KOV_AlwaysOnTransform::OnCreate() { HookBeforeDrawn(*this, own_, &KOV_AlwaysOnTransform::Follow); }
void KOV_AlwaysOnTransform::OnEnabled() { Watch(own_); }
void KOV_AlwaysOnTransform::OnDisabled() { Unwatch(own_); }

void KOV_AlwaysOnTransform::Follow() {
  if (!KOV_SceneManager::SceneCamera || !visibility::ActsThisFrame(frameRate)) return;
  Owner().SetPosition(target->Position() + upOffset * kUp);
}

// Ground-following points.

void AlwaysUpY::OnFrame() {
  if (info == MisTriggerCondition::disable) return;
  rayOffset.y = allowOffset;
  if (info == MisTriggerCondition::reset) {
    for (const Ref<Object>& point : points) {
      const Vec3 local = point->LocalPosition();
      point->SetLocalPosition({local.x, 0.f, local.z});
    }
    // Makes the reset a single step; later frames return at once until the scene sets `info`
    // again.
    info = MisTriggerCondition::disable;
    return;
  }
  Follow();
}

void AlwaysUpY::Follow() {
  // Every point casts from this object, so one ray serves them all.
  const Vec3 own = Owner().Position();
  // The ray starts `allowOffset` above this object and is twice that long. With 1 m, it covers
  // from 1 m above to 1 m below.
  const std::optional<Hit> hit = Raycast({own + rayOffset, -kUp}, 2.f * allowOffset, {mask, Triggers::kHit});
  if (hit && hit->collider->IsTrigger() && IsAtOrBelow(hit->collider->Owner(), Owner())) return;
  // The share of the remaining height covered in a frame: 0.04 at 0.02 s. The clamp stops frames
  // longer than half a second from overshooting.
  const float ease = Clamp01(2.f * Time::Delta());
  for (const Ref<Object>& point : points) {
    if (!hit) {
      // With no ground in reach, the point goes straight to its parent's origin, without easing.
      point->SetLocalPosition({});
      continue;
    }
    // The offset is added after the clamp. With this object at height 5, `allowOffset` 1 and
    // `addOffset` 0.1, ground at 4.3 gives 4.4, and ground at 6 gives 6.1.
    const float ground = glm::clamp(hit->point.y, own.y - allowOffset, own.y + allowOffset) + addOffset;
    Vec3 place = point->Position();
    place.y = Lerp(place.y, ground, ease);
    point->SetPosition(place);
  }
}

// Renderer values.

void PropBlock::OnStart() {
  _renderer = Owner().Get<MeshRenderer>();
  if (_renderer) _block = _renderer->properties.Float("_Cutoff");
}

void PropBlock::OnFrame() {
  if (_renderer && _block) *_block = _Cutoff;
}

void CubeProjector::OnFrame() {
  // Half the box's x size serves all three axes, so the projected volume is a cube whatever the
  // box's y and z.
  const float half = Owner().Get<BoxCollider>()->Size().x / 2.f;
  m_size = half;
  m_nearClip = -half;
  m_farClip = half;
  m_aspect = 1.f;
  // The inverse takes a world point into this object's space, then the projection maps -half..half
  // to -1..1 on each axis. In a box 4 m wide, a local x of 1 becomes 0.5.
  m_worldToProjector = glm::orthoLH_NO(-half, half, -half, half, -half, half) * glm::inverse(Owner().LocalToWorld());
  if (!m_mineMesh) return;
  // Looked up on first use, so the mesh may be given after the start.
  if (!m_block) m_block = m_mineMesh->properties.Matrix("_WorldToProjector");
  *m_block = m_worldToProjector;
}

// Background characters.

void RandomCharCustomiser::OnStart() {
  // The roll is 0 or 1; on 1 the character keeps its usual pose, and `sitIndex` is not checked.
  if (Dice().Range(0, 2) != 0) return;
  if (sitIndex < 0 || sitIndex >= int(boolList.size())) {
    LogWarning("{} on {}: no pose {} among {}", TypeName(), Owner().Name(), sitIndex, boolList.size());
    return;
  }
  if (const Ref<Animator> animator = Owner().GetBelow<Animator>()) animator->SetBool(boolList[sitIndex], true);
}
