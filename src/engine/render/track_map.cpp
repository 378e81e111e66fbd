/*
 * Stores ground marks in sparse square tiles of bytes and copies those near a place into a
 * wrapping texture. Stamp raises stamps_ once per stroke and writes it to each tile it touches.
 * That number serves both to find the oldest tile when the map is full and to tell WindowAround
 * which parts of its texture are out of date.
 */
#include "engine/render/track_map.h"

namespace engine {
namespace {

constexpr size_t kMaxTiles = 2048;     // 8 MiB.
constexpr float kLongestStroke = 8.f;  // Metres. A longer one is a jump, and marks only where it lands.
constexpr float kWidestStroke = 4.f;
constexpr float kFarthestPlace = 1e5f;

Int2 TexelAt(Vec2 place) { return glm::floor(place / TrackMap::kTexelSize); }
Int2 TileOf(Int2 texel) { return glm::floor(Vec2(texel) / float(TrackMap::kTileTexels)); }
// Going through uint32 keeps a negative y from spreading its sign bits over the half that holds x.
std::uint64_t KeyOf(Int2 tile) { return std::uint64_t(std::uint32_t(tile.x)) << 32 | std::uint32_t(tile.y); }

int IndexInTile(Int2 texel) {
  // Tiles are found by rounding down, so this stays in 0..63 for negative places too: texel -1 is
  // in tile -1, at 63.
  const Int2 within = texel - TileOf(texel) * TrackMap::kTileTexels;
  return within.y * TrackMap::kTileTexels + within.x;
}

bool IsOnMap(Vec2 place) { return std::abs(place.x) < kFarthestPlace && std::abs(place.y) < kFarthestPlace; }

float DistanceToStroke(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  // The lower limit on the divisor turns a stroke without length into a dot, with t = 0 instead of
  // 0 / 0.
  const float t = Clamp01(glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-8f));
  return glm::distance(point, from + along * t);
}

}  // namespace

TrackMap::Tile& TrackMap::TileToMark(Int2 tile) {
  if (tiles_.size() >= kMaxTiles && !tiles_.contains(KeyOf(tile))) {
    tiles_.erase(std::ranges::min_element(tiles_, {}, [](const auto& entry) { return entry.second.lastStamp; }));
  }
  Tile& marked = tiles_[KeyOf(tile)];
  marked.lastStamp = stamps_;
  return marked;
}

void TrackMap::Stamp(Vec2 from, Vec2 to, float radius, float depth) {
  // The conditions are written as negations so that NaN fails them as well; below, a NaN in `from`
  // counts as a jump.
  if (!IsOnMap(to) || !(radius > 0.f) || !(depth > 0.f)) return;
  if (!(glm::distance(from, to) < kLongestStroke)) from = to;
  const float edge = std::min(radius, kWidestStroke) + kTexelSize / 2.f;
  const Int2 first = TexelAt(glm::min(from, to) - edge);
  const Int2 last = TexelAt(glm::max(from, to) + edge);
  ++stamps_;

  for (Int2 tile = TileOf(first); tile.y <= TileOf(last).y; ++tile.y) {
    for (tile.x = TileOf(first).x; tile.x <= TileOf(last).x; ++tile.x) {
      auto& depths = TileToMark(tile).depths;
      const Int2 corner = tile * kTileTexels;
      const Int2 begin = glm::max(first - corner, 0);
      const Int2 end = glm::min(last - corner + 1, kTileTexels);
      for (int y = begin.y; y < end.y; ++y) {
        for (int x = begin.x; x < end.x; ++x) {
          const float away = DistanceToStroke((Vec2(corner + Int2{x, y}) + 0.5f) * kTexelSize, from, to);
          std::uint8_t& mark = depths[y * kTileTexels + x];
          // Full depth reaches out to 0.45 of `edge` and fades to nothing at `edge`. A radius of
          // 0.2 m makes `edge` 0.25 m and the full part about 0.11 m.
          mark = std::max(mark, std::uint8_t(255.f * Clamp01(depth) * SmoothStep(edge, edge * 0.45f, away)));
        }
      }
    }
  }
}

float TrackMap::DepthAt(Vec2 place) const {
  if (!IsOnMap(place)) return 0.f;
  const Int2 texel = TexelAt(place);
  const auto tile = tiles_.find(KeyOf(TileOf(texel)));
  return tile == tiles_.end() ? 0.f : float(tile->second.depths[IndexInTile(texel)]) / 255.f;
}

const Texture* TrackMap::WindowAround(Vec2 centre) {
  if (tiles_.empty() || !IsOnMap(centre)) return nullptr;
  if (!window_) {
    window_ = std::make_unique<Texture>(Bitmap(Int2{kTileTexels * kWindowTiles}), TextureOptions{.repeat = true});
  }
  // Half a tile is added to start from the tile border nearest to the centre, which leaves at
  // least 35.2 m of window on every side.
  const Int2 first = TileOf(TexelAt(centre) + kTileTexels / 2) - kWindowTiles / 2;
  for (int i = 0; i < kWindowTiles * kWindowTiles; ++i) {
    const Int2 tile = first + Int2{i % kWindowTiles, i / kWindowTiles};
    // A tile's slot depends on the tile alone, so it stays put as the centre moves: tile 13 goes
    // to slot 1, tile -1 to slot 11.
    const Int2 slot = (tile % kWindowTiles + kWindowTiles) % kWindowTiles;
    const auto found = tiles_.find(KeyOf(tile));
    // Tile (0, 0) has key 0 like an empty Shown, but a marked tile's lastStamp is at least 1, so
    // the two still differ.
    const Shown wanted = found == tiles_.end() ? Shown{} : Shown{found->first, found->second.lastStamp};
    Shown& shown = shown_[slot.y * kWindowTiles + slot.x];
    if (shown.key == wanted.key && shown.lastStamp == wanted.lastStamp) continue;

    shown = wanted;
    const Int2 corner = slot * kTileTexels;
    Bitmap& pixels = window_->Edit(corner, Int2{kTileTexels});
    for (int texel = 0; texel < kTileTexels * kTileTexels; ++texel) {
      pixels.At(corner.x + texel % kTileTexels, corner.y + texel / kTileTexels).r =
          found == tiles_.end() ? 0 : found->second.depths[texel];
    }
  }
  return window_.get();
}

}  // namespace engine
