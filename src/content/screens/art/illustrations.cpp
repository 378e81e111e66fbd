/*
 * Paints full-page pictures from back to front: the sky first, then far land, nearer land and what
 * stands on it, so that later layers hide the lower ends of earlier ones. A scene picks a mood,
 * which holds the light and the land's colours, and hands it with the painter to the landscape and
 * machine pieces. Coordinates are page units with y upward. A Ridge both shapes the ground and
 * tells its height at any x, so vehicles and houses are placed by asking the one they stand on.
 * The public functions at the end pick a scene by index and give it to ui::Painted.
 */
#include "content/screens/art/illustrations.h"

#include "content/screens/art/machines.h"
#include "engine/core/random.h"

using namespace engine;

namespace content::art {
namespace {

constexpr float kPageDensity = 1.25f;

/// Runs `draw` standing on the ridge, tilted as the ground between its wheels is.
void OnRidge(Painter& p, const Ridge& ridge, float x, float scale, const std::function<void()>& draw) {
  // Samples the ground at both axles instead of at the middle, so a bump between the wheels
  // doesn't tilt the vehicle.
  const float reach = kAxleOffset * scale, rear = ridge.At(x - reach), front = ridge.At(x + reach);
  // Track lays its dirt from 8 above the ridge line to about 32 below, with ruts at 3 and 17
  // below. Standing 6 below the line puts the tyres between the two ruts instead of on the road's
  // far edge. The tilt is the slope between the axles in degrees: a rise of 0.25 per unit gives
  // about 14.
  p.At({x, (rear + front) / 2 - 6}, Vec2{scale}, std::atan2(front - rear, 2 * reach) * kRadToDeg, draw);
}

/// Tall trees at the edges, that frame the picture.
void FramingPines(Painter& p, const Mood& mood, const std::vector<Vec2>& placesAndHeights) {
  for (const Vec2& pine : placesAndHeights) Pine(p, {pine.x, 20}, pine.y, mood.shade.Shaded(0.72f));
}

// Sets a row of cottages along the ridge, upright however steep it is. A roof is 94 units wide, so
// the spacing of 98 leaves a narrow gap at any scale: at 0.68 the houses are about 67 apart, and
// seven of them starting at 250 end near 650.
void Village(Painter& p, const Mood& mood, const Ridge& ridge, float from, int houses, float scale) {
  constexpr std::uint32_t kWalls[] = {0xF6EBD0, 0xE9C27C, 0xF3DDC2, 0xC9DAD2};
  for (int i = 0; i < houses; ++i) {
    const float x = from + float(i) * 98 * scale;
    // Every second house stands 16 lower, which breaks the row into a near and a far side. The
    // wall colours repeat after four houses.
    p.At({x, ridge.At(x) - float(i % 2) * 16 - 4}, scale, [&] { Cottage(p, mood, kWalls[i % 4]); });
  }
}

// The fixed seed gives the same rain each time. Drops start up to 30 beyond the right edge and 40
// above the top because they slant down to the left; without that margin those two edges would
// look dry.
void Rain(Painter& p) {
  Random random(3);
  for (int drop = 0; drop < 520; ++drop) {
    const Vec2 at{random.Range(0.f, kPage.x + 30), random.Range(0.f, kPage.y + 40)};
    const Vec2 fall = Vec2{-0.4f, -1} * random.Range(20.f, 52.f);
    p.Stroke(Path::Line({at, at + fall}), 1.3f, Rgb(0xD5E6F0, random.Range(0.08f, 0.3f)));
  }
}

void ValleyAsItWas(Painter& p) {
  const Mood& mood = mood::kMorning;
  Sky(p, mood, 360);
  Sun(p, mood, {930, 520}, 44);
  Cloud(p, {300, 590}, 280, mood.sun.WithAlpha(0.8f));
  Cloud(p, {1110, 600}, 190, mood.sun.WithAlpha(0.7f));
  // The x scale of 0.75 makes the peaks narrower and steeper without lowering them. The page's
  // right edge then falls at 960, but the copies that Mountains paints beyond it carry the range
  // on.
  p.At({0, 0}, {0.75f, 1}, 0, [&] { Mountains(p, mood, 350, 220, 0.14f, 4); });
  Water(p, mood, 372, 930);
  p.At({1010, 322}, 0.9f, [&] { Freighter(p, mood); });
  // The slope makes the coastline: the hill falls from about 484 at the left to 152 at the right
  // and dips under the water level of 372 near x = 430. It must therefore be painted after the
  // water.
  WoodedHill(p, mood, {318, 26, 3, 5, -0.26f}, 0.4f, 46);
  p.At({770, 250}, 0.85f, [&] { TowerCrane(p, mood.Lit(0xC4552F)); });
  const Ridge shore{268, 12, 3, 8, -0.13f};
  Hill(p, mood, shore, 0.56f);
  Village(p, mood, shore, 250, 7, 0.68f);
  Birds(p, {690, 540}, mood.Land(0.7f));
  const Ridge road{190, 6, 2, 2, -0.03f};
  Hill(p, mood, {215, 14, 3, 12}, 0.72f);
  Track(p, mood, road);
  // The trailer's drawbar ends 190 units ahead of its origin and the car's hitch lies about 100
  // behind its own, so the two must stand about 290 times their scale apart. Here 470 + 190 * 0.72
  // is 607, within the hitch at 604 to 612. Change one x or the scale and the other x must follow.
  OnRidge(p, road, 470, 0.72f, [&] { LogTrailer(p, mood); });
  OnRidge(p, road, 680, 0.72f, [&] { OffRoader(p, mood); });
  FramingPines(p, mood, {{40, 560}, {150, 400}, {1240, 430}});
}

// A wide faint stroke under a thin white one makes the bolt seem to shine. The side branch starts
// at {858, 604}, a corner of the main bolt, so the two stay joined only while they share that
// point.
void Lightning(Painter& p, const Mood& mood) {
  p.Glow({820, 560}, {420, 330}, mood.sun.WithAlpha(0.55f));
  const Path bolt = Path::Line({{872, 720}, {826, 616}, {858, 604}, {796, 508}, {822, 500}, {764, 384}});
  p.Stroke(bolt, 16, mood.sun.WithAlpha(0.18f));
  p.Stroke(bolt, 5, kWhite);
  p.Stroke(Path::Line({{858, 604}, {906, 548}, {894, 532}, {938, 478}}), 2.2f, mood.sun);
}

// Paints the left bank; Storm paints it again mirrored for the right one. The second polygon
// repeats the rock face's corners from the first, so a change to that edge must be made in both.
void Cliff(Painter& p, const Mood& mood) {
  p.Fill(Path::Polygon(
             {{0, 338}, {200, 330}, {372, 326}, {384, 280}, {356, 236}, {410, 170}, {396, 110}, {470, 0}, {0, 0}})
             .Rounded(8),
         ui::Vertical(0, 330, {mood.shade, mood.Land(0.84f)}));
  p.Fill(
      Path::Polygon({{372, 326}, {384, 280}, {356, 236}, {410, 170}, {396, 110}, {350, 180}, {318, 240}, {340, 290}}),
      mood.Land(0.74f));
  for (const Vec2& pine : {Vec2{30, 300}, {104, 220}}) Pine(p, {pine.x, 320}, pine.y, mood.shade);
}

void Storm(Painter& p) {
  const Mood& mood = mood::kStorm;
  Sky(p, mood, 300);
  Lightning(p, mood);
  // Each entry holds a place in x and y and a width in z. The clouds come after the bolt so that
  // its upper end is hidden and it seems to strike out of them.
  for (const Vec3& cloud : {Vec3{140, 590, 620}, {1170, 600, 560}, {560, 640, 660}, {930, 668, 520}})
    Cloud(p, Vec2(cloud), cloud.z, mood.sky.back());
  Mountains(p, mood, 250, 250, 0.3f, 9);
  WoodedHill(p, mood, {250, 26, 4, 3}, 0.55f, 64);
  const Colour steel = Rgb(0x8E4434);
  p.At({370, 326}, Vec2{1}, 0, [&] { Truss(p, 2, steel); });
  // The middle span hangs down at 44 degrees. The water is painted after the trusses, so whatever
  // reaches below 196 looks sunken, and the small clouds then serve as splashes around it.
  p.At({516, 320}, Vec2{1}, -44, [&] { Truss(p, 3, steel.Shaded(0.85f)); });
  p.At({912, 326}, {-1, 1}, 9, [&] { Truss(p, 2, steel); });
  Water(p, mood, 196, 770);
  for (const Vec2& splash : {Vec2{660, 188}, {610, 182}, {716, 180}}) Cloud(p, splash, 110, mood.sun.WithAlpha(0.6f));
  Cliff(p, mood);
  // Scaling x by -1 about the right edge maps x to 1280 - x, so the rim at 372 appears again at
  // 908 and the gorge lies between them.
  p.At({kPage.x, 0}, {-1, 1}, 0, [&] { Cliff(p, mood); });
  p.At({262, 328}, 0.7f, [&] {
    Tipper(p, mood);
    // Headlights shines from {102, 64}, where the car has its lamp. The shift of {50, 2} moves
    // that to {152, 66}, inside the tipper's own lamp, which spans 147 to 154 and 60 to 72.
    p.At({50, 2}, 1.f, [&] { Headlights(p, 420); });
  });
  Rain(p);
}

// The room is 215 to each side and 230 high, inside the doorway of 226 and 241 that WorkshopFront
// fills first, so a pale frame of 11 remains around it. Colours are used as they are, without the
// mood's light, because the room is lit by its own lamp and must stay warm at night.
void WorkshopInside(Painter& p) {
  const Colour timber = Rgb(0x6B4226);
  p.Fill(Path::Box({-215, 0}, {215, 230}), ui::Radial({0, 200}, 300, Rgb(0xFFE2A0), Rgb(0xC7783A)));
  for (float x = -215; x < 215; x += 36) p.Fill(Path::Box({x, 0}, {x + 1.5f, 230}), timber.WithAlpha(0.16f));
  p.Fill(Path::Box({-205, 168}, {-120, 174}), timber);
  for (const Vec3& tin : {Vec3{-198, 16, 22}, {-176, 20, 14}, {-150, 14, 26}})
    p.Fill(Path::Box({tin.x, 174}, {tin.x + tin.y, 174 + tin.z}, 2), Rgb(0xA8432E));
  // Handles grow by 5 from tool to tool, from 28 to 43. Each head is an arc of 280 degrees whose
  // gap, from 50 to 130 degrees, faces up like an open spanner.
  for (int tool = 0; tool < 4; ++tool) {
    const float x = 140 + 17.f * float(tool);
    p.Stroke(Path::Line({{x, 196}, {x, 168.f - 5 * float(tool)}}), 4, timber);
    p.Stroke(Path::Arc({x, 201}, 5, 130, 410), 3, timber);
  }
  for (int tyre = 0; tyre < 3; ++tyre)
    p.Fill(Path::Box({-210, 19.f * float(tyre)}, {-156, 19.f * float(tyre) + 18}, 7), Rgb(0x3A2C26));
  p.Fill(Path::Box({166, 0}, {208, 62}, 5), Rgb(0x3F7370));
  p.Stroke(Path::Line({{0, 230}, {0, 214}}), 2, timber);
  p.Fill(Path::Arc({0, 200}, 17, 0, 180), Rgb(0x3F5A4A));
  p.Glow({0, 196}, {70, 50}, kWhite);
}

void WorkshopFront(Painter& p, const Mood& mood) {
  const Colour wall = mood.Lit(0xB5523A);
  p.Fill(Path::Polygon({{-290, 0}, {290, 0}, {290, 250}, {0, 372}, {-290, 250}}),
         ui::Vertical(0, 370, {wall, wall.Shaded(0.66f)}));
  // The board lines end just under the roof. The gable drops from 372 to 250 over 290, which is
  // 0.42 per unit, so starting at 366 with the same fall keeps them 6 below its edge all the way.
  for (float x = -264; x < 290; x += 26)
    p.Fill(Path::Box({x, 0}, {x + 2, 366 - std::abs(x) * 0.42f}), kBlack.WithAlpha(0.16f));
  p.Stroke(Path::Line({{-318, 240}, {0, 376}, {318, 240}}), 20, mood.Lit(0x3A3F4A));
  p.Fill(Path::Box({-226, 0}, {226, 241}), mood.Lit(0xF6EBD0));
  WorkshopInside(p);
  p.Fill(Path::Circle({0, 298}, 33), mood.Lit(0xF6EBD0));
  p.Fill(Path::Cog({0, 298}, 25, 18, 8), wall.Shaded(0.7f));
  p.Fill(Path::Circle({0, 298}, 9), mood.Lit(0xF6EBD0));
}

void Workshop(Painter& p) {
  const Mood& mood = mood::kNight;
  Sky(p, mood, 280);
  Stars(p, 380);
  Sun(p, mood, {1040, 570}, 30);
  Mountains(p, mood, 260, 240, 0.25f, 6);
  WoodedHill(p, mood, {250, 20, 3, 14}, 0.66f, 150);
  p.Fill(Path::Box({}, {kPage.x, 216}), ui::Vertical(0, 216, {mood.shade, mood.Land(0.78f)}));
  p.At({640, 212}, 1.08f, [&] {
    WorkshopFront(p, mood);
    // The light that falls out of the door starts at the room's own width and fades to nothing as
    // it spreads, so it needs no edge at the front.
    p.Fill(Path::Polygon({{-215, 0}, {215, 0}, {420, -190}, {-420, -190}}),
           ui::Vertical(-190, 0, {Rgb(0xF0A850, 0), Rgb(0xF0A850, 0.75f)}));
    // The car takes the morning mood though the scene is at night, as it stands in the lamplight.
    // With the night's mood it would turn dark and blue against the bright room.
    p.At({0, -4}, 1.12f, [&] { OffRoader(p, mood::kMorning); });
  });
  for (const Vec2& stone : {Vec2{250, 196}, {1040, 190}}) Boulder(p, stone, 70, mood.Land(0.6f));
  FramingPines(p, mood, {{60, 600}, {1215, 520}});
}

void FirstClimb(Painter& p) {
  const Mood& mood = mood::kSunset;
  Sky(p, mood, 260);
  Sun(p, mood, {800, 440}, 78);
  Cloud(p, {270, 560}, 330, mood.sky[0].WithAlpha(0.55f));
  Cloud(p, {1080, 590}, 240, mood.sky[0].WithAlpha(0.45f));
  Mountains(p, mood, 230, 230, 0.16f, 2);
  WoodedHill(p, mood, {240, 30, 3, 21}, 0.42f, 52);
  WoodedHill(p, mood, {170, 26, 3, 17}, 0.64f, 84);
  Birds(p, {400, 470}, mood.Land(0.7f));
  const Ridge climb{262, 7, 4, 5, 0.25f};
  Track(p, mood, climb);
  // Dust, car and beam share one frame, so they tilt and scale together: the beam of 300 reaches
  // 450 on the page. Dust goes first to stay behind the car, and the beam last to shine over what
  // is ahead.
  OnRidge(p, climb, 640, 1.5f, [&] {
    Dust(p, mood.sky[0]);
    OffRoader(p, mood);
    Headlights(p, 300);
  });
  Pine(p, {1210, 340}, 340, mood.shade);
  Pine(p, {1290, 350}, 420, mood.shade);
}

/// Sky, sun, two clouds and far peaks.
void Distance(Painter& p, const Mood& mood, Vec2 sun, int seed) {
  // Clouds are placed relative to the sun and wrapped round the page, so that they keep clear of
  // it wherever a scene puts it. With the sun at 1000, the first goes to 1380, which comes back in
  // at 100, and the second to 670.
  Sky(p, mood, 300);
  Sun(p, mood, sun, 42);
  Cloud(p, {Wrap(sun.x + 380, kPage.x), 580}, 280, mood.sun.WithAlpha(0.75f));
  Cloud(p, {Wrap(sun.x - 330, kPage.x), 620}, 190, mood.sun.WithAlpha(0.65f));
  Mountains(p, mood, 290, 240, 0.12f, seed);
}

void Forest(Painter& p) {
  const Mood& mood = mood::kMorning;
  Distance(p, mood, {880, 560}, 12);
  // Depth comes from three changes at once: each nearer hill is lower, darker and has taller
  // trees.
  WoodedHill(p, mood, {320, 34, 3, 31}, 0.36f, 66);
  WoodedHill(p, mood, {260, 24, 3, 32}, 0.55f, 120);
  WoodedHill(p, mood, {214, 12, 3, 36}, 0.74f, 210);
  const Ridge road{190, 7, 2, 6, 0.03f};
  Track(p, mood, road);
  OnRidge(p, road, 480, 1.1f, [&] { LogTrailer(p, mood); });
  OnRidge(p, road, 798, 1.1f, [&] { OffRoader(p, mood); });
  FramingPines(p, mood, {{50, 640}, {1230, 580}});
}

void Coast(Painter& p) {
  const Mood& mood = mood::kSunset;
  Sky(p, mood, 330);
  Sun(p, mood, {400, 380}, 60);
  Cloud(p, {230, 540}, 300, mood.sky[0].WithAlpha(0.5f));
  Cloud(p, {700, 610}, 220, mood.sky[0].WithAlpha(0.4f));
  Water(p, mood, 340, 400);
  p.At({220, 318}, 0.55f, [&] { Freighter(p, mood); });
  p.Fill(Path::Polygon({{700, 150}, {790, 250}, {812, 322}, {880, 356}, {1280, 372}, {1280, 0}, {700, 0}}).Rounded(18),
         mood.Land(0.68f));
  p.At({970, 356}, 1.1f, [&] { Lighthouse(p, mood); });
  p.At({1080, 362}, 0.9f, [&] { Cottage(p, mood, 0xF6EBD0); });
  Birds(p, {600, 470}, mood.Land(0.7f));
  const Ridge road{186, 6, 2, 9, 0.05f};
  Track(p, mood, road);
  OnRidge(p, road, 600, 1.05f, [&] {
    Dust(p, mood.sky[0]);
    OffRoader(p, mood);
    Headlights(p, 280);
  });
}

void Quarry(Painter& p) {
  const Mood& mood = mood::kNoon;
  Distance(p, mood, {300, 590}, 15);
  WoodedHill(p, mood, {290, 26, 3, 41}, 0.42f, 60);
  // Goes from the farthest and highest bench to the nearest, each 125 further left and 72 lower
  // than the one before. A bench is filled just 100 down, which is enough because the next one
  // covers its lower edge; the hill painted later hides that of the last.
  for (int bench = 3; bench >= 0; --bench) {
    const float left = 480 + 125.f * float(bench), top = 270 + 72.f * float(bench);
    const Colour stone = Rgb(0xDCCBA6).Shaded(0.86f + 0.05f * float(bench));
    // Trees stand on the top bench alone and are painted before its stone, which hides their feet.
    // Their heights vary without a random generator: at x = 915 the remainder of 6405 by 44 is 25,
    // so that pine is 105 high, and the next is 117.
    if (bench == 3)
      for (float x = left + 60; x < kPage.x; x += 52) Pine(p, {x, top - 4}, 80 + Wrap(x * 7, 44), mood.Land(0.7f));
    p.Fill(Path::Polygon(
               {{left - 60, top - 100}, {left - 12, top - 30}, {left, top}, {kPage.x, top + 8}, {kPage.x, top - 100}}),
           ui::Mottled(ui::Vertical(top - 80, top, {stone.Shaded(0.76f), stone}), {14, 70}, 0.1f));
  }
  p.At({800, 270}, 1.3f, [&] { TowerCrane(p, Rgb(0xC4452F)); });
  Hill(p, mood, {206, 10, 3, 44}, 0.66f);
  for (const Vec3& stone : {Vec3{930, 190, 120}, {1020, 190, 80}, {200, 190, 90}})
    Boulder(p, Vec2(stone), stone.z, Rgb(0xB9AE9A));
  const Ridge road{184, 4, 2, 3};
  Track(p, mood, road);
  OnRidge(p, road, 520, 1.15f, [&] { Tipper(p, mood); });
}

void Fields(Painter& p) {
  // A copy, because the two land colours turn to ripe corn once the distance and the green hill
  // are done. The road below still takes the unchanged mood, which keeps its grass green.
  Mood mood = mood::kNoon;
  Distance(p, mood, {980, 580}, 19);
  WoodedHill(p, mood, {322, 24, 3, 51}, 0.42f, 44);
  mood.middle = Rgb(0xE6BC52);
  mood.haze = Rgb(0xF4DE9A);
  const Ridge farm{296, 18, 2, 52, -0.05f}, stubble{236, 14, 2, 55, 0.04f};
  Hill(p, mood, farm, 0.34f);
  p.At({310, farm.At(310)}, 1.25f, [&] { Windmill(p, mood); });
  Village(p, mood, farm, 880, 2, 0.9f);
  Hill(p, mood, stubble, 0.53f);
  for (const float x : {170.f, 420.f, 900.f, 985.f, 1130.f}) {
    const Vec2 centre{x, stubble.At(x) + 6};
    p.Fill(Path::Circle(centre, 25), Rgb(0xF3D277));
    for (const float radius : {24.f, 15.f, 7.f}) p.Stroke(Path::Circle(centre, radius), 2, Rgb(0xBF8F34));
  }
  const Ridge road{184, 5, 2, 4};
  Track(p, mood::kNoon, road);
  OnRidge(p, road, 660, 1.1f, [&] {
    Dust(p, mood.haze);
    OffRoader(p, mood);
  });
}

/// A railway along a valley: the line crosses a river on a truss bridge, under wooded hills.
void Railway(Painter& p) {
  const Mood& mood = mood::kMorning;
  Distance(p, mood, {1000, 560}, 23);
  WoodedHill(p, mood, {300, 28, 3, 61}, 0.4f, 70);
  Water(p, mood, 236, 1000);
  constexpr float kDeck = 250.f, kBridgeFrom = 300.f;
  constexpr int kBays = 6;
  const Colour steel = Rgb(0x8C4B32);
  p.At({kBridgeFrom, kDeck}, 1, [&] { Truss(p, kBays, steel); });
  // Follows from the bay's width, so the right embankment meets the bridge even when the number of
  // bays changes.
  const float bridgeTo = kBridgeFrom + kTrussBay * kBays;
  // The embankments at both ends of the bridge, and the rails over all of it.
  p.Fill(Path::Polygon({{0, 0}, {0, kDeck}, {kBridgeFrom, kDeck}, {kBridgeFrom - 90, 0}}), mood.Land(0.7f));
  p.Fill(Path::Polygon({{bridgeTo, kDeck}, {kPage.x, kDeck}, {kPage.x, 0}, {bridgeTo + 90, 0}}), mood.Land(0.7f));
  for (float x = 8; x < kPage.x; x += 22) p.Fill(Path::Box({x, kDeck - 3}, {x + 10, kDeck + 3}), Rgb(0x5B4636));
  p.Stroke(Path::Line({{0, kDeck + 5}, {kPage.x, kDeck + 5}}), 4, Rgb(0xC9CDD0));
  Hill(p, mood, {150, 10, 3, 64}, 0.78f);
  const Ridge road{120, 6, 2, 66, 0.02f};
  Track(p, mood, road);
  OnRidge(p, road, 900, 1.05f, [&] {
    Dust(p, mood.sky[0]);
    OffRoader(p, mood);
  });
  FramingPines(p, mood, {{60, 560}, {1220, 520}});
}

}  // namespace

// The order of the array is the meaning of the index. An index out of range throws from at(), and
// so does a negative one, since the cast makes it huge. The array's length is deduced and must be
// kept equal to kStoryPages by hand.
SpritePtr StoryPage(int page) {
  constexpr std::array kPages{ValleyAsItWas, Storm, Workshop, FirstClimb};
  return ui::Painted(kPage, kPages.at(size_t(page)), {}, kPageDensity);
}

SpritePtr Postcard(int index) {
  constexpr std::array kCards{Forest, Coast, Quarry, Fields};
  return ui::Painted(kPage, kCards.at(size_t(index)), {}, kPageDensity);
}

// The first two scenes also serve as postcards, under other indices, so a change to either shows
// in both places.
SpritePtr FunMapCard(int map) {
  constexpr std::array kCards{Coast, Forest, Railway};
  return ui::Painted(kPage, kCards.at(size_t(map)), {}, kPageDensity);
}

}  // namespace content::art
