// What stands on and beside the railway. Track runs along z.
#include "content/props/architecture.h"
#include "content/props/lettering.h"
#include "content/props/props.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

// The height of a wagon's floor: the top of the frame that Underframe draws, and where the bodies
// begin.
constexpr float kDeck = 1.25f;

// Draws the running gear shared by the rolling stock. `axles` gives positions along z, each with a
// wheel and a tapered box outside it on both sides.
void Underframe(Builder& b, float length, const std::vector<float>& axles) {
  b.Paint(kCharcoal).Box({0, kDeck - 0.15f, 0}, {2.5f, 0.3f, length});
  // An undrawn block from the ground up to 2.8 stands for the whole vehicle. OreWagon marks
  // nothing else solid; bodies that rise higher add a solid shape of their own.
  b.Box({0, 1.4f, 0}, {2.6f, 2.8f, length}).Unseen();
  b.Mirrored([&] {
    for (const float z : axles) {
      b.Paint(kIron).Cylinder({0.66f, 0.62f, z}, {0.84f, 0.62f, z}, 0.46f, 10);
      b.Paint(kSoot).TaperedBox({0.95f, 0.5f, z}, {0.14f, 0.35f}, {0.14f, 1.2f}, 0.5f);
    }
    // Mirrored along z inside the mirroring across x, so this one cone becomes four buffers.
    b.Paint(kSteel).Mirrored(
        [&] {
          b.Cone({0.85f, 1.08f, length * 0.5f}, {0.85f, 1.08f, length * 0.5f + 0.42f}, 0.08f, 0.2f, 6);
        },
        Axis::kZ);
  });
}

void OreWagon(Builder& b) {
  Underframe(b, 7.6f, {-2.3f, 2.3f});
  b.Paint(kRust).TaperedBox({0, kDeck, 0}, {2.3f, 6.8f}, {2.7f, 7.5f}, 1.5f).ShadeDown(0.8f);
  b.Paint(kRust.Shaded(0.75f)).Box({0, 2.75f, 0}, {2.84f, 0.12f, 7.64f});
  // Five ribs, at z = -3, -1.5, 0, 1.5 and 3. They widen with the hopper but stand out from it by
  // 0.08 at the foot and 0.07 at the top.
  b.Row(5, {0, 0, 1.5f}, [&] { b.TaperedBox({0, kDeck, -3}, {2.46f, 0.12f}, {2.84f, 0.12f}, 1.5f); });
  b.Paint(kIronOre).Blob({0, 2.7f, 0}, {1.2f, 0.7f, 3.5f}, 0.3f, 6, 1).Mottle(0.12f);
}

void BoxWagon(Builder& b) {
  Underframe(b, 7.6f, {-2.3f, 2.3f});
  b.Paint(kOlive).Extrude(Symmetric({{1.3f, kDeck}, {1.3f, 3.5f}}), Axis::kZ, -3.7f, 3.7f).Solid();
  // From 52 to 128 degrees the arc starts at x = 1.42, y = 3.51, so the roof sits on the walls'
  // top at 3.5, overhangs their 1.3 by about 0.12 and peaks at 4.
  b.Paint(kSlate).Extrude(Arc({0, 1.7f}, 2.3f, 52, 128, 4), Axis::kZ, -3.85f, 3.85f);
  for (const Wall wall : {Wall::kRight, Wall::kLeft}) {
    // The size matches the body's 2.6 by 7.4, which puts the door on its side. The frame must stay
    // in scope while the door is drawn.
    const auto on = OnWall(b, {2.6f, 7.4f}, wall);
    BarnDoor(b, {0, kDeck}, {2.6f, 2}, kOlive.Shaded(0.85f), kCharcoal);
  }
}

void Shunter(Builder& b) {
  Underframe(b, 8, {-2, 0, 2});
  b.Paint(kGreen).Box({0, 2.1f, 1.1f}, {1.7f, 1.7f, 5}, 0.22f);
  // The cab reaches 3.75, above the underframe's block, so it is marked solid itself.
  b.Box({0, 2.5f, -2.5f}, {2.5f, 2.5f, 2.3f}, 0.08f).Solid();
  // Larger than the bonnet by 0.02 on each side, so that the stripe shows and does not share its
  // faces.
  b.Paint(kYellow).Box({0, 1.85f, 1.1f}, {1.74f, 0.2f, 5.04f});
  b.Paint(kCream).Extrude(Arc({0, 1.95f}, 2.25f, 53, 127, 4), Axis::kZ, -3.85f, -1.15f);
  b.Paint(kSoot).Box({0, 2.35f, 3.6f}, {1.1f, 0.65f, 0.08f});
  b.Cylinder({0, 2.9f, 2.3f}, {0, 3.6f, 2.3f}, 0.16f, 7);
  b.Paint(kRed).Mirrored([&] { b.Box({0, 1, 4}, {2.5f, 0.55f, 0.1f}); }, Axis::kZ);
  b.Paint(kYellow).Mirrored([&] { Railing(b, {{1.18f, kDeck, -1.2f}, {1.18f, kDeck, 3.8f}}, 0.85f, 0.045f); });
  // Shifts the origin to the cab's middle, from which OnWall then places the four windows.
  const auto cab = b.At({0, 0, -2.5f});
  for (const Wall wall : {Wall::kFront, Wall::kRight, Wall::kBack, Wall::kLeft}) {
    const auto on = OnWall(b, {2.42f, 2.22f}, wall);
    Window(b, {0, 3.25f}, {.size = {1.6f, 0.55f}, .frame = kCream});
  }
}

void BufferStop(Builder& b) {
  b.Paint(kIron).Mirrored([&] { b.Extrude({{0, 0}, {0, 1.3f}, {-0.25f, 1.3f}, {-1.8f, 0}}, Axis::kX, 0.65f, 0.8f); });
  b.Paint(kRed).Box({0, 1.08f, 0.1f}, {2.4f, 0.4f, 0.25f}).Solid();
  b.Paint(kChalk).Box({0, 1.08f, 0.11f}, {0.8f, 0.41f, 0.26f});
}

void TunnelMouth(Builder& b) {
  // Runs from the left foot over the crown, at 6.5, to the right foot. It is used twice: as the
  // notch in the wall's outline and as the line of the stone ring.
  const Outline arch = Join({{{-2.9f, -0.5f}}, Arc({0, 3.6f}, 2.9f, 180, 0, 8), {{2.9f, -0.5f}}});
  b.Paint(kStone).Extrude(Join({{{-11, -0.5f}}, arch, {{11, -0.5f}, {11, 9.5f}, {-11, 9.5f}}}), Axis::kZ, -3, 0);
  // Closes the tunnel 3 behind its face. Only the side toward +z is sooty, so that it reads as
  // darkness through the arch, while the rest looks like stone.
  b.Paint(kSoot)
      .Box({0, 4.5f, -8}, {21, 9.9f, 10})
      .Paint([](Vec3, Vec3 n) { return n.z > 0.5f ? kSoot : kStone; })
      .Solid();
  b.Paint(kLimestone).Extrude(Stroke(arch, 0.7f), Axis::kZ, -0.3f, 0.2f);
  b.Box({0, 9.5f, -1.3f}, {22.6f, 0.5f, 3.4f});
  b.Mirrored([&] {
    // Each block covers x from 3 to 11, leaving the arch, 2.9 to either side, open as far as the
    // sooty block.
    b.Box({7, 4.5f, -1.5f}, {8, 10, 3}).Unseen();
    b.Paint(kStone.Shaded(0.9f)).TaperedBox({5, -0.5f, 0.5f}, {1.5f, 2}, {1.2f, 0.6f}, 9.5f, 0, {0, -0.4f}).Solid();
  });
}

void CrossingSign(Builder& b) {
  b.Paint(kChalk).Box({0, 1.4f, -0.08f}, {0.12f, 3.4f, 0.12f}).Solid();
  // Mirroring one slanted arm about the post gives the other half of the cross, and the second
  // lamp as well.
  b.Mirrored([&] {
    b.Paint(kRed).Box({0, 2.7f, 0}, {1.5f, 0.22f, 0.04f}).Turn({0, 0, 35});
    b.Paint(kChalk).Box({0, 2.7f, 0.02f}, {1, 0.22f, 0.05f}).Turn({0, 0, 35});
    b.Paint(kRedLight).Cylinder({0.26f, 1.85f, 0}, {0.26f, 1.85f, 0.1f}, 0.12f, 8);
  });
  b.Paint(kCharcoal).Box({0, 1.85f, 0}, {0.95f, 0.4f, 0.08f});
}

void Halt(Builder& b) {
  b.Paint(kConcrete).Box({0, 0, 0}, {18, 0.6f, 5}).Solid();
  b.Paint(kYellow).Box({0, 0.3f, 2.2f}, {18, 0.04f, 0.2f});
  // Lifts the origin to the slab's top, at 0.3, and turns it so that the shelter's 8 metre side
  // runs along the platform.
  const auto platform = b.At({0, 0.3f, -0.4f}, {0, 90, 0});
  Shelter(b, {3, 8}, 2.9f, {.colour = kRoofTile, .rise = 1.1f}, kGreen);
  // Nested in the turned frame: the -90 undoes its 90, so that the back wall and the name board
  // face +z again.
  const auto back = b.At({1.5f, 0, 0}, {0, -90, 0});
  b.Paint(kCream).Box({0, 1.3f, 0}, {8, 2.6f, 0.1f}).Solid();
  NameBoard(b, "RAREZAZ", {0, 1.9f, 0.1f}, {3.4f, 0.7f}, kNavy);
  b.Paint(kPlank).Box({0, 0.45f, 0.35f}, {5, 0.08f, 0.5f});
}

}  // namespace

PropList RailwayProps() {
  return {
      {"OreWagon", OreWagon},       {"BoxWagon", BoxWagon},         {"Shunter", Shunter}, {"BufferStop", BufferStop},
      {"TunnelMouth", TunnelMouth}, {"CrossingSign", CrossingSign}, {"Halt", Halt}};
}

}  // namespace content::props
