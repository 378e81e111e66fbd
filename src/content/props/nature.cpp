/*
 * Models trees, rocks and ground cover, the larger ones in up to three levels of detail picked by
 * Range. A living tree is a Trunk with a Crown of Clumps or, for the spruce, stacked storeys;
 * these leaf shapes are marked solid, while trunks and branches are not. Ground cover is built
 * from single polygons, mostly through Blade. Random numbers start from fixed seeds, so a model
 * keeps its shape from run to run. A colour set by Paint stays on the Builder for later shapes
 * until the next Paint, so the order of calls matters.
 */
#include "content/props/nature.h"

#include "content/kit/mesh/palette.h"
#include "engine/core/random.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

struct Clump {
  Vec3 centre;
  Vec3 radii;
};

// True where a unit normal points more than about 37 degrees below the horizontal. Bush and
// Boulder pass it to Cut for the undersides that rest on the ground.
bool FacesDown(Vec3, Vec3 normal) { return normal.y < -0.6f; }

Vec3 Outward(float degrees) { return Euler(0, degrees, 0) * kForward; }

// Runs from below the ground to `top`, whose x and z are the lean. Near by it is a six-sided loft
// with a flared foot; farther off it is a three-sided cone, which tapers to a point at far range.
void Trunk(Builder& b, Range range, Vec3 top, float radius) {
  if (range == Range::kNear) {
    // The lean grows with t squared, so the trunk leaves the ground almost upright: for a lean of
    // 0.6 the rings at t = -0.12 and 0.12 are off centre by under 0.01, and the top ring by the
    // full 0.6.
    const auto ring = [&](float t, float size) {
      return Section(Circle(radius * size, 6, Vec2{top.x, top.z} * t * t), Axis::kY, top.y * t);
    };
    b.Loft({ring(-0.12f, 1.9f), ring(0.12f, 1.05f), ring(1.f, 0.6f)}, Ends::kOpen).Smooth(70).ShadeDown(0.8f);
  } else {
    b.Cone(-kUp, top, radius * 1.5f, range == Range::kFar ? 0.f : radius * 0.8f, 3, Ends::kOpen).Smooth(180);
  }
}

/// One storey of a conifer: a cone whose rim is a drooping star.
void Boughs(Builder& b, float foot, float top, float radius, int tips, int seed) {
  Random random(seed);
  Path rim;
  const float turn = random.Range(0.f, 360.f);
  for (int i = 0; i < tips * 2; ++i) {
    const bool tip = i % 2 == 0;
    // Even points are tips and odd ones are the notches between them, pulled in to 0.66 of the
    // radius and raised by a fifth of it, which makes the tips droop. Seven tips give 14 points,
    // about 26 degrees apart.
    const float reach = radius * (tip ? random.Range(0.92f, 1.12f) : 0.66f);
    rim.push_back(Outward(turn + float(i) * 180.f / float(tips)) * reach + kUp * (foot + (tip ? 0.f : radius * 0.2f)));
  }
  const Colour needles = Lerp(kNeedles, Rgb(0x5C8A48), foot / 10.f);
  // The first and last rings repeat one point as often as the rim has points, so the loft closes
  // to an apex at both ends: a shallow hollow underneath and the cone above.
  b.Paint(needles)
      .Loft({Path(rim.size(), kUp * (foot + radius * 0.25f)), rim, Path(rim.size(), kUp * top)})
      .PaintFacing(-kUp, needles.Shaded(0.8f), 70)
      .Solid();
}

/// The clumps are listed largest first. Farther off, fewer and fatter ones stand in for them.
void Crown(Builder& b, Range range, Colour leaves, const std::vector<Clump>& clumps) {
  // The box round all the clumps, even those left out at a distance, so that the size and shading
  // of the crown are measured alike at each range.
  Bounds whole;
  for (const Clump& clump : clumps) whole.Include(Bounds::Around(clump.centre, clump.radii * 2.f));
  const Vec3 half = whole.Size() * 0.5f;
  if (range == Range::kFar) {
    // The profile is drawn at about unit size, then stretched by the half size of the box and
    // moved to its centre, so one four-sided shape fits any crown.
    b.Paint(leaves)
        .Lathe({{0, -1.1f}, {0.95f, -0.35f}, {0.62f, 0.7f}, {0, 0.9f}}, Axis::kY, 4)
        .Deform([&](Vec3 p) { return whole.Centre() + p * half; })
        .Smooth(180)
        .ShadeDown(0.75f)
        .Solid();
    return;
  }
  const bool near = range == Range::kNear;
  for (int i = 0; i < (near ? int(clumps.size()) : std::min(int(clumps.size()), 3)); ++i) {
    // Higher clumps are lighter. The oak's box runs from 3.4 to 9.3, so its clump at 8.2 gets a
    // shade of about 1.08 and the one at 4.8 about 0.95.
    const Colour colour = leaves.Shaded(0.9f + 0.22f * InverseLerp(whole.min.y, whole.max.y, clumps[i].centre.y));
    // Only the first clump, and only near by, gets the finer blob; the coarser ones are enlarged
    // below.
    const int detail = near && i == 0 ? 1 : 0;
    b.Paint(colour)
        .Blob(clumps[i].centre,
              clumps[i].radii * (detail ? 1.f
                                 : near ? 1.12f
                                        : 1.22f),
              0.22f, i + 1, detail)
        .ShadeDown(0.8f)
        .Mottle(0.07f)
        .Solid();
  }
}

// Needs at least four clumps, since the near branches go to clumps 1 to 3 by index. The trunk ends
// at the centre of clump 0, where the leaves hide its top.
void Broadleaf(Builder& b, Range range, Colour leaves, float fork, const std::vector<Clump>& clumps) {
  Trunk(b.Paint(kBark), range, {0.15f, clumps[0].centre.y, 0}, 0.34f);
  for (size_t i = 1; range == Range::kNear && i < 4; ++i) {
    b.Cone(kUp * (fork + 0.3f * float(i)), clumps[i].centre, 0.17f, 0.07f, 4, Ends::kOpen).Smooth(180);
  }
  Crown(b, range, leaves, clumps);
}

// The foot and tip must differ horizontally, as the width is laid square to that direction and an
// upright blade would have none. Returns the shape so that the caller can go on to shade it.
Shape& Blade(Builder& b, Vec3 foot, Vec3 tip, float width) {
  const Vec3 across = Normalized(glm::cross(kUp, Flattened(tip - foot))) * width * 0.5f;
  return b.Polygon({foot - across, foot + across, tip}, tip - foot);
}

}  // namespace

void Spruce(Builder& b, Range range) {
  constexpr float kHeight = 11.5f;
  if (range == Range::kFar) {
    b.Paint(Rgb(0x4A7A47)).Cone(kUp * 0.6f, kUp * kHeight, 3.f, 0, 4, Ends::kOpen).Smooth(180).ShadeDown(0.75f).Solid();
    return;
  }
  Trunk(b.Paint(kBark), range, kUp * 3.6f, 0.27f);
  if (range == Range::kMiddle) {
    // Here a Vec3 packs foot height, top height and radius, not a position. A tier starts below
    // the top of the one beneath, 4.8 against 7, and only the lowest is capped.
    for (const Vec3& tier : {Vec3{2.f, 7.f, 2.7f}, Vec3{4.8f, 9.4f, 2.05f}, Vec3{7.6f, kHeight, 1.35f}}) {
      b.Paint(Lerp(kNeedles, Rgb(0x5C8A48), tier.x / 9.f))
          .Cone(kUp * tier.x, kUp * tier.y, tier.z, 0, 6, tier.x < 3.f ? Ends::kCapped : Ends::kOpen)
          .Flat()
          .ShadeDown(0.88f)
          .Solid();
    }
    return;
  }
  // The feet stand at 2, 3.7, 5.4, 7.1 and 8.8, and a storey reaches 3.7 up, so it overlaps the
  // next by 2. The top one would end at 12.5 and is held to the tree's height.
  for (int tier = 0; tier < 5; ++tier) {
    const float foot = 2.f + float(tier) * 1.7f;
    Boughs(b, foot, std::min(foot + 3.7f, kHeight), 2.95f - float(tier) * 0.46f, tier < 2 ? 7 : 5, tier + 1);
  }
}

void Pine(Builder& b, Range range) {
  Trunk(b.Paint(Rgb(0x87634A)), range, {0.6f, 11.f, 0.2f}, 0.27f);
  const std::vector<Clump> clumps{{{0.6f, 11.6f, 0.2f}, {2.1f, 1.3f, 2.1f}},
                                  {{-1.3f, 9.3f, 0.7f}, {1.8f, 0.9f, 1.7f}},
                                  {{1.9f, 8.6f, -0.9f}, {1.7f, 0.85f, 1.6f}},
                                  {{0.9f, 9.9f, 1.7f}, {1.4f, 0.7f, 1.4f}},
                                  {{-0.7f, 7.2f, -1.5f}, {1.2f, 0.6f, 1.2f}}};
  // Branches start 1.5 below their clump, at a fixed offset that lies close to the leaning trunk
  // at those heights.
  for (size_t i = 1; range == Range::kNear && i < clumps.size(); ++i) {
    b.Cone({0.25f, clumps[i].centre.y - 1.5f, 0.1f}, clumps[i].centre, 0.1f, 0.05f, 3, Ends::kOpen).Smooth(180);
  }
  Crown(b, range, Rgb(0x4F7F47), clumps);
}

void Oak(Builder& b, Range range) {
  // The order of the clumps counts: the first three make up the middle range, and the second to
  // fourth get branches.
  Broadleaf(b, range, kLeaf, 2.f,
            {{{0, 6.6f, 0}, {2.9f, 2.4f, 2.9f}},
             {{2.2f, 5.f, 0.9f}, {2.f, 1.6f, 2.f}},
             {{-2.1f, 5.2f, -0.9f}, {2.1f, 1.6f, 2.f}},
             {{-0.6f, 4.8f, 2.3f}, {1.7f, 1.3f, 1.7f}},
             {{0.9f, 5.1f, -2.3f}, {1.7f, 1.4f, 1.7f}},
             {{0.8f, 8.2f, 0.5f}, {1.5f, 1.1f, 1.5f}}});
}

void Maple(Builder& b, Range range) {
  Broadleaf(b, range, Rgb(0xDB9236), 1.7f,
            {{{0, 6.f, 0}, {2.3f, 2.6f, 2.3f}},
             {{1.6f, 4.4f, 0.6f}, {1.6f, 1.4f, 1.6f}},
             {{-1.4f, 4.7f, -0.9f}, {1.7f, 1.5f, 1.6f}},
             {{-0.6f, 4.2f, 1.7f}, {1.3f, 1.1f, 1.3f}},
             {{-0.2f, 8.f, 0.2f}, {1.2f, 1.1f, 1.2f}}});
}

void Birch(Builder& b, Range range) {
  Trunk(b.Paint(Rgb(0xE6DFCC)), range, {0.35f, 7.f, 0}, 0.17f);
  for (int i = 0; range == Range::kNear && i < 5; ++i) {
    // The squared term roughly follows the trunk's lean. The push of 0.035 makes the lowest
    // collar, of radius 0.165, reach 0.2 on one side, past the trunk's 0.18, and sink in on the
    // other, so that it shows as a patch and not a ring.
    const Vec3 at = Outward(float(i) * 140.f) * 0.035f + Vec3{0.012f * float(i * i), 0.9f + 0.7f * float(i), 0};
    b.Paint(kCharcoal).Cone(at, at + kUp * 0.12f, 0.165f - 0.008f * float(i), 0.16f - 0.008f * float(i), 4,
                            Ends::kOpen);
  }
  Crown(b, range, Rgb(0x9BB347),
        {{{0.3f, 7.2f, 0}, {1.6f, 2.5f, 1.6f}},
         {{-0.8f, 5.4f, 0.5f}, {1.2f, 1.4f, 1.2f}},
         {{1.1f, 5.f, -0.5f}, {1.1f, 1.3f, 1.1f}},
         {{0.7f, 6.1f, 1.1f}, {0.9f, 1.1f, 0.9f}}});
}

void DeadTree(Builder& b, Range range) {
  Trunk(b.Paint(kDriftwood.Shaded(0.85f)), range, {0.4f, 5.f, 0}, 0.25f);
  b.Cone({0.4f, 4.9f, 0}, {0.1f, 7.f, 0.3f}, 0.16f, 0, 4, Ends::kOpen);
  for (int i = 0; range != Range::kFar && i < 4; ++i) {
    const Vec3 out = Outward(float(i) * 115.f), root{0.05f * float(i + 1), 2.2f + 0.7f * float(i), 0};
    const Vec3 elbow = root + out * 1.1f + kUp * 0.6f;
    b.Cone(root, elbow, 0.11f, 0.07f, 3, Ends::kOpen);
    // Starts a little way back inside the first piece, so that no gap opens at the bend.
    b.Cone(elbow - out * 0.04f, elbow + out * 0.4f + kUp * 1.2f, 0.07f, 0, 3, Ends::kOpen);
  }
}

void Bush(Builder& b, Range range) {
  const Colour leaves = Rgb(0x5C8C3E);
  b.Paint(leaves).Blob({0, 0.5f, 0}, {1.15f, 0.95f, 1.1f}, 0.25f, 4, 0).Cut(FacesDown).ShadeDown(0.7f);
  if (range != Range::kNear) return;
  b.Paint(leaves.Shaded(1.12f))
      .Blob({0.85f, 0.3f, 0.3f}, {0.75f, 0.62f, 0.75f}, 0.25f, 5, 0)
      .Cut(FacesDown)
      .ShadeDown(0.7f);
  // Keeps the lighter green set for the blob before it.
  b.Blob({-0.6f, 0.3f, -0.6f}, {0.8f, 0.6f, 0.7f}, 0.25f, 6, 0).Cut(FacesDown).ShadeDown(0.7f);
}

void Boulder(Builder& b, Range range) {
  const bool near = range == Range::kNear;
  b.Paint(kStone)
      .Blob({0, 0.2f, 0}, Vec3{1.1f, 0.8f, 0.9f} * (near ? 1.f : 1.12f), 0.3f, 11, near ? 1 : 0)
      .Deform([](Vec3 p) {
        // Caps the top with a sloping plane, 0.6 high at x = -1 and 0.96 at x = 1, which gives the
        // stone a slanted flat face.
        return Vec3{p.x, std::min(p.y, 0.78f + p.x * 0.18f), p.z};
      })
      .Cut(FacesDown)
      .ShadeDown(0.72f)
      .Mottle(0.09f);
}

void Windfall(Builder& b, Range range) {
  const int sides = range == Range::kNear ? 7 : 4;
  b.Paint(kBark).Cone({0, -0.3f, 0}, {0, 0.4f, 0}, 0.5f, 0.3f, sides).PaintFacing(kUp, kCutWood, 20);
  b.Cone({0.7f, 0.13f, 0.4f}, {3.9f, 0.05f, 1.3f}, 0.26f, 0.19f, sides)
      .PaintFacing(kUp, kMoss, 35)
      .PaintFacing(-kRight, kCutWood, 25);
}

void GrassTuft(Builder& b) {
  Random random(3);
  for (int i = 0; i < 6; ++i) {
    // Steps of 137 degrees, close to the golden angle, spread the blades without lining them up:
    // 0, 137, 274, 51, 188, 325. The foot is sunk by 0.03 to stay in the ground on a slope.
    const Vec3 out = Outward(float(i) * 137.f), foot = out * random.Range(0.04f, 0.3f) - kUp * 0.03f;
    const Vec3 tip = foot + out * random.Range(0.06f, 0.2f) + kUp * random.Range(0.24f, 0.44f);
    Blade(b.Paint({1.22f, 1.2f, 1.05f}), foot, tip, 0.1f).ShadeDown(0.7f);
  }
}

void Flowers(Builder& b, Colour petals) {
  Random random(5);
  for (int i = 0; i < 4; ++i) {
    const Vec3 out = Outward(float(i) * 100.f), foot = out * random.Range(0.1f, 0.45f);
    const Vec3 head = foot + out * 0.06f + kUp * random.Range(0.26f, 0.44f);
    Blade(b.Paint(kLeaf), foot, head, 0.04f);
    // The head is made at the origin, tipped by 35 degrees and turned to its stem's bearing, then
    // carried to the stem's tip.
    b.Paint(petals).Polygon(Section(Circle(0.07f, 5), Axis::kY, 0), kUp).Turn({35, float(i) * 100.f, 0}).Move(head);
  }
}

void Fern(Builder& b) {
  b.Paint(Rgb(0x66993F)).Around(Axis::kY, 6, [&] {
    b.Polygon({{0, 0, 0}, {0.14f, 0.42f, 0.36f}, {0, 0.36f, 0.85f}, {-0.14f, 0.42f, 0.36f}}, kUp).ShadeDown(0.6f);
  });
}

void Reeds(Builder& b) {
  Random random(7);
  for (int i = 0; i < 7; ++i) {
    const Vec3 out = Outward(float(i) * 137.f), foot = out * random.Range(0.05f, 0.35f) - kUp * 0.1f;
    const Vec3 tip = foot + out * random.Range(0.08f, 0.3f) + kUp * random.Range(0.9f, 1.6f);
    Blade(b.Paint(Rgb(0x9DAA52)), foot, tip, 0.09f).ShadeDown(0.6f);
    // Blades 0, 3 and 6 carry a seed head. Taking both its ends from the line between foot and tip
    // keeps it on the leaning blade.
    if (i % 3 == 0) b.Paint(kBark).Cone(Lerp(foot, tip, 0.8f), Lerp(foot, tip, 0.96f), 0.035f, 0.03f, 3, Ends::kOpen);
  }
}

}  // namespace content::props
