/*
 * Holds two bodies, or a body and the world, together by rows of impulses. BeginStep finds both
 * mounts and copies the freedoms; in each sub-step Prepare turns the error between the two frames
 * into target speeds, Solve iterates on the rows, and Finish turns their impulses into force and
 * torque and decides whether the joint broke. The pushes of one sub-step are the first guess of
 * the next, so whatever makes them meaningless, a new connection or a leap, must clear the rows.
 */
#include "engine/physics/links/joint_link.h"

#include "engine/physics/simulation/islands.h"
#include "engine/physics/simulation/refusal.h"

namespace engine {
namespace {

/// The share of an error that is corrected in a second, and the most radians a second that this may ask for.
constexpr float kCorrectionRate = 30.f;
constexpr float kClosingTurn = 2.f;
/// Metres, or radians, of play that count as none.
constexpr float kNoPlay = 1e-4f;
/// Metres within which a body came along with the one that was teleported.
constexpr float kCameAlong = 0.25f;

/// A turn as radians of twist about x, then of swing about y and z.
Vec3 TwistAndSwing(Quat turn) {
  // A quaternion and its negative are the same turn. With w at 0 or more, the twist comes out
  // within ±180 degrees.
  if (turn.w < 0.f) turn = -turn;
  const float twist = 2.f * std::atan2(turn.x, turn.w);
  // Taking the twist off first leaves a turn with no part about x.
  const Vec3 swing = RotationVector(turn * glm::angleAxis(-twist, kRight));
  return {twist, swing.y, swing.z};
}

bool IsOn(const JointSpring& spring) { return spring.stiffness > 0.f || spring.damping > 0.f; }

/// Makes the row act as that spring would over a sub-step, and returns its rate of correction.
float Soften(Row& row, const JointSpring& spring, float seconds) {
  // The spring is taken at the end of the sub-step, so a stiff one does not overshoot. Stiffness
  // 100 and damping 10 over 0.02 s give a resistance of 12, a softness of 1 / 0.24 = 4.17 and a
  // rate of 100 / 12 = 8.33. Call it only if IsOn, as a resistance of 0 would divide by zero.
  const float resistance = spring.damping + spring.stiffness * seconds;
  row.softness = 1.f / (resistance * seconds);
  return spring.stiffness / resistance;
}

float Sum(const JointSpring& spring) { return spring.stiffness + spring.damping + spring.target; }

bool AreFinite(const Joint& joint, const JointFreedom& freedom) {
  // One NaN or infinity spoils the whole sum, so a single test covers all the fields. The breaking
  // limits are left out because they are infinite by default.
  float sum = freedom.linearLimit + Sum(freedom.linearLimitSpring) + joint.closingSpeed + joint.connectedMassScale;
  for (const JointFreedom::Turn& turn : freedom.angular) sum += turn.low + turn.high + turn.bounce + Sum(turn.spring);
  return IsFinite(joint.anchor + joint.connectedAnchor.value_or(Vec3{}) + joint.axis + joint.secondaryAxis + sum);
}

}  // namespace

void JointLink::Connect(Body* other) {
  // Wakes the body that is being let go, so it must come before `connected` changes. The new one
  // is woken in BeginStep, where the emptied mounts count as shifted.
  WakeBodies();
  const Object& object = joint_.Owner();
  const Vec3 anchor = object.PointToWorld(joint_.anchor);
  connected = other;
  isConnected_ = true;
  // Tells a joint to the world from one whose connected body is gone; in both, `connected` is
  // empty.
  toWorld_ = !other;
  rest_ = other ? glm::conjugate(other->Owner().Rotation()) * object.Rotation() : object.Rotation();
  automaticAnchor_ = other ? other->Owner().PointToLocal(anchor) : anchor;
  rows_ = {};
  own_ = other_ = {};
}

void JointLink::WakeBodies() const {
  for (Body* body : {body_.Get(), connected.Get()}) {
    if (body) body->Wake();
  }
}

Quat JointLink::Axes() const {
  const Vec3 x = Normalized(joint_.axis) == Vec3{} ? kRight : Normalized(joint_.axis);
  // The first direction that is not nearly along x decides where y lies. As x cannot lie along
  // both forward and up, one of these serves if `secondaryAxis` does not.
  for (Vec3 towards : {joint_.secondaryAxis, kForward, kUp}) {
    const Vec3 z = glm::cross(x, Normalized(towards));
    if (glm::length(z) > 0.01f) return LookRotation(z, glm::cross(z, x));
  }
  return {};
}

Pose JointLink::OwnFrame() const {
  return {joint_.Owner().PointToWorld(joint_.anchor), joint_.Owner().Rotation() * Axes()};
}

Pose JointLink::ConnectedFrame() const {
  // Both frames take the same Axes, read anew, so a change of `axis` during play leaves the rest
  // pose at angle 0.
  Pose frame{joint_.connectedAnchor.value_or(automaticAnchor_), rest_ * Axes()};
  if (!connected) return frame;
  return {connected->Owner().PointToWorld(frame.position), connected->Owner().Rotation() * frame.rotation};
}

Vec3 JointLink::Angles() const {
  if (!isConnected_) return {};
  return TwistAndSwing(glm::conjugate(ConnectedFrame().rotation) * OwnFrame().rotation) * kRadToDeg;
}

// False when there is nothing to hold.
bool JointLink::FindMounts() {
  if (!body_) body_ = joint_.Owner().Get<Body>();
  BodyState *own = BodyState::CarrierOf(body_), *other = BodyState::CarrierOf(connected);
  // Two mounts on one carrier cannot move against each other, so there is nothing to solve.
  if (!isConnected_ || broken || !own || own == other || (!other && !toWorld_)) return false;
  if (!AreFinite(joint_, joint_.Freedom())) {
    ReportRefusal(joint_, "a setting");
    // Stays unconnected until the next Connect, so the refusal is not reported at every step.
    return isConnected_ = false;
  }
  own_ = Mount(own, OwnFrame());
  other_ = Mount(other, ConnectedFrame());
  return true;
}

void JointLink::BeginStep(float) {
  // Copied before FindMounts overwrites them, to see below whether an anchor was moved.
  const Mount own = own_, other = other_;
  const bool held = std::exchange(holds_, FindMounts());
  if (held != holds_) WakeBodies();
  if (!holds_) return;
  const JointFreedom before = std::exchange(freedom_, joint_.Freedom());
  WakeTogether(own_, other_, before != freedom_ || own_.HasShiftedFrom(own) || other_.HasShiftedFrom(other));
  if (joint_.bodiesCollide || !other_.body) return;
  own_.body->ignored.push_back(other_.body);
  other_.body->ignored.push_back(own_.body);
}

bool JointLink::Prepare(float seconds) {
  // With neither end in the solver, no push could have an effect.
  if (!holds_ || broken || (!own_.IsInSolver() && !other_.IsInSolver())) return false;
  const Pose own = own_.World(), other = other_.World();
  for (JointRow& row : rows_) row.used = false;

  const Vec3 angles = TwistAndSwing(glm::conjugate(other.rotation) * own.rotation);
  // Once swung, the two x axes differ; the twist acts about the line midway between them.
  const Vec3 twistAxis = Normalized(own.rotation * kRight + other.rotation * kRight);
  PrepareTurn(0, twistAxis, angles.x, seconds);
  PrepareTurn(1, other.rotation * kUp, angles.y, seconds);
  PrepareTurn(2, other.rotation * kForward, angles.z, seconds);
  PrepareSlides(own, other, seconds);

  for (JointRow& row : rows_) {
    // The last push is kept as a world vector, so it still fits when the row's direction has
    // turned: 500 N along it over 0.02 s is a guess of 10. If a limit has changed sides the
    // product is negative and is clamped to 0, which is why `least` must be set before this.
    if (row.used) row.Guess(glm::dot(row.lastPush, row.direction) * seconds);
  }
  return true;
}

JointLink::JointRow& JointLink::Use(size_t slot, Vec3 direction, const Freedom& freedom) {
  // Everything but the last push goes back to its default, including bounds and softness.
  return rows_[slot] = {{freedom}, true, direction, rows_[slot].lastPush};
}

void JointLink::PrepareSlides(const Pose& own, const Pose& other, float seconds) {
  const auto use = [&](size_t slot, Vec3 direction) -> JointRow& {
    return Use(
        slot, direction,
        Freedom::Along(direction, own_.body, own.position, other_.body, own.position, joint_.connectedMassScale));
  };
  const Mat3 axes = glm::mat3_cast(other.rotation);
  // A vector times a matrix gives its components along the matrix's axes.
  const Vec3 apart = (own.position - other.position) * axes;
  Vec3 locked, limited;  // 1 on the axes that are.
  for (int i = 0; i < 3; ++i) {
    const Motion motion = freedom_.linear[size_t(i)];
    if (motion != Motion::kFree)
      (motion == Motion::kLimited && freedom_.linearLimit > kNoPlay ? limited : locked)[i] = 1.f;
  }
  const float distance = glm::length(apart * limited), excess = distance - freedom_.linearLimit;
  const float error = std::hypot(glm::length(apart * locked), std::max(excess, 0.f));
  // One rate for all axes, from the whole error, keeps the closing speed within bounds. At 2 m/s,
  // an error of 0.5 m gets a rate of 4 and closes at 2 m/s; one of 0.01 m gets the full 30 and
  // closes at 0.3 m/s.
  const float rate = std::min(kCorrectionRate, joint_.closingSpeed / std::max(error, kNoPlay));

  for (int i = 0; i < 3; ++i) {
    if (locked[i] > 0.f) use(kSlide + size_t(i), axes[i]).target = -apart[i] * rate;
  }
  // So near the middle the limit has no direction, and the division below would fail.
  if (distance < kNoPlay) return;
  JointRow& limit = use(kSlideLimit, axes * (apart * limited) / -distance);
  limit.least = 0.f;
  const bool isSoft = excess > 0.f && IsOn(freedom_.linearLimitSpring);
  const float limitRate = isSoft ? std::min(rate, Soften(limit, freedom_.linearLimitSpring, seconds)) : rate;
  // Inside the limit the target is negative and only stops the anchors from passing it in this
  // sub-step: with 0.1 m left and 0.02 s, they may part at up to 5 m/s unhindered.
  limit.target = excess * (excess > 0.f ? limitRate : 1.f / seconds);
}

void JointLink::PrepareTurn(size_t index, Vec3 axis, float angle, float seconds) {
  const auto use = [&](size_t slot, Vec3 about) -> JointRow& {
    return Use(slot + index, about, Freedom::About(about, own_.body, other_.body, joint_.connectedMassScale));
  };
  const JointFreedom::Turn& turn = freedom_.angular[index];
  if (IsOn(turn.spring) && turn.motion != Motion::kLocked) {
    JointRow& spring = use(kSpring, axis);
    spring.target = (turn.spring.target * kDegToRad - angle) * Soften(spring, turn.spring, seconds);
  }
  if (turn.motion == Motion::kFree) return;

  const bool isLimited = turn.motion == Motion::kLimited;
  const float low = isLimited ? turn.low * kDegToRad : 0.f, high = isLimited ? turn.high * kDegToRad : 0.f;
  // Limits that meet, or are in reverse order, hold the angle at `low` like a lock.
  if (high - low < kNoPlay) {
    use(kTurn, axis).target = Clamp((low - angle) * kCorrectionRate, -kClosingTurn, kClosingTurn);
    return;
  }
  const bool isNearLow = angle - low < high - angle;
  const float room = isNearLow ? angle - low : high - angle;
  // Only the nearer limit gets a row. Its axis points back into the range, so the impulse is never
  // negative.
  JointRow& limit = use(kTurn, isNearLow ? axis : -axis);
  limit.least = 0.f;
  limit.target = room > 0.f ? -room / seconds : std::min(-room * kCorrectionRate, kClosingTurn);
  const float speed = limit.freedom.StartSpeed();
  // Bounces only if the limit would be passed in this sub-step and at more than 1 rad/s, so that a
  // door at rest against it does not tremble. Arriving at -6 with a bounce of 0.5 gives a target
  // of 3 rad/s.
  if (turn.bounce > 0.f && speed < std::min(limit.target, -1.f)) limit.target = -speed * turn.bounce;
}

void JointLink::Solve() {
  // Springs come first and slides last, because the rows solved last are met most closely: the
  // anchors matter more than the angles.
  for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
    if (row->used) row->Solve();
  }
}

void JointLink::Finish(float seconds) {
  force = torque = {};
  for (size_t slot = 0; slot < kSlotCount; ++slot) {
    JointRow& row = rows_[slot];
    // An unused row is set to zero, so it starts from nothing when it is next needed.
    row.lastPush = row.used ? row.direction * (row.impulse / seconds) : Vec3{};
    (slot < kTurn ? force : torque) += row.lastPush;
  }
  broken = glm::length(force) > joint_.breakForce || glm::length(torque) > joint_.breakTorque;
}

void JointLink::Bind(Islands& islands) const {
  if (holds_) islands.Join(own_.body, other_.body);
}

void JointLink::Report() {
  // Clearing `holds_` lets the break be reported only once.
  if (!broken || !std::exchange(holds_, false)) return;
  WakeBodies();
  joint_.Destroy();
  joint_.Guarded([&] { joint_.broke.Raise(); });
}

void JointLink::OnLeap(BodyState& body) {
  // Only a leap of the connected body is followed. FindMounts runs again to take the mounts from
  // where the objects now stand.
  if (&body != BodyState::CarrierOf(connected) || !FindMounts() || !own_.IsDynamic()) return;
  const Pose frame = other_.World();
  if (glm::distance(own_.World().position, frame.position) < kCameAlong) return;
  // Solves pose * local = frame for the body's pose, which brings anchors and rest rotation
  // together at once.
  own_.body->Teleport(frame * Inverse(own_.local));
  own_.body->velocity = own_.body->angularVelocity = {};
  rows_ = {};
  force = torque = {};
}

}  // namespace engine
