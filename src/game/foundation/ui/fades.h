#pragma once

#include "engine/scene/component.h"

namespace engine {
class WidgetGroup;
}

/// Fades a group of widgets, in real time.
class CanvasAlphaSetter : public engine::Component {
 public:
  engine::Ref<engine::WidgetGroup> Canvas_Group;  ///< When none, the one on this object.
  float duration = 1.f;                           ///< A rate, despite its name: opacity a second.

  engine::Ref<engine::WidgetGroup> canvasGroup();
  /// Activates the object, and fades all the way: from 1 for a target of 0, else from 0. A running fade runs on.
  void SetAlpha(float TragetAlpha);

 private:
  virtual void Completed() {}
  engine::Routine Fade(float target);
};

class CanvasAlphaSetterOnEnable : public CanvasAlphaSetter {
 public:
  float _targetAlpha = 0.f;

 private:
  void OnEnabled() override { SetAlpha(_targetAlpha); }
};

class CanvasAlphaSetterOnEvent : public CanvasAlphaSetter {
 public:
  engine::Event<> _callbackEvent;  ///< A fade has arrived.

 private:
  void Completed() override { _callbackEvent.Raise(); }
};

/// Fades a group of widgets in the world, such as a sign over a bay, out as the main camera comes close, so that a
/// camera that passes under or through it is not filled by it.
class FadeNearCamera : public engine::Component {
 public:
  engine::Ref<engine::WidgetGroup> group;  ///< When none, the one on this object.
  float hiddenWithin = 6.f;                ///< Metres from the camera.
  float shownFrom = 11.f;

 private:
  void OnStart() override;
  void OnLateFrame() override;
};

/// Lets a clip on this object start a fade elsewhere.
class CameraFader : public engine::Component {
 public:
  engine::Ref<CanvasAlphaSetter> _alphaSetter;

  void SetAlpha(float value) { _alphaSetter->SetAlpha(value); }
};

/// The tutorial's veil: an Image, and a ClipPlayer with the clips "TutorialFadeIn" and "TutorialFadeOut".
class TutorialFadeControl : public engine::Component {
 public:
  /// By state (durum): 0 fades out and lets touches through, 2 fades in and blocks them, 3 fades out and blocks them.
  void SetFade(int fadeDurum);
};

/// Makes the mesh on its object flash out and settle whenever it is shown.
class OnEnableMaterialFader : public engine::Component {
 public:
  float _endValue = 0.4f;  ///< The opacity that it settles at.

 private:
  void OnEnabled() override;
};
