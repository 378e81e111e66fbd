/*
 * Gathers canvases into batches for drawing and finds what lies under a screen point, using the
 * same back-to-front widget walk for both. Draw, bound to FlatBatch::Wanted, settles layouts,
 * sorts canvases, fills the batches through the atlas and queues those that are not empty. Probe
 * tries the screen canvases first, and turns to the world only when they give no graphic. Canvas
 * order matters to both paths, so each sorts before it walks.
 */
#include "engine/ui/system/interface.h"

#include <deque>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/system/quad_writer.h"
#include "engine/ui/system/world_view.h"

namespace engine {
namespace {

constexpr int kLayoutPasses = 8;  ///< One for each level of layouts that resize each other.
constexpr float kWorldCanvasDensity = 1.5f;
constexpr float kTouchReach = 500.f;  ///< Metres.
constexpr float kUnseen = 0.02f;      ///< The opacity below which a graphic hides nothing.

}  // namespace

// The atlas must be declared before the writer, which is built from it. The deque can grow at its
// end without moving batches, so pointers to them stay valid.
struct Interface::Drawing {
  Atlas atlas;
  QuadWriter writer{atlas};
  std::deque<FlatBatch> batches;  ///< The screen's, then one for each world canvas.
};

Interface::Interface() { FlatBatch::Wanted().Bind(this, &Interface::Draw); }

Interface::~Interface() { FlatBatch::Wanted().UnbindAll(this); }

void Interface::Settle() {
  for (Canvas* canvas : canvases_) canvas->Fit();
  bool changed = true;
  // Arranging one layout may make another stale, even one already passed in this round, so the
  // rounds go on until one finds nothing to do or the limit is reached.
  for (int pass = 0; changed && pass < kLayoutPasses; ++pass) {
    changed = false;
    for (Layout* layout : layouts_) {
      if (!layout->IsStale()) continue;
      layout->Guarded([&] { layout->Arrange(); });
      changed = true;
    }
  }
}

void Interface::SortCanvases() {
  // False sorts before true, so a world canvas of order 9 still comes before a screen canvas of
  // order 0. The stable sort leaves equal canvases in the order they were added.
  const auto depth = [](const Canvas* canvas) { return std::pair(!canvas->IsInWorld(), canvas->order); };
  if (!std::ranges::is_sorted(canvases_, {}, depth)) std::ranges::stable_sort(canvases_, {}, depth);
}

void Interface::VisitGraphics(const WidgetWalk::Visitor& visitor) {
  SortCanvases();
  for (const Canvas* canvas : canvases_) walk_.Run(*canvas, WidgetWalk::Purpose::kTouching, visitor);
}

Interface::Layers Interface::Probe(Vec2 screenPoint) {
  SortCanvases();
  Layers layers;
  // No stop at the first hit: canvases run from back to front, so a later one in front replaces
  // what an earlier one caught.
  for (const Canvas* canvas : canvases_) {
    if (!canvas->IsInWorld()) ProbeCanvas(*canvas, screenPoint, layers);
  }
  if (layers.graphic) return {.graphic = layers.graphic, .pad = layers.pad};
  ProbeWorld(screenPoint, layers);
  return layers;
}

void Interface::ShownBoxes(int aboveOrder, std::vector<Rect>& boxes) {
  SortCanvases();
  for (const Canvas* canvas : canvases_) {
    if (canvas->IsInWorld() || canvas->order <= aboveOrder) continue;
    walk_.Run(*canvas, WidgetWalk::Purpose::kTouching, [&boxes](const PlacedGraphic& placed) {
      // The three opacities multiply: 0.1, 0.5 and 0.3 give 0.015, which is too faint to count.
      if (placed.tint.a * placed.graphic->alpha * placed.graphic->colour.a <= kUnseen) return;
      boxes.push_back(placed.CanvasBox());
    });
  }
}

// Later graphics replace earlier ones, as they lie in front. A pad is recorded but does not count
// as caught, so in ProbeWorld a canvas with only a pad under the point does not hide those further
// away.
bool Interface::ProbeCanvas(const Canvas& canvas, Vec2 point, Layers& layers) {
  struct {
    Vec2 point;
    Layers& layers;
    bool caught = false;
    bool onIt = false;  ///< The caught graphic lies under the point itself, not only its margin.
  } probe{point, layers};
  walk_.Run(canvas, WidgetWalk::Purpose::kTouching, [&probe](const PlacedGraphic& placed) {
    if (!placed.Catches(probe.point)) return;
    // A pad lies behind every other graphic, whatever the order.
    if (placed.graphic->catches == Graphic::Catch::kLeftovers) {
      probe.layers.pad = placed.graphic->Owner();
      return;
    }
    // A touch margin reaches over what the control sits on, but never takes a finger that is on another control.
    const bool onIt = placed.Covers(probe.point);
    // With the finger on one button and in the margin of its neighbour, the first button keeps it.
    // If the finger is on a panel, a button inside that panel may still take it by its margin.
    // `onIt` starts false for each canvas, so this does not hold between canvases.
    if (!onIt && probe.onIt && !placed.graphic->Owner().IsWithin(*probe.layers.graphic)) return;
    probe.layers.graphic = placed.graphic->Owner();
    probe.caught = true;
    probe.onIt = onIt;
  });

  return probe.caught;
}

void Interface::ProbeWorld(Vec2 screenPoint, Layers& layers) {
  const std::optional<Ray> ray = RayThrough(screenPoint);
  if (!ray) return;
  float nearest = kTouchReach;
  for (const Canvas* canvas : canvases_) {
    const std::optional<PlaneHit> hit = canvas->IsInWorld() ? MeetPlane(*ray, canvas->Owner()) : std::nullopt;
    // The distance shrinks only when a graphic is caught. After a hit at 4 metres a canvas at 10
    // is not probed, while the other way round the nearer one overwrites the result.
    if (hit && hit->distance < nearest && ProbeCanvas(*canvas, hit->point, layers)) nearest = hit->distance;
  }
  if (!layers.graphic) layers.collider = PickTouchable(*ray, kTouchReach);
}

void Interface::Draw(FlatQueue& queue) {
  if (canvases_.empty()) return;
  if (!drawing_) drawing_ = std::make_unique<Drawing>();
  Settle();
  SortCanvases();
  size_t count = FillBatches();
  // Twice at most: afresh at the same size, and then larger.
  for (int attempt = 0; attempt < 2 && drawing_->atlas.Overflowed(); ++attempt) {
    // This voids the patches that the batches were written with, so all of them have to be filled
    // again.
    drawing_->atlas.MakeRoom();
    count = FillBatches();
  }
  // Comes after the last fill, so that sprites found in this frame count as just used and keep
  // their textures.
  drawing_->atlas.EndFrame();
  for (size_t i = 0; i < count; ++i) {
    if (!drawing_->batches[i].Indices().empty()) queue.push_back(&drawing_->batches[i]);
  }
}

size_t Interface::FillBatches() {
  auto& [atlas, writer, batches] = *drawing_;
  batches.resize(std::max(batches.size(), canvases_.size() + 1));
  // Includes batches left from a frame with more world canvases, as the deque does not shrink.
  for (FlatBatch& batch : batches) batch.Clear();
  size_t count = 1;
  for (const Canvas* canvas : canvases_) {
    // Screen canvases share batch 0, and each world canvas takes the next one for its own
    // placement. Two world and three screen canvases use batches 0 to 2, and the result is 3.
    FlatBatch& batch = batches[canvas->IsInWorld() ? count++ : 0];
    if (canvas->IsInWorld())
      batch.placement = {canvas->Owner().LocalToWorld(), canvas->Owner().Layer(), !canvas->onTop};
    writer.BeginCanvas(batch, canvas->IsInWorld() ? kWorldCanvasDensity : Canvas::ScreenScale());
    walk_.Run(*canvas, WidgetWalk::Purpose::kDrawing, [this](const PlacedGraphic& placed) {
      if (!placed.IsUnclipped()) return;
      drawing_->writer.BeginGraphic(placed);
      placed.graphic->Guarded([&] { placed.graphic->Draw(drawing_->writer, placed.rect); });
    });
  }
  return count;
}

}  // namespace engine
