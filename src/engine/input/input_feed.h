#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/service.h"
#include "engine/input/input.h"

namespace engine {

/// The other side of Input: the window, or a test, reports here what the player does, and the next frame sees it.
/// A press and its release never fall into one frame; the later one, and all after it, wait. Nor do the mouse's move
/// and the release of its button.
class InputFeed : public Service<InputFeed> {
 public:
  void SetKey(Key key, bool held) { queue_.push_back({held ? Kind::kKeyDown : Kind::kKeyUp, int(key), {}}); }
  /// `id` is any number that tells this finger from the others while it is down.
  void PressFinger(std::int64_t id, Vec2 position) { queue_.push_back({Kind::kFingerDown, id, position}); }
  void MoveFinger(std::int64_t id, Vec2 position) { queue_.push_back({Kind::kFingerMove, id, position}); }
  void LiftFinger(std::int64_t id) { queue_.push_back({Kind::kFingerUp, id, {}}); }
  void MoveMouse(Vec2 position) { queue_.push_back({Kind::kMouseMove, 0, position}); }
  void TurnWheel(float notches) { nextWheel_ += notches; }
  void Type(std::string_view text) { nextText_ += text; }
  void SetPad(PadAxis axis, float value) { pad_[size_t(axis)] = value; }
  void SetAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }

  void BeginFrame();

 private:
  friend class Input;
  using Keys = std::bitset<size_t(Key::kCount)>;
  enum class Kind { kKeyDown, kKeyUp, kFingerDown, kFingerMove, kFingerUp, kMouseMove };

  struct Report {
    Kind kind;
    std::int64_t id;
    Vec2 position;
  };

  void AgeTouches();
  /// False when the report has to wait for the next frame.
  bool Apply(const Report& report);
  bool ApplyKey(size_t key, bool held);
  bool ApplyFinger(const Report& report);
  void BeginTouch(std::int64_t id, Vec2 position);
  void UpdateMouseAndPointers(Vec2 lastMouse);
  Vec2 KeyDirection() const;

  std::deque<Report> queue_;
  Keys pressed_;  ///< As reported, without the mouse button that a finger holds.
  Keys pressedBefore_;
  Keys held_;
  Keys heldBefore_;
  std::vector<Touch> touches_;
  std::vector<std::int64_t> touchIds_;  ///< In step with `touches_`.
  std::vector<Touch> pointers_;
  Vec2 mouse_;
  Vec2 mouseAtFrameStart_;
  Vec2 mouseDelta_;
  float wheel_ = 0.f, nextWheel_ = 0.f;
  std::string text_, nextText_;
  Vec2 easedDirection_;
  std::array<float, size_t(PadAxis::kCount)> pad_{};
  Vec3 acceleration_{0, -1, 0};
};

}  // namespace engine
