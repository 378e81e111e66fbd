#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

/// How deeply the ground is marked, 0..1, by world x and z. Only marked ground takes memory, and past a limit the
/// ground that was marked longest ago is forgotten.
class TrackMap {
 public:
  static constexpr float kTexelSize = 0.1f;  ///< Metres.
  static constexpr int kTileTexels = 64;
  static constexpr int kWindowTiles = 12;
  static constexpr float kWindowSize = kTexelSize * kTileTexels * kWindowTiles;

  /// Presses a soft-edged stroke in, `radius` metres to each side. Ground that is marked more deeply stays so.
  void Stamp(Vec2 from, Vec2 to, float radius, float depth = 1.f);
  void Stamp(Vec2 place, float radius, float depth = 1.f) { Stamp(place, place, radius, depth); }
  float DepthAt(Vec2 place) const;

  /// The marks around `centre`, in the red of a texture that repeats every kWindowSize metres. None while there are
  /// no marks.
  const Texture* WindowAround(Vec2 centre);

 private:
  struct Tile {
    std::array<std::uint8_t, kTileTexels * kTileTexels> depths{};
    std::uint64_t lastStamp = 0;
  };
  /// What a part of the window holds.
  struct Shown {
    std::uint64_t key = 0;
    std::uint64_t lastStamp = 0;
  };

  Tile& TileToMark(Int2 tile);

  std::unordered_map<std::uint64_t, Tile> tiles_;
  std::uint64_t stamps_ = 0;
  std::unique_ptr<Texture> window_;
  std::array<Shown, kWindowTiles * kWindowTiles> shown_;
};

}  // namespace engine
