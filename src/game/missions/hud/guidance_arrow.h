#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Qz {
class CarController;
}

/// The arrow that points at the player's next goal. It sits on the camera, which it turns its face to, and it hovers
/// over the car the player drives, or over the character on foot. Where the map has its roads as `TrackRoutes`, it
/// points along them, at the point the player steers to next, which it asks for a few times a second; the goal's
/// own marker stays on the goal.
class MissionHelper_Arrow : public engine::Component {
 public:
  static inline engine::Ref<MissionHelper_Arrow> instance;
  /// The point over a car's roof, or over the character's head, where the arrow hovers.
  static constexpr std::string_view kHoverPoint = "GuidancePoint";

  engine::Ref<engine::Object> arrowParent;  ///< These two show while there is a target. Not below the camera.
  engine::Ref<engine::Object> TargetImage;
  engine::Ref<engine::Object> arrow;   ///< Turns its z axis to the target.
  engine::Ref<engine::Object> onFoot;  ///< Where it hovers while the player walks: the character's hover point.

  /// None hides the arrow.
  void SetTarget(engine::Object* goal);
  engine::Ref<engine::Object> target() const { return target_; }
  /// The point it turns to: the goal, or the next point along the roads towards it.
  engine::Vec3 AimPoint() const { return aim_; }

 private:
  void OnCreate() override { instance = this; }
  void OnLateFrame() override;
  /// Puts the arrow over the driven car, or over the character.
  void Hover();
  /// Where it points now, asked of the roads when it is time to ask again.
  void Aim();

  engine::Ref<engine::Object> target_;
  engine::Ref<Qz::CarController> car_;    ///< The car driven when the arrow last looked.
  engine::Ref<engine::Object> carPoint_;  ///< That car's hover point.
  engine::Vec3 lookPos_;
  engine::Vec3 aim_;
  float askIn_ = 0.f;  ///< Seconds until the roads are asked again.
};
