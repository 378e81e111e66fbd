/*
 * Moves or turns objects in small steps, one a frame. FixedLerper does so in a short routine that
 * its calls start or prolong, the others in their frame callbacks. Jump_Over_Hills makes its
 * labels when enabled, and its OnFrame relies on them.
 */
#include "game/foundation/motions.h"

#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

Text& AddDebugLabel(Object& canvas, float top) {
  Text& label = AddWidget(canvas, "Label", Anchor::At(0, 1), {10.f, -top}).Owner().Add<Text>();
  label.SetStyle({.size = 24.f, .align = {0, 1}, .overflow = TextStyle::Overflow::kSpill});
  return label;
}

}  // namespace

void FixedLerper::UpdateLerper(float) {
  // A call during a running routine only refills the count, so quick changes of a control never
  // add up to several routines nudging at once.
  _nudgesLeft = 3;
  if (!_nudging.IsRunning()) _nudging = StartRoutine(Nudge());
}

Routine FixedLerper::Nudge() {
  while (_nudgesLeft-- > 0) {
    // With delta 2 and a physics step of 0.02 s, each nudge covers 4% of what is left, and three
    // cover about 11.5%. The object nears the target without reaching it.
    tr->SetLocalPosition(Lerp(tr->LocalPosition(), target, Time::PhysicsStep() * delta));
    co_await NextFrame();
  }
}

void SimpleRotator::OnLateFrame() { Owner().SetRotation(Euler(0.f, 0.1f, 0.f) * Owner().Rotation()); }

void LookAtWithUp::OnCreate() {
  if (!_thisTransfom) _thisTransfom = Owner();
}

void LookAtWithUp::OnFrame() {
  if (_targetTransform) _thisTransfom->LookAt(_targetTransform->Position(), _up);
}

void Jump_Over_Hills::OnEnabled() {
  Object& canvas = NewObject("Rotation labels");
  canvas.Add<Canvas>();
  axesLabel = AddDebugLabel(canvas, 0.f);
  anglesLabel = AddDebugLabel(canvas, 25.f);
}

void Jump_Over_Hills::OnDisabled() {
  // The label's parent is the canvas, so destroying it takes both labels along.
  if (axesLabel) axesLabel->Owner().Parent()->Destroy();
}

void Jump_Over_Hills::OnFrame() {
  constexpr Key kKeys[] = {Key::kX, Key::kY, Key::kZ};
  for (const int axis : {0, 1, 2}) {
    // Flips between 0 and 1, which then works as a factor on the turning speed below.
    if (Input::WentDown(kKeys[axis])) axes[axis] = 1.f - axes[axis];
  }
  currentEulerAngles += axes * Time::Delta() * rotationSpeed;
  Owner().SetAngles(currentEulerAngles);

  const Vec3 angles = Owner().Angles();
  axesLabel->SetValue(fmt::format("Rotating on X:{} Y:{} Z:{}", axes.x, axes.y, axes.z));
  anglesLabel->SetValue(fmt::format("Transform.eulerAngle: ({:.2f}, {:.2f}, {:.2f})", angles.x, angles.y, angles.z));
}
