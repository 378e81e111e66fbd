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
