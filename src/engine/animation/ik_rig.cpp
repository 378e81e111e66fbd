/*
 * Turns bones in world space towards their targets, limbs before gazes and each list in order, so
 * that a later constraint works on what the earlier ones left.
 */
#include "engine/animation/ik_rig.h"

namespace engine {
namespace {

Quat ParentRotation(const Object& bone) { return bone.Parent() ? bone.Parent()->Rotation() : Quat{}; }

/// Turns `bone` so that its descendant `end` lies on the line to `point`.
void Aim(Object& bone, const Object& end, Vec3 point) {
  const Vec3 origin = bone.Position();
  bone.SetRotation(RotationBetween(end.Position() - origin, point - origin) * bone.Rotation());
}

}  // namespace

void TwoBoneIk::Solve() const {
  constexpr float kShortest = 1e-4f;
  if (!target) return;
  const Vec3 root = upper->Position();
  const Vec3 goal = target->Position();
  const float first = glm::distance(root, lower->Position());
  const float second = glm::distance(lower->Position(), tip->Position());
  const float reach = Clamp(glm::distance(root, goal), std::abs(first - second), first + second);
  if (reach < kShortest) return;

  // The joint is the apex of a triangle on the line to the goal.
  const Vec3 axis = Normalized(goal - root);
  const Vec3 side = Normalized(ProjectOnPlane(ParentRotation(*upper) * bendTowards, axis));
  // The law of cosines places the joint: bones of 3 and 4 with a goal at 5 put it 1.8 along and
  // 2.4 across. A goal at 10 is clamped to 7, which gives 3 and 0, a straight limb.
  const float along = (reach * reach + first * first - second * second) / (2.f * reach);
  const float across = std::sqrt(std::max(first * first - along * along, 0.f));
  Aim(*upper, *lower, root + axis * along + side * across);
  // Must follow the turn of the upper bone, which moves both the joint and the tip that are
  // measured here.
  Aim(*lower, *tip, goal);
  if (turnsTip) tip->SetRotation(target->Rotation());
}

void LookAtIk::Solve() const {
  if (!target) return;
  const Quat ahead = ParentRotation(*bone);
  const Quat wanted = LookRotation(target->Position() - bone->Position(), ahead * kUp);
  // Starts from the parent's rotation, so the bone's animated one is replaced, not added to.
  bone->SetRotation(RotateTowards(ahead, wanted, maxDegrees));
}

void IkRig::OnLateFrame() {
  for (const TwoBoneIk& limb : limbs) limb.Solve();
  for (const LookAtIk& gaze : gazes) gaze.Solve();
}

}  // namespace engine
