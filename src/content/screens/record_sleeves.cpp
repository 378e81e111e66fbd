/*
 * Paints a small landscape as the cover for each radio track and keeps it for the rest of the run.
 * RecordSleeve turns the index into a place among the moods, and Paint draws that mood with dice
 * seeded by the same place, so a cover looks alike in every run.
 */
#include "content/screens/record_sleeves.h"

#include "content/kit/ui/painter.h"
#include "engine/core/random.h"

using namespace engine;

namespace content {
namespace {

using ui::Path;

struct Mood {
  Colour sky, horizon, land;
};

constexpr Mood kMoods[] = {
    {Rgb(0xF0802B), Rgb(0xFFD98A), Rgb(0x5A2E22)}, {Rgb(0x3596C9), Rgb(0xCDEBF2), Rgb(0x2F6B45)},
    {Rgb(0x2B2358), Rgb(0xC4639B), Rgb(0x17132E)}, {Rgb(0xC9452F), Rgb(0xFFB52E), Rgb(0x3B1A18)},
    {Rgb(0x1F7F7A), Rgb(0xBFE8B8), Rgb(0x12403F)}, {Rgb(0x9365D6), Rgb(0xFFC2A8), Rgb(0x3A2560)},
    {Rgb(0x14283F), Rgb(0x4C86A8), Rgb(0x0B1622)}, {Rgb(0xD9A441), Rgb(0xFFF0C4), Rgb(0x6B5A24)},
    {Rgb(0xD1577B), Rgb(0xFFD0A1), Rgb(0x54233B)}, {Rgb(0x55708A), Rgb(0xE4E9E4), Rgb(0x27363F)},
};

/// A low sun behind two ridges.
void Paint(ui::Painter& p, const Mood& mood, Random dice) {
  p.FillAll(ui::Vertical(18, 64, {mood.horizon, mood.sky}));
  p.Fill(Path::Circle({dice.Range(16.f, 48.f), dice.Range(34.f, 46.f)}, dice.Range(8.f, 13.f)), Rgb(0xFFF7E6, 0.92f));
  // The far ridge comes first so that the near one overlaps it. Its colour is 13/30, about 0.43,
  // of the way to the sky, while the near one is plain land.
  for (const float height : {30.f, 17.f}) {
    std::vector<Vec2> ridge{{64, 0}, {0, 0}};
    for (int peak = 0; peak <= 4; ++peak) ridge.emplace_back(16 * peak, height + dice.Range(-7.f, 7.f));
    p.Fill(Path::Polygon(ridge), Lerp(mood.land, mood.sky, (height - 17.f) / 30.f));
  }
}

}  // namespace

SpritePtr RecordSleeve(int index) {
  static std::array<SpritePtr, std::size(kMoods)> sleeves;
  // Indices past the last mood start again: with ten moods, 12 shares the sleeve of 2.
  const size_t place = size_t(index) % sleeves.size();
  if (!sleeves[place])
    sleeves[place] = ui::Painted({64, 64}, [place](ui::Painter& p) { Paint(p, kMoods[place], Random(place)); });
  return sleeves[place];
}

}  // namespace content
