#include "content/maps/rarezaz/trailer_bay.h"

#include "content/kit/mesh/library.h"
#include "content/maps/rarezaz/layout.h"
#include "content/props/lettering.h"

using namespace engine;

namespace content::rarezaz {
namespace {

using namespace mesh::palette;

constexpr Vec2 kBay{4.2f, 9.f};  // Metres across and along: a trailer and room to walk round it.
constexpr float kLine = 0.18f;

void DrawBay(mesh::Builder& b) {
  b.Paint(kChalk);
  b.Mirrored([&] { b.Box({kBay.x / 2, 0.03f, 0}, {kLine, 0.05f, kBay.y}); });
  b.Box({0, 0.03f, -kBay.y / 2}, {kBay.x, 0.05f, kLine});
  // The board stands at the bay's closed end, facing in.
  b.Paint(kTimber).Mirrored([&] { b.Box({1.1f, 1.1f, -kBay.y / 2 - 0.6f}, {0.12f, 2.2f, 0.12f}); });
  props::NameBoard(b, "TRAILERS", {0, 1.8f, -kBay.y / 2 - 0.52f}, {2.8f, 0.7f}, kNavy);
}

}  // namespace

void AddTrailerBay(Scene& scene) {
  // Open toward the yard: the trailer's coupling points out of the bay, where a car backs up to it.
  Object& bay = AddAtSpot(scene, "TrailerBay", "TrailerSpawner");
  mesh::AddPart(bay, "Lines", mesh::Cached("trailer bay", DrawBay), mesh::Finish::kMatt);
}

}  // namespace content::rarezaz
