#include "content/characters/figure.h"

#include "content/kit/mesh/library.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"

namespace content::characters {
namespace {

using namespace engine;
using mesh::Axis;
using mesh::Builder;
namespace palette = mesh::palette;

constexpr Colour kShirt = palette::kYellow;
constexpr Colour kDenim = palette::kBlue;
constexpr Colour kTurnUp = palette::kSkyBlue;
constexpr Colour kCap = palette::kGreen;
constexpr Colour kHair = Rgb(0x5A3824);
constexpr Colour kBlush = Rgb(0xDE8F74);
constexpr Colour kGlove = palette::kOchre;
constexpr float kFaceDepth = 0.128f;

/// A level cut through a limb or the trunk.
struct Ring {
  float y, width, depth;
  float z = 0.f;
};

mesh::Shape& Trunk(Builder& b, std::initializer_list<Ring> rings) {
  std::vector<mesh::Path> sections;
  for (const Ring& ring : rings) {
    const mesh::Outline box = mesh::Rectangle({ring.width, ring.depth}, {0.f, ring.z});
    sections.push_back(
        mesh::Section(mesh::Rounded(box, std::min(ring.width, ring.depth) * 0.34f, 2), Axis::kY, ring.y));
  }
  return b.Loft(sections).Smooth(38.f);
}

void Hips(Builder& b) {
  Trunk(b.Paint(kDenim), {{-0.12f, 0.3f, 0.19f}, {-0.03f, 0.375f, 0.25f}, {0.09f, 0.35f, 0.24f}});
  b.Paint(kDenim.Shaded(0.8f)).Mirrored([&] { b.Box({0.07f, -0.035f, -0.122f}, {0.085f, 0.08f, 0.016f}); });
  Trunk(b.Paint(palette::kLeather), {{0.025f, 0.39f, 0.27f}, {0.075f, 0.38f, 0.265f}});
  b.Box({-0.19f, -0.02f, -0.04f}, {0.06f, 0.13f, 0.12f}, 0.015f);
  b.Paint(palette::kChrome).Box({0, 0.05f, 0.136f}, {0.06f, 0.055f, 0.014f});
  // A spanner in the back pocket.
  auto pocket = b.At({0.08f, 0.f, -0.145f}, {0, 0, -14});
  b.Box({0, 0.01f, 0}, {0.022f, 0.13f, 0.01f});
  b.Extrude(mesh::Stroke(mesh::Arc({0, 0.095f}, 0.022f, 130, 410, 5), 0.016f), Axis::kZ, -0.006f, 0.006f);
}

void Chest(Builder& b) {
  Trunk(b.Paint(kShirt), {{0.1f, 0.345f, 0.235f}, {0.3f, 0.39f, 0.25f}, {0.4f, 0.39f, 0.22f}, {0.45f, 0.22f, 0.15f}});
  Trunk(b.Paint(kDenim), {{-0.03f, 0.33f, 0.225f}, {0.15f, 0.37f, 0.255f}});
  b.TaperedBox({0, 0.14f, 0.118f}, {0.24f, 0.03f}, {0.2f, 0.03f}, 0.17f, 0.006f);
  b.TaperedBox({0, 0.14f, -0.118f}, {0.22f, 0.03f}, {0.08f, 0.03f}, 0.12f, 0.006f);
  b.Paint(kDenim.Shaded(0.8f)).Box({0, 0.225f, 0.135f}, {0.11f, 0.075f, 0.012f});
  b.Mirrored([&] {
    const mesh::Path strap{{0.08f, 0.29f, 0.128f}, {0.09f, 0.4f, 0.112f},   {0.1f, 0.452f, 0.05f},
                           {0.1f, 0.452f, -0.05f}, {0.085f, 0.4f, -0.112f}, {0.02f, 0.24f, -0.128f}};
    for (std::size_t i = 1; i < strap.size(); ++i) b.Paint(kDenim).Beam(strap[i - 1], strap[i], {0.045f, 0.018f});
    b.Paint(palette::kChrome).Cylinder({0.078f, 0.295f, 0.13f}, {0.078f, 0.295f, 0.145f}, 0.016f, 6);
  });
  b.Paint(palette::kRed).Torus({0, 0.46f, 0}, Axis::kY, 0.066f, 0.026f, 8, 4);
  b.Plate({{-0.06f, 0.455f, 0.08f}, {0.06f, 0.455f, 0.08f}, {0, 0.36f, 0.128f}}, 0.016f);
}

void Face(Builder& b) {
  b.Paint(palette::kSkin.Shaded(0.96f)).Ellipsoid({0, 0.122f, kFaceDepth + 0.008f}, {0.026f, 0.023f, 0.028f}, 6);
  b.Paint(palette::kBarnRed.Shaded(0.7f));
  b.Extrude(mesh::Stroke(mesh::Arc({0, 0.115f}, 0.05f, 222, 318, 4), 0.011f), Axis::kZ, kFaceDepth - 0.012f,
            kFaceDepth + 0.002f);
  b.Mirrored([&] {
    b.Paint(palette::kSkin).Ellipsoid({0.14f, 0.135f, -0.005f}, {0.02f, 0.036f, 0.026f}, 6);
    b.Paint(kBlush).Ellipsoid({0.078f, 0.108f, kFaceDepth - 0.012f}, {0.026f, 0.018f, 0.012f}, 6);
    b.Paint(kHair).Beam({0.032f, 0.203f, kFaceDepth}, {0.082f, 0.197f, kFaceDepth - 0.006f}, {0.012f, 0.013f});
  });
}

void HairAndCap(Builder& b) {
  Trunk(b.Paint(kHair), {{0.065f, 0.2f, 0.11f, -0.075f}, {0.12f, 0.28f, 0.14f, -0.08f}, {0.23f, 0.29f, 0.2f, -0.045f}});
  b.Mirrored([&] { b.TaperedBox({0.132f, 0.14f, 0.04f}, {0.02f, 0.02f}, {0.024f, 0.07f}, 0.09f); });
  Trunk(b.Paint(kCap), {{0.222f, 0.296f, 0.29f, -0.005f}, {0.285f, 0.275f, 0.275f}, {0.325f, 0.17f, 0.18f, 0.01f}})
      .PaintFacing(kForward, palette::kCream, 30.f);
  b.Sphere({0, 0.327f, 0.01f}, 0.016f, 6);
  b.Paint(palette::kCream).Box({0, 0.236f, -0.149f}, {0.08f, 0.02f, 0.008f});
  b.Paint(kCap).Cylinder({0, 0.265f, 0.13f}, {0, 0.265f, 0.142f}, 0.02f, 6);
  auto peak = b.At({0, 0.23f, 0.1f}, {-6, 0, 0});
  b.Paint(kCap.Shaded(0.88f)).Extrude(mesh::Arc({}, 0.13f, 0, 180, 6), Axis::kY, -0.008f, 0.008f);
}

void Head(Builder& b) {
  b.Paint(palette::kSkin).Cylinder({0, -0.05f, 0}, {0, 0.04f, 0}, 0.055f, 8);
  Trunk(
      b,
      {{0.015f, 0.16f, 0.16f, 0.02f}, {0.06f, 0.25f, 0.24f, 0.006f}, {0.12f, 0.27f, 0.256f}, {0.24f, 0.265f, 0.256f}});
  Face(b);
  HairAndCap(b);
}

void Eyes(Builder& b) {
  b.Mirrored([&] {
    b.Paint(palette::kSoot).Ellipsoid({0.054f, 0, 0}, {0.016f, 0.023f, 0.009f}, 8);
    b.Paint(palette::kChalk).Box({0.059f, 0.009f, 0.007f}, Vec3{0.007f});
  });
}

void Arm(Builder& b) {
  Trunk(b.Paint(kShirt),
        {{-0.22f, 0.105f, 0.115f}, {-0.02f, 0.125f, 0.14f}, {0.035f, 0.1f, 0.11f}, {0.05f, 0.05f, 0.06f}});
  Trunk(b.Paint(kShirt.Shaded(0.88f)), {{-0.265f, 0.12f, 0.13f}, {-0.205f, 0.125f, 0.135f}});
}

void Forearm(Builder& b) {
  b.Paint(palette::kSkin).Sphere({}, 0.049f, 6);
  Trunk(b, {{-0.21f, 0.068f, 0.072f}, {-0.06f, 0.09f, 0.096f}, {0.f, 0.085f, 0.09f}});
  Trunk(b.Paint(palette::kLeather), {{-0.23f, 0.08f, 0.085f}, {-0.19f, 0.096f, 0.1f}});
  b.Paint(kGlove).Box({0, -0.285f, 0}, {0.078f, 0.12f, 0.105f}, 0.025f);
  b.Beam({0, -0.245f, 0.04f}, {0, -0.295f, 0.075f}, {0.036f, 0.036f}, 0.01f);
}

void Thigh(Builder& b) {
  Trunk(b.Paint(kDenim), {{-kThighLength, 0.135f, 0.15f}, {-0.06f, 0.172f, 0.2f}, {0.04f, 0.14f, 0.16f}});
}

void Shin(Builder& b) {
  b.Paint(kDenim).Ellipsoid({}, {0.068f, 0.075f, 0.076f}, 8);
  Trunk(b, {{-0.25f, 0.125f, 0.135f}, {0.f, 0.135f, 0.15f}});
  b.Paint(kDenim.Shaded(0.8f)).Box({0, -0.02f, 0.07f}, {0.085f, 0.12f, 0.024f}, 0.008f);
  Trunk(b.Paint(kTurnUp), {{-0.285f, 0.146f, 0.156f}, {-0.235f, 0.15f, 0.16f}});
  Trunk(b.Paint(palette::kLeather), {{-kShinLength, 0.11f, 0.12f}, {-0.28f, 0.115f, 0.125f}});
}

void Foot(Builder& b) {
  Trunk(b.Paint(palette::kLeather),
        {{-0.06f, 0.13f, 0.26f, 0.055f}, {-0.01f, 0.125f, 0.245f, 0.05f}, {0.035f, 0.1f, 0.13f, 0.005f}});
  Trunk(b.Paint(palette::kRubber), {{-0.09f, 0.138f, 0.275f, 0.055f}, {-0.058f, 0.138f, 0.275f, 0.055f}});
}

Object& AddBone(Object& root, const std::string& path, Vec3 joint) {
  const std::size_t slash = path.rfind('/');
  Object& parent = slash == path.npos ? root : root.Child(path.substr(0, slash));
  return parent.AddChild(path.substr(slash + 1), joint);
}

void Dress(Object& bone, const std::string& piece, const mesh::Model& model) {
  mesh::Show(bone, mesh::Cached("figure/" + piece, model));
}

void AddEyes(Object& head) {
  Object& eyes = head.AddChild("Eyes", {0, 0.16f, kFaceDepth - 0.002f});
  Dress(eyes, "eyes", Eyes);
  auto blink = std::make_shared<AnimationClip>("Blink", 3.7f, Playback::kLoop);
  blink->Scale("", Keys({{3.5f, Vec3{1}}, {3.58f, {1, 0.12f, 1}}, {3.7f, Vec3{1}}}));
  eyes.Add<ClipPlayer>().clips = {blink};
}

}  // namespace

void AddFigure(Object& root) {
  Dress(AddBone(root, bone::kHips, {0, kHipHeight, 0}), "hips", Hips);
  Dress(AddBone(root, bone::kChest, {0, 0.06f, 0}), "chest", Chest);
  Dress(AddBone(root, bone::kHead, {0, 0.475f, 0}), "head", Head);
  AddEyes(root.Child(bone::kHead));
  for (const int side : {0, 1}) {
    Dress(AddBone(root, bone::kArm[side], {0.228f * Outward(side), 0.375f, 0}), "arm", Arm);
    Dress(AddBone(root, bone::kForearm[side], {0, -0.27f, 0}), "forearm", Forearm);
    AddBone(root, bone::kHand[side], {0, -0.29f, 0});
    Dress(AddBone(root, bone::kThigh[side], {0.096f * Outward(side), -0.03f, 0}), "thigh", Thigh);
    Dress(AddBone(root, bone::kShin[side], {0, -kThighLength, 0}), "shin", Shin);
    Dress(AddBone(root, bone::kFoot[side], {0, -kShinLength, 0}), "foot", Foot);
  }
}

}  // namespace content::characters
