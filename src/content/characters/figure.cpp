/*
 * Builds a jointed human figure from lofted meshes and hangs a wardrobe on its bones. Small
 * modelling functions draw a body part or a garment piece about its bone's joint, and tables pair
 * those functions with bones and mesh names. AddFigure has to run first, because AddClothes looks
 * the bones up by path before it adds the garments' parts to them. GarmentPieces needs no figure:
 * it adds up the same joint offsets to place the same meshes for a picture. Body and clothes share
 * cuts or nearly equal numbers, so a change to one may let the body show through.
 */
#include "content/characters/figure.h"

#include "content/kit/mesh/library.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "game/customisation/clothes.h"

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
// Half of the 0.256 depth of the head's upper rings, and so the z of the face's surface. Nose,
// mouth, cheeks, brows and eyes are placed from it.
constexpr float kFaceDepth = 0.128f;

/// A level cut through a limb or the trunk.
struct Ring {
  // Height from the joint, then the full sizes along x and z, in metres. A limb hangs from its
  // joint, so most of its rings have a negative `y`.
  float y, width, depth;
  // How far the cut's centre lies in front of the joint. Feet use about 0.05, so that the toes
  // reach further forward than the heel does back.
  float z = 0.f;
};

/// `slim` narrows the rings: the body under a garment of the same cut, so that the garment hides it whole.
mesh::Shape& Trunk(Builder& b, std::initializer_list<Ring> rings, float slim = 1.f) {
  // Lofts a skin through one rounded rectangle per ring, listed from the bottom up. It sets no
  // paint: the caller does that first, and a call with a plain `b` goes on in the paint last set.
  std::vector<mesh::Path> sections;
  for (const Ring& ring : rings) {
    // Width, depth and forward offset shrink together but `y` does not, so a slimmed part keeps
    // the full height of its cut.
    const mesh::Outline box = mesh::Rectangle({ring.width * slim, ring.depth * slim}, {0.f, ring.z * slim});
    // The corner radius is 0.34 of the shorter side before slimming. At a `slim` of 0.92 that is
    // about 0.37 of the slimmed side, still below the half at which two corners would meet.
    sections.push_back(
        mesh::Section(mesh::Rounded(box, std::min(ring.width, ring.depth) * 0.34f, 2), Axis::kY, ring.y));
  }
  // The shape is returned so that a caller can go on with it, as WorkCap does to paint its front.
  return b.Loft(sections).Smooth(38.f);
}

// For example, the shirt's 0.39 wide ring leaves a chest 0.359 wide, a gap of about 16 mm on
// either side.
constexpr float kUnder = 0.92f;  ///< How much slimmer the body is than what it wears.
constexpr Colour kVest = palette::kChalk;
constexpr Colour kSock = palette::kCharcoal;

// The body, which every garment covers.

void BareHips(Builder& b) {
  // These rings repeat those of DungareeHips number for number. Change both together, or the hips
  // may come through the denim.
  Trunk(b.Paint(kVest.Shaded(0.8f)), {{-0.12f, 0.3f, 0.19f}, {-0.03f, 0.375f, 0.25f}, {0.09f, 0.35f, 0.24f}}, kUnder);
}

// Used for the chest and for the shirts of this cut, so the body follows when the cut changes. An
// initializer_list declared this way keeps its backing array as long as it lives itself, so the
// functions can read it at any later time.
const std::initializer_list<Ring> kShirtCut{
    {0.1f, 0.345f, 0.235f}, {0.3f, 0.39f, 0.25f}, {0.4f, 0.39f, 0.22f}, {0.45f, 0.22f, 0.15f}};

void BareChest(Builder& b) { Trunk(b.Paint(kVest), kShirtCut, kUnder); }

// Measured from the shoulder. The lowest ring is at -0.22 and the elbow at -0.27; the ball at the
// top of the forearm, 0.049 in radius, fills the gap.
const std::initializer_list<Ring> kArmCut{
    {-0.22f, 0.105f, 0.115f}, {-0.02f, 0.125f, 0.14f}, {0.035f, 0.1f, 0.11f}, {0.05f, 0.05f, 0.06f}};

void BareArm(Builder& b) { Trunk(b.Paint(palette::kSkin), kArmCut, kUnder); }

// The lowest ring is tied to the knee by kThighLength, while the upper two stay at fixed heights
// about the hip joint.
const std::initializer_list<Ring> kThighCut{
    {-kThighLength, 0.135f, 0.15f}, {-0.06f, 0.172f, 0.2f}, {0.04f, 0.14f, 0.16f}};

void BareThigh(Builder& b) { Trunk(b.Paint(palette::kSkin), kThighCut, kUnder); }

void BareShin(Builder& b) {
  // A ball round the knee joint keeps the corner filled when the shin swings away from the thigh.
  // The denim and track shins have a larger ball of their own, which covers this one.
  b.Paint(palette::kSkin).Ellipsoid({}, Vec3{0.062f}, 8);
  Trunk(b, {{-kShinLength, 0.11f, 0.12f}, {-0.25f, 0.12f, 0.13f}, {0.f, 0.13f, 0.14f}}, kUnder);
}

void BareFoot(Builder& b) {
  // The origin is the ankle, 0.09 above the ground at rest. The sock ends at -0.085, inside the
  // shoes, whose soles end at -0.09 and so just touch the ground.
  Trunk(b.Paint(kSock), {{-0.085f, 0.12f, 0.25f, 0.05f}, {-0.01f, 0.115f, 0.235f, 0.045f}, {0.035f, 0.1f, 0.12f}},
        kUnder);
}

// Head: worn on the head, over the hair.

void WorkCap(Builder& b) {
  // The lowest ring is a little wider than the hair, so that the cap closes over it. The part that
  // faces forward is then repainted as a cream panel.
  Trunk(b.Paint(kCap), {{0.222f, 0.296f, 0.29f, -0.005f}, {0.285f, 0.275f, 0.275f}, {0.325f, 0.17f, 0.18f, 0.01f}})
      .PaintFacing(kForward, palette::kCream, 30.f);
  b.Sphere({0, 0.327f, 0.01f}, 0.016f, 6);
  b.Paint(palette::kCream).Box({0, 0.236f, -0.149f}, {0.08f, 0.02f, 0.008f});
  b.Paint(kCap).Cylinder({0, 0.265f, 0.13f}, {0, 0.265f, 0.142f}, 0.02f, 6);
  // The peak is drawn about its own origin, in a frame set at the front of the cap and tilted by 6
  // degrees.
  auto peak = b.At({0, 0.23f, 0.1f}, {-6, 0, 0});
  b.Paint(kCap.Shaded(0.88f)).Extrude(mesh::Arc({}, 0.13f, 0, 180, 6), Axis::kY, -0.008f, 0.008f);
}

void Beanie(Builder& b) {
  constexpr Colour wool = palette::kRed;
  Trunk(b.Paint(wool), {{0.2f, 0.296f, 0.286f, -0.01f}, {0.29f, 0.28f, 0.27f}, {0.35f, 0.15f, 0.15f}});
  // The turned-up band is 0.305 wide where the wool beneath it is at most 0.296, so it stands out
  // all round.
  Trunk(b.Paint(wool.Shaded(0.82f)), {{0.19f, 0.305f, 0.295f, -0.01f}, {0.245f, 0.305f, 0.295f, -0.01f}});
  b.Paint(palette::kChalk).Sphere({0, 0.365f, 0}, 0.042f, 8);
}

void CowboyHat(Builder& b) {
  constexpr Colour felt = palette::kLeather;
  b.Paint(felt.Shaded(1.15f)).Ellipsoid({0, 0.238f, -0.01f}, {0.25f, 0.012f, 0.24f}, 14);
  Trunk(b.Paint(felt.Shaded(1.15f)), {{0.23f, 0.29f, 0.28f, -0.01f}, {0.33f, 0.26f, 0.25f}, {0.37f, 0.2f, 0.2f}});
  // The band has to clear the tapering crown. At its lower edge, y 0.245, the crown is about 0.286
  // wide, so a band of 0.295 stands out by nearly 5 mm on either side.
  Trunk(b.Paint(palette::kSoot), {{0.245f, 0.295f, 0.285f, -0.01f}, {0.27f, 0.29f, 0.28f, -0.01f}});
}

void HardHat(Builder& b) {
  constexpr Colour shell = palette::kYellow;
  Trunk(b.Paint(shell), {{0.215f, 0.3f, 0.3f, -0.005f}, {0.29f, 0.285f, 0.29f}, {0.35f, 0.17f, 0.18f}});
  b.Ellipsoid({0, 0.222f, 0.015f}, {0.18f, 0.01f, 0.2f}, 12);
  b.Paint(shell.Shaded(0.85f)).Box({0, 0.32f, 0}, {0.05f, 0.05f, 0.27f}, 0.015f);
}

// Body: the chest and the sleeves on the arms.

void WorkShirt(Builder& b) {
  Trunk(b.Paint(kShirt), kShirtCut);
  // The bib and its straps belong to the shirt, on the chest bone, and not to the dungarees. They
  // stay when other legs are chosen and go when the shirt goes.
  Trunk(b.Paint(kDenim), {{-0.03f, 0.33f, 0.225f}, {0.15f, 0.37f, 0.255f}});
  b.TaperedBox({0, 0.14f, 0.118f}, {0.24f, 0.03f}, {0.2f, 0.03f}, 0.17f, 0.006f);
  b.TaperedBox({0, 0.14f, -0.118f}, {0.22f, 0.03f}, {0.08f, 0.03f}, 0.12f, 0.006f);
  b.Paint(kDenim.Shaded(0.8f)).Box({0, 0.225f, 0.135f}, {0.11f, 0.075f, 0.012f});
  b.Mirrored([&] {
    // Runs from the bib's button over the shoulder and down the back, where x falls from 0.1 to
    // 0.02, so that the mirrored pair nearly meets in the middle.
    const mesh::Path strap{{0.08f, 0.29f, 0.128f}, {0.09f, 0.4f, 0.112f},   {0.1f, 0.452f, 0.05f},
                           {0.1f, 0.452f, -0.05f}, {0.085f, 0.4f, -0.112f}, {0.02f, 0.24f, -0.128f}};
    // Starts at 1 because a beam joins a point to the one before it: six points give five beams.
    for (std::size_t i = 1; i < strap.size(); ++i) b.Paint(kDenim).Beam(strap[i - 1], strap[i], {0.045f, 0.018f});
    b.Paint(palette::kChrome).Cylinder({0.078f, 0.295f, 0.13f}, {0.078f, 0.295f, 0.145f}, 0.016f, 6);
  });
  b.Paint(palette::kRed).Torus({0, 0.46f, 0}, Axis::kY, 0.066f, 0.026f, 8, 4);
  b.Plate({{-0.06f, 0.455f, 0.08f}, {0.06f, 0.455f, 0.08f}, {0, 0.36f, 0.128f}}, 0.016f);
}

void ShirtSleeve(Builder& b) {
  Trunk(b.Paint(kShirt), kArmCut);
  // The cuff reaches down to -0.265, just short of the elbow, and is wider than the sleeve so that
  // it covers the sleeve's end.
  Trunk(b.Paint(kShirt.Shaded(0.88f)), {{-0.265f, 0.12f, 0.13f}, {-0.205f, 0.125f, 0.135f}});
}

constexpr Colour kTee = palette::kRed;

void TShirt(Builder& b) {
  // Starts below the chest joint to overlap the hips. Their top is 0.09 above the hip joint, which
  // is 0.03 above the chest's, so the two overlap by 7 cm.
  Trunk(b.Paint(kTee), {{-0.04f, 0.34f, 0.23f},
                        {0.1f, 0.35f, 0.24f},
                        {0.3f, 0.395f, 0.255f},
                        {0.4f, 0.395f, 0.225f},
                        {0.45f, 0.22f, 0.15f}});
  b.Paint(kTee.Shaded(0.8f)).Torus({0, 0.445f, 0.005f}, Axis::kY, 0.075f, 0.012f, 10, 4);
  // The print on the front: a tyre.
  b.Paint(palette::kChalk).Cylinder({0, 0.27f, 0.124f}, {0, 0.27f, 0.132f}, 0.065f, 12);
  // The middle of the tyre ends 2 mm further out than the white disc. In one plane the two faces
  // would flicker.
  b.Paint(kTee).Cylinder({0, 0.27f, 0.126f}, {0, 0.27f, 0.134f}, 0.03f, 10);
}

void TeeSleeve(Builder& b) {
  // Stops at -0.12, so the bare arm shows from there down to the elbow.
  Trunk(b.Paint(kTee),
        {{-0.12f, 0.13f, 0.145f}, {-0.02f, 0.13f, 0.145f}, {0.035f, 0.105f, 0.115f}, {0.05f, 0.055f, 0.065f}});
}

constexpr Colour kHoodie = palette::kNavy;

void Hoodie(Builder& b) {
  Trunk(b.Paint(kHoodie), {{-0.1f, 0.36f, 0.25f},
                           {-0.06f, 0.37f, 0.26f},
                           {0.1f, 0.36f, 0.25f},
                           {0.3f, 0.405f, 0.265f},
                           {0.4f, 0.4f, 0.235f},
                           {0.45f, 0.23f, 0.16f}});
  // The hood lies folded behind the neck.
  b.Paint(kHoodie.Shaded(0.85f)).Torus({0, 0.45f, -0.03f}, Axis::kY, 0.1f, 0.04f, 12, 6);
  b.Paint(kHoodie.Shaded(0.85f)).Box({0, 0.06f, 0.13f}, {0.2f, 0.1f, 0.016f}, 0.01f);
  b.Paint(palette::kChalk).Mirrored([&] { b.Beam({0.03f, 0.43f, 0.1f}, {0.035f, 0.33f, 0.132f}, {0.01f, 0.01f}); });
}

// A factor above 1 widens the cut instead: the 0.125 ring becomes 0.136.
void HoodieSleeve(Builder& b) { Trunk(b.Paint(kHoodie), kArmCut, 1.09f); }

void HoodieCuff(Builder& b) {
  Trunk(b.Paint(kHoodie), {{-0.2f, 0.085f, 0.09f}, {-0.06f, 0.1f, 0.106f}, {0.02f, 0.096f, 0.1f}});
  Trunk(b.Paint(kHoodie.Shaded(0.8f)), {{-0.215f, 0.09f, 0.095f}, {-0.185f, 0.092f, 0.097f}});
}

void HiVisVest(Builder& b) {
  Trunk(b.Paint(palette::kChalk), kShirtCut);
  constexpr Colour vest = palette::kOrange;
  Trunk(b.Paint(vest), {{0.08f, 0.365f, 0.25f}, {0.3f, 0.405f, 0.265f}, {0.39f, 0.36f, 0.235f}});
  for (const float y : {0.15f, 0.27f}) {
    Trunk(b.Paint(palette::kChrome), {{y, 0.372f, 0.256f}, {y + 0.03f, 0.38f, 0.26f}});
  }
}

void ChalkSleeve(Builder& b) {
  // The same rings as TeeSleeve in another colour. It is a model of its own because the paint is
  // part of the mesh.
  Trunk(b.Paint(palette::kChalk),
        {{-0.12f, 0.13f, 0.145f}, {-0.02f, 0.13f, 0.145f}, {0.035f, 0.105f, 0.115f}, {0.05f, 0.055f, 0.065f}});
}

// Legs: the hips, the thighs and the shins.

void DungareeHips(Builder& b) {
  Trunk(b.Paint(kDenim), {{-0.12f, 0.3f, 0.19f}, {-0.03f, 0.375f, 0.25f}, {0.09f, 0.35f, 0.24f}});
  b.Paint(kDenim.Shaded(0.8f)).Mirrored([&] { b.Box({0.07f, -0.035f, -0.122f}, {0.085f, 0.08f, 0.016f}); });
  Trunk(b.Paint(palette::kLeather), {{0.025f, 0.39f, 0.27f}, {0.075f, 0.38f, 0.265f}});
  b.Box({-0.19f, -0.02f, -0.04f}, {0.06f, 0.13f, 0.12f}, 0.015f);
  b.Paint(palette::kChrome).Box({0, 0.05f, 0.136f}, {0.06f, 0.055f, 0.014f});
  // A spanner in the back pocket.
  auto pocket = b.At({0.08f, 0.f, -0.145f}, {0, 0, -14});
  b.Box({0, 0.01f, 0}, {0.022f, 0.13f, 0.01f});
  // The jaw. The arc runs through 280 degrees, from 130 to 410, and the 80 degrees left out are
  // centred on 90, so the spanner is open at its upper end.
  b.Extrude(mesh::Stroke(mesh::Arc({0, 0.095f}, 0.022f, 130, 410, 5), 0.016f), Axis::kZ, -0.006f, 0.006f);
}

void DenimThigh(Builder& b) { Trunk(b.Paint(kDenim), kThighCut); }

void DenimShin(Builder& b) {
  b.Paint(kDenim).Ellipsoid({}, {0.068f, 0.075f, 0.076f}, 8);
  Trunk(b, {{-0.25f, 0.125f, 0.135f}, {0.f, 0.135f, 0.15f}});
  b.Paint(kDenim.Shaded(0.8f)).Box({0, -0.02f, 0.07f}, {0.085f, 0.12f, 0.024f}, 0.008f);
  // The trouser leg ends at -0.285, well above the ankle at -0.37. With trainers the skin shows
  // below it; with work boots BootTop rises to -0.28 and closes the gap.
  Trunk(b.Paint(kTurnUp), {{-0.285f, 0.146f, 0.156f}, {-0.235f, 0.15f, 0.16f}});
}

constexpr Colour kCargo = palette::kKhaki;

void CargoHips(Builder& b) {
  Trunk(b.Paint(kCargo), {{-0.12f, 0.3f, 0.19f}, {-0.03f, 0.375f, 0.25f}, {0.08f, 0.35f, 0.24f}});
  Trunk(b.Paint(palette::kSoot), {{0.07f, 0.36f, 0.25f}, {0.1f, 0.355f, 0.245f}});
  b.Paint(palette::kChrome).Box({0, 0.085f, 0.126f}, {0.05f, 0.03f, 0.01f});
}

void CargoThigh(Builder& b) {
  // Stops at -0.22 on a thigh 0.39 long, so the skin shows above the knee. The shorts have no
  // piece for the shin, which is left to the body and the shoes.
  Trunk(b.Paint(kCargo), {{-0.22f, 0.19f, 0.205f}, {-0.06f, 0.18f, 0.205f}, {0.04f, 0.145f, 0.165f}});
  // The side pocket, on both sides so that one mesh serves either leg.
  b.Paint(kCargo.Shaded(0.85f)).Mirrored([&] { b.Box({0.095f, -0.12f, 0}, {0.024f, 0.09f, 0.1f}, 0.008f); });
}

constexpr Colour kTrack = palette::kCharcoal;

void TrackHips(Builder& b) {
  Trunk(b.Paint(kTrack), {{-0.12f, 0.305f, 0.195f}, {-0.03f, 0.38f, 0.255f}, {0.09f, 0.355f, 0.245f}});
  b.Paint(palette::kChalk).Mirrored([&] { b.Beam({0.045f, 0.08f, 0.126f}, {0.04f, 0.0f, 0.13f}, {0.01f, 0.01f}); });
}

void TrackThigh(Builder& b) {
  Trunk(b.Paint(kTrack), kThighCut, 1.03f);
  // The stripe runs from 0.03 down to -0.39, the knee, where the one on TrackShin takes over and
  // goes on to the end of the trouser leg.
  b.Paint(palette::kChalk).Mirrored([&] { b.Box({0.085f, -0.18f, 0}, {0.012f, 0.42f, 0.03f}); });
}

void TrackShin(Builder& b) {
  b.Paint(kTrack).Ellipsoid({}, {0.07f, 0.077f, 0.078f}, 8);
  Trunk(b, {{-0.3f, 0.118f, 0.128f}, {-0.25f, 0.13f, 0.14f}, {0.f, 0.14f, 0.155f}});
  b.Paint(palette::kChalk).Mirrored([&] { b.Box({0.068f, -0.15f, 0}, {0.012f, 0.3f, 0.03f}); });
}

// Shoes: the feet, and the shins where a shoe comes up them.

void WorkBoot(Builder& b) {
  Trunk(b.Paint(palette::kLeather),
        {{-0.06f, 0.13f, 0.26f, 0.055f}, {-0.01f, 0.125f, 0.245f, 0.05f}, {0.035f, 0.1f, 0.13f, 0.005f}});
  Trunk(b.Paint(palette::kRubber), {{-0.09f, 0.138f, 0.275f, 0.055f}, {-0.058f, 0.138f, 0.275f, 0.055f}});
}

void BootTop(Builder& b) {
  Trunk(b.Paint(palette::kLeather), {{-kShinLength, 0.11f, 0.12f}, {-0.28f, 0.115f, 0.125f}});
}

void Trainer(Builder& b) {
  Trunk(b.Paint(palette::kChalk),
        {{-0.07f, 0.125f, 0.255f, 0.055f}, {-0.02f, 0.12f, 0.24f, 0.05f}, {0.02f, 0.095f, 0.11f, 0.005f}});
  Trunk(b.Paint(palette::kRed), {{-0.09f, 0.135f, 0.27f, 0.055f}, {-0.066f, 0.136f, 0.272f, 0.055f}});
  b.Paint(palette::kRed).Mirrored([&] { b.Beam({0.062f, -0.055f, 0.14f}, {0.06f, -0.02f, 0.04f}, {0.01f, 0.02f}); });
}

constexpr Colour kRubberBoot = palette::kOlive;

void Welly(Builder& b) {
  Trunk(b.Paint(kRubberBoot),
        {{-0.06f, 0.135f, 0.265f, 0.055f}, {-0.01f, 0.13f, 0.25f, 0.05f}, {0.035f, 0.12f, 0.135f, 0.005f}});
  Trunk(b.Paint(palette::kSoot), {{-0.09f, 0.142f, 0.28f, 0.055f}, {-0.058f, 0.142f, 0.28f, 0.055f}});
}

void WellyLeg(Builder& b) {
  // This part turns with the shin and Welly with the foot, so the boot can bend at the ankle. The
  // two overlap there, as Welly rises to 0.035 above the joint.
  Trunk(b.Paint(kRubberBoot), {{-kShinLength, 0.125f, 0.135f}, {-0.12f, 0.15f, 0.16f}});
  Trunk(b.Paint(kRubberBoot.Shaded(0.8f)), {{-0.13f, 0.158f, 0.168f}, {-0.1f, 0.158f, 0.168f}});
}

void Face(Builder& b) {
  b.Paint(palette::kSkin.Shaded(0.96f)).Ellipsoid({0, 0.122f, kFaceDepth + 0.008f}, {0.026f, 0.023f, 0.028f}, 6);
  b.Paint(palette::kBarnRed.Shaded(0.7f));
  // The mouth is an arc of 96 degrees centred on 270, the bottom of its circle, which makes it a
  // smile. It is sunk 12 mm into the face and stands out by 2 mm, so that it stays joined to the
  // curved skin.
  b.Extrude(mesh::Stroke(mesh::Arc({0, 0.115f}, 0.05f, 222, 318, 4), 0.011f), Axis::kZ, kFaceDepth - 0.012f,
            kFaceDepth + 0.002f);
  b.Mirrored([&] {
    b.Paint(palette::kSkin).Ellipsoid({0.14f, 0.135f, -0.005f}, {0.02f, 0.036f, 0.026f}, 6);
    b.Paint(kBlush).Ellipsoid({0.078f, 0.108f, kFaceDepth - 0.012f}, {0.026f, 0.018f, 0.012f}, 6);
    b.Paint(kHair).Beam({0.032f, 0.203f, kFaceDepth}, {0.082f, 0.197f, kFaceDepth - 0.006f}, {0.012f, 0.013f});
  });
}

void Head(Builder& b) {
  b.Paint(palette::kSkin).Cylinder({0, -0.05f, 0}, {0, 0.04f, 0}, 0.055f, 8);
  Trunk(
      b,
      {{0.015f, 0.16f, 0.16f, 0.02f}, {0.06f, 0.25f, 0.24f, 0.006f}, {0.12f, 0.27f, 0.256f}, {0.24f, 0.265f, 0.256f}});
  Face(b);
  // The hair is a shell set back by up to 0.08, so it wraps the back and the sides and leaves the
  // face free. The hats are cut to clear its widest ring, 0.29: widen it and they have to grow
  // too.
  Trunk(b.Paint(kHair), {{0.065f, 0.2f, 0.11f, -0.075f}, {0.12f, 0.28f, 0.14f, -0.08f}, {0.23f, 0.29f, 0.2f, -0.045f}});
  b.Mirrored([&] { b.TaperedBox({0.132f, 0.14f, 0.04f}, {0.02f, 0.02f}, {0.024f, 0.07f}, 0.09f); });
  b.Ellipsoid({0, 0.235f, -0.005f}, {0.138f, 0.06f, 0.132f}, 10);
}

void Eyes(Builder& b) {
  // Modelled with y 0 at the middle of the eyes, because the blink in AddEyes scales them about
  // this origin. Off centre, they would slide up or down as they close.
  b.Mirrored([&] {
    b.Paint(palette::kSoot).Ellipsoid({0.054f, 0, 0}, {0.016f, 0.023f, 0.009f}, 8);
    b.Paint(palette::kChalk).Box({0.059f, 0.009f, 0.007f}, Vec3{0.007f});
  });
}

void Forearm(Builder& b) {
  b.Paint(palette::kSkin).Sphere({}, 0.049f, 6);
  Trunk(b, {{-0.21f, 0.068f, 0.072f}, {-0.06f, 0.09f, 0.096f}, {0.f, 0.085f, 0.09f}});
  Trunk(b.Paint(palette::kLeather), {{-0.23f, 0.08f, 0.085f}, {-0.19f, 0.096f, 0.1f}});
  // The glove is part of the forearm's mesh, and its middle at -0.285 nearly meets the hand joint
  // at -0.29.
  b.Paint(kGlove).Box({0, -0.285f, 0}, {0.078f, 0.12f, 0.105f}, 0.025f);
  b.Beam({0, -0.245f, 0.04f}, {0, -0.295f, 0.075f}, {0.036f, 0.036f}, 0.01f);
}

// The order matters: Paired takes everything from kArm on as a pair, so a new single bone goes
// before kArm.
enum class Bone { kHips, kChest, kHead, kArm, kForearm, kThigh, kShin, kFoot };

bool Paired(Bone bone) { return bone >= Bone::kArm; }

// `side` is 0 for left and 1 for right, and single bones ignore it. The parameter `bone` does not
// hide the namespace of that name, since C++ considers only namespaces, types and templates before
// `::`.
const std::string& PathOf(Bone bone, int side) {
  switch (bone) {
    case Bone::kHips:
      return bone::kHips;
    case Bone::kChest:
      return bone::kChest;
    case Bone::kHead:
      return bone::kHead;
    case Bone::kArm:
      return bone::kArm[side];
    case Bone::kForearm:
      return bone::kForearm[side];
    case Bone::kThigh:
      return bone::kThigh[side];
    case Bone::kShin:
      return bone::kShin[side];
    case Bone::kFoot:
      return bone::kFoot[side];
  }
  // No named bone gets here; the line gives the function a result on every path.
  return bone::kHips;
}

/// Where the bone's joint stands from its parent's.
Vec3 JointOf(Bone bone, int side) {
  // These offsets, the paths in `bone` and the recursion in RestPosition describe one tree three
  // times. A bone that moves to another parent has to move in all of them.
  switch (bone) {
    case Bone::kHips:
      return {0, kHipHeight, 0};
    case Bone::kChest:
      return {0, 0.06f, 0};
    case Bone::kHead:
      return {0, 0.475f, 0};
    case Bone::kArm:
      return {0.228f * Outward(side), 0.375f, 0};
    case Bone::kForearm:
      return {0, -0.27f, 0};
    case Bone::kThigh:
      return {0.096f * Outward(side), -0.03f, 0};
    case Bone::kShin:
      return {0, -kThighLength, 0};
    case Bone::kFoot:
      return {0, -kShinLength, 0};
  }
  return {};
}

/// The joint from between the feet, at rest.
Vec3 RestPosition(Bone bone, int side) {
  // Adds up the offsets from the bone back to the hips, which is enough because no joint is turned
  // at rest. A left foot has x -0.096 and y 0.88 - 0.03 - 0.39 - 0.37 = 0.09.
  switch (bone) {
    case Bone::kHips:
      return JointOf(bone, side);
    case Bone::kChest:
    case Bone::kThigh:
      return RestPosition(Bone::kHips, side) + JointOf(bone, side);
    case Bone::kHead:
    case Bone::kArm:
      return RestPosition(Bone::kChest, side) + JointOf(bone, side);
    case Bone::kForearm:
      return RestPosition(Bone::kArm, side) + JointOf(bone, side);
    case Bone::kShin:
      return RestPosition(Bone::kThigh, side) + JointOf(bone, side);
    case Bone::kFoot:
      return RestPosition(Bone::kShin, side) + JointOf(bone, side);
  }
  return {};
}

/// A part of a garment: worn on a bone, on both sides for a pair.
struct Piece {
  // On a paired bone the same mesh is shown left and right without mirroring, so its model has to
  // suit either side.
  Bone bone;
  // The mesh's name in the cache, after the prefix `figure/`. The body's parts use that prefix
  // too, so a new model needs a name that neither they nor another garment has taken.
  const char* mesh;
  void (*model)(Builder&);
};

struct Garment {
  const char* name;  ///< Of its object, as a play script names it.
  // At most one piece to a bone: AddClothes names a piece's object after the garment, and two of
  // one name under one bone could not be told apart by path.
  std::vector<Piece> pieces;
};

// Item 0 of each category is what the figure wears when nothing is chosen.
const std::array<std::vector<Garment>, kClothingCategories> kWardrobe{{
    {{"WorkCap", {{Bone::kHead, "work cap", WorkCap}}},
     {"Beanie", {{Bone::kHead, "beanie", Beanie}}},
     {"CowboyHat", {{Bone::kHead, "cowboy hat", CowboyHat}}},
     {"HardHat", {{Bone::kHead, "hard hat", HardHat}}}},
    {{"WorkShirt", {{Bone::kChest, "work shirt", WorkShirt}, {Bone::kArm, "shirt sleeve", ShirtSleeve}}},
     {"TShirt", {{Bone::kChest, "t-shirt", TShirt}, {Bone::kArm, "tee sleeve", TeeSleeve}}},
     {"Hoodie",
      {{Bone::kChest, "hoodie", Hoodie},
       {Bone::kArm, "hoodie sleeve", HoodieSleeve},
       {Bone::kForearm, "hoodie cuff", HoodieCuff}}},
     {"HiVisVest", {{Bone::kChest, "hi-vis vest", HiVisVest}, {Bone::kArm, "chalk sleeve", ChalkSleeve}}}},
    {{"Dungarees",
      {{Bone::kHips, "dungaree hips", DungareeHips},
       {Bone::kThigh, "denim thigh", DenimThigh},
       {Bone::kShin, "denim shin", DenimShin}}},
     {"CargoShorts", {{Bone::kHips, "cargo hips", CargoHips}, {Bone::kThigh, "cargo thigh", CargoThigh}}},
     {"TrackPants",
      {{Bone::kHips, "track hips", TrackHips},
       {Bone::kThigh, "track thigh", TrackThigh},
       {Bone::kShin, "track shin", TrackShin}}}},
    {{"WorkBoots", {{Bone::kFoot, "work boot", WorkBoot}, {Bone::kShin, "boot top", BootTop}}},
     {"Trainers", {{Bone::kFoot, "trainer", Trainer}}},
     {"Wellies", {{Bone::kFoot, "welly", Welly}, {Bone::kShin, "welly leg", WellyLeg}}}},
}};

mesh::MeshPtr MeshOf(const Piece& piece) { return mesh::Cached(std::string("figure/") + piece.mesh, piece.model); }

Object& AddBone(Object& root, const std::string& path, Vec3 joint) {
  // Splits the path at its last slash, so `Hips/Chest/LeftArm` becomes the child `LeftArm` of
  // `Hips/Chest`. The parent has to exist by then. A path without a slash goes straight under the
  // root.
  const std::size_t slash = path.rfind('/');
  Object& parent = slash == path.npos ? root : root.Child(path.substr(0, slash));
  return parent.AddChild(path.substr(slash + 1), joint);
}

void Dress(Object& bone, const std::string& piece, const mesh::Model& model) {
  mesh::Show(bone, mesh::Cached("figure/" + piece, model));
}

void AddEyes(Object& head) {
  // An object apart from the head, so that the blink can squash the eyes and leave the head's mesh
  // alone.
  Object& eyes = head.AddChild("Eyes", {0, 0.16f, kFaceDepth - 0.002f});
  Dress(eyes, "eyes", Eyes);
  auto blink = std::make_shared<AnimationClip>("Blink", 3.7f, Playback::kLoop);
  // The eyes shut in 0.08 s and open in 0.12 s at the end of the 3.7 s loop. The last key is back
  // at full size, so the loop starts again without a jump.
  blink->Scale("", Keys({{3.5f, Vec3{1}}, {3.58f, {1, 0.12f, 1}}, {3.7f, Vec3{1}}}));
  eyes.Add<ClipPlayer>().clips = {blink};
}

}  // namespace

void AddFigure(Object& root) {
  // Parents come before their children, because AddBone looks the parent up.
  const Piece body[] = {{Bone::kHips, "bare hips", BareHips}, {Bone::kChest, "bare chest", BareChest},
                        {Bone::kHead, "head", Head},          {Bone::kArm, "bare arm", BareArm},
                        {Bone::kForearm, "forearm", Forearm}, {Bone::kThigh, "bare thigh", BareThigh},
                        {Bone::kShin, "bare shin", BareShin}, {Bone::kFoot, "bare foot", BareFoot}};
  for (const auto& [bone, piece, model] : body) {
    for (const int side : {0, 1}) {
      Dress(AddBone(root, PathOf(bone, side), JointOf(bone, side)), piece, model);
      if (!Paired(bone)) break;
    }
    // The hand joints are added here and not through the table because they have no mesh to show.
    // Their parents, both forearms, exist at this point.
    if (bone == Bone::kForearm) {
      for (const int side : {0, 1}) AddBone(root, bone::kHand[side], {0, -0.29f, 0});
    }
  }
  AddEyes(root.Child(bone::kHead));
}

CharacterCutom& AddClothes(Object& root) {
  // A garment becomes one Worn object under `Clothes`, holding references to its parts. The parts
  // carry the meshes and hang from the bones.
  CharacterCutom& wearer = root.Add<CharacterCutom>();
  Object& wardrobe = root.AddChild("Clothes");
  for (int category = 0; category < kClothingCategories; ++category) {
    for (std::size_t item = 0; item < kWardrobe[category].size(); ++item) {
      const Garment& cut = kWardrobe[category][item];
      Object& garment = wardrobe.AddChild(cut.name);
      Worn& worn = garment.Add<Worn>();
      for (const Piece& piece : cut.pieces) {
        for (const int side : {0, 1}) {
          Object& part = root.Child(PathOf(piece.bone, side)).AddChild(cut.name);
          mesh::Show(part, MeshOf(piece));
          // The parts are switched as well as the garment: they lie under the bones and not under
          // the garment's object, so its own state does not reach them through the tree.
          part.SetActive(item == 0);
          worn.pieces.emplace_back(part);
          if (!Paired(piece.bone)) break;
        }
      }
      garment.SetActive(item == 0);
      // Added in the order of the table, so a place in Items is the same item number that
      // GarmentPieces takes.
      wearer.Items(category).emplace_back(garment);
    }
  }
  return wearer;
}

// `at` throws std::out_of_range for a category outside 0 to 3.
int GarmentCount(int category) { return int(kWardrobe.at(category).size()); }

std::vector<ui::picture::IconPiece> GarmentPieces(int category, int item) {
  std::vector<ui::picture::IconPiece> pieces;
  // Works from the table alone. The dungarees give five pieces: the hips, two thighs and two
  // shins. A category or item out of range throws.
  for (const Piece& piece : kWardrobe.at(category).at(item).pieces) {
    for (const int side : {0, 1}) {
      pieces.push_back({MeshOf(piece), glm::translate(Mat4{1}, RestPosition(piece.bone, side))});
      // Shoes stop after the left side for all their pieces, so the work boots give two: one boot
      // and its top.
      if (!Paired(piece.bone) || category == kShoes) break;
    }
  }
  return pieces;
}

}  // namespace content::characters
