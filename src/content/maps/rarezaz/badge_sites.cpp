#include "content/maps/rarezaz/badge_sites.h"

#include <fmt/format.h>

#include "content/kit/mesh/library.h"
#include "content/maps/land/line.h"
#include "content/maps/rarezaz/layout.h"
#include "content/props/breakables.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/foundation/time_scaler.h"
#include "game/progression/badges.h"
#include "game/world/world_tags.h"

namespace content::rarezaz {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

// The jumps stand in a line across the dunes, far from every track, facing east.
constexpr Vec2 kFirstJump{-330, -300};
constexpr float kJumpSpacing = 34.f;
constexpr int kGates = 3;

// A ramp of planks on a timber frame, metres.
constexpr float kRampLength = 9.f, kRampWidth = 5.f, kRampThickness = 0.4f, kRampPitch = 13.f;
constexpr float kGateWidth = 7.f, kGateHeight = 5.f;

void DrawRamp(Builder& b) {
  b.Paint(kPlank).Box({0, 0, 0}, {kRampWidth, kRampThickness, kRampLength}, 0.04f);
  b.Paint(kYellow);
  b.Mirrored([&] { b.Box({kRampWidth / 2 - 0.15f, kRampThickness / 2 + 0.02f, 0}, {0.3f, 0.05f, kRampLength}); });
}

void DrawFrame(Builder& b, float height) {
  b.Paint(kTimber);
  b.Row(3, {0, 0, kRampLength / 3}, [&] {
    b.Mirrored([&] { b.Box({kRampWidth / 2 - 0.3f, 0, -kRampLength / 3}, {0.25f, height, 0.25f}); });
  });
}

void DrawGate(Builder& b) {
  b.Paint(kRed);
  b.Mirrored([&] { b.Box({kGateWidth / 2, kGateHeight / 2, 0}, {0.35f, kGateHeight, 0.35f}, 0.05f); });
  b.Paint(kChalk).Box({0, kGateHeight, 0}, {kGateWidth + 0.6f, 0.7f, 0.3f}, 0.05f);
  b.Paint(kRed).Box({0, kGateHeight, 0}, {kGateWidth * 0.5f, 0.35f, 0.34f});
}

void AddJump(Scene& scene, int index) {
  const Vec2 at = kFirstJump + Vec2{kJumpSpacing * float(index), 0};
  const Vec3 foot = OnGround({at.x, 0, at.y});
  Object& jump = scene.Add(fmt::format("Jump{}", index), foot, {0, 90, 0});
  // The ramp's low end sinks into the sand, so that a wheel rolls onto it.
  const float rise = std::sin(kRampPitch * kDegToRad) * kRampLength;
  Object& ramp = jump.AddChild("Ramp", {0, rise / 2 - kRampThickness / 2, 0}, {-kRampPitch, 0, 0});
  mesh::Show(ramp, mesh::Cached("eagle jump ramp", DrawRamp));
  ramp.Add<BoxCollider>(Vec3{kRampWidth, kRampThickness, kRampLength});
  Object& frame = jump.AddChild("Frame", {0, 0, kRampLength / 3});
  mesh::Show(frame, mesh::Cached("eagle jump frame", [rise](Builder& b) { DrawFrame(b, rise * 1.6f); }));

  // Over the landing, just past the crest: whatever leaves the ramp flies through it.
  const float crest = std::cos(kRampPitch * kDegToRad) * kRampLength / 2;
  Object& gate = jump.AddChild(fmt::format("EagleGate{}", index), {0, 0, crest + 3.f});
  mesh::Show(gate, mesh::Cached("eagle gate", DrawGate));
  gate.Add<BoxCollider>(Vec3{kGateWidth, kGateHeight + 2.f, 3.f}, Vec3{0, kGateHeight / 2 + 1.f, 0}).SetTrigger(true);
  gate.Add<LikeAnEagleTrigger>();
}

/// The top of the climb: arriving there by car is the trend event.
void AddLookoutTrend(Scene& scene) {
  Object& top = AddAtSpot(scene, "LookoutTrend", "ClimbTop");
  top.Add<BoxCollider>(Vec3{14, 5, 14}, Vec3{0, 2.5f, 0}).SetTrigger(true);
  auto& relay = top.Add<OnTriggerEnterWithTag>();
  relay.Tag = world_tag::kPlayer;
  relay.triggerOnce = true;
  relay.OnTriggetEnterEvent.Bind(top.Add<TrendSetterTrigger>(), &TrendSetterTrigger::OnTrendTriggered);
}

// A horse paddock of rails beside the dune track, far from the first job's way: a fence long enough to break in one
// streak. Its gap faces the track.
constexpr Vec2 kPaddockNorthWest{-215, -153};
constexpr Vec2 kPaddockSize{30, 18};
constexpr float kPaddockGap = 6.f, kPanelLength = 3.f;

/// One run of panels round the corners, a post at each.
void AddFenceRun(Object& paddock, const land::Line& corners) {
  std::vector<Vec3> posts;
  for (size_t leg = 1; leg < corners.size(); ++leg) {
    const land::Line along = land::Respaced({corners[leg - 1], corners[leg]}, kPanelLength);
    for (size_t i = posts.empty() ? 0 : 1; i < along.size(); ++i)
      posts.push_back(OnGround(land::AtHeight(along[i], 0)));
  }
  props::AddWoodenFence(paddock, props::WoodenFence::kRails, posts);
}

/// Its long north side, driven along from `RampageRunUp` to `RampageRunOut`, is a rampage.
void AddRampagePaddock(Scene& scene) {
  const Vec2 nw = kPaddockNorthWest, ne = nw + Vec2{kPaddockSize.x, 0};
  const Vec2 se = ne - Vec2{0, kPaddockSize.y}, sw = nw - Vec2{0, kPaddockSize.y};
  Object& paddock = scene.Add("RampagePaddock");
  AddFenceRun(paddock, {sw + Vec2{0, kPaddockGap}, nw, ne, se, sw});
  constexpr float kRunUp = 10.f, kRunOut = 4.f;
  scene.Add("RampageRunUp", OnGround({nw.x - kRunUp, 0, nw.y}) + Vec3{0, 0.5f, 0}, {0, 90, 0});
  scene.Add("RampageRunOut", OnGround({ne.x + kRunOut, 0, ne.y}));
}

}  // namespace

void AddBadgeSites(Scene& scene) {
  scene.Add("TimeScaler").Add<KOV_TimeScaler>();
  for (int i = 0; i < kGates; ++i) AddJump(scene, i);
  // Where a run at the jumps begins: on the sand, lined up with them.
  constexpr float kRunUp = 18.f;
  scene.Add("EagleRunUp", OnGround({kFirstJump.x - kRunUp, 0, kFirstJump.y}) + Vec3{0, 0.5f, 0}, {0, 90, 0});
  AddLookoutTrend(scene);
  AddRampagePaddock(scene);
}

}  // namespace content::rarezaz
