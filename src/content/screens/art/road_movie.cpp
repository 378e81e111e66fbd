/*
 * Builds the moving picture of a car on a road from one still sky, four strips that roll left and
 * a car that stays in the middle. Nothing travels to the right: the strips slide by at shares of
 * one speed, the slowest at the back, and the wheels turn to match the fastest. Each motion is a
 * looping clip whose end meets its start, so the picture can run for any length of time.
 */
#include "content/screens/art/road_movie.h"

#include "content/kit/ui/widgets.h"
#include "content/screens/art/machines.h"
#include "content/screens/common/motion.h"

using namespace engine;

namespace content::art {
namespace {

constexpr float kRoadHeight = 172.f;
// The strips and the wheels derive their pace from this, so they stay in step when it changes. The
// dust has a pace of its own.
constexpr float kSpeed = 300.f;  ///< Of the road, in units a second.
constexpr float kCarScale = 1.15f;
constexpr float kLayerDensity = 1.25f;
constexpr int kCopies = 3;  ///< Enough for the widest screen.

/// A strip along the bottom of the screen that moves left for ever.
void AddLayer(Object& movie, std::string name, float height, float speed, std::function<void(Painter&)> draw) {
  const SpritePtr sprite = ui::Painted({kPage.x, height}, std::move(draw), {}, kLayerDensity);
  Object& layer = ui::Group(movie, std::move(name), {ui::kBottomLeft});
  Object& strip = ui::Group(layer, "Strip", {ui::kBottomLeft});
  for (int i = 0; i < kCopies; ++i)
    ui::Shape(strip, "Copy", {ui::kBottomLeft, {kPage.x * float(i), 0}, sprite->size}, sprite);
  // One loop moves the strip by exactly one page, so the jump back to 0 puts each copy where its
  // neighbour was and goes unseen. This holds only while the copies share one sprite and stand a
  // page apart.
  screens::Play(layer, "Roll", kPage.x / speed, Playback::kLoop).Position("Strip", [speed](float time) {
    return Vec3{-speed * time, 0, 0};
  });
}

void AddDust(Object& car, const Mood& mood) {
  constexpr int kPuffs = 7;
  constexpr float kLife = 1.1f;
  AnimationClip& clip = screens::Play(ui::Group(car, "Dust", {}), "Billow", kLife, Playback::kLoop);
  for (int i = 0; i < kPuffs; ++i) {
    const std::string name = fmt::format("Puff{}", i);
    ui::Shape(car.Child("Dust"), name, ui::Sized(60, 60), ui::shape::Disc(), mood.sky[0].WithAlpha(0.36f));
    // Puffs start a seventh of a life apart. The clip lasts one life, so an age runs on through
    // the loop's end without a jump.
    const auto age = [i](float time) { return Wrap(time / kLife + float(i) / kPuffs, 1.f); };
    clip.Position(name, [=](float time) {
      return Vec3{-84 - 210 * age(time), 8 + (26 + 14 * float(i % 3)) * age(time), 0};
    });
    // Grows from almost nothing to full size at about 0.59 of its life, then shrinks again, which
    // hides the jump back to the car.
    clip.Scale(name, [=](float time) { return Vec3{std::sin(kPi * std::pow(age(time), 1.3f)) + 0.01f}; });
  }
}

void AddCar(Object& movie, const Mood& mood) {
  Object& car = ui::Group(movie, "Car", {ui::kBottom, {0, kRoadHeight - 8}});
  ui::Shape(car, "Shadow", ui::Sized(240 * kCarScale, 13), ui::shape::Disc(), kBlack.WithAlpha(0.28f));
  AddDust(car, mood);

  const SpritePtr body = ui::Painted({250, 150}, [&mood](Painter& p) {
    p.At({125, 0}, 1.f, [&] { OffRoaderBody(p, mood); });
  });
  ui::Shape(car, "Body", {ui::kBottom, {}, body->size * kCarScale}, body);
  // Whole multiples of `kTurn` finish whole waves in 2.4 seconds; a factor such as 2.5 would make
  // the body jerk at each loop.
  constexpr float kSwaySeconds = 2.4f, kTurn = 2.f * kPi / kSwaySeconds;
  screens::Play(car, "Sway", kSwaySeconds, Playback::kLoop)
      .Position("Body",
                [](float t) {
                  return Vec3{0, 1.8f * std::sin(5 * kTurn * t) + 1.4f * std::sin(2 * kTurn * t), 0};
                })
      .Angles("Body", [](float t) {
        return Vec3{0, 0, 0.9f * std::sin(3 * kTurn * t)};
      });

  const SpritePtr wheel = ui::Painted({62, 62}, [&mood](Painter& p) { p.At({31, 31}, 1.f, [&] { Wheel(p, mood); }); });
  for (const float x : {-kAxleOffset, kAxleOffset}) {
    const ui::Place place{ui::kCentre, Vec2{x, kWheelRadius} * kCarScale, wheel->size * kCarScale};
    // Speed over radius, so the wheels roll without slipping: 300 / (28 * 1.15) is about 9.3
    // radians, or 534 degrees, a second.
    screens::Spin(ui::Shape(car, "Wheel", place, wheel).Owner(), kSpeed / (kWheelRadius * kCarScale) * kRadToDeg);
  }
}

}  // namespace

Object& AddRoadMovie(Object& parent, std::string name, const Mood& mood) {
  Object& movie = ui::Group(parent, std::move(name));
  const auto sky = [&mood](Painter& p) {
    Sky(p, mood, 240);
    Sun(p, mood, {1010, 420}, 52);
    Cloud(p, {190, 500}, 280, mood.sun.WithAlpha(0.45f));
    Cloud(p, {1130, 580}, 210, mood.sun.WithAlpha(0.4f));
  };
  ui::Shape(movie, "Sky", ui::Inside(), ui::Painted(kPage, sky, {}, 1.f)).fit = Image::Fit::kCover;
  AddLayer(movie, "Peaks", 460, kSpeed * 0.03f, [&mood](Painter& p) { Mountains(p, mood, 230, 215, 0.15f, 2); });
  AddLayer(movie, "FarWoods", 360, kSpeed * 0.12f, [&mood](Painter& p) {
    WoodedHill(p, mood, {256, 34, 3, 21}, 0.42f, 54);
  });
  AddLayer(movie, "NearWoods", 360, kSpeed * 0.4f, [&mood](Painter& p) {
    WoodedHill(p, mood, {200, 20, 3, 17}, 0.66f, 130);
  });
  AddLayer(movie, "Road", 190, kSpeed, [&mood](Painter& p) { Track(p, mood, {kRoadHeight, 0, 1, 5}); });
  AddCar(movie, mood);
  return movie;
}

}  // namespace content::art
