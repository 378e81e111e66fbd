/*
 * Joins a grid of heights with two painted maps, one of colours and one of patterns, and hands
 * them to the draw list with the tracks around the eye. SetHeights comes first: Paint spaces its
 * spots by the grid's size, and Submit takes its mesh from the grid.
 */
#include "engine/render/terrain.h"

#include "engine/core/parallel.h"
#include "engine/render/draw_list.h"
#include "engine/render/terrain_grid.h"

namespace engine {

Terrain::Terrain() { castsShadow = false; }
Terrain::~Terrain() = default;

void Terrain::SetHeights(int cells, float cellSize, std::vector<float> heights) {
  // Heights sit on the corners of cells, one more a side than there are cells: 64 cells would take
  // 65 * 65 = 4225.
  if (cells <= 0 || cells % kChunkCells != 0 || int(heights.size()) != (cells + 1) * (cells + 1)) {
    throw Fault(fmt::format("{} heights make no terrain of {} cells a side", heights.size(), cells));
  }
  grid_ = std::make_unique<TerrainGrid>(cells, cellSize, std::move(heights));
}

void Terrain::Paint(int resolution, const std::function<GroundLook(Vec2)>& lookAt) {
  Bitmap colours(Int2{resolution});
  Bitmap patterns(Int2{resolution});
  const Vec2 corner = Corner();
  const float spacing = Size() / float(resolution);
  ParallelFor(resolution, [&](int y) {
    for (int x = 0; x < resolution; ++x) {
      // Asks at the middle of each spot: 50 spots over 100 m are 2 m wide, and the first is asked
      // at 1 m. Rows may run at the same time, so lookAt must bear that.
      const GroundLook look = lookAt(corner + (Vec2(x, y) + 0.5f) * spacing);
      // Alpha holds the far shade, so painting again wipes what AddFarShade left.
      colours.Set(x, y, look.colour.WithAlpha(1.f));
      patterns.Set(x, y, {look.grass, look.grit, look.rock, look.wet});
    }
  });
  colourMap_ = std::make_unique<Texture>(std::move(colours));
  patternMap_ = std::make_unique<Texture>(std::move(patterns));
}

void Terrain::AddFarShade(Vec2 place, float radius, float strength) {
  if (!colourMap_) return;
  const float spotsPerMetre = float(colourMap_->Size().x) / Size();
  // Undoes Paint's mapping, half spot included: in that example, 1 m from the corner is spot 0.
  const Vec2 centre = (place - Corner()) * spotsPerMetre - 0.5f;
  const float reach = radius * spotsPerMetre + 0.5f;
  const Int2 first = glm::max(Int2(glm::ceil(centre - reach)), 0);
  const Int2 last = glm::min(Int2(glm::floor(centre + reach)), colourMap_->Size() - 1);
  Bitmap& colours = colourMap_->Edit(first, last - first + 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const float shade = Clamp01(strength) * SmoothStep(reach, reach * 0.5f, glm::distance(Vec2(x, y), centre));
      // Scales what is there, so that shades compound: 255 halved twice goes to 127 and then 63.
      colours.At(x, y).a = std::uint8_t(float(colours.At(x, y).a) * (1.f - shade));
    }
  }
}

Vec2 Terrain::Corner() const { return {Owner().Position().x, Owner().Position().z}; }

float Terrain::Size() const { return grid_ ? grid_->Size() : 0.f; }

float Terrain::HeightAt(Vec2 place) const {
  return Owner().Position().y + (grid_ ? grid_->HeightAt(place - Corner()) : 0.f);
}

Vec3 Terrain::NormalAt(Vec2 place) const {
  constexpr float kSpan = 1.f;  // Metres over which the slope is taken.
  const auto fall = [&](Vec2 along) { return HeightAt(place - along / 2.f) - HeightAt(place + along / 2.f); };
  // Ground that rises 0.5 m over the span along x gives (-0.5, 1, 0) before normalising, leaning
  // away from the climb.
  return glm::normalize(Vec3{fall({kSpan, 0}), kSpan, fall({0, kSpan})});
}

Bounds Terrain::WorldBounds() const {
  if (!grid_) return {};
  return {grid_->LocalBounds().min + Owner().Position(), grid_->LocalBounds().max + Owner().Position()};
}

void Terrain::Submit(DrawList& list) {
  const View& view = list.CurrentView();
  if (view.isShadow) return;
  // Unpainted ground becomes a single spot of plain grass, so that both maps exist below.
  if (!colourMap_) Paint(1, [](Vec2) { return GroundLook{.grass = 1.f}; });
  list.terrains.push_back({.mesh = &grid_->MeshFor(view, Owner().Position()),
                           .area = {Corner(), Corner() + Size()},
                           .colourMap = colourMap_.get(),
                           .patternMap = patternMap_.get(),
                           .tracks = tracks_.WindowAround({view.eye.x, view.eye.z})});
}

}  // namespace engine
