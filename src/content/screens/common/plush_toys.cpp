/*
 * Describes five toys by two colours and a kind of ears, and draws each twice from that one table:
 * as a flat icon for the list and as a mesh for the world. An id is the index into the table, so
 * both looks and the list entry agree as long as the order is kept. The icon is painted in a
 * square of 100 by 100 with y upwards.
 */
#include "content/screens/common/plush_toys.h"

#include <fmt/format.h>

#include "content/kit/mesh/palette.h"
#include "content/kit/ui/painter.h"
#include "content/kit/ui/theme.h"
#include "game/progression/question_cards.h"

namespace content::screens {

using namespace engine;
using ui::Painter;
using ui::Path;

namespace {

// kNone still gets a small bump on each side of the head, in the icon and in the mesh alike.
enum class Ears { kRound, kLong, kPointed, kNone };

struct Toy {
  Colour fur;
  Colour muzzle;
  Ears ears;
};

/// A bear, a rabbit, a fox, a frog and a penguin, in the order of their ids.
constexpr Toy kToys[kPlushToys] = {
    {Rgb(0xA8744A), Rgb(0xE7C9A0), Ears::kRound},   {Rgb(0xE9E2D6), Rgb(0xF6C6C8), Ears::kLong},
    {Rgb(0xE07B36), Rgb(0xF7EBDD), Ears::kPointed}, {Rgb(0x6FAE4B), Rgb(0xD9EDB4), Ears::kNone},
    {Rgb(0x3B4A5E), Rgb(0xF3EEE2), Ears::kNone},
};

void DrawEars(Painter& p, const Toy& toy) {
  for (const float side : {-1.f, 1.f}) {
    // Gives 26 and 74, mirrored about the middle at 50. The long ears and the bumps stand closer
    // in and work out their own place.
    const float x = 50 + side * 24;
    switch (toy.ears) {
      case Ears::kRound:
        p.Fill(Path::Circle({x, 76}, 13), toy.fur.Shaded(0.85f));
        p.Fill(Path::Circle({x, 76}, 7), toy.muzzle);
        break;
      case Ears::kLong:
        p.Fill(Path::Ellipse({50 + side * 13, 82}, {8, 17}), toy.fur.Shaded(0.9f));
        p.Fill(Path::Ellipse({50 + side * 13, 83}, {4, 12}), toy.muzzle);
        break;
      case Ears::kPointed:
        // The tip leans outwards by 6: on the right, the base runs from 62 to 86 and the tip is at
        // 80.
        p.Fill(Path::Polygon({{x - 12, 66}, {x + side * 6, 92}, {x + 12, 66}}).Rounded(3), toy.fur.Shaded(0.85f));
        break;
      case Ears::kNone:
        p.Fill(Path::Circle({50 + side * 15, 70}, 9), toy.fur.Shaded(0.9f));
        break;
    }
  }
}

void DrawToy(Painter& p, const Toy& toy) {
  // Later shapes cover earlier ones, so the ears go first and the head hides their lower ends.
  DrawEars(p, toy);
  p.Fill(Path::Circle({50, 50}, 31), toy.fur);
  p.Fill(Path::Ellipse({50, 40}, {16, 12}), toy.muzzle);
  for (const float side : {-1.f, 1.f}) {
    p.Fill(Path::Circle({50 + side * 12, 56}, 4.5f), ui::colour::kInk);
    // The glints sit 1 nearer the middle than the eyes' centres and 1.5 higher, at x 39 and 61.
    p.Fill(Path::Circle({50 + side * 11, 57.5f}, 1.5f), kWhite);
  }
  p.Fill(Path::Ellipse({50, 44}, {5, 3.5f}), ui::colour::kInk);
  // The lower part of a circle, from 200 to 340 degrees, which makes a smile under the nose.
  p.Stroke(Path::Arc({50, 40}, 6, 200, 340), 2.f, ui::colour::kInk);
}

}  // namespace

// The list is built on the first call and the same one is returned after that; it is const because
// all callers share it.
std::shared_ptr<const PelusData> PlushToys() {
  static const std::shared_ptr<const PelusData> toys = [] {
    auto list = std::make_shared<PelusData>();
    for (int id = 0; id < kPlushToys; ++id) {
      // A copy, which the painting function then captures by value, so it does not depend on this
      // loop's variable.
      const Toy toy = kToys[id];
      list->data.push_back({.Name = fmt::format("Pelus{}", id),
                            .ID = id,
                            .Icon = ui::Painted({100, 100}, [toy](Painter& p) { DrawToy(p, toy); })});
    }
    return list;
  }();
  return toys;
}

void PlushToy(mesh::Builder& b, int id) {
  // Ids past the last toy wrap round, so 7 gives toy 2. A negative id would stay negative and miss
  // the table.
  const Toy& toy = kToys[id % kPlushToys];
  // Centred 0.17 up with a half height of 0.17, so the body just touches the origin's level.
  b.Paint(toy.fur).Ellipsoid({0, 0.17f, 0}, {0.16f, 0.17f, 0.14f}, 12).Smooth();
  // Only the parts on the +x side are given here; Mirrored makes the other side, first the feet
  // and then the arms.
  b.Paint(toy.fur.Shaded(0.9f)).Mirrored([&] {
    b.Ellipsoid({0.09f, 0.05f, 0.1f}, {0.06f, 0.05f, 0.08f}, 8);
    b.Ellipsoid({0.16f, 0.2f, 0.02f}, {0.05f, 0.08f, 0.05f}, 8);
  });
  b.Paint(toy.fur).Sphere({0, 0.42f, 0.01f}, 0.13f, 12).Smooth();
  // Pushed out along +z, as are the eyes, which is what makes the toy face that way.
  b.Paint(toy.muzzle).Ellipsoid({0, 0.39f, 0.11f}, {0.06f, 0.045f, 0.04f}, 8);
  b.Paint(mesh::palette::kSoot).Mirrored([&] { b.Sphere({0.05f, 0.45f, 0.115f}, 0.018f, 6); });
  b.Paint(toy.fur.Shaded(0.85f)).Mirrored([&] {
    switch (toy.ears) {
      case Ears::kRound:
        b.Sphere({0.1f, 0.53f, 0}, 0.05f, 8);
        break;
      case Ears::kLong:
        b.Ellipsoid({0.05f, 0.62f, 0}, {0.035f, 0.12f, 0.025f}, 8);
        break;
      case Ears::kPointed:
        b.Cone({0.08f, 0.5f, 0}, {0.1f, 0.62f, 0}, 0.05f, 0.005f, 6);
        break;
      case Ears::kNone:
        b.Sphere({0.06f, 0.52f, 0.05f}, 0.035f, 6);
        break;
    }
  });
}

}  // namespace content::screens
