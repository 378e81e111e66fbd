/*
 * Splits the work between two helpers: the simulation holds the link, which gives the tension,
 * while the chain advances each frame and supplies the particles.
 */
#include "engine/physics/rope.h"

#include "engine/physics/links/rope_chain.h"
#include "engine/physics/links/rope_link.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

Rope::Rope() : link_(std::make_unique<RopeLink>(*this)), chain_(std::make_unique<RopeChain>(*this)) {}

// Defined here because unique_ptr needs both helper types complete to delete them.
Rope::~Rope() = default;

float Rope::Tension() const { return link_->Tension(); }

std::span<const Vec3> Rope::Particles() { return chain_->Points(); }

void Rope::OnEnabled() { Simulation::Get().Add(*link_); }

void Rope::OnDisabled() {
  Simulation::Get().Remove(*link_);
  link_->Release();
  chain_->Clear();
}

void Rope::OnFrame() { chain_->Advance(Time::Delta()); }

}  // namespace engine
