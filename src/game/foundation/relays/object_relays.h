// Relays for what happens to an object itself: taps, showing and hiding, time, ownership, particles and clips.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/pointer.h"

namespace engine {
class NetView;
struct ClipEvent;
}  // namespace engine

/// A tap on the object's collider or graphic.
class OnPointerClickTrigger : public engine::Component, public engine::PointerClickHandler {
 public:
  engine::Event<> ClickEvent;

  void OnPointerClick(const engine::PointerEvent&) override { ClickEvent.Raise(); }
};

/// A tap on a thing in the world. It gives its object a kinematic body and a trigger box, or makes those it has so.
class OnMouseUpObject : public engine::Component, public engine::PointerClickHandler {
 public:
  engine::Event<> MouseClickEvent;

  /// Takes what Event::Bind takes.
  template <class... Binding>
  void BindEvent(Binding&&... binding) {
    MouseClickEvent.Bind(std::forward<Binding>(binding)...);
  }

  void OnPointerClick(const engine::PointerEvent&) override { MouseClickEvent.Raise(); }

 private:
  void OnCreate() override;
};

class OnEnableTrigger : public engine::Component {
 public:
  engine::Event<> OnEnableEvent;
  float delayTime = 0.f;  ///< At 0 it is raised inside the enabling.

 private:
  void OnEnabled() override;
};

/// Also when its object is destroyed.
class OnDisableTrigger : public engine::Component {
 public:
  engine::Event<> OnDisableEvent;

 private:
  void OnDisabled() override { OnDisableEvent.Raise(); }
};

/// Raises its event when it starts and at every interval from then on.
class RepeatEventCaller : public engine::Component {
 public:
  float _repeatTime = 60.f;
  engine::Event<> _repeaterEvent;

  void Repeat() { _repeaterEvent.Raise(); }

 private:
  void OnStart() override { CallEvery("Repeat", 0.f, _repeatTime, &RepeatEventCaller::Repeat); }
};

/// Tells, when it starts, whether the local player owns a view. Without a view it says nothing.
class NetworkOwnerDetection : public engine::Component {
 public:
  engine::Ref<engine::NetView> view;
  engine::Event<> isMineEvent;
  engine::Event<> isNotMineEvent;

  void Detect();

 private:
  void OnStart() override { Detect(); }
};

/// A particle of the ParticleSystem beside it hitting something with the tag.
class ParticleCollisionTrigger : public engine::Component {
 public:
  std::string Tag;
  engine::Event<> OnParticleEvent;

 private:
  void OnCreate() override;
};

/// Lets a clip raise one of several events, chosen by the cue's int.
class AnimEventHandler : public engine::Component {
 public:
  std::vector<engine::Event<>> AnimEventReceivedEvents;
  float weightDuration = 0.5f;  ///< The share of the blend that a clip has to exceed, so that only one is heard.

  void OnAnimEvent(const engine::ClipEvent& animationEvent);
  /// Whatever the clip's share.
  void OnAnimEventOneSource(const engine::ClipEvent& animationEvent);
};

/// Hands a clip's cue on, with each of its values.
class AnimEventTrigger : public engine::Component {
 public:
  engine::Event<> _animationEvent;
  engine::Event<float> _animationFloatEvent;
  engine::Event<int> _animationIntEvent;

  void OnAnimEvent(const engine::ClipEvent& animationEvent);
};
