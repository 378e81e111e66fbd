/*
 * Paints vehicles, buildings and steelwork from simple shapes around an origin at their foot;
 * callers place, scale and tilt them with Painter::At. Vehicles face right. The order of the calls
 * is the order of the layers, so each part relies on later ones to cover its edges. Surfaces take
 * their colours through Mood::Lit and so follow the picture's light, while lamps keep theirs.
 * Smaller parts such as wheels, wheel arches, glass and trusses are shared between the machines.
 */
#include "content/screens/art/machines.h"

using namespace engine;

namespace content::art {
namespace {

constexpr std::uint32_t kTrim = 0x26282C, kSteel = 0xB9BFC0, kCream = 0xF6EBD0, kRoof = 0xB5523A;
// Unlike the colours above, this is used without the mood's light, so lamps stay bright in a dark
// scene.
constexpr Colour kLamp = Rgb(0xFFF1BE);

// Dark at the sill and mixed with 35 % of the second sky colour at the top, as if the pane
// mirrored the sky. The mood needs at least two sky colours.
ui::Paint Glass(const Mood& mood, float bottom, float top) {
  return ui::Vertical(bottom, top, {mood.Lit(0x2C4654), Lerp(mood.Lit(0x5E8FA3), mood.sky[1], 0.35f)});
}

// Lifts the centre by the scaled radius, so that a wheel of any scale rests on y = 0. Its x also
// serves as its turn in degrees, which keeps the holes of neighbouring wheels from lining up.
void WheelAt(Painter& p, const Mood& mood, float x, float scale = 1.f) {
  p.At({x, kWheelRadius * scale}, Vec2{scale}, x, [&] { Wheel(p, mood); });
}

void GroundShadow(Painter& p, float halfLength) {
  p.Fill(Path::Ellipse({0, 1}, {halfLength, 6}), kBlack.WithAlpha(0.28f));
}

// The rail and its legs come after the luggage, so the load sits inside the rack. The legs go down
// to 117, and the body later paints its roof strip from 111 to 119 over their feet.
void RoofLoad(Painter& p, const Mood& mood) {
  p.Fill(Path::Box({-84, 124}, {-46, 146}, 4), mood.Lit(0x7A8A4E));
  p.Fill(Path::Box({-42, 124}, {-24, 147}, 3), mood.Lit(0xD5482F));
  p.Fill(Path::Box({-20, 124}, {12, 140}, 8), mood.Lit(0xD9C291));
  // Straps end where their load does: 146 for the two on the tall box, 140 for the one on the low
  // roll.
  for (const float x : {-75.f, -57.f, -6.f})
    p.Fill(Path::Box({x, 124}, {x + 2.5f, x < -10 ? 146.f : 140.f}), mood.Lit(kTrim).WithAlpha(0.6f));
  p.Stroke(Path::Box({-90, 123}, {20, 133}, 4), 2.6f, mood.Lit(kTrim));
  for (const float x : {-80.f, -34.f, 10.f}) p.Stroke(Path::Line({{x, 117}, {x, 133}}), 2.6f, mood.Lit(kTrim));
  p.Fill(Path::Box({20, 123}, {28, 134}, 3), kLamp);
}

// The path is open at the bottom: the fill closes it into a dark hollow, while the stroke leaves
// no bar across the wheel. It must come after the body and before the wheel.
void Arch(Painter& p, const Mood& mood, float x) {
  const Path arch = Path::Line({{x - 38, 38}, {x - 24, 66}, {x + 24, 66}, {x + 38, 38}}).Rounded(9);
  p.Fill(arch, mood.Lit(0x131416));
  p.Stroke(arch, 6, mood.Lit(0x35383D));
}

}  // namespace

// Stacks discs from the tread inwards, each leaving a ring of the last. Just the tread follows
// kWheelRadius; sidewall line, rim and holes have fixed sizes and need changing with it.
void Wheel(Painter& p, const Mood& mood) {
  p.Fill(Path::Cog({}, kWheelRadius + 1, kWheelRadius - 2.5f, 16), mood.Lit(0x1F2023));
  p.Stroke(Path::Circle({}, 20.5f), 1.5f, mood.Lit(0x3B3D42));
  p.Fill(Path::Circle({}, 15), mood.Lit(kCream));
  p.Fill(Path::Circle({}, 12.5f), mood.Lit(kCream).Shaded(0.84f));
  for (int hole = 0; hole < 6; ++hole) {
    // Turns the whole frame by 60 degrees per hole, so one circle at 8.6 from the centre serves
    // for all six.
    p.At({}, Vec2{1}, float(hole) * 60, [&] { p.Fill(Path::Circle({8.6f, 0}, 2.2f), mood.Lit(kTrim)); });
  }
  p.Fill(Path::Circle({}, 4.2f), mood.Lit(kTrim));
}

// Paints the car without shadow or wheels, which OffRoader adds. Underbody, spare wheel and roof
// load come before the shell, so that it overlaps their inner edges.
void OffRoaderBody(Painter& p, const Mood& mood) {
  const Colour paint = mood.Lit(0xF08428), trim = mood.Lit(kTrim);
  p.Fill(Path::Box({-80, 26}, {80, 44}, 4), mood.Lit(0x131416));
  p.Fill(Path::Box({-114, 52}, {-95, 100}, 7), mood.Lit(0x1F2023));
  RoofLoad(p, mood);

  const Path shell = Path::Polygon({{-97, 38}, {100, 38}, {101, 76}, {40, 82}, {26, 116}, {-93, 116}, {-97, 80}});
  p.Fill(shell.Rounded(5), ui::Vertical(38, 84, {paint.Shaded(0.74f), paint, Lerp(paint, mood.sun, 0.18f)}));
  p.Fill(Path::Box({-96, 111}, {29, 119}, 4), mood.Lit(kCream));
  p.Fill(Path::Polygon({{-97, 72}, {101, 70}, {101, 73}, {-97, 76}}), mood.Lit(kCream));
  p.Fill(Path::Box({-86, 84}, {-32, 107}, 4), Glass(mood, 84, 107));
  p.Fill(Path::Polygon({{-22, 84}, {31, 84}, {22, 107}, {-22, 107}}).Rounded(4), Glass(mood, 84, 107));
  p.Fill(Path::Polygon({{-70, 84}, {-62, 84}, {-50, 107}, {-58, 107}}), kWhite.WithAlpha(0.16f));
  // A driver in the side window: head, shoulders, and a cap whose peak points forward. All three
  // are in the trim colour, so they read as one silhouette, and they must follow the glass.
  p.Fill(Path::Circle({-5, 97}, 6), trim);
  p.Fill(Path::Box({-13, 84}, {3, 91}, 3), trim);
  p.Stroke(Path::Line({{-9, 101}, {5, 100}}), 3, trim);
  p.Stroke(Path::Line({{-27, 110}, {-27, 58}, {-17, 43}, {18, 43}, {34, 80}}).Rounded(6), 1.3f, paint.Shaded(0.5f));
  p.Stroke(Path::Line({{-20, 66}, {-11, 66}}), 3, trim);
  p.Stroke(Path::Line({{58, 78}, {43, 80}, {31, 118}, {38, 119}}).Rounded(4), 5, trim);

  // The arches cut into the finished shell and stripe, so they can't move up before them.
  for (const float x : {-kAxleOffset, kAxleOffset}) Arch(p, mood, x);
  p.Stroke(Path::Line({{-20, 34}, {20, 34}}), 4, mood.Lit(kSteel));
  p.Fill(Path::Box({-105, 36}, {-94, 46}, 3), trim);
  p.Fill(Path::Box({95, 37}, {113, 48}, 3), trim);
  p.Stroke(Path::Line({{109, 47}, {111, 70}, {103, 78}}).Rounded(6), 3.2f, trim);
  p.Fill(Path::Box({97, 58}, {104, 70}, 3), kLamp);
  p.Fill(Path::Box({-98, 58}, {-93, 69}, 2), Rgb(0xE0392A));
}

// The shadow must come first and the wheels last, as they cover the lower half of the arches.
void OffRoader(Painter& p, const Mood& mood) {
  GroundShadow(p, 112);
  OffRoaderBody(p, mood);
  for (const float x : {-kAxleOffset, kAxleOffset}) WheelAt(p, mood, x);
}

// Two beams of different spread overlap, which makes the core brighter than the rim. They aim a
// little down: the upper edge rises by 0.7 of the spread and the lower falls by all of it. With a
// reach of 300, the wide one ends between 106 and 4, just above the ground. The lamp's place is
// the car's, so for another vehicle the caller must shift the frame.
void Headlights(Painter& p, float reach) {
  const Vec2 lamp{102, 64};
  for (const float spread : {0.2f, 0.13f}) {
    p.Fill(Path::Polygon({lamp + Vec2{0, 5}, lamp + Vec2{1, spread * 0.7f} * reach, lamp + Vec2{1, -spread} * reach,
                          lamp - Vec2{0, 5}}),
           ui::Linear(lamp, kLamp.WithAlpha(0.32f), lamp + Vec2{reach, 0}, kLamp.WithAlpha(0)));
  }
  p.Glow(lamp, Vec2{36}, kLamp);
}

// Puffs trail off behind the rear bumper, larger, higher and fainter with age: the first has a
// radius of 11 and an alpha of 0.34, the ninth about 32 and 0.06. More than ten would bring the
// alpha below zero.
void Dust(Painter& p, Colour colour) {
  for (int puff = 0; puff < 9; ++puff) {
    const float age = float(puff);
    p.Fill(Path::Circle({-92 - age * 19, 10 + age * 3.5f + float(puff % 2) * 9}, 11 + age * 2.6f),
           colour.WithAlpha(0.34f - age * 0.035f));
  }
}

// Three layers of logs lie at 58, 79 and 100, the middle one 14 shorter at both ends so the stack
// looks loose. The red stakes are painted over them and rise to 126, just above the top layer at
// 120.
void LogTrailer(Painter& p, const Mood& mood) {
  GroundShadow(p, 130);
  for (int layer = 0; layer < 3; ++layer) {
    const float y = 58 + 21 * float(layer), end = 128.f - float(layer % 2) * 14;
    const Colour bark = mood.Lit(0x84562F).Shaded(1.f + 0.1f * float(layer));
    p.Fill(Path::Box({-end - 8, y}, {end, y + 20}, 5),
           ui::Mottled(ui::Vertical(y, y + 20, {bark.Shaded(0.7f), bark}), {30, 2.5f}, 0.2f));
    p.Fill(Path::Ellipse({end - 2, y + 10}, {5, 10}), mood.Lit(0xEAC78E));
  }
  for (const float x : {-100.f, -8.f, 86.f}) p.Stroke(Path::Line({{x, 54}, {x, 126}}), 5, mood.Lit(0xC4452F));
  // The drawbar ends at {190, 42}, level with the car's hitch at 36 to 46. Scenes space car and
  // trailer by this length.
  p.Stroke(Path::Line({{-122, 53}, {120, 53}, {150, 42}, {190, 42}}), 8, mood.Lit(kTrim));
  for (const float x : {-52.f, 0.f}) WheelAt(p, mood, x, 0.85f);
}

// The stones come first, with their feet below the bed's rim at 128, so that the bed hides their
// flat undersides and they look heaped inside.
void Tipper(Painter& p, const Mood& mood) {
  const Colour yellow = mood.Lit(0xF4B62E), bed = mood.Lit(0xC9572F);
  GroundShadow(p, 160);
  for (const Vec3& stone : {Vec3{-108, 112, 62}, {8, 112, 64}, {-26, 116, 78}, {-68, 118, 74}})
    Boulder(p, Vec2(stone), stone.z, mood.Lit(0xB9AE9A));
  p.Fill(Path::Box({-138, 34}, {146, 60}, 4), mood.Lit(kTrim));
  // The bed's front wall goes on up and forward into a shield over the cab, which is painted next
  // and fits beneath it.
  p.Fill(Path::Polygon({{-140, 64}, {50, 64}, {56, 142}, {104, 146}, {104, 153}, {46, 151}, {40, 128}, {-152, 128}})
             .Rounded(3),
         ui::Vertical(64, 130, {bed.Shaded(0.78f), bed}));
  for (float x = -118; x < 40; x += 35) p.Fill(Path::Box({x, 68}, {x + 7, 122}, 2), bed.Shaded(0.66f));
  p.Fill(Path::Polygon({{62, 46}, {152, 46}, {152, 96}, {138, 138}, {62, 138}}).Rounded(8),
         ui::Vertical(46, 120, {yellow.Shaded(0.8f), yellow}));
  p.Fill(Path::Polygon({{88, 98}, {142, 94}, {132, 129}, {88, 129}}).Rounded(5), Glass(mood, 94, 129));
  p.Fill(Path::Box({147, 60}, {154, 72}, 2), kLamp);
  p.Fill(Path::Box({138, 38}, {160, 52}, 3), mood.Lit(kSteel));
  Arch(p, mood, 100);
  for (const float x : {-98.f, -36.f, 100.f}) WheelAt(p, mood, x, 1.04f);
}

// The walls reach 10 below the origin, so no gap opens on sloping ground. The chimney comes before
// the roof, which covers its lower end. `wall` is given unlit, as the mood's light is applied
// here.
void Cottage(Painter& p, const Mood& mood, std::uint32_t wall) {
  p.Fill(Path::Box({14, 50}, {23, 76}), mood.Lit(kRoof).Shaded(0.7f));
  p.Fill(Path::Box({-40, -10}, {40, 42}), ui::Linear({-40, 0}, mood.Lit(wall).Shaded(0.84f), {40, 0}, mood.Lit(wall)));
  p.Fill(Path::Polygon({{-47, 39}, {47, 39}, {33, 68}, {-33, 68}}), mood.Lit(kRoof));
  p.Fill(Path::Box({-7, -2}, {7, 26}), mood.Lit(0x6A4730));
  for (const float x : {-30.f, 17.f}) p.Fill(Path::Box({x, 14}, {x + 13, 29}), mood.Lit(0x3E5968));
}

void Lighthouse(Painter& p, const Mood& mood) {
  // Half the width at height y is 30 - 0.06 * y, so 30 at the ground and 19.2 at 180. As all bands
  // use this one formula, the red ones lie exactly on the edges of the pale tower painted before
  // them.
  const auto band = [&](float from, float to, std::uint32_t hex) {
    const float low = 30 - from * 0.06f, high = 30 - to * 0.06f;
    p.Fill(Path::Polygon({{-low, from}, {low, from}, {high, to}, {-high, to}}),
           ui::Linear({-28, 0}, mood.Lit(hex), {28, 0}, mood.Lit(hex).Shaded(0.62f)));
  };
  band(-20, 180, kCream);
  for (const float from : {36.f, 108.f}) band(from, from + 36, 0xD0452F);
  // The beam starts at the lantern's middle and fades out over 520 to the left. The lantern is
  // painted after it and hides its point.
  p.Fill(Path::Polygon({{0, 196}, {-520, 250}, {-520, 150}}),
         ui::Linear({0, 0}, kLamp.WithAlpha(0.5f), {-520, 0}, kLamp.WithAlpha(0)));
  p.Fill(Path::Box({-14, 184}, {14, 208}), kLamp);
  p.Fill(Path::Box({-27, 178}, {27, 186}, 2), mood.Lit(kTrim));
  p.Fill(Path::Polygon({{-21, 207}, {21, 207}, {0, 228}}), mood.Lit(0xA83A2A));
  p.Glow({0, 196}, Vec2{64}, kLamp);
  for (const float y : {82.f, 152.f}) p.Fill(Path::Box({-4, y}, {4, y + 14}, 4), mood.Lit(kTrim));
}

void Freighter(Painter& p, const Mood& mood) {
  constexpr std::uint32_t kBoxes[] = {0xC4452F, 0xF0B93A, 0x35868A, 0xE8802B, 0x3A6C9E};
  for (int i = 0; i < 8; ++i) {
    // The first five containers form the lower row, 29 apart; the other three stand 14 higher and
    // 14 to the right, so they straddle the joints. Taking every second colour keeps neighbours
    // different. The hull follows and covers the bottom of the row.
    const Vec2 corner{-48 + 29.f * float(i % 5) + float(i / 5) * 14, 24 + 14.f * float(i / 5)};
    p.Fill(Path::Box(corner, corner + Vec2{28, 13}), mood.Lit(kBoxes[i * 2 % 5]));
  }
  p.Fill(Path::Box({-86, 58}, {-74, 78}), mood.Lit(0xC4452F));
  p.Fill(Path::Box({-96, 24}, {-58, 62}, 2), mood.Lit(kCream));
  p.Fill(Path::Box({-90, 50}, {-58, 56}), mood.Lit(0x3E5968));
  p.Fill(Path::Polygon({{-100, 0}, {100, 0}, {124, 32}, {96, 32}, {90, 25}, {-108, 25}}), mood.Lit(0x2E4260));
  p.Fill(Path::Box({-100, -2}, {102, 4}), mood.Lit(0x9E3D2E));
}

// The mast is a truss turned upright. The turn of 90 degrees sends its height of 62 * 0.3 to the
// left, so it stands from about -19 to 0, and the stays meet over its middle at -9. The colour is
// used as given, so a caller that wants the mood's light must apply it.
void TowerCrane(Painter& p, Colour colour) {
  p.At({0, 0}, Vec2{0.3f}, 90, [&] { Truss(p, 9, colour); });
  p.At({-70, 172}, {0.3f, 0.2f}, 0, [&] { Truss(p, 11, colour); });
  p.Stroke(Path::Line({{-64, 182}, {-9, 218}, {130, 182}}), 1.5f, colour);
  p.Stroke(Path::Line({{-9, 180}, {-9, 218}}), 4, colour);
  p.Stroke(Path::Line({{120, 172}, {120, 104}}), 1.5f, colour);
  p.Fill(Path::Box({96, 84}, {144, 104}), colour);
  p.Fill(Path::Box({-70, 154}, {-46, 174}), colour);
}

void Windmill(Painter& p, const Mood& mood) {
  p.Fill(Path::Polygon({{-34, -12}, {34, -12}, {20, 110}, {-20, 110}}),
         ui::Linear({-30, 0}, mood.Lit(kCream).Shaded(0.75f), {30, 0}, mood.Lit(kCream)));
  p.Fill(Path::Arc({0, 108}, 25, 0, 180), mood.Lit(kRoof));
  p.Fill(Path::Box({-8, -4}, {8, 28}, 7), mood.Lit(0x6A4730));
  for (int sail = 0; sail < 4; ++sail) {
    // Each sail is drawn along +x and turned about the hub. The canvas lies on one side of its
    // spar, so all four trail the same way round.
    p.At({0, 112}, Vec2{1}, 28 + 90.f * float(sail), [&] {
      p.Fill(Path::Box({20, 0}, {92, 19}), mood.Lit(0xFFF8E8));
      // The limit is 93, not 92, so that the fifth bar, at the canvas's end, is drawn too.
      for (float x = 20; x < 93; x += 18) p.Stroke(Path::Line({{x, 0}, {x, 19}}), 1.3f, mood.Lit(0x6A4730));
      p.Stroke(Path::Line({{0, 0}, {95, 0}}), 3.5f, mood.Lit(0x6A4730));
    });
  }
}

// Runs to the right from the origin, with a single zigzag for all braces: even points lie on the
// deck and odd ones at the top, so two bays give five points. The top bar joins the first peak to
// the last and is half a bay shorter at both ends. The deck goes 3 beyond the length on both sides
// and covers the feet of the braces.
void Truss(Painter& p, int bays, Colour colour) {
  constexpr float kHeight = 62.f;
  const float length = kTrussBay * float(bays);
  Path braces;
  for (int i = 0; i <= 2 * bays; ++i) braces.points.push_back({kTrussBay * float(i) / 2, i % 2 ? kHeight : 0});
  p.Stroke(braces, 5.5f, colour);
  p.Stroke(Path::Line({{kTrussBay / 2, kHeight}, {length - kTrussBay / 2, kHeight}}), 7, colour);
  p.Fill(Path::Box({-3, -9}, {length + 3, 5}), colour);
}

}  // namespace content::art
