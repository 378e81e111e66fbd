// The parts that the shops sell, drawn for any body from where they go on it, so that every car has the same
// choice in its own size. A look says where they go and which of them its car leaves the factory with.
#pragma once

#include <vector>

#include "content/vehicles/look.h"

namespace content::vehicles::part_kit {

using engine::Vec2;
using engine::Vec3;

/// The alternatives of each group, in the order that the shop offers them after the stock one.
enum class Roof { kBare, kRack, kTent, kCargoBox };
enum class FrontBumper { kPlain, kTubeGuard, kWinchPlate };
enum class RearBumper { kPlain, kTube, kStep };

/// Where the parts go, in the vehicle's space.
struct Fitting {
  float front = 0.f, rear = 0.f;  ///< z of the faces that the bumpers cover.
  float bumperY = 0.f;            ///< The middle of the bumpers.
  float halfWidth = 0.f;          ///< Of the body at the bumpers and sills.
  float sill = 0.f;               ///< y of the underside.
  engine::Bounds roof;            ///< Its top face.
  engine::Bounds bonnet;          ///< Its top face; empty on a cab-over, whose hood-top parts go on the roof.
  Vec3 exhaust;                   ///< The stock tip, which the others replace.
  Vec3 snorkelFoot;               ///< On the right wing, in front of the windscreen.
  float plateY = 0.f;             ///< Of both plates, which sit on the bumpers' faces.

  Roof stockRoof = Roof::kBare;
  FrontBumper stockFront = FrontBumper::kPlain;
  RearBumper stockRear = RearBumper::kPlain;
  bool stockSnorkel = false;
  bool stockFlares = false;
  bool paintedBumpers = false;  ///< Body-coloured, or else black plastic.
};

/// Fills every group of the look, the stock part first.
void OfferParts(const Dimensions& size, const Fitting& fitting, Look& look);

}  // namespace content::vehicles::part_kit
