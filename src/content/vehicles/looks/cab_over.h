// The cab of a truck that sits over its front axle: its lower panels, the glass, two doors, steps and big mirrors.
// Each truck draws its own face and what stands behind the cab.
#pragma once

#include "content/vehicles/looks/body_kit.h"

namespace content::vehicles::body_kit {

struct CabOver {
  float bottom = 0.f, belt = 0.f, roof = 0.f;  ///< y of its underside, its waist and the underside of its roof.
  float tail = 0.f, nose = 0.f;                ///< z of its back and of the foot of its face.
  float halfWidth = 0.f;
  float rake = 0.15f;       ///< Of the windscreen.
  float faceLean = 0.06f;   ///< How much further back the face is at the waist than at the bottom.
  float doorRear = 0.f;     ///< z of the rear edge of the doors.
  bool rearWindows = true;  ///< Behind the doors; closed panels otherwise.
  bool openBack = false;    ///< Against a body that closes it.
};

/// Returns the glasshouse, whose roof the shop's parts go on.
Glasshouse DrawCabOver(const Dimensions& size, const CabOver& cab, Look& look);
/// The hinged flap over the engine at the foot of the face, its middle at `centre`; a truck draws its grille on it.
HingedPart& AddFrontFlap(Look& look, Vec3 centre, Vec2 size);
/// Steps up to a door, on both sides, just outside `x`.
void CabSteps(Panel& panel, float x, Vec2 rearToFront, float low, float high);

}  // namespace content::vehicles::body_kit
