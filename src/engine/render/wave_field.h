#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

/// Ripples on a square grid of heights: a damped wave that spreads from where the surface is pushed, stepped on the
/// CPU once a frame, and shown by a Water (`Water::waves`) across its whole sheet. A height of 1 is as tall as the
/// water's `waveHeight`. The edges of the grid reflect.
///
///     auto waves = std::make_shared<WaveField>(128);
///     const auto coefficients = WaveField::Coefficients::For(128, Physics::Step(), 1.f, 0.5f);
///     waves->Mark({0.5f, 0.5f}, 0.01f * 0.01f, 1.f);  // every frame that something touches the middle
///     waves->Transmit(coefficients, 0.99f);           // every frame
class WaveField {
 public:
  /// next = current x `current` + previous x `previous` + (the sum of the four neighbours) x `neighbours`.
  struct Coefficients {
    float current = 0.f;
    float previous = 0.f;
    float neighbours = 0.f;
    float spacing = 0.f;   ///< Between cells, as a share of the grid's side.
    float maxSpeed = 0.f;  ///< The fastest wave that stays stable, in grid sides a second.

    /// For a grid of `resolution` cells a side stepped every `step` seconds, damped by `viscosity`, with waves that
    /// run at `speedShare` of the fastest stable speed. Above 1 the wave grows without end.
    static Coefficients For(int resolution, float step, float viscosity, float speedShare);
  };

  /// At rest. A resolution below 2 is taken as 2.
  explicit WaveField(int resolution);
  ~WaveField();

  int Resolution() const { return size_; }
  /// At rest again.
  void Reset();
  /// Sets the cells whose centres lie within the radius of `centre` to `height`. Places are shares of the grid's sides
  /// (0 to 1), and the radius is squared, in the same shares.
  void Mark(Vec2 centre, float radiusSquared, float height);
  /// One step of the wave, every height then multiplied by `attenuation`. Water that has come to rest costs nothing
  /// until it is marked again.
  void Transmit(const Coefficients& coefficients, float attenuation);
  /// The cell must be inside.
  float HeightAt(Int2 cell) const { return current_[Index(cell.x, cell.y)]; }
  /// Counts the steps, for those who show the field.
  int Steps() const { return steps_; }

  /// Its heights in red (0.5 is level, 0 and 1 are -1 and 1) and their slopes across x and y in green and blue,
  /// rewritten after each step unless the water is still.
  const std::shared_ptr<Texture>& Picture() const { return picture_; }

 private:
  int Index(int x, int y) const { return y * size_ + x; }
  static bool IsStill(const std::vector<float>& heights);
  void Paint();

  int size_;
  std::vector<float> current_, previous_, next_;
  std::shared_ptr<Texture> picture_;
  bool paintedStill_ = false;
  bool resting_ = true;  ///< Exactly level, so that a step would change nothing.  ///< The picture shows still water,
                         ///< and need not be painted again while it stays so.
  int steps_ = 0;
};

}  // namespace engine
