// What a vehicle looks like. A look only draws, always in the vehicle's own space (see Dimensions); the generator
// makes the meshes once, gives them their materials and puts each piece on its own object:
//
//     void DrawBadger(const Dimensions& size, Look& look) {
//       look.shell.paint.Extrude(SideProfile(size), Axis::kX, -0.86f, 0.86f, 0.04f).Subdivide(kDentSpacing);
//       look.AddPane().Plate(WindscreenCorners(size), 0.02f);
//       look.AddLamp(LampKind::kHead).Cylinder({0.6f, 1, 1.8f}, {0.6f, 1, 1.86f}, 0.11f);
//     }
//
// Wheels, axles, arms and flags are not part of a look: they are fitted at Dimensions::Hub.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "content/kit/mesh/builder.h"
#include "content/vehicles/dimensions.h"

namespace content::vehicles {

/// Panels need a vertex about this often for a dent to show.
inline constexpr float kDentSpacing = 0.3f;

/// A rigid piece of bodywork, by finish. Any of them may stay empty.
struct Panel {
  mesh::Builder paint;   ///< Takes the owner's colour and decals, so draw it white, or grey for shade.
  mesh::Builder trim;    ///< Matt, in the colours drawn: plastic, rubber, wood, the chassis, the seats.
  mesh::Builder chrome;  ///< Bright metal, in the colours drawn.
};

enum class LampKind { kHead, kTail, kBrake, kTurnLeft, kTurnRight, kReverse };

/// One lens, which breaks by itself. Draw it white; it is coloured by its kind.
struct Lamp {
  LampKind kind;
  mesh::Builder lens;
};

/// A part that a crash knocks loose and then tears off.
struct HingedPart {
  enum class Kind { kDoor, kBonnet, kBoot, kBumper };

  std::string name;
  Kind kind = Kind::kDoor;
  engine::Vec3 hinge;
  engine::Vec3 axis{0, 1, 0};
  float openAngle = 60.f;  ///< Degrees about the axis, signed.
  Panel panel;
  mesh::Builder pane;  ///< A door's window.
};

/// A part that something else moves, found by its name: a motorbike's "Handlebar", "FrontFork", "RearFork" and
/// "KickStand", a trailer's "Supports" (drawn standing on the ground).
struct MovingPart {
  std::string name;
  engine::Vec3 pivot;
  Panel panel;
};

/// The groups of parts that the shops sell, in the order of the save.
// clang-format off
enum class PartGroup {
  kFrontBumper, kRearBumper, kHeadlights, kSkirts, kRoof, kFenders, kSnorkel, kExhaust, kPlate, kBodyTop, kHoodTop,
  kSpoiler, kHorn
};
// clang-format on
inline constexpr int kPartGroupCount = 13;

/// Draws one alternative of a group, when it is first fitted. Capture by value.
using DrawPart = std::function<void(Panel&)>;

struct Look {
  Panel shell;     ///< Dents.
  Panel interior;  ///< Seats, dashboard and chassis: what keeps its shape.
  std::deque<mesh::Builder> panes;
  std::deque<Lamp> lamps;
  std::deque<HingedPart> hinged;
  std::deque<MovingPart> moving;
  /// The first of each group is the stock part; an empty function is no part at all.
  std::array<std::vector<DrawPart>, kPartGroupCount> parts;

  /// Unlike the rest it is drawn around the origin, with its column along z. Its rim has this radius.
  mesh::Builder steeringWheel;
  static constexpr float kSteeringWheelRadius = 0.18f;
  float steeringWheelTilt = 25.f;  ///< Degrees that the column dips.

  std::vector<engine::Pose> exhausts;  ///< The tips; smoke leaves along their z.
  engine::Vec3 flagMount;
  engine::Vec3 airIntake;  ///< Water above it drowns the engine.

  /// One window, which breaks by itself. Draw it white.
  mesh::Builder& AddPane() { return panes.emplace_back(); }
  mesh::Builder& AddLamp(LampKind kind) { return lamps.emplace_back(Lamp{kind, {}}).lens; }
  std::vector<DrawPart>& Parts(PartGroup group) { return parts[int(group)]; }
};

using DrawLook = void (*)(const Dimensions& size, Look& look);

/// The look of a row of the table; see looks/. A row without one is a mistake, reported with its key.
DrawLook LookOf(const std::string& key);

}  // namespace content::vehicles
