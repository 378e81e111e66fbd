/*
 * Puts a static face on the simulation for scripts, and lets the runtime own and drive it. The
 * calls of Physics go to Simulation::Get(), while PhysicsSystem creates a Simulation and passes
 * each phase of the frame on to it.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_system.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {
namespace {

// Throws for a layer outside 0 to kLayerCount - 1, before the number can reach a mask or the
// collision space.
int Checked(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw Fault(fmt::format("there is no layer {}", layer));
  return layer;
}

}  // namespace

Vec3 Physics::Gravity() { return Simulation::Get().gravity; }

void Physics::SetGravity(Vec3 gravity) {
  // A refused value is reported and the old gravity stays in force.
  if (!IsFinite(gravity)) return ReportFault("physics refused a gravity that is not finite");
  Simulation::Get().gravity = gravity;
}

void Physics::SetLayersCollide(int a, int b, bool collide) {
  Simulation::Get().Space().SetLayersMeet(Checked(a), Checked(b), collide);
}

bool Physics::LayersCollide(int a, int b) { return HasLayer(LayersCollidingWith(a), Checked(b)); }

LayerMask Physics::LayersCollidingWith(int layer) { return Simulation::Get().Space().LayersMeeting(Checked(layer)); }

void Physics::SyncPoses() { Simulation::Get().Sync(); }

int Physics::FreeCollidersMovedInLastStep() { return Simulation::Get().FreeMovedInLastStep(); }

int Physics::StaysToldInLastStep() { return Simulation::Get().StaysToldInLastStep(); }

PhysicsSystem::PhysicsSystem() : simulation_(std::make_unique<Simulation>()) {}
PhysicsSystem::~PhysicsSystem() = default;

// A blend of 1 is the end of the last step, undoing what ShowFrame put between steps.
void PhysicsSystem::BeginStep() { simulation_->ShowPoses(1.f); }
void PhysicsSystem::Step(float seconds) { simulation_->Step(seconds); }
void PhysicsSystem::ShowFrame(float blend) { simulation_->ShowFrame(blend); }

}  // namespace engine
