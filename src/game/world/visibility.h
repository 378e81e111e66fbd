// Small scene components that keep the open map cheap to draw, and keep decorative things facing, following or
// resting on what they should: distance culling, per-layer cull distances, sprites that fade in near the camera,
// renderers switched by a stand-in, camera-facing billboards, an object that floats above another, points that follow
// the ground, a renderer's own cut-off, a box projector and the choice of a background character's pose.
//
// Distances are straight lines to the scene camera (KOV_SceneManager::SceneCamera); while there is none, they wait.
// Several act only on frames whose number divides by their skip count; a count of 1 or less acts every frame.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/colour.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace engine {
class Camera;
class Light;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace visibility {

/// Whether a component with that skip count acts in this frame.
bool ActsThisFrame(int skipCount);

}  // namespace visibility

/// Forces its renderers off from `active_distance` on and back on nearer: their objects and components keep running.
class KOV_LOD : public engine::Component {
 public:
  int refresh_rate = 2;          ///< Skip count.
  float active_distance = 25.f;  ///< Metres.
  std::vector<engine::Ref<engine::MeshRenderer>> meshes;

 private:
  void OnCreate() override;
  engine::Routine Cull();
};

/// Grass cards culled around the player's car of the second car package. Its culling is started by nothing.
class BillboardGrass : public engine::Component {
 public:
  int frameToFrame = 4;                                   ///< Skip count.
  std::vector<engine::Ref<engine::MeshRenderer>> meshes;  ///< Its own and its children's, gathered at creation.
  bool isEnable = false;
  float cull_distance = 25.f;  ///< Metres.

  /// Runs while `isEnable`, one check at the end of each frame it acts on.
  engine::Routine CullAroundVehicle();

 private:
  void OnCreate() override;
};

/// Fades a sprite in when the camera comes within 10 m and out when it leaves, checking every `wait` seconds while the
/// sprite is on screen. The fade is the renderer's own tint, so the material stays shared.
class SpriteAlphaBlender : public engine::Component {
 public:
  static constexpr float kNear = 10.f;           ///< Metres.
  static constexpr float kFadePerSecond = 0.5f;  ///< Of opacity.

  engine::Ref<engine::MeshRenderer> spriteRenderer;
  float wait = 0.5f;  ///< Seconds between checks.
  bool tooClose = false;
  bool tooFar = false;
  float targetAlpha = 0.f;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  engine::Routine Begin();
  engine::Routine Watch();
  engine::Routine Fade();
  void StartFade();
  void SetWatching(bool watching);
  float Distance() const;

  engine::RoutineHandle watcher_;
  engine::RoutineHandle fader_;
  bool started_ = false;
  bool onScreen_ = false;
  bool watching_ = false;
};

/// A stand-in for a larger renderer above it, whose bounds it takes: the larger one is drawn only while the
/// stand-in's own renderer is on screen and the scene wants it shown. Its own renderer is best shadow-only and casting
/// none, so that it is never drawn itself.
class OnVisibleControl : public engine::Component {
 public:
  static constexpr float kQuickFade = 0.2f, kSlowFade = 4.f;  ///< Seconds.

  engine::Ref<engine::MeshRenderer> m_renderer;  ///< That of the highest object above with one.
  bool m_visible = false;
  bool m_wantToVisible = false;

  /// Bound in the scene: shows (fading in over 4 s) or hides (fading out, then off) the larger renderer.
  void Visibled(bool visible);

 private:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void BecameVisible();
  void BecameInvisible();
  /// A new fade ends the last one, and its switching off, where it stands.
  void FadeTo(float alpha, float seconds, bool thenOff);

  engine::Ref<engine::Renderer> own_;
  engine::Tween fade_;
};

/// Raises its events when its object's renderer comes on screen or leaves it.
class OnVisibleTrigger : public engine::Component {
 public:
  engine::Event<> OnVisibleEvent;
  engine::Event<> OnInvisibleEvent;

 private:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;

  engine::Ref<engine::Renderer> own_;
};

/// Gives the camera on its object a cull distance for each listed layer when the scene starts; the others see as far
/// as the camera does.
class SetLayerCullDistances : public engine::Component {
 public:
  struct KOV_CullDistances {
    int _layer = 0;            ///< 0..31.
    float _maxDistance = 0.f;  ///< Metres; 0 is as far as the camera sees.
  };
  std::vector<KOV_CullDistances> _distances;  ///< A later entry for the same layer wins.

 private:
  void OnStart() override;
};

/// A designer's shadow settings for a light, applied while the scene is edited; the running game leaves them alone.
class Shadow_Ch : public engine::Component {
 public:
  enum class Smoothness { kHard, kSoft };

  engine::Ref<engine::Light> Sun;  ///< None is the light on this object.
  int ShadowResolution = 256;      ///< Pixels.
  Smoothness ShadowSmoothness = Smoothness::kSoft;
  float ShadowStrength = 0.5f;
};

/// Before it is drawn: looks the way the scene camera looks.
class KOV_LookAt : public engine::Component {
 public:
  engine::Ref<engine::Object> target;  ///< Not read.
  int frameRate = 4;                   ///< Skip count.

 private:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Face();

  engine::Ref<engine::Renderer> own_;
};

/// Before it is drawn: turns to the scene camera, upright when `LockY`, else tipped to look up at it.
class BillboradController : public engine::Component {
 public:
  engine::Ref<engine::Object> target;  ///< Not read.
  int frameToFrame = 4;                ///< Skip count.
  bool LockY = true;
  engine::Vec3 Vec;  ///< The last point looked at.

 private:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Face();

  engine::Ref<engine::Renderer> own_;
};

/// Before it is drawn: floats `upOffset` metres above its target.
class KOV_AlwaysOnTransform : public engine::Component {
 public:
  engine::Ref<engine::Object> target;
  int frameRate = 4;     ///< Skip count.
  float upOffset = 1.f;  ///< Metres.

 private:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Follow();

  engine::Ref<engine::Renderer> own_;
};

/// Points that rest on the ground below this object, each frame, or drop back to their parent's height once.
class AlwaysUpY : public engine::Component {
 public:
  enum class MisTriggerCondition { disable, enable, reset };

  engine::LayerMask mask = engine::kAllLayers;
  MisTriggerCondition info = MisTriggerCondition::disable;  ///< Set by the scene; a reset turns into disable.
  std::vector<engine::Ref<engine::Object>> points;
  engine::Vec3 rayOffset;   ///< From this object's position; its y becomes `allowOffset`.
  float allowOffset = 1.f;  ///< Metres up and down that the points may follow the ground.
  float addOffset = 0.f;    ///< Metres above the ground.
  bool getChilds = false;   ///< Not read.

 private:
  void OnFrame() override;
  /// Eases every point toward the ground, unless the ray finds a trigger of this object's own.
  void Follow();
};

/// Feeds its `_Cutoff` to its renderer's own cut-off every frame.
class PropBlock : public engine::Component {
 public:
  engine::Colour _color;  ///< Not read.
  float _Cutoff = 0.5f;   ///< Opacity.
  engine::Ref<engine::MeshRenderer> _renderer;

 private:
  void OnStart() override;
  void OnFrame() override;

  float* _block = nullptr;  ///< The renderer's own "_Cutoff".
};

/// Casts its mesh's material onto what lies in its box collider: every frame it hands the renderer the matrix from the
/// world into the box, "_WorldToProjector", for a material that reads it.
class CubeProjector : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> m_mineMesh;
  engine::Ref<engine::Object> m_mineMat;                                  ///< Not read.
  float m_size = 0.f, m_nearClip = 0.f, m_farClip = 0.f, m_aspect = 1.f;  ///< Metres, and width over height.
  engine::Mat4 m_worldToProjector{1.f};

 private:
  void OnFrame() override;

  engine::Mat4* m_block = nullptr;
};

/// A background character who sits, on an even chance, when the scene starts.
class RandomCharCustomiser : public engine::Component {
 public:
  int sitIndex = 0;
  std::vector<std::string> boolList;  ///< Names of the animator's bools.

 private:
  void OnStart() override;
};

/// Markers for the scene; they do nothing.
class AlwaysOnSurface : public engine::Component {};
class Rotator_Constraint : public engine::Component {};

/// A decal that was to follow the ground; data only.
class DynamicSurfaceDecal : public engine::Component {
 public:
  engine::LayerMask groundMask = engine::kAllLayers;
  engine::Vec3 rayOffset;
  float allowOffset = 1.f;  ///< Metres.
  float addOffset = 0.f;    ///< Metres.
  bool rotate = false;
  std::vector<engine::Vec3> initialVertices, vertices;
  engine::Vec3 lastPosition;
  engine::Quat initialRotation{1, 0, 0, 0};
};

/// Data only.
class PropertyBlockSetter : public engine::Component {
 public:
  engine::Colour _color;
  bool SetBlock = false;
  engine::Ref<engine::Object> MainTexture;
  engine::Ref<engine::MeshRenderer> meshRenderer;
};
