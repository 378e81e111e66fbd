/*
 * Animates the figure from formulas instead of stored poses. A Move turns a share of the clip into
 * a Posture; Clip samples it for the tracks of the figure's bones, and Gait adds the footfalls.
 * AddMoves puts the clips into the animator's states and joins them with transitions that read the
 * character's parameters. Looping moves are made of whole sine cycles, so that their end meets
 * their start.
 */
#include "content/characters/moves.h"

#include "content/characters/figure.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "game/player/on_foot/character.h"
#include "game/player/on_foot/footprints.h"
#include "game/vehicles/framework/bike_controller.h"

namespace content::characters {
namespace {

using namespace engine;
using namespace character_parameter;

// All angles are degrees away from standing straight.

struct ArmPose {
  // Positive swings the arm to the front; Clip turns the sign round for the rotation about x.
  float forward = 0.f;
  float out = 7.f;
  float elbow = 12.f;
  float twist = 0.f;  ///< Outward, about the upper arm.
};

struct LegPose {
  float forward = 0.f;
  // Bends the shin back from the thigh's direction, so the shin's own angle from upright is
  // `forward - knee`.
  float knee = 0.f;
  float out = 2.f;
  float toesDown = 0.f;  ///< From level.
};

struct Posture {
  // Counted from the standing height, which Clip adds.
  Vec3 shift;  ///< Of the hips, in metres.
  Vec3 hips, chest, head;
  std::array<ArmPose, 2> arms;
  std::array<LegPose, 2> legs;
};

/// The posture at a share of the clip.
using Move = Posture (*)(float t);

float Sin(float turns) { return std::sin(2.f * kPi * turns); }
float Cos(float turns) { return std::cos(2.f * kPi * turns); }
float Positive(float value) { return std::max(value, 0.f); }

/// Lowers the hips until the longer leg stands on the ground.
Posture Planted(Posture posture) {
  // Reads only `forward` and `knee`. With both legs at Crouched(36) the reach is 0.76 * cos 36 =
  // 0.615, so the hips sink by 0.145. The result is added to `shift`, which keeps a hop or a sway
  // set before.
  float reach = 0.f;
  for (const LegPose& leg : posture.legs) {
    reach =
        std::max(reach, kThighLength * Cos(leg.forward / 360.f) + kShinLength * Cos((leg.forward - leg.knee) / 360.f));
  }
  posture.shift.y += reach - kThighLength - kShinLength;
  return posture;
}

// Bending the knee by twice the thigh's angle tilts the shin back as far as the thigh goes
// forward. The two are nearly equal in length, so the foot stays almost under the hip.
LegPose Crouched(float degrees, float out = 4.f) { return {degrees, 2.f * degrees, out}; }

Posture Idle(float t) {
  // Two breaths to one turn of the head, so 3.5 s each in the 7 s clip.
  const float breath = Sin(2.f * t);
  const ArmPose arm{1.f + breath, 8.f + breath, 14.f + 2.f * breath};
  const LegPose leg = Crouched(5.f + breath);
  return Planted({.hips = {0, 3.f * Sin(t), 0},
                  .chest = {-1.2f * breath, 0, Sin(t)},
                  .head = {breath, 16.f * Sin(t) * std::abs(Sin(t)), -Sin(t)},
                  .arms = {arm, arm},
                  .legs = {leg, leg}});
}

// In both gaits the left foot comes down a quarter into the clip, and the right one half a clip later.

Posture Walk(float t) {
  Posture posture{
      .hips = {0, 6.f * Sin(t), 0}, .chest = {4, -12.f * Sin(t), 1.5f * Cos(t)}, .head = {-3, 6.f * Sin(t), 0}};
  for (const int side : {0, 1}) {
    const float phase = t + 0.5f * float(side);
    // Above zero while the leg swings forward, from phase 0.69 to 0.19 of the next round. The knee
    // uses its square, which eases the bend in and out.
    const float lift = Positive(Cos(phase + 0.06f));
    // At phase 0.25 the leg is 6 + 27 = 33 forward and the toes are raised by 12, so the heel
    // lands first. They point down most near phase 0.85, as the foot pushes off behind.
    posture.legs[side] = {6.f + 27.f * Sin(phase) + 8.f * lift, 10.f + 52.f * lift * lift, 1.f,
                          32.f * std::pow(Positive(Cos(phase + 0.15f)), 2.f) - 12.f * Positive(Sin(phase))};
    // The sign is opposite to the leg's, so an arm goes back while the leg on its side goes
    // forward.
    posture.arms[side] = {-28.f * Sin(phase), 8.f, 26.f - 12.f * Sin(phase)};
  }
  return Planted(posture);
}

Posture Run(float t) {
  // The height is set here and Planted is not used: it would hold a foot to the ground, and a run
  // has moments with both in the air. The hips bob twice a clip, once a step.
  Posture posture{.shift = {0, -0.02f - 0.035f * Cos(2.f * t + 0.1f), 0},
                  .hips = {0, 9.f * Sin(t), 0},
                  .chest = {15, -20.f * Sin(t), 0},
                  .head = {-11, 11.f * Sin(t), 0}};
  for (const int side : {0, 1}) {
    const float phase = t + 0.5f * float(side);
    const float lift = Positive(Cos(phase + 0.03f));
    posture.legs[side] = {10.f + 42.f * Sin(phase) + 12.f * lift, 30.f + 80.f * lift, 1.f,
                          70.f * Positive(Cos(phase + 0.14f))};
    posture.arms[side] = {-2.f - 46.f * Sin(phase), 11.f, 82.f - 14.f * Sin(phase)};
  }
  return posture;
}

Posture Jump(float t) {
  // The pose is complete at 0.6 of the clip, 0.24 s into the jump, and holds from there.
  const float up = SmoothStep(0.f, 0.6f, t);
  return {.chest = {8.f * up, 0, 0},
          .head = {-10, 0, 0},
          .arms = {ArmPose{-35.f * up, 25, 45}, ArmPose{115.f * up, 15, 50}},
          .legs = {LegPose{68.f * up, 95.f * up, 3, 25}, LegPose{-12.f * up, 40.f * up, 3, 55}}};
}

Posture Fall(float t) {
  Posture posture{.chest = {7, 0, 0}, .head = {10, 0, 0}};
  for (const int side : {0, 1}) {
    const float flail = Sin(t) * Outward(side);
    posture.arms[side] = {15.f + 14.f * flail, 68.f + 10.f * Cos(t), 35};
    posture.legs[side] = {24.f - 14.f * flail, 42.f + 12.f * flail, 6, 22};
  }
  return posture;
}

Posture Land(float t) {
  // Starts at 0.59, with the knees already bent by the impact, is deepest at 0.375 of the clip and
  // returns to 0, upright, at its end.
  const float dip = Sin(0.1f + 0.4f * t);
  const ArmPose arm{22.f * dip, 10.f + 18.f * dip, 35};
  const LegPose leg = Crouched(36.f * dip, 6);
  return Planted({.chest = {22.f * dip, 0, 0}, .head = {-12.f * dip, 0, 0}, .arms = {arm, arm}, .legs = {leg, leg}});
}

Posture Seated(float t) {
  const ArmPose arm{45, 8, 45};
  const LegPose leg{94, 30, 4, -50};
  // Takes the standing height away: the hips end 0.02 below the root, which therefore belongs at
  // the seat and not on the floor. Astride puts them 0.07 above it.
  return {.shift = {0, -kHipHeight - 0.02f, 0},
          .chest = {-4.f + 0.6f * Sin(t), 0, 0},
          .arms = {arm, arm},
          .legs = {leg, leg}};
}

Posture Astride(float t) {
  const ArmPose arm{60, 20, 30};
  const LegPose leg{62, 100, 24, 5};
  return {.shift = {0, 0.07f - kHipHeight, 0},
          .chest = {24.f + 0.6f * Sin(t), 0, 0},
          .arms = {arm, arm},
          .legs = {leg, leg}};
}

Posture Wave(float t) {
  return Planted({.chest = {0, 0, 5},
                  .head = {-4, 0, 6.f + 2.f * Sin(t)},
                  .arms = {ArmPose{-12, 38, 75, -75}, ArmPose{0, 118.f + 8.f * Sin(t), 42.f + 26.f * Sin(t), 90}},
                  .legs = {Crouched(4), Crouched(4)}});
}

Posture Disco(float t) {
  // The sine is cut off beyond 0.6 either way, so the dancer holds both ends for about 0.3 of the
  // loop and moves quickly between them.
  const float point = SmoothStep(-0.6f, 0.6f, Sin(t));
  const float sway = 2.f * point - 1.f;
  const float bounce = 16.f + 9.f * Cos(2.f * t);
  // The legs make up for the sway, so the feet stay nearly in place. As the hips go 7 cm to one
  // side, one leg closes from 10 to 5 degrees and the other opens to 15, about 7 cm on a leg of
  // 0.76.
  return Planted({.shift = {-0.07f * sway, 0, 0},
                  .chest = {4, 14.f * sway, 7.f * sway},
                  .head = {-16.f * sway, 22.f * sway, 0},
                  .arms = {ArmPose{-12, 42, 85, -75}, ArmPose{Lerp(42.f, 12.f, point), Lerp(-35.f, 140.f, point), 12}},
                  .legs = {Crouched(bounce, 10.f - 5.f * sway), Crouched(bounce, 10.f + 5.f * sway)}});
}

Posture Jig(float t) {
  // Planted adds to this hop, so at the height of a kick the standing foot is 7 cm off the ground
  // too.
  Posture posture{.shift = {0, 0.07f * std::abs(Sin(t)), 0},
                  .chest = {-3, 12.f * Sin(t), -8.f * Sin(t)},
                  .head = {0, 0, 10.f * Sin(t)}};
  for (const int side : {0, 1}) {
    // The right leg kicks in the first half of the loop and the left in the second.
    const float kick = Positive(Sin(t) * Outward(side));
    const float dip = 14.f * (1.f - std::abs(Sin(t)));
    posture.legs[side] = {dip + 62.f * kick, 2.f * dip + 50.f * kick, 4.f + 14.f * kick, -20.f * kick};
    posture.arms[side] = {10, 52.f + 24.f * Cos(2.f * t), 115, -35};
  }
  return Planted(posture);
}

std::shared_ptr<AnimationClip> Clip(std::string name, float seconds, Move move, Playback playback = Playback::kLoop) {
  auto clip = std::make_shared<AnimationClip>(std::move(name), seconds, playback);
  // Captures by value, because the clip outlives this call. A track works out the whole posture
  // and picks its part, so a Move must depend on nothing but its share of the clip.
  const auto track = [=](auto pick) { return [=](float time) -> Vec3 { return pick(move(time / seconds)); }; };
  // The track replaces the hips' position, so the standing height has to be put back. The other
  // bones get angles only and keep their joints.
  clip->Position(bone::kHips, track([](const Posture& p) { return p.shift + kUp * kHipHeight; }))
      .Angles(bone::kHips, track([](const Posture& p) { return p.hips; }))
      .Angles(bone::kChest, track([](const Posture& p) { return p.chest; }))
      .Angles(bone::kHead, track([](const Posture& p) { return p.head; }));
  for (const int i : {0, 1}) {
    const float out = Outward(i);
    const auto shoulder = [=](const Posture& p) {
      // The twist turns the arm about its own length first, and the swing follows. They are joined
      // as rotations because adding up their angles would turn about the wrong axes.
      return ToEuler(Euler(-p.arms[i].forward, 0, p.arms[i].out * out) * Euler(0, p.arms[i].twist * out, 0));
    };
    const auto ankle = [=](const Posture& p) {
      // Undoes the thigh and the shin, so that `toesDown` counts from level. With forward 33, knee
      // 10 and toes level this gives 23, and -33 + 10 + 23 = 0.
      return Vec3{p.legs[i].toesDown + p.legs[i].forward - p.legs[i].knee, 0, -p.legs[i].out * out};
    };
    clip->Angles(bone::kArm[i], track(shoulder))
        .Angles(bone::kForearm[i], track([=](const Posture& p) { return kRight * -p.arms[i].elbow; }))
        .Angles(bone::kThigh[i], track([=](const Posture& p) {
                  return Vec3{-p.legs[i].forward, 0, p.legs[i].out * out};
                }))
        .Angles(bone::kShin[i], track([=](const Posture& p) { return kRight * p.legs[i].knee; }))
        .Angles(bone::kFoot[i], track(ankle));
  }
  return clip;
}

SharedClip Gait(std::string name, float seconds, Move move) {
  const auto step = [](Object& root, const ClipEvent& event) {
    // Of two blended gaits, only the stronger is heard.
    if (event.weight <= 0.5f) return;
    // `root` has to carry both components by the time a step falls.
    root.Get<CharCont>()->OnFootstep();
    root.Get<Footprints>()->Imprint(root.Child(bone::kFoot[event.intValue]));
  };
  const auto clip = Clip(std::move(name), seconds, move);
  // A little after the foot comes down: in the 0.78 s walk the left step falls at 0.234 s and the
  // right at 0.624 s. The side travels as `intValue` to choose the footprint's foot.
  for (const int side : {0, 1}) clip->Call(seconds * (0.3f + 0.5f * float(side)), step, {.intValue = side});
  return clip;
}

auto When(AnimatorParameter flag) {
  return [flag](const Animator& animator) { return animator.Bool(flag); };
}

auto Unless(AnimatorParameter flag) {
  return [flag](const Animator& animator) { return !animator.Bool(flag); };
}

auto Sits(bool astride) {
  return [astride](const Animator& animator) {
    // Comparing with `astride` makes the two uses exclude each other: under a bike Astride passes,
    // under anything else Seated.
    return animator.Bool(kStateMode) && bool(animator.Owner().GetAbove<Qz::BikeController>()) == astride;
  };
}

void AllowLeavingTheGround(Animator& animator, const std::string& state) {
  animator.transitions.push_back({.from = state, .to = "Jump", .when = When(kJump), .fade = 0.08f});
  animator.transitions.push_back({.from = state, .to = "Fall", .when = When(kFreeFall)});
}

void AddDance(Animator& animator, const std::string& name, float seconds, Move move, float repeats) {
  const auto walksOff = [](const Animator& a) { return a.Float(kSpeed) > 0.5f; };
  // The dance's entry names no state to come from, so this condition has to keep it from starting
  // in the air, in a seat or on the move.
  const auto standsStill = [=](const Animator& a) { return !walksOff(a) && a.Bool(kGrounded) && !a.Bool(kStateMode); };
  animator.states.push_back({name, {{Clip(name, seconds, move)}}});
  animator.transitions.push_back({.to = name, .when = standsStill, .trigger = name});
  animator.transitions.push_back({.from = name, .to = "Move", .when = walksOff});
  animator.transitions.push_back({.from = name, .to = "Move", .after = repeats, .fade = 0.35f});
  AllowLeavingTheGround(animator, name);
}

}  // namespace

Animator& AddMoves(Object& root, float walkSpeed, float runSpeed) {
  const auto land = Clip("Land", 0.3f, Land, Playback::kOnce);
  // Called at the clip's very start, so it comes with the touchdown and not after the knees have
  // bent.
  land->Call(0.f, &CharCont::OnLand);
  auto& animator = root.Add<Animator>();
  animator.states = {
      {"Move",
       {{Clip("Idle", 7.f, Idle)}, {Gait("Walk", 0.78f, Walk), walkSpeed}, {Gait("Run", 0.58f, Run), runSpeed}},
       kSpeed,
       kMotionSpeed},
      {"Jump", {{Clip("Jump", 0.4f, Jump, Playback::kOnce)}}},
      {"Fall", {{Clip("Fall", 0.8f, Fall)}}},
      {"Land", {{land}}},
      {"Seated", {{Clip("Seated", 4.f, Seated)}}},
      {"Astride", {{Clip("Astride", 4.f, Astride)}}},
  };
  // Assigned as a whole, so it has to come before AllowLeavingTheGround and AddDance, which
  // append: later, it would wipe out theirs.
  animator.transitions = {
      {.to = "Seated", .when = Sits(false), .fade = 0.f},
      {.to = "Astride", .when = Sits(true), .fade = 0.f},
      {.from = "Astride", .to = "Move", .when = Unless(kStateMode), .fade = 0.f},
      {.from = "Seated", .to = "Move", .when = Unless(kStateMode), .fade = 0.f},
      {.from = "Jump", .to = "Land", .when = When(kGrounded), .after = 0.5f, .fade = 0.06f},
      {.from = "Jump", .to = "Fall", .when = When(kFreeFall), .after = 1.f, .fade = 0.3f},
      {.from = "Fall", .to = "Land", .when = Unless(kFreeFall), .fade = 0.06f},
      {.from = "Land", .to = "Move", .after = 0.4f},
  };
  AllowLeavingTheGround(animator, "Move");
  AddDance(animator, kDances[0], 0.55f, Wave, 4);
  AddDance(animator, kDances[1], 1.f, Disco, 6);
  AddDance(animator, kDances[2], 0.9f, Jig, 6);
  return animator;
}

}  // namespace content::characters
