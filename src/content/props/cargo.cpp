/*
 * Builds the goods that are hauled about the map, from loaded pallets to standing crops. Most are
 * handed out as a Template whose function dresses an empty root: it shows a mesh, then adds the
 * tag, layer, body and colliders; AddCrop instead builds its object at once under a parent. Meshes
 * are fetched through Cached by name, so whatever alters a drawing (load, size, colour, detail,
 * variant) has to be part of that name, or different things would share one mesh. Hay, cane, logs
 * and boat parts also carry a marker; pallets, containers and crops do not.
 */
#include "content/props/cargo.h"

#include <fmt/core.h>

#include "content/kit/mesh/library.h"
#include "content/kit/noise.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/layers.h"
#include "game/foundation/motions.h"
#include "game/foundation/ui/fades.h"
#include "game/machines/tags.h"
#include "game/machines/vehicles/forklift.h"
#include "game/missions/cargo/trailer_load.h"

namespace content::props {

using namespace engine;
using namespace mesh;
using namespace mesh::palette;

namespace {

// The top, at 0.14, is where the load begins. Crates and the load's collider repeat that height as
// a plain number, so they must change with it.
constexpr Vec3 kPalletSize{1.0f, 0.14f, 1.2f};
constexpr float kDeckUnderside = 0.107f;
/// The runners under the deck, from the middle, and their widths: the forks go in between them.
constexpr float kOuterRunner = 0.44f, kOuterRunnerWidth = 0.1f, kMiddleRunnerWidth = 0.12f;
constexpr float kRunnerHigh = 0.1f;

/// A loose thing of the cargo layer, with a body and a box for a collider.
Object& Loose(Object& root, std::string_view tag, float mass, Vec3 box, Vec3 centre) {
  root.SetTag(tag).SetLayer(layer::kCargo);
  root.Add<Body>(mass).SetAngularDamping(0.4f);
  // Friction is set on this box alone. Colliders that a caller adds afterwards, as Pallet does,
  // are not touched by it.
  root.Add<BoxCollider>(box, centre).SetFriction(0.8f);
  return root;
}

/// A load's child 0: the diamond that shows over it while the player drives. It flashes in, settles half seen and
/// turns slowly, so that it marks the load without hiding it.
void AddLoadMarker(Object& load, float height, QuestType type) {
  // Four steps round the axis turn this profile into an eight-sided diamond, 0.4 m tall. The mesh
  // and the material are static, so all markers share one of each.
  static const MeshPtr diamond = Cached("load marker", [](Builder& b) {
    b.Paint(kYellow).Lathe({{0, -0.2f}, {0.11f, 0}, {0, 0.2f}}, Axis::kY, 4);
  });
  static const auto glow = NewMaterial({.blend = Blend::kTransparent, .lit = false});
  Object& marker = load.AddChild("Marker", kUp * height);
  marker.Add<MeshRenderer>(diamond, glow).castsShadow = false;
  marker.Add<OnEnableMaterialFader>();
  marker.Add<SimpleRotator>();
  // It starts hidden and waits for other code to switch it on. To stay child 0 it has to be added
  // before any other child of the load.
  marker.SetActive(false);
  load.Add<CustomLoad>().myQuestType = type;
}

// Leaves two openings for the forks. The middle runner ends at x = 0.06 and an outer one begins at
// 0.44 - 0.05 = 0.39, so each opening is 0.33 m wide.
void PalletBoards(Builder& b) {
  b.Paint(kPlank).Mirrored([&] {
    b.Box({kOuterRunner, kRunnerHigh / 2, 0}, {kOuterRunnerWidth, kRunnerHigh, kPalletSize.z});
  });
  b.Paint(kPlank.Shaded(0.9f)).Box({0, kRunnerHigh / 2, 0}, {kMiddleRunnerWidth, kRunnerHigh, kPalletSize.z});
  // Seven boards 0.18 m apart and 0.13 m wide leave gaps of 0.05 m. The first and last reach z =
  // -0.605 and 0.605, just past the ends of the runners.
  for (int i = 0; i < 7; ++i) {
    b.Paint(Lerp(kPlank, kCutWood, CellValue(i, 3))).Box({0, 0.122f, -0.54f + 0.18f * float(i)}, {1.0f, 0.03f, 0.13f});
  }
}

void Crates(Builder& b) {
  for (int i = 0; i < 4; ++i) {
    const int column = i % 2, row = i / 2;
    // The crates stand two by two, at x = -0.25 and 0.25 and z = -0.3 and 0.3. The variable `at`
    // has to live to the end of the loop body, since it holds the placement under which the boxes
    // below are drawn.
    const auto at = b.At({float(column) * 0.5f - 0.25f, 0.14f, float(row) * 0.6f - 0.3f}, {0, CellValue(i, 1) * 6, 0});
    b.Paint(Lerp(kPlank, kCutWood, CellValue(i, 2))).Box({0, 0.27f, 0}, {0.46f, 0.54f, 0.56f}, 0.01f);
    b.Paint(kTimber).Mirrored([&] { b.Box({0, 0.27f, 0.285f}, {0.48f, 0.06f, 0.02f}); }, Axis::kZ);
  }
}

void Bricks(Builder& b) {
  for (int layer = 0; layer < 5; ++layer) {
    // Layers cross, as in a real stack: even ones hold four bars lying along x and stepped in z,
    // odd ones four bars lying along z and stepped in x. One box stands for a whole row of bricks.
    for (int i = 0; i < 4; ++i) {
      const Colour brick = kBrick.Shaded(0.85f + 0.25f * CellValue(i, layer));
      b.Paint(brick).Box({layer % 2 ? 0.225f * float(i) - 0.34f : 0, 0.18f + 0.1f * float(layer),
                          layer % 2 ? 0 : 0.27f * float(i) - 0.41f},
                         layer % 2 ? Vec3{0.21f, 0.09f, 1.1f} : Vec3{0.94f, 0.09f, 0.25f});
    }
  }
  // Two thin plates cut right through the stack. At 0.97 m wide against the bricks' 0.94 they
  // stand out 0.015 m on each side, and so look like straps.
  b.Paint(kIron).Mirrored([&] { b.Box({0, 0.42f, 0.3f}, {0.97f, 0.52f, 0.02f}); }, Axis::kZ);
}

void Sacks(Builder& b) {
  for (int layer = 0; layer < 3; ++layer) {
    for (int i = 0; i < 3; ++i) {
      // Alternate layers shift by 0.1 m to either side, so the sacks overlap like a hand-laid
      // pile.
      const auto at = b.At({layer % 2 ? 0.1f : -0.1f, 0.22f + 0.17f * float(layer), 0.38f * float(i) - 0.38f});
      b.Paint(kCanvas.Shaded(0.9f + 0.15f * CellValue(i, layer))).Blob({}, {0.44f, 0.09f, 0.18f}, 0.06f, i + layer, 1);
      b.Paint(kCharcoal).Box({0.1f, 0.075f, 0}, {0.14f, 0.01f, 0.12f});
    }
  }
}

}  // namespace

// Brick and Chement have drawings of their own; any other load is drawn as crates.
Template Pallet(QuestType load) {
  return {fmt::format("Pallet of {}", NameOf(load)), [load](Object& root) {
            const auto draw = [load](Builder& b) {
              PalletBoards(b);
              if (load == QuestType::Brick)
                Bricks(b);
              else if (load == QuestType::Chement)
                Sacks(b);
              else
                Crates(b);
            };
            Show(root, Cached(fmt::format("pallet {}", int(load)), draw));
            const float loadHeight = load == QuestType::Box ? 1.1f : 0.55f;
            // The deck's collider is a thin slab from about 0.107 to 0.143 m up. One box over the
            // whole pallet would fill the openings and keep the forks out.
            Loose(root, tag::kPallet, load == QuestType::Brick ? 900.f : 500.f, {kPalletSize.x, 0.035f, kPalletSize.z},
                  {0, kDeckUnderside + 0.018f, 0});
            // The runners as drawn, so that forks a hand's width off the middle still slide in between them.
            root.Add<BoxCollider>(Vec3{kMiddleRunnerWidth, kRunnerHigh, kPalletSize.z}, Vec3{0, kRunnerHigh / 2, 0});
            for (const float x : {-kOuterRunner, kOuterRunner}) {
              root.Add<BoxCollider>(Vec3{kOuterRunnerWidth, kRunnerHigh, kPalletSize.z}, Vec3{x, kRunnerHigh / 2, 0});
            }
            // The load is one box resting on the deck. For Box it is 1.1 - 0.16 = 0.94 m high,
            // from 0.14 to 1.08.
            root.Add<BoxCollider>(Vec3{0.96f, loadHeight - 0.16f, 1.1f}, Vec3{0, 0.14f + (loadHeight - 0.16f) / 2, 0});
            root.Add<PaletteObjes>().type = load;
          }};
}

MeshPtr HayBaleMesh() {
  return Cached("hay bale", [](Builder& b) {
    b.Paint(kHay).Box({0, 0.4f, 0}, {0.9f, 0.8f, 1.6f}, 0.08f).Roughen(0.03f, 0.3f).Mottle(0.08f);
    b.Paint(kHay.Shaded(0.75f)).Row(2, {0, 0, 0.7f}, [&] {
      // Each band is a box 0.01 m proud of the bale on every side. Its two faces across z lie
      // inside the hay, so they are cut away and a ring is left.
      b.Box({0, 0.4f, -0.35f}, {0.92f, 0.82f, 0.03f}).Cut([](Vec3, Vec3 n) { return std::abs(n.z) > 0.5f; });
    });
  });
}

MeshPtr CaneBundleMesh() {
  return Cached("cane bundle", [](Builder& b) {
    for (int i = 0; i < 14; ++i) {
      // The stalks all run the full 2.2 m along z, and only their place in the cross-section
      // varies.
      const Vec3 at{(CellValue(i, 1) - 0.5f) * 0.55f, 0.12f + CellValue(i, 2) * 0.45f, 0};
      b.Paint(Lerp(kOlive, kHay, CellValue(i, 3))).Cylinder(at - kForward * 1.1f, at + kForward * 1.1f, 0.045f, 5);
    }
    b.Paint(kRust).Row(2, {0, 0, 1.1f}, [&] { b.Torus({0, 0.35f, -0.55f}, Axis::kZ, 0.34f, 0.02f, 10, 4); });
  });
}

Template HayBale() {
  return {"HayBale", [](Object& root) {
            Show(root, HayBaleMesh());
            Loose(root, tag::kHay, 250.f, {0.9f, 0.8f, 1.6f}, {0, 0.4f, 0});
            AddLoadMarker(root, 1.4f, QuestType::Hay);
          }};
}

Template CaneBundle() {
  return {"CaneBundle", [](Object& root) {
            Show(root, CaneBundleMesh());
            Loose(root, tag::kSugarCane, 180.f, {0.66f, 0.6f, 2.2f}, {0, 0.33f, 0});
            AddLoadMarker(root, 1.2f, QuestType::SugarCane);
          }};
}

// The origin is at the middle of the log, not at its foot as with the bale or the boat parts, so
// whoever places one on the ground must raise it by about its radius.
Template LooseLog(float length, float radius) {
  return {
      "Log", [length, radius](Object& root) {
        Show(root, Cached(fmt::format("loose log {:.2f} {:.2f}", length, radius), [=](Builder& b) {
               const Vec3 half = kForward * (length / 2);
               b.Paint(kBark)
                   .Cylinder(-half, half, radius, 8)
                   .PaintFacing(kForward, kCutWood, 10)
                   .PaintFacing(-kForward, kCutWood, 10);
             }));
        // Mass grows with length and with the square of the radius: 4 m at 0.3 m gives 420 * 4 *
        // 0.09 / 0.2 = 756 kg. The collider is a square bar whose faces lie at 0.85 of the radius
        // and whose corners lie at 1.2, so a log rests on a flat side.
        Loose(root, tag::kLoad, 420.f * length * radius * radius / 0.2f, {radius * 1.7f, radius * 1.7f, length}, {});
        AddLoadMarker(root, radius + 0.8f, QuestType::Log);
        root.Add<LoadInfo>().ScaleFactor = 1.f;
      }};
}

Template BoatPart(int kind) {
  struct Part {
    Vec3 size;  ///< Of its box, standing on the origin.
    float mass;
  };
  // All as high, so that the hook let down over one meets none of the others first.
  constexpr Part kParts[] = {{{0.42f, 0.3f, 3.2f}, 160.f}, {{0.3f, 0.3f, 3.4f}, 120.f}, {{0.34f, 0.3f, 3.f}, 220.f}};
  // The kind wraps round, so 4 gives part 1. The part is copied out because the function below
  // runs after kParts has gone out of scope.
  const Part part = kParts[kind % 3];
  return {fmt::format("BoatPart{}", kind % 3), [kind = kind % 3, part](Object& root) {
            Show(root, Cached(fmt::format("boat part {}", kind), [kind, part](Builder& b) {
                   const Vec3 half = part.size / 2.f;
                   if (kind == 0) {
                     // Three planks stacked 0.1 m apart, each 0.1 m shorter than the one below:
                     // 3.2, 3.1 and 3.0 m.
                     for (int i = 0; i < 3; ++i) {
                       b.Paint(Lerp(kPlank, kCutWood, CellValue(i, 5)))
                           .Box({0, 0.05f + 0.1f * float(i), 0}, {part.size.x, 0.09f, part.size.z - 0.1f * float(i)});
                     }
                     b.Paint(kRust).Row(2, {0, 0, 2.f}, [&] {
                       b.Box({0, half.y, -1.f}, {part.size.x + 0.02f, part.size.y + 0.02f, 0.05f});
                     });
                   } else if (kind == 1) {
                     b.Paint(kCutWood).Cylinder({0, half.y, -half.z}, {0, half.y, half.z}, half.x, 10);
                     b.Paint(kSteel).Row(2, {0, 0, 2.6f}, [&] {
                       b.Torus({0, half.y, -1.3f}, Axis::kZ, half.x, 0.02f, 10, 4);
                     });
                   } else {
                     b.Paint(kTimber).Box({0, half.y, 0}, part.size, 0.03f);
                     b.Paint(kIron).Box({0, part.size.y, half.z - 0.2f}, {part.size.x + 0.02f, 0.04f, 0.3f});
                   }
                 }));
            Loose(root, tag::kBoatParts, part.mass, part.size, {0, part.size.y / 2, 0});
            AddLoadMarker(root, part.size.y + 0.8f, QuestType::BoatParts);
            root.Add<LoadInfo>().ScaleFactor = 1.f;
          }};
}

Template ShippingContainer(Colour colour) {
  // Metres from which the corrugations are flat strips, and from which the box is plain but for its frame.
  constexpr float kStripsFrom = 40.f, kPlainFrom = 150.f;
  enum Detail { kNear, kStrips, kPlain };
  const auto model = [colour](Detail detail) {
    // Colour is named to three decimals, so containers painted alike share their three meshes.
    const std::string name =
        fmt::format("shipping container {:.3f} {:.3f} {:.3f} {}", colour.r, colour.g, colour.b, int(detail));
    return Cached(name, [colour, detail](Builder& b) {
      constexpr Vec3 kSize{2.44f, 2.59f, 6.06f};
      // The body is 0.05 m smaller on each side than the container, which puts its wall at x =
      // 1.17. The near ribs, 0.06 m thick around 1.2, start exactly there.
      Shape& body = b.Paint(colour).Box({0, kSize.y / 2, 0}, kSize - Vec3{0.1f});
      if (detail == kNear) body.Subdivide(1.f);
      if (detail == kPlain) {
        // The shade that the corrugations, too fine to draw there, give the sides: 0.8 over two fifths of them.
        const Colour ribbed = colour.Shaded(0.92f);
        // A rib is 0.1 m wide in every 0.24 m, about two fifths, and 0.6 + 0.4 * 0.8 = 0.92.
        // Change the ribs' width, spacing or shade and this figure must follow.
        body.PaintFacing(kRight, ribbed, 10).PaintFacing(-kRight, ribbed, 10);
      }
      // From z = -2.76, 23 steps of 0.24 m end at 2.76, so the ribs lie evenly about the middle.
      // At kPlain the row adds nothing.
      b.Paint(colour.Shaded(0.8f)).Row(24, {0, 0, 0.24f}, [&] {
        b.Mirrored([&] {
          if (detail == kNear) {
            b.Box({1.2f, kSize.y / 2, -2.76f}, {0.06f, kSize.y - 0.3f, 0.1f});
          } else if (detail == kStrips) {
            b.Polygon(Section(Rectangle({0.1f, kSize.y - 0.3f}, {-2.76f, kSize.y / 2}), Axis::kX, 1.2f), kRight);
          }
        });
      });
      b.Paint(kIron).Mirrored(
          [&] {
            b.Mirrored([&] { b.Box({1.15f, kSize.y / 2, 2.96f}, {0.16f, kSize.y, 0.16f}); }, Axis::kZ);
            b.Box({0, kSize.y - 0.06f, 2.96f}, {kSize.x, 0.14f, 0.16f});
            b.Box({0, 0.07f, 2.96f}, {kSize.x, 0.14f, 0.16f});
          },
          Axis::kZ);
      if (detail != kNear) return;
      b.Paint(colour.Shaded(0.7f)).Row(4, {0.14f, 0, 0}, [&] {
        b.Cylinder({-0.35f, 0.3f, 3.05f}, {-0.35f, 2.3f, 3.05f}, 0.02f, 5);
      });
    });
  };
  return {"Container", [model](Object& root) {
            MeshRenderer& view = Show(root, model(kNear));
            view.detailLevels = {{model(kStrips), kStripsFrom}, {model(kPlain), kPlainFrom}};
            root.SetTag(tag::kContainer).SetLayer(layer::kCargo);
            root.Add<Body>(2300.f).SetAngularDamping(0.5f);
            // The same size as kSize, which is local to the drawing; the two have to be changed
            // together.
            root.Add<BoxCollider>(Vec3{2.44f, 2.59f, 6.06f}, Vec3{0, 1.295f, 0}).SetFriction(0.7f);
          }};
}

// Any tag but the sugar cane's gets the low crop, drawn as thin spikes. The variant picks the
// arrangement of the stalks and is part of the mesh's name, so clumps of one variant share meshes
// and differ by yaw.
Object& AddCrop(Object& parent, std::string_view tag, Vec3 position, float yaw, int variant) {
  // Metres from which a clump is drawn coarse: open three-sided stalks and flat leaves, a quarter of the triangles.
  // Farther still it is one stand of stalks under a crown of leaves, whose rows read as the field's grain.
  constexpr float kCoarseFrom = 30.f, kStandFrom = 130.f;
  enum Detail { kNear, kCoarse, kStand };
  const bool cane = tag == tag::kSugarCane;
  const auto draw = [cane, variant](Builder& b, Detail detail) {
    if (detail == kStand) {
      const float height = cane ? 2.4f : 0.8f;
      if (cane) {
        // The stalks reach 0.6 of the height and the crown starts at 0.5, so they overlap by 0.24
        // m and no gap shows between them.
        b.Paint(Lerp(kOlive, kHay, 0.25f)).Cone({0, 0, 0}, kUp * height * 0.6f, 0.42f, 0.4f, 3, Ends::kOpen);
        b.Paint(kLeaf.Shaded(0.95f)).Cone(kUp * height * 0.5f, kUp * height, 0.6f, 0.3f, 3, Ends::kOpen);
      } else {
        b.Paint(Lerp(kHay, kGrass, 0.45f)).Cone({0, 0, 0}, kUp * height, 0.55f, 0.25f, 3, Ends::kOpen);
      }
      return;
    }
    const bool coarse = detail == kCoarse;
    const int stalks = cane ? 9 : 16;
    for (int i = 0; i < stalks; ++i) {
      // The last argument of CellValue differs for each property, so that a stalk's place, height
      // and lean do not follow one another. Both the coarse and the near model use these same
      // values, which keeps every stalk in place when the detail changes.
      const Vec3 foot{(CellValue(i, variant) - 0.5f) * 1.1f, 0, (CellValue(i, variant, 1) - 0.5f) * 1.1f};
      const float height = (cane ? 2.4f : 0.75f) * (0.8f + 0.35f * CellValue(i, variant, 2));
      const Vec3 lean{(CellValue(i, variant, 3) - 0.5f) * 0.3f, 0, (CellValue(i, variant, 4) - 0.5f) * 0.3f};
      if (cane) {
        const Vec3 top = foot + lean + kUp * height;
        b.Paint(Lerp(kOlive, kHay, CellValue(i, variant, 5) * 0.5f));
        coarse ? b.Cone(foot, top, 0.035f, 0.035f, 3, Ends::kOpen) : b.Cylinder(foot, top, 0.035f, 5);
        b.Paint(kLeaf.Shaded(0.85f + 0.3f * CellValue(i, 7)));
        if (coarse) {
          // The x axis turned by the same 47 degrees a stalk as the near leaf, which makes this
          // triangle match its outline: 0.5 m wide at 0.7 m below the top, with its tip 0.2 m
          // above. The normal below is this direction turned a quarter.
          const Vec3 across = Vec3{std::cos(float(i) * 47.f * kDegToRad), 0, -std::sin(float(i) * 47.f * kDegToRad)};
          b.Polygon({top - kUp * 0.7f - across * 0.25f, top + kUp * 0.2f, top - kUp * 0.7f + across * 0.25f},
                    {across.z, 0, -across.x})
              .TwoSided();
        } else {
          b.TaperedBox(top - kUp * 0.7f, {0.5f, 0.04f}, {0.f, 0.02f}, 0.9f).Turn({0, float(i) * 47.f, 0}).TwoSided();
        }
      } else {
        b.Paint(Lerp(kHay, kGrass, 0.25f + 0.4f * CellValue(i, variant, 5)));
        coarse ? b.Cone(foot, foot + Vec3{lean.x, height, lean.z}, 0.06f, 0.f, 3, Ends::kOpen)
               : b.TaperedBox(foot, {0.1f, 0.1f}, {0.f, 0.f}, height, 0.f, {lean.x, lean.z});
      }
    }
  };
  const auto model = [&](Detail detail) {
    return Cached(fmt::format("crop {} {} {}", tag, variant, int(detail)), [&](Builder& b) { draw(b, detail); });
  };
  Object& crop = parent.AddChild(std::string(tag), position, {0, yaw, 0});
  crop.SetTag(tag).SetLayer(layer::kTrigger);
  MeshRenderer& view = Show(crop, model(kNear));
  view.detailLevels = {{model(kCoarse), kCoarseFrom}, {model(kStand), kStandFrom}};
  // Beyond this the clump is not drawn at all. The stand therefore serves from 130 to 260 m for
  // cane, but only to 160 m for the low crop.
  view.maxDistance = cane ? 260.f : 160.f;
  // A trigger reports contact without stopping anything, so vehicles drive through the crop. It
  // gets a layer of its own, apart from the object's.
  crop.Add<BoxCollider>(Vec3{1.1f, cane ? 2.f : 0.8f, 1.1f}, kUp * (cane ? 1.f : 0.4f))
      .SetTrigger(true)
      .SetLayer(layer::kCrops);
  return crop;
}

}  // namespace content::props
