/*
 * Carries a vehicle on its wheel: it finds where the tread meets the ground and trades impulses
 * between body, ground, spring and spin. BeginStep takes the settings and the mount for a step;
 * Prepare, Solve and Finish then work on one sub-step, in that order. Two running sums link the
 * rows: spareLift_ for the spring and spinMomentum_ for the spin, and impulses must go through
 * Push or PushGrip to keep them true. Finish turns the sums into length, angle and slip, and that
 * slip shapes the grip of the next sub-step.
 */
#include "engine/physics/links/tyre.h"

#include "engine/physics/queries.h"
#include "engine/physics/simulation/refusal.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

// Radius, spring length, peak slip and the like end up as divisors, so they are raised to at least
// this.
constexpr float kLeastSize = 0.01f;
constexpr float kLeastGrip = 1e-3f;
// In newtons; SolveGrip multiplies it by the sub-step to compare it with an impulse.
constexpr float kLeastLoad = 0.01f;
/// The m/s at which a spring may be extending towards the ground.
constexpr float kFastestDroop = 5.f;
/// Below this many m/s of travel, slip is measured against it, so that it stays finite at rest.
constexpr float kCrawl = 2.f;
/// Above this many m/s a damper's valve opens, so that a rock is a thump rather than a launch.
constexpr float kDamperKnee = 1.5f;
// The share of the damping that still applies to the speed above the knee.
constexpr float kOpenDamper = 0.35f;
/// How a tread that the spring cannot lift out of something is eased out: per second, and at most in m/s.
constexpr float kEasingRate = 15.f;
// Depth times the rate reaches this at about 4.7 cm; a deeper tread rises no faster.
constexpr float kEasingSpeed = 0.7f;
/// Per second, for a wheel that spins in the air.
constexpr float kBearingDrag = 0.3f;
/// Metres above the ground at which a wheel still counts as on it.
constexpr float kSkimming = 0.01f;
/// Contacts that lift less than this are walls to the suspension.
constexpr float kLeastLift = 0.3f;

float Sum(const FrictionCurve& c) { return c.peakSlip + c.peakGrip + c.slideSlip + c.slideGrip + c.stiffness; }

// One sum serves for all the tests, since a NaN or an infinity in any term leaves the total not
// finite.
bool AreFinite(const WheelSettings& s) {
  const float sum = s.motorTorque + s.brakeTorque + s.steerAngle + s.radius + s.width + s.mass + s.camber +
                    s.axleAngle + s.gripHeight + s.springLength + s.springForce + s.damping + s.reboundRatio +
                    Sum(s.friction.forward) + Sum(s.friction.sideways) + s.rollingResistance + s.maxWheelspin;
  return IsFinite(s.centre + sum);
}

WheelSettings WithinLimits(WheelSettings s) {
  for (float* size : {&s.radius, &s.width, &s.mass, &s.springLength, &s.springForce, &s.friction.forward.peakSlip,
                      &s.friction.sideways.peakSlip}) {
    *size = std::max(*size, kLeastSize);
  }
  for (float* amount : {&s.brakeTorque, &s.damping, &s.reboundRatio, &s.rollingResistance, &s.maxWheelspin}) {
    *amount = std::max(*amount, 0.f);
  }
  return s;
}

LayerMask LayersUnder(const SprungWheel& wheel) {
  return Simulation::Get().Space().LayersMeeting(wheel.Owner().Layer());
}

}  // namespace

void Tyre::Enter() {
  Simulation::Get().Add(*this);
  TakeSettings();
  length_ = previousLength_ = settings_.springLength;
  needsSeating_ = true;
}

void Tyre::Leave() {
  Simulation::Get().Remove(*this);
  // The body may be asleep on this wheel, and has to notice that the support is gone.
  if (body_) body_->Wake();
  patches_.clear();
  hit_.reset();
  mount_ = {};
}

bool Tyre::TakeSettings() {
  WheelSettings& authored = wheel_;
  if (!AreFinite(authored)) {
    ReportRefusal(wheel_, "a setting");
    // The last sound settings go back into the wheel itself, so the same refusal is not reported
    // again every step.
    authored = settings_;
  }
  WheelSettings taken = WithinLimits(authored);
  // What is only for the eye changes nothing here.
  taken.camber = taken.axleAngle = 0.f;
  // The result tells BeginStep to wake the body, but only for a change that matters to the
  // physics.
  return std::exchange(settings_, taken) != taken;
}

void Tyre::BeginStep(float seconds) {
  worked_ = false;
  // Both angles are wrapped together, so that blending between them never sweeps back through a
  // whole turn.
  previousAngle_ = angle_ = Wrap(angle_, 2.f * kPi);
  previousLength_ = length_;
  if (&wheel_.BearingTyre() != this) {
    mount_ = {};
    return;
  }
  const Object& object = wheel_.Owner();
  if (!body_ || !body_->IsRunning() || !object.IsWithin(body_->Owner())) {
    const BodyState* above = BodyState::OnOrAbove(&object);
    body_ = above ? &above->Owner() : nullptr;
  }
  const bool changed = TakeSettings();
  const Pose top{object.Position() + object.Rotation() * settings_.centre, object.Rotation()};
  const Mount before = std::exchange(mount_, Mount(BodyState::CarrierOf(body_), top));
  if (changed || mount_.HasShiftedFrom(before)) mount_.Wake();
  length_ = std::min(length_, settings_.springLength);

  if (!mount_.IsDynamic()) return RollAlong(top, seconds);
  if (std::exchange(needsSeating_, false)) {
    Seat();
    previousLength_ = length_;
    // The tread starts at road speed, so a vehicle placed in motion does not begin with a skid: 10
    // m/s on a radius of 0.5 m gives 20 rad/s.
    spin_ = glm::dot(mount_.body->velocity, top.rotation * kForward) / settings_.radius;
    mount_.Wake();
  }
  lastTop_ = top.position;
}

// Puts the hub where the ground below allows, without any force.
void Tyre::Seat() {
  const Pose top = mount_.World();
  const Vec3 down = top.rotation * -kUp;
  const Object& vehicle = mount_.body ? mount_.body->Owner().Owner() : wheel_.Owner();
  const auto ground = Raycast({top.position, down}, settings_.springLength + settings_.radius,
                              {LayersUnder(wheel_), Triggers::kIgnore, &vehicle});
  // With a spring of 0.3 m and a radius of 0.35 m the ray is 0.65 m long. Ground at 0.5 m leaves
  // the spring 0.15 m; ground nearer than the radius leaves it 0.
  length_ = ground ? std::max(ground->distance - settings_.radius, 0.f) : settings_.springLength;
  rate_ = 0.f;
  patches_.clear();
  hit_.reset();
  if (ground) hit_ = {ground->collider, ground->point, ground->normal, top.rotation * kForward, top.rotation * kRight};
}

// On a body that a script moves, the wheel only looks the part.
void Tyre::RollAlong(const Pose& top, float seconds) {
  const Vec3 travel = top.position - std::exchange(lastTop_, top.position);
  Seat();
  // On the first step after seating, lastTop_ does not yet hold a place to measure travel from, so
  // the wheel stands still.
  spin_ = std::exchange(needsSeating_, false) ? 0.f
                                              : glm::dot(travel, top.rotation * kForward) / seconds / settings_.radius;
  angle_ += spin_ * seconds;
}

Disc Tyre::PlaceDisc() const {
  const Pose top = mount_.World();
  const float steer = settings_.steerAngle * kDegToRad;
  // At zero steer the axle is the mount's own x axis; a positive angle swings it towards -z.
  return {top.position - top.rotation * kUp * length_, top.rotation * Vec3(std::cos(steer), 0.f, -std::sin(steer)),
          settings_.radius, settings_.width};
}

float Tyre::Inertia() const { return 0.5f * settings_.mass * settings_.radius * settings_.radius; }

bool Tyre::Prepare(float seconds) {
  if (!mount_.IsInSolver()) return false;
  // Last impulses were for the last sub-step's length. If this one is half as long, they are
  // halved before they serve as a first guess.
  const float guessScale = seconds / std::exchange(seconds_, seconds);
  up_ = mount_.World().rotation * kUp;
  Disc disc = PlaceDisc();
  // Covers what the hub and a drooping spring can travel in this sub-step. At 15 m/s and 0.01 s
  // that is 0.2 m, plus the skimming height.
  const float reach = (glm::length(mount_.body->VelocityAt(disc.hub)) + kFastestDroop) * seconds + kSkimming;
  const std::span contacts = FindTreadContacts(disc, reach, LayersUnder(wheel_), *mount_.body);
  disc.hub += up_ * LiftOutOfGround(contacts);

  std::swap(patches_, lastPatches_);
  patches_.clear();
  for (const TreadContact& contact : contacts) patches_.push_back(MakePatch(contact, disc));
  // The order matters. The spring needs the patches' approach and the length after the lift;
  // Resume then draws on the sums that these two calls set up, and PrepareGrip needs the slip that
  // Resume brings over.
  PrepareSpring();
  PrepareSpin();
  for (size_t i = 0; i < patches_.size(); ++i) {
    Patch& patch = patches_[i];
    if (const Patch* before = TakeLastPatchLike(patch)) Resume(patch, *before, guessScale);
    PrepareGrip(patch, contacts[i].collider->GetSurface().tyreGrip);
  }
  return true;
}

// Ground that turns up inside the tread shortens the spring at once. Going through the damper, it would kick.
float Tyre::LiftOutOfGround(std::span<TreadContact> contacts) {
  float lift = 0.f;
  for (const TreadContact& contact : contacts) {
    const float share = glm::dot(contact.normal, up_);
    // A gap of -0.02 with a share of 0.5 needs 0.04 of lift. On a near wall the division would ask
    // for far more than the depth, hence the least share.
    if (share > kLeastLift) lift = std::max(lift, -contact.gap / share);
  }
  // The spring can give up no more than its length. What is still sunk after that keeps a negative
  // gap, which MakePatch eases out.
  lift = std::min(lift, length_);
  length_ -= lift;
  for (TreadContact& contact : contacts) contact.gap += lift * glm::dot(contact.normal, up_);
  return lift;
}

Tyre::Patch Tyre::MakePatch(const TreadContact& contact, const Disc& disc) const {
  Patch patch{contact.collider->Owner(), contact.collider->Carrier(), disc.hub + contact.spoke * disc.radius};
  const auto layOut = [&](Patch::Direction& direction, Vec3 axis, Vec3 point) {
    direction = {axis, Freedom::Along(axis, mount_.body, point, patch.ground, contact.point), glm::dot(axis, up_)};
  };
  const Vec3 forward = glm::normalize(glm::cross(disc.axle, contact.normal));
  layOut(patch.normal, contact.normal, patch.point);
  layOut(patch.forward, forward, patch.point);
  // Sideways grip acts on the body at gripHeight above the tread, which changes the lever by which
  // cornering rolls it.
  layOut(patch.sideways, glm::cross(contact.normal, forward), patch.point + up_ * settings_.gripHeight);
  patch.gap = contact.gap;
  // A gap of 0.05 m in 0.01 s allows 5 m/s towards the ground, so the tread just arrives. Sunk by
  // 0.02 m, it must leave at 0.3 m/s.
  patch.leastSpeed = contact.gap > 0.f ? -contact.gap / seconds_ : std::min(-contact.gap * kEasingRate, kEasingSpeed);
  const Vec3 groundVelocity = patch.ground ? patch.ground->VelocityAt(contact.point) : Vec3{};
  const Vec3 travel = mount_.body->VelocityAt(disc.hub) - groundVelocity;
  patch.travelSpeed = std::abs(glm::dot(travel, forward));
  patch.approach = patch.leastSpeed - glm::dot(travel, contact.normal);
  if (patch.ground && !patch.ground->IsAwake()) patch.ground->Wake();
  return patch;
}

void Tyre::PrepareSpring() {
  // Which way the damper works, and how hard, is judged by how fast the ground is coming up.
  float closing = -kDamperKnee;
  for (const Patch& patch : patches_) {
    // Dividing by the lift turns speed along the normal into speed along the spring. Without such
    // a patch, closing stays negative and the rebound damping applies.
    if (patch.normal.lift > 0.f) closing = std::max(closing, patch.approach / std::max(patch.normal.lift, kLeastLift));
  }
  damping_ = settings_.damping * (closing < 0.f ? settings_.reboundRatio : 1.f);
  // At 3.5 m/s the factor is (1.5 + 2 * 0.35) / 3.5, about 0.63, so the damper resists as it would
  // at 2.2 m/s.
  if (closing > kDamperKnee) damping_ *= (kDamperKnee + (closing - kDamperKnee) * kOpenDamper) / closing;

  const float stiffness = settings_.springForce / settings_.springLength;
  spareLift_ = stiffness * (settings_.springLength - length_) * seconds_;
  // The stiffness term counts the force that the spring loses as it extends within the sub-step,
  // which keeps a stiff spring steady. It also keeps the divisor above zero when there is no
  // damping.
  springMass_ = (damping_ + stiffness * seconds_) * seconds_;
}

void Tyre::PrepareSpin() {
  // hit_ is still the last sub-step's here, so rolling drag follows the load found then.
  const float drag =
      hit_ ? settings_.rollingResistance * hit_->load * settings_.radius : kBearingDrag * Inertia() * std::abs(spin_);
  spinMomentum_ = Inertia() * spin_ + settings_.motorTorque * seconds_;
  brakeImpulse_ = (settings_.brakeTorque + drag) * seconds_;
}

const Tyre::Patch* Tyre::TakeLastPatchLike(const Patch& patch) {
  for (Patch& last : lastPatches_) {
    if (glm::dot(last.normal.axis, patch.normal.axis) < 0.9f) continue;
    // A zero axis matches nothing, which marks the patch as taken. Otherwise two new patches could
    // both start from the same impulse.
    last.normal.axis = {};
    return &last;
  }
  return nullptr;
}

void Tyre::Resume(Patch& patch, const Patch& before, float scale) {
  patch.forward.slip = before.forward.slip;
  patch.sideways.slip = before.sideways.slip;
  // The first guess is pushed like any other impulse, so the bodies, the spring and the spin all
  // feel it before Solve corrects it.
  Push(patch.normal, before.normal.impulse * scale);
  PushGrip(patch, Vec2(before.forward.impulse, before.sideways.impulse) * scale);
}

void Tyre::PrepareGrip(Patch& patch, float surfaceGrip) const {
  const float sliding = std::hypot(patch.forward.slip, patch.sideways.slip);
  const auto prepare = [&](Patch::Grip& grip, const FrictionCurve& curve) {
    const float scale = curve.stiffness * surfaceGrip;
    const float faded = Lerp(curve.peakGrip, curve.slideGrip, SmoothStep(curve.peakSlip, curve.slideSlip, sliding));
    grip.limit = std::max(faded * scale, kLeastGrip);
    // The curve rises as a parabola; this is its chord to the last slip.
    const float chord = (2.f - Clamp01(std::abs(grip.slip) / curve.peakSlip)) / curve.peakSlip;
    // With a peak slip of 0.1, a peak grip of 1 and 20 m/s of travel, this is 1 m/s at no slip and
    // 2 m/s at the peak. At rest it is 0, so the grip does not yield at all.
    grip.yield = patch.travelSpeed / (chord * std::max(curve.peakGrip * scale, kLeastGrip));
  };
  prepare(patch.forward, settings_.friction.forward);
  prepare(patch.sideways, settings_.friction.sideways);
}

void Tyre::Push(Patch::Direction& direction, float impulse) {
  direction.impulse += impulse;
  direction.freedom.Push(impulse);
  spareLift_ -= direction.lift * impulse;
}

void Tyre::PushGrip(Patch& patch, Vec2 impulse) {
  Push(patch.forward, impulse.x);
  Push(patch.sideways, impulse.y);
  // What drives the body forward slows the wheel by the same impulse times the radius.
  spinMomentum_ -= impulse.x * settings_.radius;
}

float Tyre::RateFrom(float spareLift) const {
  // The bounds are the rates that would just reach either end of the travel within this sub-step.
  return Clamp(spareLift / springMass_, -length_ / seconds_, (settings_.springLength - length_) / seconds_);
}

float Tyre::SpinFrom(float momentum) const {
  // The brake takes away at most the momentum there is, so it stops the wheel but never turns it
  // back: with a brake of 2, 5 becomes 3 and -1 becomes 0.
  return (momentum - Clamp(momentum, -brakeImpulse_, brakeImpulse_)) / Inertia();
}

float Tyre::SpeedOf(const Patch::Direction& direction) const {
  // An extending spring moves the hub down, away from the body, so its rate counts against the
  // body's speed.
  return direction.freedom.Speed() - direction.lift * RateFrom(spareLift_);
}

float Tyre::ResponseOf(const Patch::Direction& direction) const {
  // The speed gained per unit of impulse. Body and spring both give way, so their shares add up.
  return direction.freedom.Response() + direction.lift * direction.lift / springMass_;
}

void Tyre::Solve() {
  for (Patch& patch : patches_) {
    SolveLoad(patch);
    SolveGrip(patch);
  }
}

void Tyre::SolveLoad(Patch& patch) {
  Patch::Direction& normal = patch.normal;
  const float shortfall = patch.leastSpeed - normal.freedom.Speed();
  float change = (shortfall + normal.lift * spareLift_ / springMass_) / ResponseOf(normal);
  // If that would run the spring into an end of its travel, the hub stops there and the body takes the rest.
  const float spare = spareLift_ - normal.lift * change, rate = RateFrom(spare);
  // Clamping returns the quotient untouched within the travel, so any difference means a stop was
  // met. The rate is then fixed, and only the body's own response is left to divide by.
  if (rate != spare / springMass_) change = (shortfall + normal.lift * rate) / normal.freedom.Response();
  // The ground can push but not pull, so the sum of impulses never falls below zero. With 5 held,
  // a change of -8 becomes -5.
  Push(normal, std::max(change, -normal.impulse));
}

void Tyre::SolveGrip(Patch& patch) {
  const Patch::Grip &forward = patch.forward, &sideways = patch.sideways;
  const Vec2 held(forward.impulse, sideways.impulse);
  const float load = patch.normal.impulse, radius = settings_.radius;
  // An unloaded tread gives back all the grip it held; this also keeps the load from being a zero
  // divisor below.
  if (load < kLeastLoad * seconds_) return PushGrip(patch, -held);

  const Vec2 softness = Vec2(forward.yield, sideways.yield) / load;
  // The softness lets the tread creep in proportion to the impulse held, so this is zero once the
  // slip matches the grip.
  const Vec2 error = Vec2(SpeedOf(forward), SpeedOf(sideways)) + softness * held;
  const Vec2 response = Vec2(ResponseOf(forward), ResponseOf(sideways)) + softness;
  Vec2 change = -error / response;
  // So far the brake was taken to hold the wheel. If it cannot, the wheel's spin gives way too.
  const float needed = spinMomentum_ - change.x * radius;
  if (std::abs(needed) > brakeImpulse_) {
    // The brake works at its full strength against the spin, and the row is solved again with the
    // wheel's inertia giving way as well.
    const float treadSpeed = (spinMomentum_ - Sign(needed) * brakeImpulse_) / Inertia() * radius;
    change.x = (treadSpeed - error.x) / (response.x + radius * radius / Inertia());
  }
  // Both directions share one ellipse of grip. A turning wheel gives way more easily than the body does sideways, so
  // cornering keeps the better part of it; that is what keeps a car planted under power.
  Vec2 wanted = held + change;
  const float used = glm::length(wanted / Vec2(forward.limit, sideways.limit)) / load;
  // With both limits 1 and a load of 100, wanting (120, 90) is 1.5 times too much and becomes (80,
  // 60).
  if (used > 1.f) wanted /= used;
  PushGrip(patch, wanted - held);
}

void Tyre::Finish(float seconds) {
  // The rate and the slips are read from the sums before length_ changes, because RateFrom
  // measures its bounds from the length at the start of the sub-step.
  rate_ = RateFrom(spareLift_);
  spin_ = WithoutRunaway(SpinFrom(spinMomentum_));
  for (Patch& patch : patches_) {
    const float travel = std::max(patch.travelSpeed, kCrawl);
    // Positive when the tread outruns the road: 11 m/s of tread over 10 m/s of travel is a slip of
    // 0.1.
    patch.forward.slip = (spin_ * settings_.radius - SpeedOf(patch.forward)) / travel;
    patch.sideways.slip = SpeedOf(patch.sideways) / travel;
  }
  length_ = Clamp(length_ + rate_ * seconds, 0.f, settings_.springLength);
  angle_ += spin_ * seconds;
  worked_ = true;
  // A wheel that spins on the spot must keep its body awake, though the body itself hardly moves.
  if (std::abs(spin_) * settings_.radius > mount_.body->sleepThreshold) mount_.Wake();
  NoteHit();
}

float Tyre::WithoutRunaway(float spin) const {
  if (spin * settings_.motorTorque <= 0.f) return spin;
  const float travel = std::abs(glm::dot(mount_.body->velocity, mount_.World().rotation * kForward));
  // spin_ still holds the old value here. A wheel already beyond the limit loses 1% per sub-step
  // instead of snapping to it; only spin in the motor's direction is limited.
  const float fastest = std::max((travel + settings_.maxWheelspin) / settings_.radius, std::abs(spin_) * 0.99f);
  return Clamp(spin, -fastest, fastest);
}

void Tyre::NoteHit() {
  hit_.reset();
  if (patches_.empty()) return;
  const Patch& patch = *std::ranges::max_element(patches_, {}, [](const Patch& each) { return each.normal.impulse; });
  // A wheel that skims the ground without load still counts as touching it.
  if (patch.normal.impulse <= 0.f && patch.gap > kSkimming) return;
  hit_ = {patch.collider,     patch.point,         patch.normal.axis,
          patch.forward.axis, patch.sideways.axis, patch.normal.impulse / seconds_,
          patch.forward.slip, patch.sideways.slip};
}

void Tyre::Bind(Islands& islands) const {
  // Patches outlive their step, so without this check a tyre that has not worked would join bodies
  // through old contacts.
  if (!worked_) return;
  for (const Patch& patch : patches_) islands.Join(mount_.body, patch.ground);
}

void Tyre::Report() {
  const Tyre& bearing = wheel_.BearingTyre();
  if (!bearing.worked_ || !bearing.hit_ || !bearing.hit_->collider) return;
  // The handlers get a copy of the hit, which stays whole if one of them changes the wheel.
  wheel_.Guarded([this, hit = *bearing.hit_] { wheel_.touched.Raise(hit); });
}

void Tyre::OnDisturbed(const Bounds& bounds) {
  const float reach = settings_.springLength + settings_.radius + settings_.width;
  if (body_ && Grown(bounds, reach).Contains(lastTop_)) body_->Wake();
}

// A request that is already pending is kept; BeginStep seats the hub anew.
void Tyre::OnLeap(BodyState& body) { needsSeating_ |= &body == mount_.body; }

void Tyre::Show(float blend) {
  blend_ = blend;
  if (!wheel_.visual) return;
  const Pose pose = wheel_.HubPose();
  wheel_.visual->SetPose(pose.position, pose.rotation);
}

// During the physics step callers get the newest state, and between steps the one blended for the
// frame.
float Tyre::Blend() const { return Time::InPhysicsStep() ? 1.f : blend_; }

float Tyre::ShownLength() const {
  return wheel_.IsRunning() ? Lerp(previousLength_, length_, Blend()) : wheel_.springLength;
}

Pose Tyre::ShownHubPose() const {
  const Object& object = wheel_.Owner();
  const bool isOnRight = mount_.local.position.x > 0.f;
  const float lean = wheel_.axleAngle + (isOnRight ? -wheel_.camber : wheel_.camber);
  // Read from the right: the wheel spins about its axle, then leans, then steers. The lean and
  // steer come from the wheel's own fields, so changes show at once.
  const Quat turn = AngleAxis(wheel_.steerAngle, kUp) * AngleAxis(lean, kForward) *
                    glm::angleAxis(Lerp(previousAngle_, angle_, Blend()), kRight);
  return Pose{object.Position(), object.Rotation()} * Pose{wheel_.centre - kUp * ShownLength(), turn};
}

}  // namespace engine
