/*
 * Hangs a star-shaped child on a parent object, turned and faded by the components added beside
 * its renderer. The mesh and the glowing material are made once, on the first call, and shared by
 * later sparkles, so a change to either would show on all of them.
 */
#include "content/props/sparkle.h"

#include "engine/render/mesh_renderer.h"
#include "game/world/visibility.h"

namespace content::props {

using namespace engine;

namespace {

constexpr int kPoints = 4;
constexpr float kOuter = 0.3f, kInner = 0.07f;  ///< Metres from the middle.
constexpr Colour kHeart{1.f, 0.95f, 0.75f, 1.f};
constexpr Colour kTip{1.f, 0.7f, 0.2f, 0.f};
constexpr Colour kWaist{1.f, 0.85f, 0.5f, 0.6f};

/// A flat star facing -z, bright in the middle and fading to nothing at its tips.
std::shared_ptr<Mesh> Star() {
  auto star = std::make_shared<Mesh>();
  star->positions.push_back({});
  star->colours.push_back(kHeart);
  // Even steps take the outer radius and odd ones the inner. The angle grows by 45 degrees a step,
  // so vertex 1 is at (0, 0.3) and vertex 2 near (0.05, 0.05).
  for (int i = 0; i < 2 * kPoints; ++i) {
    const float angle = float(i) * kPi / kPoints;
    const float radius = i % 2 == 0 ? kOuter : kInner;
    star->positions.push_back({radius * std::sin(angle), radius * std::cos(angle), 0.f});
    star->colours.push_back(i % 2 == 0 ? kTip : kWaist);
  }
  for (int i = 1; i <= 2 * kPoints; ++i) {
    // Vertex 0 is the hub and the rim runs from 1 to 8; the modulo closes the fan, since i = 8
    // gives next = 1.
    const int next = i % (2 * kPoints) + 1;
    star->indices.insert(star->indices.end(), {0u, std::uint32_t(i), std::uint32_t(next)});
  }
  star->RecalculateNormals();
  return star;
}

}  // namespace

Object& AddSparkle(Object& parent, Vec3 position) {
  static const std::shared_ptr<Mesh> star = Star();
  static const auto glow = NewMaterial({.blend = Blend::kAdditive, .lit = false, .twoSided = true, .hazy = false});
  Object& sparkle = parent.AddChild("Sparkle", position);
  MeshRenderer& shown = sparkle.Add<MeshRenderer>(star, glow);
  shown.castsShadow = false;
  sparkle.Add<BillboradController>();
  sparkle.Add<SpriteAlphaBlender>().spriteRenderer = shown;
  return sparkle;
}

}  // namespace content::props
