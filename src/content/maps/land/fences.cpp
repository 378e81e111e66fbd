/*
 * Turns the plan's fences into panels that follow the ground, each fence by one of two routes.
 * Those that stand firm become works, one per panel, whose drawing runs later from a style table
 * and adds an unseen box beside the visible shape. Those that give way are built at once as props,
 * one call per leg. Both routes cut each leg into posts at the same spacing and set them on the
 * terrain.
 */
#include "content/kit/noise.h"
#include "content/maps/land/landscape.h"
#include "content/maps/land/works.h"
#include "content/props/architecture.h"
#include "content/props/breakables.h"

namespace content::land {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

constexpr float kPanelLength = 3.f;

// Each draws one panel from the origin along z, `length` long.

void Pickets(Builder& b, float length, int) {
  // A panel 3 long gets 11 pickets, about 0.27 apart; spreading them over the true length leaves
  // no gap at the next post.
  const int count = int(length / 0.26f);
  b.Paint(kChalk).Box({0, 0.4f, 0}, {0.11f, 1.4f, 0.11f});
  b.Box({0, 0.6f, length * 0.5f}, {0.04f, 0.09f, length});
  b.Row(count, {0, 0, length / float(count)}, [&] {
    b.Polygon(Section({{0.07f, 0}, {0.2f, 0}, {0.2f, 0.95f}, {0.07f, 0.88f}}, Axis::kX, 0.03f), kRight).TwoSided();
  });
}

void Rails(Builder& b, float length, int seed) {
  b.Paint(kTimber).Box({0, 0.45f, 0}, {0.17f, 1.6f, 0.17f});
  for (const float y : {0.5f, 1.f}) {
    // Added at the near end and taken off at the far one, so the rail tilts about its middle; y
    // gives each rail its own value.
    const float sag = (CellValue(seed, int(y * 2.f)) - 0.5f) * 0.12f;
    b.Paint(Lerp(kPlank, kDriftwood, CellValue(seed, 5)))
        .Beam({0.1f, y + sag, -0.1f}, {0.1f, y - sag, length + 0.1f}, {0.05f, 0.15f});
  }
}

void Sheets(Builder& b, float length, int seed) {
  const Colour colours[] = {kRust, kSteel, kOlive, kRust.Shaded(0.85f), kTeal.Shaded(0.9f), kSteel.Shaded(0.85f)};
  b.Paint(kTimber).Box({0, 1, 0}, {0.18f, 2.8f, 0.18f});
  for (int i = 0; i < 3; ++i) {
    const float height = 2.2f + CellValue(seed, i) * 0.4f;
    // The factor 6 must match the number of colours: a value of 0.5 picks entry 3. The middle
    // sheet stands 0.03 out, as neighbours overlap (1.05 wide at 1.0 spacing when the panel is 3
    // long).
    b.Paint(colours[int(CellValue(seed, i, 1) * 6.f)])
        .Box({0.03f * float(i % 2), height * 0.5f - 0.2f, length * (float(i) + 0.5f) / 3.f},
             {0.05f, height, length * 0.35f});
  }
}

void DryStone(Builder& b, float length, int seed) {
  for (int i = 0; i < 3; ++i) {
    b.Paint(kStone.Shaded(0.9f + 0.22f * CellValue(seed, i)))
        .TaperedBox({0, -0.3f, length * (float(i) + 0.5f) / 3.f}, {0.7f, length * 0.36f}, {0.45f, length * 0.32f},
                    1.05f + 0.15f * CellValue(seed, i, 1))
        .Roughen(0.06f, 0.5f, seed + i)
        .ShadeDown(0.75f);
  }
}

void Hedge(Builder& b, float length, int seed) {
  // The extra 0.4 runs the hedge 0.2 past both ends, closing the joints at bends.
  b.Paint(kLeaf.Shaded(0.88f))
      .Box({0, 0.55f, length * 0.5f}, {1, 1.5f, length + 0.4f}, 0.3f)
      .Roughen(0.13f, 0.9f, seed)
      .ShadeDown(0.7f)
      .Mottle();
}

struct Style {
  void (*panel)(Builder&, float, int);
  Vec2 section;  ///< Of its collider.
};

/// In the order of Fence::Kind.
const Style kStyles[] = {{Pickets, {0.15f, 1}},
                         {Rails, {0.2f, 1.15f}},
                         {Sheets, {0.2f, 2.3f}},
                         {DryStone, {0.6f, 0.85f}},
                         {Hedge, {0.9f, 1.25f}}};

}  // namespace

void PlanFences(const Landscape& land, std::vector<Work>& works) {
  for (const Fence& fence : land.plan.fences) {
    if (fence.GivesWay()) continue;
    // The kind is a bare index, so every kind that stands firm needs its entry at the same place
    // in the table.
    const Style& style = kStyles[int(fence.kind)];
    for (size_t leg = 1; leg < fence.corners.size(); ++leg) {
      const Line posts = Respaced({fence.corners[leg - 1], fence.corners[leg]}, kPanelLength);
      for (size_t i = 1; i < posts.size(); ++i) {
        const Vec3 from = land.OnGround(posts[i - 1]), to = land.OnGround(posts[i]);
        // Captures copies, since the loop's values are gone when the work draws. The seed is the
        // work's place in the list, so works added earlier change the look of later panels.
        works.push_back({posts[i], [=, seed = int(works.size())](Builder& b) {
                           // Measured up the slope: 3 across with a rise of 1 gives 3.16.
                           const float length = glm::distance(from, to);
                           const auto along = b.At(Pose{from, LookRotation(to - from)});
                           style.panel(b, length, seed);
                           b.Box({0, style.section.y * 0.5f, length * 0.5f}, {style.section, length}).Unseen();
                         }});
      }
    }
  }
}

void AddGivingFences(Object& parent, const Landscape& land) {
  for (const Fence& fence : land.plan.fences) {
    if (!fence.GivesWay()) continue;
    for (size_t leg = 1; leg < fence.corners.size(); ++leg) {
      std::vector<Vec3> posts;
      for (const Vec2& post : Respaced({fence.corners[leg - 1], fence.corners[leg]}, kPanelLength))
        posts.push_back(land.OnGround(post));
      switch (fence.kind) {
        case Fence::Kind::kPickets:
          props::AddWoodenFence(parent, props::WoodenFence::kPickets, posts);
          break;
        case Fence::Kind::kRails:
          props::AddWoodenFence(parent, props::WoodenFence::kRails, posts);
          break;
        case Fence::Kind::kWire:
          props::AddWireFence(parent, posts);
          break;
        // Sheets, dry stone and hedges that give way all become loose boards.
        default:
          props::AddLooseBoards(parent, posts);
          break;
      }
    }
  }
}

}  // namespace content::land
