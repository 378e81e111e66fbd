#pragma once

#include "engine/physics/rope.h"
#include "engine/render/lines.h"

/// Draws the Rope on its object with the LineRenderer beside it.
class RopeLine : public engine::Component {
 private:
  void OnCreate() override {
    rope_ = Owner().Get<engine::Rope>();
    line_ = Owner().Get<engine::LineRenderer>();
  }
  void OnLateFrame() override {
    const std::span<const engine::Vec3> shape = rope_->Particles();
    line_->points.assign(shape.begin(), shape.end());
  }

  engine::Ref<engine::Rope> rope_;
  engine::Ref<engine::LineRenderer> line_;
};

/// Turns its object about its own x axis as the rope's ends come together or part, as a drum turns that winds it.
class RopeDrum : public engine::Component {
 public:
  engine::Ref<engine::Rope> rope;
  float radius = 0.1f;  ///< Metres, to the wound rope.

 private:
  void OnLateFrame() override;

  float lastSpan_ = -1.f;
};

/// Keeps its object at the far end of a rope, upright: the hook of a crane whose rope hangs free.
class RopeEndFollower : public engine::Component {
 public:
  engine::Ref<engine::Rope> rope;

 private:
  void OnLateFrame() override;
};
