#include "engine/physics/character_mover.h"

#include "engine/physics/simulation/refusal.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

constexpr int kMostStrides = 100;
constexpr int kMostPushes = 8;
/// Metres of overlap that are left alone, and of gap across which the ground still counts.
constexpr float kSkin = 0.002f;

/// A capsule, as a stack of balls, that is moved in short strides and pushed out of whatever it ends up in.
class Walk {
 public:
  Walk(const CharacterMover& mover, const Bounds& capsule, Vec3 displacement)
      : radius_(0.5f * capsule.Size().x),
        straight_(capsule.Size().y - 2.f * radius_),
        stepHeight_(mover.stepHeight),
        leastUpright_(std::cos(mover.slopeLimit * kDegToRad) - 1e-4f),
        base_(capsule.Centre() - kUp * (0.5f * straight_)) {
    Bounds region = capsule;
    region.Include({capsule.min + displacement, capsule.max + displacement});
    Survey(mover, Grown(region, radius_ + stepHeight_));
  }

  /// Returns the way made good.
  Vec3 Go(Vec3 displacement) {
    const Vec3 start = base_;
    const int strides = int(Clamp(std::ceil(glm::length(displacement) / (0.5f * radius_)), 1.f, float(kMostStrides)));
    for (int i = 0; i < strides; ++i) {
      base_ += displacement / float(strides);
      grounded_ = false;
      Settle();
    }
    return base_ - start;
  }

  bool IsGrounded() const { return grounded_; }

 private:
  void Survey(const CharacterMover& mover, const Bounds& region) {
    CollisionSpace& space = Simulation::Get().Space();
    facets_.clear();
    space.ForEachIn(region, [&](const ColliderState& collider) {
      const bool blocks = collider.IsSolid() && HasLayer(space.LayersMeeting(mover.Layer()), collider.Layer());
      if (!blocks || collider.Owner().Owner().IsWithin(mover.Owner())) return;
      collider.CollectFacets(region, facets_);
      if (collider.GetShape().Field()) terrain_ = &collider;
    });
  }

  void Settle() {
    const std::optional<Ray> ground = terrain_ ? terrain_->GroundAt(base_) : std::nullopt;
    if (ground && ground->origin.y > base_.y) base_.y = ground->origin.y + radius_;
    for (int push = 0; push < kMostPushes; ++push) {
      StandOnGround();
      const Vec3 way = DeepestWayOut();
      if (way == Vec3{}) return;
      // A steep slope is a wall: it never lifts. Only between two of them, where that leads nowhere, it does.
      const Vec3 level = Flattened(way);
      const bool isWedged = push >= kMostPushes / 2;
      grounded_ |= isWedged && way.y > 0.f;
      base_ += way.y <= 0.f || isWedged || level == Vec3{} ? way : level * (LengthSquared(way) / LengthSquared(level));
    }
  }

  /// Lifts straight up, so that it neither slides down gentle ground nor loses speed on it.
  void StandOnGround() {
    for (const Facet& facet : facets_) {
      const std::optional<Exact3> face =
          facet.solid == Facet::Solid::kNeither ? facet.NormalTowards(base_) : facet.normal;
      if (face->y < leastUpright_) continue;
      const Vec3 toPoint = Vec3(facet.ClosestPoint(base_)) - base_;
      const float distance = glm::length(toPoint);
      if (distance > radius_ + kSkin) continue;
      const bool isOnFace = -toPoint.y >= leastUpright_ * distance;
      if (!isOnFace && toPoint.y + radius_ > stepHeight_) continue;
      grounded_ = true;
      const float clearance = std::sqrt(std::max(radius_ * radius_ - LengthSquared(Flattened(toPoint)), 0.f));
      if (distance < radius_) base_.y += toPoint.y + clearance;
    }
  }

  Vec3 DeepestWayOut() const {
    const int gaps = std::max(int(std::ceil(straight_ / (0.5f * radius_))), 1);
    Vec3 way;
    float deepest = kSkin;
    for (const Facet& facet : facets_) {
      for (int ball = 0; ball <= gaps; ++ball) {
        const Exact3 centre = base_ + kUp * (straight_ * float(ball) / float(gaps));
        const double height = glm::dot(centre - facet.corners[0], facet.normal);
        if (std::abs(height) > radius_ || (height < 0 && facet.solid != Facet::Solid::kNeither)) continue;
        const Vec3 away = centre - facet.ClosestPoint(centre);
        const float depth = radius_ - glm::length(away);
        if (depth <= deepest) continue;
        deepest = depth;
        way = Normalized(away) * depth;
      }
    }
    return way;
  }

  static inline std::vector<Facet> facets_;  ///< Kept only for its room.
  const ColliderState* terrain_ = nullptr;
  const float radius_;
  const float straight_;
  const float stepHeight_;
  const float leastUpright_;  ///< The y of the steepest normal that it stands on.
  Vec3 base_;                 ///< The centre of the lowest ball.
  bool grounded_ = false;
};

}  // namespace

void CharacterMover::Move(Vec3 displacement) {
  if (!IsRunning() || !Accepts(*this, displacement, "a move")) return;
  Simulation::Get().Sync();
  const ColliderState& state = *ColliderState::Of(*this);
  Walk walk(*this, Bounds::Around(state.WorldPose().position, state.GetShape().LocalBounds().Size()), displacement);
  const Vec3 way = walk.Go(displacement);
  Owner().SetPosition(Owner().Position() + way);
  grounded_ = walk.IsGrounded() && displacement.y <= 0.f;
  velocity_ = Time::Delta() > 0.f ? way / Time::Delta() : Vec3{};
}

}  // namespace engine
