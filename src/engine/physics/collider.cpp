/*
 * Holds a collider's settings and keeps its ColliderState, the simulation's side of it, up to
 * date. The state exists only between OnEnabled and OnDisabled. While it does, setters and scene
 * callbacks note on it what kind of thing changed; while it does not, setters only store the
 * value. Queries call Sync first, so that noted changes are worked in before they answer.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation/refusal.h"
#include "engine/physics/simulation/simulation.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

bool AreFinite(const std::vector<Vec3>& points) {
  return std::ranges::all_of(points, [](Vec3 point) { return IsFinite(point); });
}

// Visits the geometry with one overload per shape, so a new shape in the variant does not compile
// until it is handled here.
struct IsSound {
  bool operator()(const Collider::Box& box) const { return IsFinite(box.size); }
  // The sum is finite only if both are: infinity plus minus infinity gives NaN, which fails too.
  bool operator()(const Collider::Capsule& capsule) const { return std::isfinite(capsule.radius + capsule.height); }
  bool operator()(const Collider::Hull& hull) const { return AreFinite(hull.points); }
  bool operator()(const Collider::Triangles& shape) const { return !shape.mesh || AreFinite(shape.mesh->positions); }
  bool operator()(const Collider::Ground&) const { return true; }
};

}  // namespace

Collider::Collider(Geometry geometry, Vec3 centre) : geometry_(std::move(geometry)), centre_(centre) {
  // Tests the member, as the parameter has already been moved from.
  if (!std::visit(IsSound{}, geometry_) || !IsFinite(centre)) throw Fault("a collider's size is not finite");
  WatchPose();
}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool trigger) {
  // The new value is stored either way. The restart is needed only if it differs and a state
  // exists.
  if (std::exchange(trigger_, trigger) == trigger || !state_) return *this;
  // It starts afresh, as if switched off and on.
  OnDisabled();
  OnEnabled();
  return *this;
}

Collider& Collider::SetLayer(int layer) {
  if (layer != kObjectsLayer && (layer < 0 || layer >= kLayerCount))
    throw Fault(fmt::format("there is no layer {}", layer));
  if (std::exchange(layer_, layer) != layer && state_) state_->Note(ColliderState::kFilter);
  return *this;
}

Collider& Collider::SetCentre(Vec3 centre) {
  if (!Accepts(*this, centre, "a centre")) return *this;
  centre_ = centre;
  if (state_) state_->Note(ColliderState::kPose);
  return *this;
}

Collider& Collider::SetSurface(std::shared_ptr<const Surface> surface) {
  // Packs the three numbers into one vector for a single check. No surface at all is accepted and
  // means the default.
  if (!surface || Accepts(*this, {surface->friction, surface->bounce, surface->tyreGrip}, "a surface")) {
    surface_ = std::move(surface);
  }
  return *this;
}

Collider& Collider::SetFriction(float friction) {
  // Works on a copy, because other colliders may share the present surface.
  Surface surface = surface_ ? *surface_ : Surface{};
  surface.friction = friction;
  return SetSurface(std::make_shared<Surface>(std::move(surface)));
}

Ref<Body> Collider::AttachedBody() const {
  if (!state_) return Owner().GetAbove<Body>();
  Simulation::Get().Sync();
  return state_->OwnBody();
}

Bounds Collider::WorldBounds() const {
  Simulation::Get().Sync();
  return state_ ? state_->WorldBounds() : Bounds{};
}

void Collider::Reshape(Geometry geometry) {
  // Checked before the assignment, so a refused size leaves the old shape in place.
  if (!std::visit(IsSound{}, geometry)) return ReportRefusal(*this, "a size");
  geometry_ = std::move(geometry);
  if (state_) state_->Note(ColliderState::kShape);
}

void Collider::OnEnabled() { state_ = std::make_unique<ColliderState>(*this); }

void Collider::OnDisabled() { state_.reset(); }

void Collider::OnPoseChanged() {
  // While the simulation itself places objects for display, a carried collider has not really
  // moved, so no new pose is noted. One without a carrier still notes it.
  if (Simulation::Get().IsShowingPoses() && state_->Carrier()) return Simulation::Get().WatchAgain(Owner());
  state_->Note(ColliderState::kPose);
}

void Collider::OnReparented() { state_->Note(ColliderState::kPlaceInTree); }

void Collider::OnLayerChanged() {
  // A collider with a layer of its own is not affected by its object's.
  if (layer_ == kObjectsLayer) state_->Note(ColliderState::kFilter);
}

}  // namespace engine
