/*
 * Simulates waves on a square grid of heights and paints them into a texture as height and two
 * slopes. Each Transmit computes a new state from the last two, turns the three buffers round and
 * paints. Mark writes only to the current state, so its change reaches the picture with the next
 * Transmit. While resting_ is set, steps are counted but not computed.
 */
#include "engine/render/wave_field.h"

#include <cmath>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr float kStill = 1.f / 512.f;  // Below this everywhere, the water shows as level.
constexpr float kSlopeScale = 4.f;     // Slopes are shown this much steeper, to use the picture's few levels.

// Maps -1 to 0, 0 to 128 and 1 to 255; anything beyond is clamped.
std::uint8_t Coded(float signedShare) { return std::uint8_t(std::lround(Clamp01(signedShare * 0.5f + 0.5f) * 255.f)); }

}  // namespace

WaveField::Coefficients WaveField::Coefficients::For(int resolution, float step, float viscosity, float speedShare) {
  const float d = 1.f / float(std::max(resolution, 2));
  const float t = step, u = viscosity;
  const float damping = u * t + 2.f;
  Coefficients c;
  c.spacing = d;
  c.maxSpeed = d / (2.f * t) * std::sqrt(damping);
  const float speed = speedShare * c.maxSpeed;
  const float k = speed * speed * t * t / (d * d);
  c.current = (4.f - 8.f * k) / damping;
  c.previous = (u * t - 2.f) / damping;
  c.neighbours = 2.f * k / damping;
  return c;
}

WaveField::WaveField(int resolution)
    : size_(std::max(resolution, 2)),
      current_(size_ * size_),
      previous_(size_ * size_),
      next_(size_ * size_),
      picture_(std::make_shared<Texture>(Bitmap({size_, size_}, Colour{0.5f, 0.5f, 0.5f, 1.f}))) {}

WaveField::~WaveField() = default;

// Transmit asks this of two states, since a swinging wave can be level for a moment while the
// state before still carries its motion.
bool WaveField::IsStill(const std::vector<float>& heights) {
  return std::ranges::all_of(heights, [](float height) { return std::abs(height) < kStill; });
}

void WaveField::Reset() {
  std::ranges::fill(current_, 0.f);
  std::ranges::fill(previous_, 0.f);
  resting_ = true;
  Paint();
}

void WaveField::Mark(Vec2 centre, float radiusSquared, float height) {
  const float radius = std::sqrt(std::max(radiusSquared, 0.f));
  const Int2 low = glm::max(Int2(glm::floor((centre - radius) * float(size_))), 0);
  const Int2 high = glm::min(Int2(glm::ceil((centre + radius) * float(size_))), size_ - 1);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) {
      const Vec2 cellCentre = (Vec2(x, y) + 0.5f) / float(size_);
      const Vec2 away = cellCentre - centre;
      // A cell counts by its centre, in 0..1 across the field, so a disc that falls between
      // centres marks nothing.
      if (glm::dot(away, away) > radiusSquared) continue;
      current_[Index(x, y)] = height;
      // Only a height other than 0 wakes a resting field.
      resting_ = resting_ && height == 0.f;
    }
  }
}

void WaveField::Transmit(const Coefficients& c, float attenuation) {
  ++steps_;
  if (resting_) return;
  const int last = size_ - 1;
  for (int y = 0; y < size_; ++y) {
    const float* row = &current_[Index(0, y)];
    const float* below = &current_[Index(0, std::max(y - 1, 0))];
    const float* above = &current_[Index(0, std::min(y + 1, last))];
    const float* before = &previous_[Index(0, y)];
    float* out = &next_[Index(0, y)];
    for (int x = 0; x < size_; ++x) {
      // At the border a cell stands in for its missing neighbour, which makes waves bounce back
      // from the edges.
      const float around = row[std::max(x - 1, 0)] + row[std::min(x + 1, last)] + below[x] + above[x];
      out[x] = (row[x] * c.current + before[x] * c.previous + around * c.neighbours) * attenuation;
    }
  }
  // The previous state becomes the current one, the current the new.
  std::swap(previous_, current_);
  // The oldest state ends up in next_, where the next step overwrites it all.
  std::swap(current_, next_);
  Paint();
  // Once the last two states are level, the wave has died out: it is made exactly level, which stays so untouched.
  if (IsStill(current_) && IsStill(previous_)) Reset();
}

void WaveField::Paint() {
  const bool still = IsStill(current_);
  // The first still state is painted and later ones are skipped. This comes before Edit, which
  // would mark the whole picture to be sent again.
  if (still && paintedStill_) return;
  paintedStill_ = still;
  Bitmap& pixels = picture_->Edit();
  const int last = size_ - 1;
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const float across = current_[Index(std::min(x + 1, last), y)] - current_[Index(std::max(x - 1, 0), y)];
      const float along = current_[Index(x, std::min(y + 1, last))] - current_[Index(x, std::max(y - 1, 0))];
      pixels.At(x, y) = {Coded(current_[Index(x, y)]), Coded(across * kSlopeScale * 0.5f),
                         Coded(along * kSlopeScale * 0.5f), 255};
    }
  }
}

}  // namespace engine
