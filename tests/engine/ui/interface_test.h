/*
 * Gives interface tests a screen canvas, boxes to touch and fingers to touch them with. Each
 * finger helper feeds one event and runs one frame, so a Tap takes two frames and its press and
 * lift are handled apart.
 */
#pragma once

#include "engine/input/input_feed.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

/// A screen canvas at 1280x720, and fingers.
class InterfaceTest : public EngineTest {
 protected:
  /// A rectangle that catches fingers, its centre that far from its parent's bottom left.
  static engine::Object& Box(engine::Object& parent, engine::Vec2 centre, engine::Vec2 size = {100, 100}) {
    engine::Object& box = AddWidget(parent, "Box", {{0, 0}, {0, 0}}, centre, size).Owner();
    box.Add<engine::Image>();
    return box;
  }
  static engine::Rect RectOf(const engine::Object& object) { return object.Get<engine::Widget>()->ScreenRect(); }

  void Press(engine::Vec2 at, int finger = 0) {
    engine::InputFeed::Get().PressFinger(finger, at);
    RunFrames(1);
  }
  void Move(engine::Vec2 to, int finger = 0) {
    engine::InputFeed::Get().MoveFinger(finger, to);
    RunFrames(1);
  }
  void Lift(int finger = 0) {
    engine::InputFeed::Get().LiftFinger(finger);
    RunFrames(1);
  }
  void Tap(engine::Vec2 at) {
    Press(at);
    Lift();
  }

  // Made after the EngineTest base, which has to come first for there to be an engine to hold the
  // object.
  engine::Object& screen = engine::NewObject("Screen").Add<engine::Canvas>().Owner();
};
