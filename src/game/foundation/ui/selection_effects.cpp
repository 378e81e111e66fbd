/*
 * Animates the selected entry of a button row. BindEntries makes each click pass its entry's index
 * to the derived class, which calls Animate if the row is active and otherwise keeps or drops the
 * request. Animate stops the running routine before it starts the next, so two effects never
 * resize the same entries at once.
 */
#include "game/foundation/ui/selection_effects.h"

#include "engine/ui/button.h"
#include "engine/ui/widget.h"

using namespace engine;

bool SelectionEffect::BindEntries(const std::function<void(int)>& select) {
  for (Object* entry : Owner().Children()) {
    const Ref<Button> button = entry->Get<Button>();
    if (!button) {
      LogError("{} has no button", entry->Path());
      return false;
    }
    // The index is captured by value before the entry is added, so it equals the entry's place in
    // _entries.
    button->clicked.Bind(this, [select, index = int(_entries.size())] { select(index); });
    _entries.push_back(entry);
  }
  return true;
}

void SelectionEffect::Animate(int index) {
  // Records the new index even as it compares, so a repeated click does not restart the effect.
  if (std::exchange(_lastIndex, index) == index) return;
  _effect.Stop();
  _effect = StartRoutine(Effect(index));
}

void ScaleEffectControl::OnCreate() {
  _initialized = BindEntries([this](int index) { ScaleEffect(index); });
  // The request is cleared before it is replayed, so it is not applied twice.
  if (_requestInactiveIndex >= 0) ScaleEffect(std::exchange(_requestInactiveIndex, -1));
}

void ScaleEffectControl::ScaleEffect(int index) {
  if (!_initialized) {
    _requestInactiveIndex = index;
  } else if (Owner().IsActive()) {
    Animate(index);
  }
}

Routine ScaleEffectControl::Effect(int index) {
  constexpr float kStep = 0.05f;
  // `progress` only counts the frames needed for a full change; the scales start from their
  // present values. An entry caught halfway by a new selection therefore carries on without a
  // jump.
  for (float progress = _minSize; progress < _maxSize; progress = MoveTowards(progress, _maxSize, kStep)) {
    for (int i = 0; i < std::ssize(_entries); ++i) {
      const float scale = MoveTowards(_entries[i]->LocalScale().x, i == index ? _maxSize : _minSize, kStep);
      _entries[i]->SetLocalScale({scale, scale, 1.f});
    }
    co_await NextFrame();
  }
}

void SlideEffectControl::OnCreate() {
  BindEntries([this](int index) { SlideEffect(index); });
}

void SlideEffectControl::OnEnabled() {
  if (_requestInactiveIndex != -1) SlideWhenInactive(_requestInactiveIndex);
}

void SlideEffectControl::SlideEffect(int index) {
  if (Owner().IsActive()) return Animate(index);
  // Only the latest request is kept, and OnEnabled applies it without animation.
  _requestInactiveIndex = index;
}

void SlideEffectControl::SlideWhenInactive(int index) {
  // With no selection remembered, a later click on this same entry still runs the effect.
  _requestInactiveIndex = _lastIndex = -1;
  Resize([&](int entry, float) { return entry == index ? _maxSize : _minSize; });
}

Routine SlideEffectControl::Effect(int index) {
  constexpr float kStep = 20.f;
  for (float grown = 0.f; grown < _maxSize;) {
    // Grows before resizing, so the last pass applies the full size: 20, 40 and so on to 140, then
    // 150.
    grown = MoveTowards(grown, _maxSize, kStep);
    Resize([&](int entry, float size) {
      if (entry == index) return grown;
      // An open slide shrinks as the chosen one grows: at 20 grown it is 150 + 10 - 20 = 140, and
      // at 150 it is 10. Slides already at the minimum stay there.
      return size > _minSize ? _maxSize + _minSize - grown : size;
    });
    co_await NextFrame();
  }
}

void SlideEffectControl::Resize(const std::function<float(int, float)>& sizeOf) {
  for (int i = 0; i < std::ssize(_entries); ++i) {
    Widget& slide = *_entries[i]->Child(0).Get<Widget>();
    Vec2 size = slide.SizeOffset();
    for (const int axis : {0, 1}) {
      // An axis at 0 or below keeps its size, so the default direction changes the width alone.
      if (_direction[axis] > 0.f) size[axis] = sizeOf(i, size[axis]);
    }
    slide.SetSizeOffset(size);
  }
}
