/*
 * Makes the pieces of a driving course: arches to pass under, a ramp with a flat top, poses along
 * a line and a clock. Private functions draw each shape round its own origin, and the public ones
 * place it, add its colliders and share its mesh through a cache key. Gates and the clock are
 * handed back inactive, so the caller must switch them on and attach what passing a finish gate
 * does. Sizes are metres and angles degrees, save inside the trigonometry.
 */
#include "content/maps/modes/course_kit.h"

#include <fmt/format.h>

#include "content/kit/mesh/library.h"
#include "content/kit/ui/widgets.h"
#include "content/maps/land/map.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/foundation/layers.h"
#include "game/missions/modes/mode_timer.h"
#include "game/missions/modes/track_points.h"

namespace content::course {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

// The arches, metres.
constexpr float kArchSpan = 13.f, kArchHeight = 5.5f, kArchTube = 0.45f;

mesh::Path ArchPath() {
  mesh::Path path;
  constexpr int kSteps = 14;
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = kPi * float(i) / float(kSteps);
    path.push_back({-std::cos(angle) * kArchSpan / 2, std::sin(angle) * kArchHeight, 0});
  }
  return path;
}

/// An inflatable arch over the road, its banner striped in the colour of what it marks.
void DrawArch(Builder& b, Colour colour, bool chequered) {
  b.Paint(colour).Tube(ArchPath(), kArchTube, 10);
  constexpr float kBannerWidth = 6.f, kBannerHeight = 1.1f;
  const float y = kArchHeight - 0.2f;
  // The backing is 0.12 deep and the squares 0.16, so they stand 0.02 proud on both faces and the
  // banner reads from either side.
  b.Paint(kCharcoal).Box({0, y, 0}, {kBannerWidth + 0.2f, kBannerHeight + 0.2f, 0.12f}, 0.04f);
  constexpr int kSquares = 12;
  for (int i = 0; i < kSquares; ++i) {
    for (int row = 0; row < 2; ++row) {
      // Row 0 is the lower one. Chequered, neighbours alternate across and up; otherwise the lower
      // row is dark and the upper takes the arch's colour, making two long stripes.
      const bool dark = chequered ? (i + row) % 2 == 0 : row == 0;
      b.Paint(dark        ? kCharcoal
              : chequered ? kChalk
                          : colour)
          .Box({-kBannerWidth / 2 + kBannerWidth / kSquares * (float(i) + 0.5f),
                y - kBannerHeight / 4 + kBannerHeight / 2 * float(row), 0},
               {kBannerWidth / kSquares, kBannerHeight / 2, 0.16f});
    }
  }
  // Weighted feet, so it stands on a slope.
  b.Paint(kRubber);
  b.Mirrored([&] { b.Cylinder({kArchSpan / 2, -0.2f, 0}, {kArchSpan / 2, 0.35f, 0}, 0.75f, 12, 0.05f); });
}

// Ramps

constexpr float kRampLength = 7.f, kRampThickness = 0.35f;
constexpr float kTableTop = 4.f;  ///< The flat between the two slopes.

// Centred on the origin to match the box collider that AddRamp gives it. Its +z end is the upper
// one on both slopes.
void DrawRamp(Builder& b, float width) {
  b.Paint(kPlank).Box({}, {width, kRampThickness, kRampLength}, 0.04f);
  // Nine slats 0.775 apart run from z = -3.1 to 3.1, leaving the same margin at each end.
  b.Paint(kCutWood.Shaded(0.8f));
  for (int i = 0; i < 9; ++i)
    b.Box({0, kRampThickness / 2 + 0.01f, -kRampLength / 2 + 0.4f + 0.775f * float(i)}, {width - 0.3f, 0.03f, 0.08f});
  b.Paint(kYellow);
  b.Mirrored([&] { b.Box({width / 2 - 0.12f, kRampThickness / 2 + 0.02f, 0}, {0.24f, 0.05f, kRampLength}); });
  b.Paint(kCharcoal);
  // Dark marks along the upper edge, where the slope meets the flat; their spacing stretches with
  // the width.
  for (int i = 0; i < 4; ++i)
    b.Box({-width / 2 + 0.36f + float(i) * (width - 0.72f) / 3, kRampThickness / 2 + 0.03f, kRampLength / 2 - 0.25f},
          {0.58f, 0.04f, 0.3f});
}

// Its origin is the ramp's middle at ground level. The posts start 0.3 below it, so that they
// still reach the ground where it dips.
void DrawRampFrame(Builder& b, float rise, float width) {
  b.Paint(kSteel);
  b.Mirrored([&] {
    const float x = width / 2 - 0.3f;
    for (const float z : {-kTableTop / 2, kTableTop / 2}) b.Beam({x, -0.3f, z}, {x, rise - 0.3f, z}, {0.14f, 0.14f});
    for (const float side : {-1.f, 1.f}) {
      const float z = side * (kTableTop / 2 + 2.4f);
      // These posts stand 2.4 out from the flat. At a pitch of 15 the run is 6.76, so the slope
      // there is at 1 - 2.4 / 6.76 = 0.64 of the rise, and 0.62 ends inside the plank. That share
      // shrinks as the pitch grows.
      b.Beam({x, -0.3f, z}, {x, rise * 0.62f, z}, {0.12f, 0.12f});
    }
    b.Beam({x, rise - 0.45f, -kTableTop / 2}, {x, rise - 0.45f, kTableTop / 2}, {0.1f, 0.1f});
  });
}

void DrawTableTop(Builder& b, float width) {
  b.Paint(kPlank).Box({}, {width, kRampThickness, kTableTop}, 0.04f);
  b.Paint(kYellow);
  b.Mirrored([&] { b.Box({width / 2 - 0.12f, kRampThickness / 2 + 0.02f, 0}, {0.24f, 0.05f, kTableTop}); });
}

}  // namespace

// The box is raised by half its height to stand on the object's origin. The layer is set on the
// whole object, so solid colliders belong on another one.
Collider& AddTrigger(Object& object, Vec3 size) {
  object.SetLayer(layer::kTrigger);
  Collider& trigger = object.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
  trigger.SetTrigger(true);
  return trigger;
}

Object& AddCheckpoint(Scene& scene) {
  Object& checkpoint = scene.Add("Checkpoint", TrackPointSetter::kParked);
  // The tag and the parking spot both come from TrackPointSetter, so that they agree with the
  // class that moves the gate.
  checkpoint.SetTag(TrackPointSetter::kCheckpointTag);
  mesh::AddPart(checkpoint, "Arch", mesh::Cached("checkpoint arch", [](Builder& b) { DrawArch(b, kOrange, false); }),
                mesh::Finish::kSatin);
  AddTrigger(checkpoint, kGateTrigger);
  checkpoint.Add<TrackPointTrigger>();
  checkpoint.SetActive(false);
  return checkpoint;
}

Object& AddFinishGate(Object& parent, std::string name) {
  Object& gate = parent.AddChild(std::move(name));
  mesh::AddPart(gate, "Arch", mesh::Cached("finish arch", [](Builder& b) { DrawArch(b, kRed, true); }),
                mesh::Finish::kSatin);
  AddTrigger(gate, kGateTrigger);
  gate.SetActive(false);
  return gate;
}

void AddRamp(Object& course, const Pose& at, const land::Map& map, float pitch, float width) {
  // A pitch of 15 gives a rise of 1.81 and a run of 6.76: each slope then covers 2 to 8.76 from
  // the middle.
  const float rise = std::sin(pitch * kDegToRad) * kRampLength;
  const float run = std::cos(pitch * kDegToRad) * kRampLength;
  const float sunk = 0.12f;  // The ends go into the road, so that a wheel rolls onto them.
  // It lies along the road's own slope, so that neither end stands off the ground.
  const Vec3 way = at.rotation * Vec3{0, 0, kTableTop / 2 + run};
  // Ground height at the far end less that at the near end. A climb of 0.5 over 2 * 8.76 = 17.52
  // gives a grade of 1.6 degrees.
  const float climb = map.GroundHeight({at.position.x + way.x, at.position.z + way.z}) -
                      map.GroundHeight({at.position.x - way.x, at.position.z - way.z});
  const float grade = std::atan2(climb, 2.f * glm::length(Vec2{way.x, way.z})) / kDegToRad;
  // Keeps just the yaw of `at`; the tilt is the measured grade, negated because a negative pitch
  // lifts the +z end. The parts are children and tilt along.
  Object& ramp = course.AddChild("Ramp", map.OnGround(at.position), {-grade, ToEuler(at.rotation).y, 0});
  for (const float side : {-1.f, 1.f}) {
    // The second slope is the first turned by 180 degrees, so both climb towards the flat and the
    // ramp can be taken from either side.
    Object& slope =
        ramp.AddChild(side < 0 ? "Up" : "Down", {0, rise / 2 - kRampThickness / 2 - sunk, side * (kTableTop + run) / 2},
                      {-pitch, side < 0 ? 0.f : 180.f, 0});
    mesh::Show(slope, mesh::Cached(fmt::format("parkour ramp {}", width), [width](Builder& b) { DrawRamp(b, width); }));
    slope.Add<BoxCollider>(Vec3{width, kRampThickness, kRampLength});
  }
  Object& top = ramp.AddChild("Top", {0, rise - kRampThickness / 2 - sunk, 0});
  mesh::Show(top,
             mesh::Cached(fmt::format("parkour table top {}", width), [width](Builder& b) { DrawTableTop(b, width); }));
  top.Add<BoxCollider>(Vec3{width, kRampThickness, kTableTop});
  // The rise is part of this key because it sets the length of the posts. The planks' keys need
  // the width alone, as their pitch lies in the object's rotation.
  mesh::AddPart(ramp, "Frame",
                mesh::Cached(fmt::format("parkour ramp frame {} {}", rise, width),
                             [rise, width](Builder& b) { DrawRampFrame(b, rise, width); }),
                mesh::Finish::kSatin, {0, -sunk, 0});
}

// `along` runs from 0 at `from` to 1 at `to` and is not clamped. The heading comes from the line
// itself, not from either pose: a way along +x gives a yaw of 90. A difference in height moves the
// point but doesn't tilt it.
Pose Between(const Pose& from, const Pose& to, float along) {
  const Vec3 way = to.position - from.position;
  return {from.position + way * along, Euler({0, std::atan2(way.x, way.z) / kDegToRad, 0})};
}

Object& AddClock(Object& parent, KOV_Timer*& timer) {
  Object& pill = ui::Panel(parent, "timer", {ui::kTop, {0, -ui::kMargin}, {190, 64}}, ui::colour::kGlass, 32);
  ui::Picture(pill, "Icon", {ui::kLeft, {16, 0}, {34, 34}}, ui::icon::kTimer, ui::colour::kAmber);
  Text& text = ui::Label(pill, "Time", {ui::kRight, {-20, 0}, {120, 56}}, "00:00",
                         {.size = ui::type::kHeading, .font = Font::kBlack, .outlined = true});
  // `timer` is set to point at the component on the pill, which owns it, so the pointer is good
  // for as long as the pill lives.
  timer = &pill.Add<KOV_Timer>();
  timer->TimerText = text;
  pill.SetActive(false);
  return pill;
}

}  // namespace content::course
