/*
 * Rasterises polygons on the CPU into a canvas of premultiplied colours. Shapes pass through the
 * current transform into a `Coverage`, which collects where their edges cross a set of scan lines
 * and turns the crossings into an amount for each pixel; `Blend` and `Erase` apply that amount to
 * the canvas. `At` changes the transform for the length of a callback, and `Finish` converts the
 * canvas to straight alpha. `Painted` wraps the whole run in a sprite, with a new painter for each
 * size in pixels.
 */
#include "content/kit/ui/painter.h"

using namespace engine;

namespace content::ui {
namespace {

constexpr int kScansPerRow = 5;

Vec2 Apply(const Mat3& transform, Vec2 point) { return Vec2(transform * Vec3(point, 1.f)); }

// The columns scale a point first, then turn it, then move it to `origin`.
Mat3 Transform(Vec2 origin, Vec2 scale, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {Vec3{c, s, 0} * scale.x, Vec3{-s, c, 0} * scale.y, Vec3{origin, 1}};
}

}  // namespace

/// How much of each pixel some polygons cover: exact along a row, sampled a few times across it. Polygons that turn the
/// same way add up to their union.
class Painter::Coverage {
 public:
  explicit Coverage(const Painter& painter) : toPixels_(painter.toPixels_), size_(painter.pixels_) {}

  Coverage& Add(const std::vector<Vec2>& polygon) {
    for (size_t i = 0; i < polygon.size(); ++i) {
      // The modulo joins the last point to the first, so an open path is filled as if closed.
      // Without that edge the windings would not return to zero.
      AddEdge(Apply(toPixels_, polygon[i]), Apply(toPixels_, polygon[(i + 1) % polygon.size()]));
    }
    return *this;
  }

  /// Calls `visit(x, y, amount)` for each pixel touched.
  template <class Visitor>
  void ForEachPixel(Visitor visit) const {
    std::ranges::sort(crossings_, {}, [](const Crossing& c) { return std::pair(c.scan, c.x); });
    // A crossing clamped to the right border has x equal to the width and also writes to x + 1,
    // hence two spare entries.
    std::vector<float> changes(size_t(size_.x) + 2);  // Of the amount, from each pixel to the next.
    for (auto at = crossings_.begin(); at != crossings_.end();) {
      const int y = at->scan / kScansPerRow;
      int left = size_.x, right = 0;
      for (int winding = 0; at != crossings_.end() && at->scan / kScansPerRow == y; ++at) {
        const bool wasInside = winding != 0;
        winding += at->turn;
        // Only a step between zero and non-zero winding is an edge of the union. Crossings inside
        // an overlap of shapes that turn the same way are passed over, so it counts once.
        if (wasInside == (winding != 0)) continue;
        const float change = (wasInside ? -1.f : 1.f) / kScansPerRow;
        const int x = int(at->x);
        // Splits the change between two pixels by where the edge cuts. Entering at x = 3.25 adds
        // 0.15 to pixel 3 and 0.05 to pixel 4, so the running sum is 0.15 in pixel 3, three
        // quarters of this scan's 0.2, and the full 0.2 after it.
        changes[x] += change * (1.f - (at->x - float(x)));
        changes[x + 1] += change * (at->x - float(x));
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
      float amount = 0.f;
      for (int x = left; x <= right; ++x) {
        // Reading an entry also zeroes it, which leaves the buffer ready for the next row.
        amount += std::exchange(changes[x], 0.f);
        if (amount > 1e-3f && x < size_.x) visit(x, y, std::min(amount, 1.f));
      }
    }
  }

 private:
  struct Crossing {
    int scan;
    float x;
    int turn;
  };

  void AddEdge(Vec2 from, Vec2 to) {
    const int turn = to.y > from.y ? 1 : -1;
    if (turn < 0) std::swap(from, to);
    // The first scan at or above y, scan s lying at (s + 0.5) / 5. The range from one end to the
    // other leaves out its end, so a corner shared by two edges is counted once, and a level edge
    // gives no scans and never reaches the division below.
    const auto scanAbove = [&](float y) { return int(std::ceil(Clamp(y, 0.f, float(size_.y)) * kScansPerRow - 0.5f)); };
    for (int scan = scanAbove(from.y), end = scanAbove(to.y); scan < end; ++scan) {
      const float t = ((float(scan) + 0.5f) / kScansPerRow - from.y) / (to.y - from.y);
      // Edges beside the picture are clamped to its border, not dropped, because the winding still
      // needs them.
      crossings_.push_back({scan, Clamp(Lerp(from.x, to.x, t), 0.f, float(size_.x)), turn});
    }
  }

  Mat3 toPixels_;
  Int2 size_;
  mutable std::vector<Crossing> crossings_;
};

Painter::Painter(Int2 pixels, Vec2 size)
    : pixels_(pixels),
      size_(size),
      toPixels_(Transform({}, Vec2(pixels) / size, 0.f)),
      canvas_(size_t(pixels.x * pixels.y)) {}

void Painter::Blend(const Coverage& coverage, const Paint& paint) {
  // Shades are given points in the units of the current `At`, so a gradient moves and turns with
  // its shape.
  const Mat3 toUnits = glm::inverse(toPixels_);
  coverage.ForEachPixel([&](int x, int y, float amount) {
    const Colour colour = paint.shade ? paint.shade(Apply(toUnits, Vec2(x, y) + 0.5f)) : paint.colour;
    Vec4& pixel = canvas_[size_t(y * pixels_.x + x)];
    // Source-over on premultiplied colour: half-transparent white over a clear pixel leaves 0.5 in
    // all four channels.
    pixel += (colour.WithAlpha(1.f).ToVec4() - pixel) * (colour.a * amount);
  });
}

void Painter::Fill(const Path& path, const Paint& paint) { Blend(Coverage(*this).Add(path.points), paint); }

void Painter::Stroke(const Path& path, float width, const Paint& paint) {
  // All the capsules share one coverage, so a translucent stroke is no denser where its steps
  // overlap.
  Coverage coverage(*this);
  const size_t count = path.points.size();
  for (size_t i = 0; i + (path.closed ? 0 : 1) < count; ++i) {
    // Each step is a capsule.
    const Vec2 from = path.points[i], to = path.points[(i + 1) % count];
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    constexpr int kCapSteps = 8;
    std::vector<Vec2> capsule;
    // Steps 0 to 8 go half round `to`, and 9 to 17 half round `from`. Subtracting one repeats the
    // angle at the change of ends, which makes the straight side.
    for (int step = 0; step <= 2 * kCapSteps + 1; ++step) {
      const bool atEnd = step <= kCapSteps;
      const float angle = heading + kPi * (float(atEnd ? step : step - 1) / kCapSteps - 0.5f);
      capsule.push_back((atEnd ? to : from) + Vec2{std::cos(angle), std::sin(angle)} * (width / 2));
    }
    coverage.Add(capsule);
  }
  Blend(coverage, paint);
}

void Painter::Glow(Vec2 centre, Vec2 radii, Colour colour) {
  Fill(Path::Ellipse(centre, radii), Paint([=](Vec2 at) {
         const float nearness = std::max(0.f, 1.f - glm::length((at - centre) / radii));
         return colour.WithAlpha(colour.a * nearness * nearness);
       }));
}

void Painter::Erase(const Path& path) {
  Coverage(*this).Add(path.points).ForEachPixel([&](int x, int y, float amount) {
    canvas_[size_t(y * pixels_.x + x)] *= 1.f - amount;
  });
}

void Painter::At(Vec2 origin, Vec2 scale, float degrees, const std::function<void()>& draw) {
  // Multiplied on the right, so nested calls work within the units of the outer one.
  const Mat3 outer = std::exchange(toPixels_, toPixels_ * Transform(origin, scale, degrees));
  draw();
  toPixels_ = outer;
}

Bitmap Painter::Finish() const {
  Bitmap bitmap(pixels_);
  const auto at = [&](int x, int y) { return bitmap.Contains(x, y) ? canvas_[size_t(y * pixels_.x + x)] : Vec4{}; };
  for (int y = 0; y < pixels_.y; ++y) {
    for (int x = 0; x < pixels_.x; ++x) {
      Vec4 sum = at(x, y);
      // Kept before `sum` may be replaced: a clear pixel borrows only colour and stays clear.
      const float alpha = sum.a;
      // A clear pixel takes its neighbours' colour, or filtering would draw a dark fringe.
      if (alpha < 1e-3f) sum = at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1);
      if (sum.a > 0.f) bitmap.Set(x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, alpha});
    }
  }
  return bitmap;
}

SpritePtr Painted(Vec2 size, std::function<void(Painter&)> draw, Insets border, float maxDensity) {
  const auto paint = [size, draw = std::move(draw)](Int2 pixels) {
    Painter painter(pixels, size);
    draw(painter);
    return painter.Finish();
  };
  return std::make_shared<Sprite>(Sprite{size, paint, border, maxDensity});
}

}  // namespace content::ui
