/*
 * Owns the scenes and objects, and decides when components are created, enabled, started, ticked
 * and destroyed. A change of activity switches the flags of a whole tree, gathers the components
 * concerned and refreshes them by serial number, the order of their adoption. A component enabled
 * for the first time waits in unstarted_ until the next tick, which starts it and enters it in the
 * tick lists. DestroyLater only queues; DestroyDoomed does the work, and each batch gets its
 * callbacks before its memory is freed.
 */
#include "engine/scene/world.h"

#include "engine/scene/scheduler.h"

namespace engine {
namespace {

void CollectTree(Object& object, std::vector<Object*>& tree) {
  tree.push_back(&object);
  for (Object* child : object.Children()) CollectTree(*child, tree);
}

}  // namespace

// A component's slot is its index in this list, or -1 outside it, so adding twice does nothing. A
// set bit in unusedCalls_ keeps it out for good.
void TickList::Add(Component& component) {
  if (component.tickSlots_[tick_] >= 0 || component.unusedCalls_ & (1 << tick_)) return;
  component.tickSlots_[tick_] = int(components_.size());
  components_.push_back(&component);
}

void TickList::Remove(Component& component) {
  const int slot = std::exchange(component.tickSlots_[tick_], -1);
  if (slot < 0) return;
  // Only blanked, because Run may be walking the list by index. CloseGaps later shifts the rest:
  // with the second of three gone, the third moves from slot 2 to 1.
  components_[size_t(slot)] = nullptr;
  hasGaps_ = true;
}

void TickList::Run() {
  // Those that join meanwhile wait for the next run, so that nobody is called twice in one.
  for (size_t i = 0, count = components_.size(); i < count; ++i) {
    Component* component = components_[i];
    if (!component) continue;
    component->Guarded([&] { (component->*callback_)(); });
    if (component->unusedCalls_ & (1 << tick_)) Remove(*component);
  }
  if (hasGaps_) CloseGaps();
}

void TickList::CloseGaps() {
  std::erase(components_, nullptr);
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->tickSlots_[tick_] = int(i);
  hasGaps_ = false;
}

World::World()
    : ticks_{{Component::kPhysicsTick, &Component::OnPhysicsStep},
             {Component::kFrameTick, &Component::OnFrame},
             {Component::kLateTick, &Component::OnLateFrame}} {
  Begin(AddScene("Kept", -1));
  // This scene has begun and is not the kept one, so it counts as loaded and the first single load
  // removes it.
  active_ = &AddScene("", -1);
  Begin(*active_);
}

Scene& World::AddScene(std::string name, int index) {
  return *scenes_.emplace_back(std::make_unique<Scene>(std::move(name), index));
}

void World::Begin(Scene& scene) {
  scene.begun_ = true;
  // The components of all roots go into one list, so callbacks follow the order of adoption across
  // the whole scene, not tree by tree.
  std::vector<Component*> affected;
  for (Object* root : scene.roots_) UpdateActivity(*root, affected);
  RefreshInOrder(std::move(affected));
}

void World::Remove(Scene& scene) {
  // Goes round again for whatever the dying made.
  while (!scene.roots_.empty()) DestroyNow(scene.roots_);
  if (active_ == &scene) active_ = &KeptScene();
  std::erase_if(scenes_, [&](const auto& each) { return each.get() == &scene; });
}

// Returns a copy, so callers may remove scenes while walking it. Scenes still being built are left
// out.
std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> loaded;
  for (const auto& scene : scenes_) {
    if (scene->begun_ && scene.get() != &KeptScene()) loaded.push_back(scene.get());
  }
  return loaded;
}

Object& World::AddObject(Scene& scene, Object* parent, std::string name) {
  Object& object = *objects_.emplace_back(std::make_unique<Object>(Object::MadeByWorld{}, scene, std::move(name)));
  object.parent_ = parent;
  object.Siblings().push_back(&object);
  object.layer_ = parent ? parent->layer_ : 0;
  // Objects added to a scene that has not begun start inactive, which keeps their components
  // asleep until Begin.
  object.active_ = parent ? parent->active_ : scene.begun_;
  return object;
}

Object& World::Construct(Object* parent, std::string name, const std::function<void(Object&)>& build) {
  Object& root = AddObject(parent ? *parent->scene_ : *active_, parent, std::move(name));
  // Children take their activity from the root, so nothing in the tree is created while `build`
  // runs. Refresh below wakes it all together.
  root.underConstruction_ = true;
  root.active_ = false;
  try {
    build(root);
  } catch (...) {
    // The root is still marked as under construction, so it cannot become active before it is
    // gone.
    root.Destroy();
    throw;
  }
  root.underConstruction_ = false;
  Refresh(root);
  return root;
}

void World::Adopt(Component& component) {
  component.serial_ = nextSerial_++;
  components_.emplace_back(component);
  Refresh(component);
}

void World::Refresh(Object& object) {
  std::vector<Component*> affected;
  UpdateActivity(object, affected);
  RefreshInOrder(std::move(affected));
}

// The whole tree is switched before any callback runs, and each component is then compared with its object as it is
// by that time. That is what makes it safe for a callback to switch things again.
void World::UpdateActivity(Object& object, std::vector<Component*>& affected) {
  const bool placeIsActive = object.parent_ ? object.parent_->active_ : object.scene_->begun_;
  const bool active = placeIsActive && object.activeSelf_ && !object.underConstruction_;
  // Children depend on this object only through active_, so if that stays the same the tree below
  // needs no visit.
  if (active == object.active_) return;
  object.active_ = active;
  for (const auto& component : object.components_) {
    affected.push_back(component.get());
    // Routines end when the object becomes inactive; disabling just the component leaves them
    // running.
    if (!active) Scheduler::Get().StopRoutinesOf(*component);
  }
  for (Object* child : object.children_) UpdateActivity(*child, affected);
}

void World::RefreshInOrder(std::vector<Component*> components) {
  std::ranges::sort(components, {}, &Component::serial_);
  for (Component* component : components) Refresh(*component);
}

// Brings a component in line with its object. OnCreate comes once, on first waking, even if the
// component is disabled. Calling this again without a change does nothing.
void World::Refresh(Component& component) {
  const auto isAwake = [&] { return component.owner_->active_ && !component.dying_ && !component.owner_->dying_; };
  if (isAwake() && !component.created_) {
    component.created_ = true;
    component.Guarded([&] { component.OnCreate(); });
  }
  // Asked anew, since OnCreate may have switched the object off or disabled the component.
  const bool shouldRun = isAwake() && component.enabled_;
  if (shouldRun == component.running_) return;
  shouldRun ? Enable(component) : Disable(component);
}

void World::Enable(Component& component) {
  component.running_ = true;
  if (component.started_) {
    for (TickList& list : ticks_) list.Add(component);
  } else {
    // A component toggled before its start can be queued twice; started_ makes StartNewComponents
    // skip the second entry.
    unstarted_.emplace_back(component);
  }
  component.Guarded([&] { component.OnEnabled(); });
}

void World::Disable(Component& component) {
  component.running_ = false;
  for (TickList& list : ticks_) list.Remove(component);
  component.Guarded([&] { component.OnDisabled(); });
}

void World::StartNewComponents() {
  for (size_t i = 0; i < unstarted_.size(); ++i) {  // NOLINT(modernize-loop-convert): a start may add more
    Component* component = unstarted_[i];
    // One that is not running is dropped here, and Enable queues it again when it comes back.
    if (!component || !component->running_ || component->started_) continue;
    component->started_ = true;
    for (TickList& list : ticks_) list.Add(*component);
    component->Guarded([&] { component->OnStart(); });
  }
  unstarted_.clear();
}

void World::Run(Component::Tick tick) {
  // Comes first, so that OnStart precedes a component's first tick.
  StartNewComponents();
  ticks_[tick].Run();
}

void World::DestroyLater(Object& object, float delay) { doomedObjects_.push_back({object, Clock::Now() + delay}); }

void World::DestroyLater(Component& component) { doomedComponents_.emplace_back(component); }

void World::DestroyDoomed() {
  // Goes round again for whatever the dying destroy.
  while (true) {
    std::vector<Object*> due;
    std::erase_if(doomedObjects_, [&](const DoomedObject& doomed) {
      // Without a delay the deadline is already reached, so the object goes at the next
      // DestroyDoomed. Entries whose object has died meanwhile are simply dropped.
      if (doomed.object && doomed.deadline > Clock::Now()) return false;
      if (doomed.object) due.push_back(doomed.object);
      return true;
    });
    if (due.empty() && doomedComponents_.empty()) return;
    if (!due.empty()) DestroyNow(std::move(due));
    // Swapped out, so components doomed by these callbacks land in a fresh list for the next
    // round. A Ref may be empty by now if its owner was destroyed just above.
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      if (component) DestroyNow(*component);
    }
  }
}

// A copy of the roots, since taking them out of their scene changes the scene's list.
void World::DestroyNow(std::vector<Object*> roots) {  // NOLINT(performance-unnecessary-value-param)
  // The callbacks may hang more objects into the dying trees or take some out, so gather until nothing is new.
  std::vector<Object*> tree;
  std::vector<Component*> dying;
  do {
    tree.clear();
    dying.clear();
    for (Object* root : roots) CollectTree(*root, tree);
    for (Object* object : tree) {
      object->dying_ = true;
      for (const auto& component : object->components_) {
        // Only components not yet marked are gathered, so none is finished twice and the loop ends
        // with the first round that finds no new one.
        if (!std::exchange(component->dying_, true)) dying.push_back(component.get());
      }
    }
    std::ranges::sort(dying, {}, &Component::serial_);
    Finish(dying);
  } while (!dying.empty());

  // Every life ends before any memory is released: first the roots leave their siblings, then
  // components are freed while their owners still exist, and the objects go last.
  for (Object* object : tree) {
    object->EndLife();
    for (const auto& component : object->components_) component->EndLife();
  }
  for (Object* root : roots) std::erase(root->Siblings(), root);
  for (Object* object : tree) object->components_.clear();
  std::erase_if(objects_, [](const auto& object) { return !object->Life().IsAlive(); });
  std::erase(components_, nullptr);
}

void World::DestroyNow(Component& component) {
  component.dying_ = true;
  Finish({&component});
  component.EndLife();
  auto& siblings = component.owner_->components_;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Holds the component until the function returns, so its destructor runs when both lists have
  // already let go of it.
  const std::unique_ptr<Component> last = std::move(*place);
  siblings.erase(place);
  std::erase(components_, nullptr);
}

// Two passes, so that every running component is disabled before the first OnDestroyed. Those
// never created get neither callback.
void World::Finish(const std::vector<Component*>& components) {
  for (Component* component : components) Refresh(*component);
  for (Component* component : components) {
    if (component->created_) component->Guarded([&] { component->OnDestroyed(); });
    // After OnDestroyed, to catch routines started there as well.
    Scheduler::Get().StopRoutinesOf(*component);
  }
}

void World::Quit() {
  // Walks a copy, because OnQuit may add components. Scenes are then removed from the last to the
  // first, so the kept one goes at the end.
  for (Component* component : std::vector(components_)) {
    if (component && component->created_) component->Guarded([&] { component->OnQuit(); });
  }
  while (!scenes_.empty()) Remove(*scenes_.back());
}

}  // namespace engine
