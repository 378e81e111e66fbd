#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/ui/system/pointer_router.h"
#include "engine/ui/system/widget_walk.h"

namespace engine {

class FlatBatch;

/// The system behind the widgets: it routes pointers, settles layouts and hands the canvases to the picture.
class Interface : public Service<Interface>, public Tracked {
 public:
  /// What lies at a screen point, from the front backwards.
  struct Layers {
    Ref<Object> graphic;
    Ref<Object> collider;
    Ref<Object> pad;  ///< A graphic that catches leftovers: behind the others, and found also when one of them is.
  };

  Interface();
  ~Interface() override;

  /// Early in the frame, so that the frame's callbacks see what the player did.
  void RoutePointers() { pointers_.Run(); }
  /// Fits the canvases and arranges the layouts that have changed.
  void Settle();

  void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
  void Add(Layout& layout) { layouts_.push_back(&layout); }
  void Remove(Layout& layout) { std::erase(layouts_, &layout); }

  Layers Probe(Vec2 screenPoint);
  /// Appends the screen boxes of the graphics that show on the screen canvases above that order.
  void ShownBoxes(int aboveOrder, std::vector<Rect>& boxes);
  /// Every graphic that is showing, from the back to the front.
  void VisitGraphics(const WidgetWalk::Visitor& visitor);

 private:
  struct Drawing;

  void SortCanvases();
  /// Whether a graphic of the canvas took the point.
  bool ProbeCanvas(const Canvas& canvas, Vec2 point, Layers& layers);
  void ProbeWorld(Vec2 screenPoint, Layers& layers);
  void Draw(std::vector<const FlatBatch*>& queue);
  /// Returns how many batches it filled.
  size_t FillBatches();

  std::vector<Canvas*> canvases_;
  std::vector<Layout*> layouts_;
  PointerRouter pointers_;
  WidgetWalk walk_;
  std::unique_ptr<Drawing> drawing_;  ///< Made when the first frame is drawn.
};

}  // namespace engine
