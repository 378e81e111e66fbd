/*
 * Keeps the tree of objects, their poses and the searches through their components. Local poses
 * are the stored truth; world poses are cached, marked stale down the tree on a change and rebuilt
 * from the parent on the next read. Parent and child links are plain pointers kept in step by
 * hand, with top-level objects listed in their scene's roots, while each object owns its
 * components. Changes that can affect activity are handed to the World, which refreshes the
 * object.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

namespace engine {

Object::Object(MadeByWorld, Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {}

Object::~Object() = default;

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

Object& Object::SetTag(std::string_view tag) {
  tag_ = tag;
  return *this;
}

Object& Object::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw Fault(fmt::format("there is no layer {}", layer));
  if (std::exchange(layer_, layer) == layer) return *this;
  for (const auto& component : components_) {
    if (component->running_) component->OnLayerChanged();
  }
  return *this;
}

Object& Object::SetLayerOfTree(int layer) {
  // Children go first, so a layer out of range throws at the deepest first child before anything
  // has changed.
  for (Object* child : children_) child->SetLayerOfTree(layer);
  return SetLayer(layer);
}

void Object::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) World::Get().Refresh(*this);
}

void Object::Destroy(float delay) { World::Get().DestroyLater(*this, delay); }

void Object::KeepAcrossScenes() {
  SetParent(nullptr);
  // Siblings() depends on the scene of a top-level object, so it must leave the old scene's roots
  // before JoinScene and enter the new ones after it.
  std::erase(Siblings(), this);
  JoinScene(World::Get().KeptScene());
  Siblings().push_back(this);
}

// Only the topmost object asks the scene; on the way up, any object under construction settles the
// answer.
bool Object::IsDormant() const { return underConstruction_ || (parent_ ? parent_->IsDormant() : !scene_->begun_); }

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

void Object::SetParent(Object* parent, Keep keep) {
  // What is being destroyed stays where it is: its end cannot be undone.
  if (parent == parent_ || dying_) return;
  // A loop in the tree would make every walk up or down it endless.
  if (parent && parent->IsWithin(*this)) throw Fault(fmt::format("{} cannot hang below itself", Path()));
  // Read before relinking, because afterwards the same calls would answer for the new parent.
  const Vec3 position = Position(), scale = Scale();
  const Quat rotation = Rotation();

  std::erase(Siblings(), this);
  parent_ = parent;
  if (parent && parent->scene_ != scene_) JoinScene(*parent->scene_);
  Siblings().push_back(this);

  // Needed even when the local pose stays the same, since the world pose now follows another
  // parent.
  MarkPoseStale();
  if (keep == Keep::kWorldPose) {
    // A world scale of 2 under a parent of scale 4 becomes a local 0.5. A parent scaled to 0 on an
    // axis gives a value that is not finite, and the old local scale stays.
    const Vec3 localScale = parent ? scale / parent->Scale() : scale;
    if (IsFinite(localScale)) SetLocalScale(localScale);
    SetPose(position, rotation);
  }
  TellReparented();
  // Whether the object is active depends on everything above it, which has just changed.
  World::Get().Refresh(*this);
}

Object& Object::AddChild(std::string name, Vec3 localPosition, Vec3 localAngles) {
  Object& child = World::Get().AddObject(*scene_, this, std::move(name));
  child.SetLocalPose(localPosition, Euler(localAngles));
  return child;
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Fault(fmt::format("{} has no child {}", Path(), index));
  return *children_[size_t(index)];
}

Object& Object::Child(std::string_view path) const {
  Object* child = FindChild(path);
  if (!child) throw Fault(fmt::format("{} has no child \"{}\"", Path(), path));
  return *child;
}

// "Cab/Door" splits at index 3: each child named "Cab" is searched for "Door", and when the first
// "Cab" has none the next one is tried. Without a slash the whole path is the name.
Ref<Object> Object::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    if (Ref<Object> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Object> Object::FindBelow(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
    if (Ref<Object> found = child->FindBelow(name)) return found;
  }
  return nullptr;
}

int Object::SiblingIndex() const { return int(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The object is taken out first, so the clamp uses the shorter list: of 4 siblings 3 remain, and
  // index 9 becomes 3, the end.
  siblings.insert(siblings.begin() + Clamp(index, 0, int(siblings.size())), this);
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

// Changes only the scene pointers of the subtree; the caller moves the object between the lists of
// roots.
void Object::JoinScene(Scene& scene) {
  scene_ = &scene;
  for (Object* child : children_) child->JoinScene(scene);
}

void Object::TellReparented() {
  for (const auto& component : components_) {
    if (component->running_) component->OnReparented();
  }
  for (Object* child : children_) child->TellReparented();
}

void Object::SetLocalPose(Vec3 position, Quat rotation) {
  // NaN never compares equal, so a pose containing it passes this test and is refused by the next.
  if (position == localPosition_ && rotation == localRotation_) return;
  if (!IsFinite(position) || !IsFinite(rotation)) return ReportFault(Path() + " refused a pose that is not finite");
  localPosition_ = position;
  // Only when it has drifted, so that a rotation reads back exactly as it was set.
  const bool isUnit = std::abs(glm::dot(rotation, rotation) - 1.f) < 1e-5f;
  localRotation_ = isUnit ? rotation : glm::normalize(rotation);
  MarkPoseStale();
}

void Object::SetLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  if (!IsFinite(scale)) return ReportFault(Path() + " refused a scale that is not finite");
  localScale_ = scale;
  MarkPoseStale();
}

Quat Object::Rotation() const {
  if (poseStale_) RefreshPose();
  return rotation_;
}

// Multiplied up the chain at each call rather than cached, axis by axis and without regard to
// rotations between the levels.
Vec3 Object::Scale() const { return parent_ ? parent_->Scale() * localScale_ : localScale_; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  if (!parent_) return SetLocalPose(position, rotation);
  // For a unit rotation the conjugate is the inverse, so this takes the parent's turn off the
  // world rotation.
  SetLocalPose(parent_->PointToLocal(position), glm::conjugate(parent_->Rotation()) * rotation);
}

void Object::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = Normalized(target - Position());
  if (direction != Vec3{}) SetRotation(LookRotation(direction, up));
}

Vec3 Object::PointToLocal(Vec3 world) const {
  const Mat3 axes(LocalToWorld());
  // An object scaled to nothing has only one point.
  if (std::abs(glm::determinant(axes)) < 1e-30f) return {};
  return glm::inverse(axes) * (world - Position());
}

void Object::MarkPoseStale() {
  // Everything below a stale object is stale already, so the walk can stop here. It also keeps
  // watchers from being told again until a read has cleared the flag.
  if (poseStale_) return;
  poseStale_ = true;
  for (Object* child : children_) child->MarkPoseStale();
  if (!poseWatched_) return;
  for (const auto& component : components_) {
    if (component->watchesPose_ && component->running_) component->OnPoseChanged();
  }
}

void Object::RefreshPose() const {
  localToWorld_ = Compose(localPosition_, localRotation_, localScale_);
  rotation_ = localRotation_;
  if (parent_) {
    // LocalToWorld() refreshes a stale parent, which makes its rotation_ current for the direct
    // read on the next line. Swapping the two could use an old rotation.
    localToWorld_ = parent_->LocalToWorld() * localToWorld_;
    rotation_ = parent_->rotation_ * rotation_;
  }
  poseStale_ = false;
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  // Catches a component that called WatchPose in its constructor, before it had an owner.
  poseWatched_ |= component->watchesPose_;
  // The component is owned and listed here before the World hears of it, so searches already find
  // it during its creation.
  World::Get().Adopt(*components_.emplace_back(std::move(component)));
}

// Looks at this object first, then climbs or descends as the reach says. The pointer returned is a
// T* turned into void* by Cast, so it may only be cast back to that same T.
void* Object::First(Reach reach, Include include, Caster cast) const {
  for (const auto& component : components_) {
    if (void* found = cast(component.get())) return found;
  }
  if (reach == Reach::kAbove && parent_) return parent_->First(reach, include, cast);
  if (reach != Reach::kBelow) return nullptr;
  for (const Object* child : children_) {
    // Tests the child's own switch, not IsActive(), so a search started inside an inactive tree
    // still reaches the children that are switched on. A child switched off hides its whole
    // subtree.
    if (!child->activeSelf_ && include == Include::kActive) continue;
    if (void* found = child->First(reach, include, cast)) return found;
  }
  return nullptr;
}

std::vector<void*> Object::All(Reach reach, Include include, Caster cast) const {
  std::vector<void*> all;
  for (const auto& component : components_) {
    if (void* found = cast(component.get())) all.push_back(found);
  }
  if (reach != Reach::kBelow) return all;
  for (const Object* child : children_) {
    if (!child->activeSelf_ && include == Include::kActive) continue;
    // Appending each child's results in turn gives the order in which First searches, so its find
    // is the first entry here.
    std::ranges::copy(child->All(reach, include, cast), std::back_inserter(all));
  }
  return all;
}

}  // namespace engine
