#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/foundation/scene_event.h"

namespace engine {
class Button;
class Camera;
}  // namespace engine
namespace Qz {
class CarController;
}
class AttachPointDetector;
class ObjectSender;

/// Offers the attach points near the player's car, each under a button on the screen, and passes the player's choice on
/// to the car's carry rope. One to a scene.
class RigidAttachManager : public engine::Component {
 public:
  static inline engine::Ref<RigidAttachManager> instance;
  static inline SceneEvent<bool> OnActiveSearch;              ///< The search for points opened or closed.
  static inline SceneEvent<engine::Object*> OnAttachToPoint;  ///< The point chosen; null releases.
  static inline engine::Event<> onDetachRope;                 ///< A release was asked for on foot.

  /// Rides on the player's car, below its child "AttacherSphereParent" if it has one. Optional.
  engine::Ref<engine::Object> AttacherSphere;
  engine::Ref<engine::Object> SpawnParent;  ///< The widget below which crane-truck points put their buttons.
  /// Button k stands over the k-th point offered. Its child 0 is the look for hooking, its child 1 that for letting go.
  std::vector<engine::Ref<engine::Button>> _points;
  engine::Ref<engine::Camera> _camera;  ///< The main camera when there is none.
  float delta = 1.f;                    ///< Metres from the camera at which a button has its own size.

  /// Ending a search drops every offer but the hooked point.
  void ActiveSearch(bool on);
  /// For a scene that searches with the sphere: switches it on, or off and lets go.
  void ActiveSearch();
  /// Acts on the player's choice.
  void AttachToObject(engine::Object* point);
  /// The same for the crane-truck points.
  void AttachToPoint(engine::Object* point);
  /// Lets go at a delivery place; a crane-truck point that the sender met is done with for good.
  void DetachToRope(engine::Ref<ObjectSender> sender);

  /// Ignored when every button is in use.
  void AddAttachPoint(engine::Object& point);
  void RemoveAttachPoint(engine::Object& point);
  void RemoveAllAttachPoints(bool fullReset);

  bool isActiveSearch() const { return searching_; }

 private:
  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  void ArabaEnterExit(Qz::CarController* car);
  void DropReleasedAndFarPoints();
  void Press(size_t button);
  void ShowButtons();
  void PlaceButtons();

  engine::Ref<AttachPointDetector> detector_;
  std::vector<engine::Ref<engine::Object>> offered_;
  engine::Ref<engine::Object> hooked_;
  bool searching_ = false;
};
