/*
 * Builds a tipping load bed with a tailgate and a heap of sand as a small tree of objects under a
 * parent. AddTippingBed comes first and returns the bed, the tailgate and the sand; the heap's
 * animator and the falling sand are then added to the sand and the bed. Half turns in the tree
 * decide which way each part faces: the bed extends along its own -z, which is the parent's
 * forward. Meshes are cached by a text key, and the sand clips find their target by the child name
 * "Look".
 */
#include "content/vehicles/machines/beds.h"

#include "content/kit/mesh/library.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/render/particles.h"

namespace content::vehicles {
using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

constexpr float kSheet = 0.05f;

/// In the bed's space: the floor from z = 0 forward to -length, the open end at z = 0.
void DrawBed(Builder& b, const BedSize& size, Colour paint) {
  const float w = size.width, l = size.length, h = size.height;
  b.Paint(paint);
  // The floor is wider than size.width by a sheet on each side because the walls stand outside the
  // load space, which keeps its full width.
  b.Box({0, kSheet / 2, -l / 2}, {w + 2 * kSheet, kSheet, l}, 0.01f);
  b.Mirrored([&] { b.Box({w / 2 + kSheet / 2, h / 2, -l / 2}, {kSheet, h, l}, 0.01f); });
  b.Box({0, h / 2 + 0.15f, -l - kSheet / 2}, {w + 2 * kSheet, h + 0.3f, kSheet}, 0.01f);
  // A canopy that starts at the front wall and reaches 0.8 beyond it, away from the load.
  b.Box({0, h + 0.3f, -l - 0.4f}, {w + 2 * kSheet, kSheet, 0.8f}, 0.01f);
  b.Paint(kCharcoal);
  for (int rib = 0; rib < 5; ++rib) {
    // Five ribs have four gaps between them, with 0.3 left free at both ends. A length of 3 gives
    // z -0.3, -0.9, -1.5, -2.1 and -2.7.
    const float z = -0.3f - float(rib) * (l - 0.6f) / 4.f;
    b.Mirrored([&] { b.Box({w / 2 + kSheet + 0.03f, h / 2, z}, {0.06f, h, 0.08f}); });
  }
  b.Mirrored([&] { b.Beam({w / 2 - 0.2f, -0.08f, 0}, {w / 2 - 0.2f, -0.08f, -l}, {0.12f, 0.16f}); });
  b.Paint(kSteel).Cylinder({-w / 2, -0.08f, 0}, {w / 2, -0.08f, 0}, 0.05f, 8);
}

/// From its hinge: down, or up when it drops down.
void DrawTailgate(Builder& b, const BedSize& size, Colour paint) {
  // A gate that drops down is hinged at the floor and stands up from it when shut; the other kind
  // hangs from the rim. With a height of 0.6 the middle is at 0.3 or -0.3.
  const float middle = (size.dropsDown ? 0.5f : -0.5f) * size.height;
  b.Paint(paint).Box({0, middle, 0}, {size.width, size.height, kSheet}, 0.01f);
  b.Paint(kCharcoal);
  for (const float x : {-size.width / 3, 0.f, size.width / 3})
    b.Box({x, middle, -0.03f}, {0.06f, size.height - 0.06f, 0.04f});
  b.Paint(kSteel).Cylinder({-size.width / 2, 0, 0}, {size.width / 2, 0, 0}, 0.03f, 6);
}

void DrawHeap(Builder& b, const BedSize& size) {
  // A low mound that fills the floor, with a crest above the sides.
  b.Paint(kSand).Blob({0, 0, 0}, {size.width * 0.5f, size.height * 0.62f, size.length * 0.48f}, 0.04f, 3, 2);
  // The block fills the corners that the rounded mound leaves bare, up to 0.4 of the bed's height.
  b.Paint(kSand).Box({0, size.height * 0.2f, 0}, {size.width, size.height * 0.4f, size.length * 0.96f}, 0.02f);
}

}  // namespace

BedParts AddTippingBed(Object& parent, Vec3 pivot, const BedSize& size, Colour paint) {
  // The fixed half turn sits on this mount, so the bed below it starts unrotated and can be tipped
  // by its own rotation alone.
  Object& mount = parent.AddChild("BedHinge", pivot, {0, 180, 0});
  Object& bed = mount.AddChild("Kasa");
  const std::string key =
      fmt::format("bed {:.2f} {:.2f} {:.2f} {} {}", size.width, size.length, size.height, size.dropsDown, paint.r);
  mesh::AddPart(bed, "Look", mesh::Cached(key, [=](Builder& b) { DrawBed(b, size, paint); }), mesh::Finish::kSatin);
  // The tailgate's hinge faces out, so that opening swings the far edge away.
  Object& hinge = bed.AddChild("TailgateHinge", {0, size.dropsDown ? kSheet : size.height, 0.02f}, {0, 180, 0});
  Object& tailgate = hinge.AddChild("Trunk");
  mesh::AddPart(tailgate, "Look", mesh::Cached("tail" + key, [=](Builder& b) { DrawTailgate(b, size, paint); }),
                mesh::Finish::kSatin);
  // The heap is drawn around its own middle, so it goes on top of the floor sheet, halfway along
  // the bed.
  Object& sand = bed.AddChild("Sand", {0, kSheet, -size.length / 2});
  mesh::AddPart(sand, "Look",
                mesh::Cached(fmt::format("sand heap {:.2f} {:.2f}", size.width, size.length),
                             [=](Builder& b) { DrawHeap(b, size); }));
  return {bed, tailgate, sand};
}

Animator& AddSandHeap(Object& sand, const BedSize&) {
  // Both clips are static, built on the first call and shared by all heaps. Each holds a single
  // key, so it is a pose to blend and not a movement.
  static const auto heaped = [] {
    auto clip = std::make_shared<AnimationClip>("Heaped", 1.f, Playback::kLoop);
    clip->Scale("Look", Keys({{0.f, Vec3{1}}}));
    clip->Position("Look", Keys({{0.f, Vec3{}}}));
    return clip;
  }();
  static const auto gone = [] {
    auto clip = std::make_shared<AnimationClip>("Gone", 1.f, Playback::kLoop);
    // The empty pose keeps a thin layer at 0.04 of the height and shifts it towards the open end.
    clip->Scale("Look", Keys({{0.f, Vec3{0.92f, 0.04f, 0.7f}}}));
    clip->Position("Look", Keys({{0.f, Vec3{0, 0, 0.25f}}}));
    return clip;
  }();
  Animator& animator = sand.Add<Animator>();
  // "Blend" runs from 0, full, to 100, gone. Halfway, the heap has about 0.52 of its height.
  animator.states = {{.name = "Heap", .clips = {{heaped, 0.f}, {gone, 100.f}}, .blendBy = "Blend"}};
  return animator;
}

ParticleSystem& AddSandFall(Object& bed, const BedSize& size) {
  // As a child of the bed the spout tips with it, just outside the open end.
  Object& spout = bed.AddChild("SandFall", {0, 0.15f, 0.1f}, {60, 0, 0});
  // Emission waits until it is started. At 160 a second and at most 1.4 seconds of life about 224
  // chips exist at once, well under the limit of 400.
  return spout.Add<ParticleSystem>(ParticleSettings{.shape = ParticleSettings::Shape::kChip,
                                                    .rate = 160.f,
                                                    .playsWhenEnabled = false,
                                                    .maxParticles = 400,
                                                    .life = {0.8f, 1.4f},
                                                    .speed = {1.f, 2.2f},
                                                    .size = {0.12f, 0.26f},
                                                    .cone = 25.f,
                                                    .box = {size.width * 0.8f, 0.1f, 0.1f},
                                                    .gravity = 1.f,
                                                    .colour = kOchre,
                                                    .endColour = kDirt});
}

}  // namespace content::vehicles
