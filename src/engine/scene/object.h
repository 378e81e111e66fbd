#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layer_mask.h"

namespace engine {

class Component;
class Scene;

/// Whether a search sees inactive objects.
enum class Include { kActive, kInactiveToo };
/// What stays the same when an object changes parent.
enum class Keep { kWorldPose, kLocalPose };

inline constexpr std::string_view kUntagged = "Untagged";

/// A node of the scene: a name, a pose, children and components. Made by Scene::Add, AddChild or Instantiate.
class Object final : public Tracked {
  class MadeByWorld {
    friend class World;
    MadeByWorld() = default;
  };

 public:
  Object(MadeByWorld, Scene& scene, std::string name);
  ~Object() override;

  // Identity

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the top down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  Object& SetTag(std::string_view tag);
  int Layer() const { return layer_; }
  Object& SetLayer(int layer);
  /// This object and everything below it.
  Object& SetLayerOfTree(int layer);

  // Life

  /// The object's own switch.
  bool IsActiveSelf() const { return activeSelf_; }
  /// Switched on, as is everything above it, in a scene that has begun.
  bool IsActive() const { return active_; }
  /// Creation, enabling and disabling run inside this call.
  void SetActive(bool active);
  /// With everything below it, at the end of the frame, or of the frame `delay` scaled seconds from now.
  void Destroy(float delay = 0.f);
  /// Moves the object to the top of a scene that is never unloaded.
  void KeepAcrossScenes();
  /// True while a scene or template that holds it is still being built.
  bool IsDormant() const;

  // Hierarchy

  Ref<Object> Parent() const { return parent_; }
  /// The topmost object above this one, or itself.
  Object& Root();
  /// Null moves it to the top of its scene. It becomes the last child.
  void SetParent(Object* parent, Keep keep = Keep::kWorldPose);
  /// A new last child on this object's layer.
  Object& AddChild(std::string name, Vec3 localPosition = {}, Vec3 localAngles = {});
  int ChildCount() const { return int(children_.size()); }
  /// A missing child is a fault.
  Object& Child(int index) const;
  Object& Child(std::string_view path) const;
  /// The child of that name, or by a path such as "Cab/Door", active or not; none when there is none.
  Ref<Object> FindChild(std::string_view path) const;
  /// The first object of that name anywhere below, active or not.
  Ref<Object> FindBelow(std::string_view name) const;
  /// Copy it if the loop may add, move or reorder children.
  const std::vector<Object*>& Children() const { return children_; }
  int SiblingIndex() const;
  /// Clamped, so a large index makes it the last.
  void SetSiblingIndex(int index);
  /// True for the object itself too.
  bool IsWithin(const Object& ancestor) const;

  // Pose. Plain names are in world space; angles are degrees. A non-finite value is refused and reported as a fault.

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalAngles() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation_); }
  void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition_, rotation); }
  void SetLocalAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalPose(Vec3 position, Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
  Quat Rotation() const;
  Vec3 Angles() const { return ToEuler(Rotation()); }
  /// The product of the scales from the top down.
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  /// Does nothing when the target is where the object is.
  void LookAt(Vec3 target, Vec3 up = kUp);
  /// Turns about the object's own axes.
  void Turn(Vec3 degrees) { SetLocalRotation(localRotation_ * Euler(degrees)); }

  const Mat4& LocalToWorld() const {
    if (poseStale_) RefreshPose();
    return localToWorld_;
  }
  Vec3 PointToWorld(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.f)); }
  Vec3 PointToLocal(Vec3 world) const;
  /// Directions turn with the object and ignore its scale.
  Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  // Components. T may be a base class or an interface.

  /// On an active object, creation and enabling run inside this call; while a scene or template is being built they
  /// wait until it is whole.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(First(Reach::kSelf, Include::kInactiveToo, &Cast<T>));
  }
  /// On this object or below it, depth first. The object itself is searched even when inactive.
  template <class T>
  Ref<T> GetBelow(Include include = Include::kActive) const {
    return static_cast<T*>(First(Reach::kBelow, include, &Cast<T>));
  }
  /// On this object or the nearest above it, active or not.
  template <class T>
  Ref<T> GetAbove() const {
    return static_cast<T*>(First(Reach::kAbove, Include::kInactiveToo, &Cast<T>));
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return Typed<T>(All(Reach::kSelf, Include::kInactiveToo, &Cast<T>));
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Include include = Include::kActive) const {
    return Typed<T>(All(Reach::kBelow, include, &Cast<T>));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// The plumbing of the typed searches here and in search.h.
  using Caster = void* (*)(Component*);
  template <class T>
  static void* Cast(Component* component) {
    return dynamic_cast<T*>(component);
  }
  template <class T>
  static std::vector<Ref<T>> Typed(const std::vector<void*>& found) {
    std::vector<Ref<T>> typed;
    typed.reserve(found.size());
    for (void* each : found) typed.emplace_back(static_cast<T*>(each));
    return typed;
  }

 private:
  friend class Component;
  friend class World;
  enum class Reach { kSelf, kBelow, kAbove };

  void Attach(std::unique_ptr<Component> component);
  void* First(Reach reach, Include include, Caster cast) const;
  std::vector<void*> All(Reach reach, Include include, Caster cast) const;
  std::vector<Object*>& Siblings() const;
  void JoinScene(Scene& scene);
  void MarkPoseStale();
  void TellReparented();
  void RefreshPose() const;

  std::string name_;
  std::string tag_{kUntagged};
  Scene* scene_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  mutable Mat4 localToWorld_;
  mutable Quat rotation_;
  mutable bool poseStale_ = true;  ///< When set here, it is set on everything below too.

  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool underConstruction_ = false;
  bool dying_ = false;
  bool poseWatched_ = false;
};

}  // namespace engine
