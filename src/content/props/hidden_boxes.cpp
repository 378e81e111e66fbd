/*
 * Turns a pickup type into the mesh of its box, by handing a name and one of three private drawing
 * functions to mesh::Cached. Each function draws around the origin with its foot at y 0.
 */
#include "content/props/hidden_boxes.h"

#include "content/kit/mesh/palette.h"
#include "content/props/lettering.h"

namespace content::props {

using namespace engine;
using namespace mesh::palette;

namespace {

void DrawGiftBox(mesh::Builder& b) {
  b.Paint(kRed).Box({0, 0.3f, 0}, {0.6f, 0.6f, 0.6f}, 0.03f);
  // The ribbons are 0.62 against the box's 0.6, so they stand 0.01 proud on each side instead of
  // sharing its faces. The second ribbon and the bow keep this paint.
  b.Paint(kYellow).Box({0, 0.3f, 0}, {0.62f, 0.62f, 0.12f});
  b.Box({0, 0.3f, 0}, {0.12f, 0.62f, 0.62f});
  b.Mirrored([&] { b.Ellipsoid({0.1f, 0.66f, 0}, {0.12f, 0.06f, 0.05f}, 8); });
}

void DrawMysteryBox(mesh::Builder& b) {
  b.Paint(Rgb(0x7E55C0)).Box({0, 0.3f, 0}, {0.6f, 0.6f, 0.6f}, 0.04f);
  b.Paint(kYellow);
  for (const float angle : {0.f, 90.f, 180.f, 270.f}) {
    const auto side = b.At({0, 0, 0}, {0, angle, 0});
    // Set 0.005 in front of the face at 0.3, so the sign does not lie in the same plane.
    Lettering(b, "?", {0, 0.3f, 0.305f}, 0.42f, 0.5f);
  }
}

void DrawChest(mesh::Builder& b) {
  b.Paint(kTimber).Box({0, 0.22f, 0}, {0.8f, 0.44f, 0.5f}, 0.02f);
  b.Paint(kPlank).Cylinder({-0.4f, 0.44f, 0}, {0.4f, 0.44f, 0}, 0.25f, 10).Scale({1, 0.6f, 1});
  b.Paint(kYellow).Mirrored([&] { b.Box({0.28f, 0.35f, 0}, {0.07f, 0.62f, 0.53f}); });
  b.Box({0, 0.4f, 0.26f}, {0.12f, 0.14f, 0.04f});
}

}  // namespace

mesh::MeshPtr HiddenBoxMesh(PickupItemType type) {
  switch (type) {
    case PickupItemType::GiftBox:
      return mesh::Cached("gift box", DrawGiftBox);
    case PickupItemType::MysteryBox:
      return mesh::Cached("mystery box", DrawMysteryBox);
    case PickupItemType::Chest:
      return mesh::Cached("chest", DrawChest);
  }
  // Reached by a type without a case above; callers must be ready for null.
  return nullptr;
}

}  // namespace content::props
