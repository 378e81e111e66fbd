// On-screen markers that point at things in the world.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/world/indicator_interfaces.h"

namespace engine {
class Camera;
class Text;
class Widget;
class WidgetGroup;
}  // namespace engine

namespace IndicatorManagement {

/// The marker of one object. It shows the distance, and fades out when that is too short or too long.
class Indicator : public engine::Component {
 public:
  engine::Ref<engine::Text> meter;
  std::vector<engine::Ref<engine::WidgetGroup>> CanvasRenderers;  ///< What fades.
  engine::Vec2 Min_MaxDistances{20, 210};                         ///< Metres between which it shows.
  bool manualFade = false;                                        ///< Only SetManualAlpha fades it.
  engine::Ref<engine::Component> anim;                            ///< Runs while SetManualAlpha shows it.
  /// What it stands for as a goal of the player's: a goal within it, such as the bed of a trailer, is its goal too.
  /// While that is the player's next goal it shows at any distance, until the goal is reached and another takes its
  /// place.
  engine::Ref<engine::Object> Goal;
  /// One of several alike, such as the trailers of a yard: while the player's goal is what another of them stands for,
  /// this one hides, so that the one asked for is the one marked.
  bool givesWay = false;
  /// It stands for a job's place or thing, such as a station, a drop-off point or a trailer: while the player has a
  /// goal it shows only when it leads there, so that no marker leads elsewhere than the guidance arrow.
  bool onlyAsGoal = false;
  /// It stands for a vehicle to get into: while the player drives it hides, unless it leads to the player's goal, so
  /// that a driver does not take another car's marker for his own.
  bool onlyOnFoot = false;

  /// True hides it at once.
  void EnableIndicator(bool hide);
  /// Fades in or out over a second. Ignored until an earlier such fade has ended.
  void SetManualAlpha(bool visible);
  void SetIndicatorParams(engine::Ref<engine::Object> target, engine::Ref<engine::Object> camera);
  void SetCamera(engine::Object& camera) { CameraTransform = camera; }
  void SetAlphas(float alpha);
  /// Where one step towards a screen point takes it: it glides there, or goes at once after being out of sight.
  engine::Vec2 StepTowards(engine::Vec2 position) const;
  /// One step towards a screen point; `jump` puts it there at once.
  void SetPosition(engine::Vec2 position, bool jump = false);
  /// Measures and fades without moving.
  void Watch();

  bool HasTarget() const { return TargetTransform != nullptr; }
  engine::Ref<engine::Object> Target() const { return TargetTransform; }
  /// Metres from the player to the target, as last measured and shown.
  float Distance() const { return distance; }
  engine::Vec3 TargetPosition() const { return TargetTransform->Position(); }
  bool IsTooFar() const { return isTooFar; }
  /// Enabled and not wholly faded out, though it may be fading.
  bool IsShown() const;
  /// Whether the player's next goal lies within what it stands for.
  bool LeadsTo() const;
  /// What it covers around its position, in canvas units: its own rectangle and those of the parts below it.
  engine::Rect Footprint() const;

 private:
  void OnStart() override;
  void OnDisabled() override;
  bool Measure();
  /// Until its distance has been judged once since it was shown, a marker is shown or hidden at once, so that it does
  /// not flash up only to fade away.
  bool SnapsToDistance() const;
  /// Metres between which it shows now.
  engine::Vec2 ShownBetween() const;
  void Judge();
  void CheckDistance();
  void StartFade();
  engine::Routine SetCanvasAlphas();

  engine::Ref<engine::Object> CameraTransform, TargetTransform;
  float distance = 0.f;
  bool isTooFar = false;
  bool isEnabled = true;
  bool AlphaIsSetting = false;
  bool _alphaIsZero = false;
  bool placed_ = false;
  bool judged_ = false;
  engine::RoutineHandle fade_;
};

/// Gives its object a marker for as long as it is enabled.
class ObjectIndicator : public engine::Component, public IObjectIndicatorEnabler {
 public:
  engine::Template indicator;                  ///< Its root carries an Indicator.
  engine::Ref<engine::Object> SearchForEnabe;  ///< Carries the ISearchable that may hide the marker.
  engine::Ref<engine::Object> CustomTarget;    ///< Pointed at in place of this object.
  engine::Ref<engine::Object> goal;            ///< The marker's Goal; none is what it points at.
  bool enableInStart = true;
  /// The vehicle that the marker stands for, and its box in that vehicle's space. While its driver hides the marker,
  /// the player is in it, and other markers keep off it on the screen.
  engine::Ref<engine::Object> body;
  engine::Bounds bodyBox;

  void EnableIndicator(bool hide) override;
  void SetManualAlpha(bool visible);
  /// None until the scene's manager has made the marker.
  engine::Ref<engine::Object> GetIndicatorTransform() const;

 private:
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  engine::Routine Register();

  engine::Ref<Indicator> marker_;
  std::optional<bool> hidden_;  ///< What its owner last asked for.
  bool keptClear_ = false;      ///< The manager keeps markers off its body.
};

}  // namespace IndicatorManagement

/// A marker that the scene prepared under a name.
struct Indicator {
  std::string name;
  engine::Ref<engine::Object> indicator;
  engine::Ref<engine::Object> target;
  engine::Ref<engine::Text> meter;
};

/// The scene's markers: named ones that missions show and hide, and those of objects, which it keeps over their
/// targets or at the edge of the safe area. It sits in a screen canvas below the HUD's, and moves a marker that would
/// lie under what those show, or under another marker, towards the middle of the screen until it is clear.
class IndicatorManager : public engine::Component {
 public:
  static inline engine::Ref<IndicatorManager> Instance;

  float OutOfSightOffset = 20.f;           ///< Canvas units between the safe area's edge and a marker held at it.
  float Spacing = 6.f;                     ///< Canvas units kept free around a marker.
  engine::Ref<engine::Camera> mainCamera;  ///< The scene's main camera unless set.
  engine::Ref<engine::Widget> canvasRect;
  std::vector<Indicator> IndicatorPool;  ///< Named markers that are not active.
  std::vector<Indicator> Indicators;     ///< Those that are.
  Indicator target_indicator;            ///< The current one.
  bool is_one_target_mode = false;
  /// The character on foot. The distances that markers show are the player's: from the car they drive, or from the
  /// character when they walk, and from the camera only when there is neither.
  engine::Ref<engine::Object> walker;

  /// Where the distances to the markers' targets are measured from; none when there is no player to measure from.
  engine::Ref<engine::Object> PlayerPlace() const;

  /// The player's next goal, which the guidance arrow points at; none when there is no goal.
  void SetGoal(engine::Ref<engine::Object> goal) { goal_ = goal; }
  engine::Ref<engine::Object> Goal() const { return goal_; }
  /// Whether a marker other than this one, which gives way as this one does, stands for the player's next goal.
  bool LeadsToAnotherBeside(const IndicatorManagement::Indicator& marker) const;

  /// Shows that marker of the pool in place of the current one.
  void SetTargetIndicator(const std::string& name);
  void SetTarget(engine::Ref<engine::Object> target, const std::string& name);
  void AddIndicator(const std::string& name);
  void AddIndicator(const std::vector<std::string>& names);
  void AddIndicator(const Indicator& record);
  void RemoveIndicator(const std::string& name);
  void RemoveIndicator(const std::vector<std::string>& names);
  void RemoveAllIndicators();
  engine::Ref<engine::Object> GetIndicatorTarget(const std::string& name) const;
  void DisableIndicator(IndicatorManagement::Indicator& marker);

  IndicatorManagement::Indicator& AddIndicator(const engine::Template& marker, engine::Object& target);
  void RemoveIndicator(engine::Ref<IndicatorManagement::Indicator> marker);
  /// Markers keep off that box, in the object's space, on the screen for as long as `kept` is true: the player's own
  /// car and trailer, over which a marker would hide the view.
  void KeepClearOf(engine::Ref<engine::Object> object, const engine::Bounds& box, bool kept);
  /// Where the marker of a point in the world belongs, in pixels: over it, or at the edge of the safe area on the way
  /// to it, and in either case inside the safe area.
  engine::Vec2 MarkerPosition(engine::Vec3 world) const;

 private:
  void OnCreate() override { Instance = this; }
  void OnLateFrame() override;
  bool FindCamera();
  /// The safe area less the offset, in pixels: where a marker's position may be.
  engine::Rect Frame() const;
  /// Measures what the HUD shows over the markers.
  void LookAtHud();
  /// Where a marker of that footprint, in pixels, goes when it is wanted at `wanted`: clear of everything taken, or
  /// when there is no such spot, clear of the HUD; `wanted` itself when even that is nowhere.
  engine::Vec2 SpotFor(engine::Vec2 wanted, const engine::Rect& footprint) const;
  /// The first point on the way from `wanted` to the middle of the frame where a marker of that footprint covers none
  /// of the boxes; else the nearest such point beside one of them; none when there is none.
  std::optional<engine::Vec2> ClearSpot(engine::Vec2 wanted, const engine::Rect& footprint,
                                        const std::vector<engine::Rect>& taken) const;
  /// Adds the screen boxes of what markers keep off in the world.
  void LookAtWorld();

  struct Obstacle {
    engine::Ref<engine::Object> object;
    engine::Bounds box;
  };

  std::vector<engine::Ref<IndicatorManagement::Indicator>> indicators;
  engine::Ref<engine::Object> goal_;
  std::vector<engine::Rect> hud_;    ///< Screen boxes of what the HUD shows, as last measured.
  std::vector<engine::Rect> taken_;  ///< Those, and the boxes of the markers placed so far in this frame.
  std::vector<Obstacle> obstacles_;
};
