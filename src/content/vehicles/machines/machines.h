// The work machines that vehicles carry, the machines that stand on their own, and the things they work on. A car's
// row in assets/vehicles.json asks for its fittings under "features": "winch", "carryRope", "craneTruck", "tipper".
// Their numbers are in assets/machines.json.
#pragma once

#include "content/vehicles/vehicle.h"

namespace content::vehicles {

/// Every machine that the row's features ask for. After the rest of the fitting out.
void FitMachines(Vehicle& vehicle);

/// A drum at the front, a fairlead and a hook; a rope to throw, a tow rope and a free rope.
void FitWinch(Vehicle& vehicle);
/// A short rope under a boom at the back, and the sphere that looks for attach points.
void FitCarryRope(Vehicle& vehicle);
/// A turntable, a cabin, a boom with two sliding segments, a pulley and a hook, on the deck.
void FitCraneTruck(Vehicle& vehicle);
/// The tipping bed "TruckKasa" with its tailgate.
void FitTipper(Vehicle& vehicle);
/// The tow ball, which settles on its telescoping shank.
void FitHitch(Vehicle& vehicle);
/// Shows a driver backing up where the trailer's coupling and the car's ball are.
void FitHitchGuide(Vehicle& vehicle);

/// The buttons that float over a crane-truck load: to hook it, or to let it go.
const engine::Template& CraneHookButton(bool hooks);

/// Child 0 of `icon`: a round amber sign with the winch on it, for a StuckedClick that turns it to the camera.
void AddWinchIcon(engine::Object& icon);
/// A rusty car stuck in the mud, with the icon that offers it to the player's winch.
engine::Template StuckCar();
/// A trailer with a tipping bed of sand.
engine::Template DumpTrailer();
/// A long flat trailer that carries one shipping container.
engine::Template ContainerTrailer();
/// "Trailer_0" to "Trailer_2", the trailers of the market.
void RegisterTrailers();

}  // namespace content::vehicles
