// The pieces that every car of the roster has, each drawn in its own proportions: a slab of bodywork with arches,
// a glasshouse split into windows, doors, lamps, grilles, mirrors, seats and the frame underneath. A car's look
// (one file each, beside this one) chooses the measures and adds what is its own.
#pragma once

#include <string>
#include <vector>

#include "content/kit/mesh/palette.h"
#include "content/vehicles/look.h"

namespace content::vehicles::body_kit {

using engine::Vec2;
using engine::Vec3;
using mesh::Builder;
using mesh::Path;

/// The longest edge of a panel, so that its vertices stand about kDentSpacing apart along both sides.
inline constexpr float kPanelEdge = kDentSpacing * 1.6f;
/// Longer vehicles dent in bigger dents, and are drawn a little coarser.
float PanelEdge(const Dimensions& size);
/// Splits a shape of `panel` to dent, but for its underside, which nobody sees dented and stays as drawn; and its
/// top too when something covers it.
mesh::Shape& ForDents(Builder& panel, mesh::Shape& shape, float edge = kPanelEdge, bool coveredTop = false);

/// Darker than the paint, for the trim that a colour would spoil.
inline constexpr engine::Colour kPlastic = mesh::palette::kCharcoal;
inline constexpr engine::Colour kCloth = engine::Rgb(0x5A524A);

/// The side view of a slab of bodywork, as (z, y): its top line, and an underside at `sill` with an arch over each
/// wheel whose hub lies between its ends.
struct Side {
  std::vector<Vec2> top;  ///< From the tail to the nose.
  float sill = 0.f;
  float tailChin = 0.08f;  ///< How far each end of the underside is set in from that end of the top.
  float noseChin = 0.08f;
  float archClearance = 0.07f;  ///< Between the tyre and its arch.
};

/// The z of the nose's face, and of the tail's, at height `y` below the ends of the top line.
float NoseAt(const Side& side, float y);
float TailAt(const Side& side, float y);
/// The radius of the arches over the wheels.
float ArchRadius(const Dimensions& size, float clearance);
/// The outline of the side, to extrude along x.
mesh::Outline ArchedSide(const Dimensions& size, const Side& side);
/// A slab of paint between -halfWidth and halfWidth, subdivided to dent, with the insides of its arches dark.
mesh::Shape& Slab(Panel& panel, const Dimensions& size, const Side& side, float halfWidth, float bevel = 0.035f,
                  bool coveredTop = false);
/// Dark plates inboard of the tyres, filling the arches, so that the far side doesn't show through them.
void ArchWells(Panel& panel, const Dimensions& size, float sill, float clearance);

/// The glass and its frame above the waist: a four-sided frustum whose sides are split into windows by posts.
struct Glasshouse {
  float belt = 0.f, roof = 0.f;  ///< y of its foot and of the underside of the roof.
  float tail = 0.f, nose = 0.f;  ///< z at the belt.
  float halfWidth = 0.f;         ///< At the belt.
  float tumble = 0.06f;          ///< How much narrower it is at the top on each side.
  float rake = 0.4f;             ///< How much further back the windscreen's top is than its foot.
  float rearRake = 0.08f;        ///< How much further forward the rear window's top is.
  std::vector<float> posts;      ///< z of the upright posts between the side windows, rear to front.
  float pillar = 0.08f;
  float panelEdge = kPanelEdge;

  /// A point on a side (-1 left, 1 right): `z` as at the belt, `up` 0 at the belt and 1 under the roof.
  Vec3 On(float side, float z, float up) const;
  /// Between the posts, rear to front, each as four corners inside the frame.
  std::vector<Path> SideWindows(float side) const;
  Path Windscreen() const;
  Path RearWindow() const;
  float RoofFront() const { return nose - rake; }
  float RoofRear() const { return tail + rearRake; }
  /// The roof, pillars and the rubber along the belt. The roof dents; the rest keeps its shape.
  void DrawFrame(Panel& shell, float roofThickness = 0.07f) const;
};

/// Moves each corner of a flat polygon inward along both of its sides.
Path Inset(const Path& corners, float distance);
/// A pane for each window.
void Glaze(Look& look, const std::vector<Path>& windows);

/// A door on one side (-1 left, 1 right) from z `rear` to `front`, from `bottom` to `top`, proud of `x`; it hangs at
/// its front edge, or at its rear for a van's back doors. Its window comes with it.
HingedPart& AddDoor(Look& look, std::string name, float side, float x, Vec2 rearToFront, Vec2 bottomToTop,
                    const Path& window = {}, bool hungAtRear = false);
/// A panel that lifts: a bonnet over the top from `rearToFront`, hinged at the rear, its front `drop` lower.
HingedPart& AddBonnet(Look& look, float y, float halfWidth, Vec2 rearToFront, float drop = 0.f);

// Small things, each drawn facing front (+1) or back (-1).

void RoundLamp(Builder& lens, Vec3 centre, float radius, float facing);
void FlatLamp(Builder& lens, Vec3 centre, Vec2 size, float facing);
/// Round head lamps, each in a bezel, with a turn lamp beside it, outboard.
void RoundHeadlamps(Look& look, Vec3 rightLamp, float radius, float turnOffset);
/// Square head lamps with turn lamps outboard.
void FlatHeadlamps(Look& look, Vec3 rightLamp, Vec2 size, float turnOffset);
/// One rear cluster on each side: tail, brake and turn lamps, and a reverse lamp after them on the right.
void RearClusters(Look& look, Vec3 rightCluster, Vec2 lampSize, bool stacked = true);
void Grille(Panel& panel, Vec3 centre, Vec2 size, int slats, float facing, bool chrome = false);
/// On an arm from the foot of the A-pillar.
void Mirrors(Panel& panel, Vec3 rightFoot, float reach, float size = 0.16f);
void DoorHandle(Builder& chrome, Vec3 at, float side);
/// A square tube from the rear face to the hitch, with the ball on it.
void HitchReceiver(Panel& panel, Vec3 hitch, float rearFace);
/// A winch drum with its hook, just behind `winch`.
void Winch(Panel& panel, Vec3 winch, float width);
/// A spare wheel standing on its edge, facing back.
void SpareWheel(Panel& panel, Vec3 centre, float radius, float width);

// Inside and underneath: drawn in the interior, which keeps its shape.

/// Around its hub, with its column along z, as Look::steeringWheel wants it.
void SteeringWheel(Builder& b);
void Seat(Builder& trim, Vec3 hips, float width = 0.5f, engine::Colour colour = kCloth);
void Bench(Builder& trim, Vec3 hips, float width);
/// Across the cab under the windscreen, with the driver's gauges behind the wheel.
void Dashboard(Builder& trim, const Dimensions& size, float halfWidth, float z, float top);
/// A dark floor over the shell where one looks in, from `tailToNose`.
void CabFloor(Builder& trim, float y, float halfWidth, Vec2 tailToNose);
/// Two rails along the underside with cross members at the axles, a fuel tank and the exhaust.
void Frame(Builder& trim, const Dimensions& size, float top, float halfGap, Vec2 tailToNose, float railHeight = 0.16f);
void ExhaustPipe(Builder& trim, Vec3 tip, float fromZ, float y);

}  // namespace content::vehicles::body_kit
