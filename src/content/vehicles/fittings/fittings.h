// What is fitted to an assembled vehicle: its wheels' looks, its paint and extras, and what the world does to it.
#pragma once

#include "content/vehicles/vehicle.h"

namespace engine {
class Scene;
}

namespace content::vehicles {

/// The tables of colours, decals and wheel items.
void RegisterFittings();
/// Everything below that suits the vehicle, in the right order. It comes last on the assembly line.
void FitOut(Vehicle& vehicle);
/// What the fittings need of a map: skid marks, ripples and the markers' canvas. After its water and before its cars.
void AddFittingServices(engine::Scene& scene);

void FitWheelLooks(Vehicle& vehicle);
/// Axles, arms, springs and shafts.
void FitRunningGear(Vehicle& vehicle);
void FitPartGroups(Vehicle& vehicle);
void FitFlag(Vehicle& vehicle);
/// Poles and cloths of the flag mount, each with "none" at index 0.
inline constexpr int kFlagPoles = 13, kFlagCloths = 9;
std::shared_ptr<engine::Mesh> FlagPoleMesh(int index);
std::shared_ptr<engine::Mesh> FlagClothMesh(int index);
/// Where pole `index` carries its flag, from the mount, in metres, and how large the flag flies there.
struct FlagHead {
  float height;
  float clothScale;
};
FlagHead FlagPoleHead(int index);
void FitPaint(Vehicle& vehicle);
void FitCustomiser(Vehicle& vehicle);
void FitDamage(Vehicle& vehicle);
/// Mud, tracks, skid marks, tyre squash and anti-stuck wheels.
void FitGroundEffects(Vehicle& vehicle);
void FitWaterEffects(Vehicle& vehicle);
void FitMarker(Vehicle& vehicle);

}  // namespace content::vehicles
