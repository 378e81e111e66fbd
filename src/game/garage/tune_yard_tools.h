// What puts props into a tune yard: the tray's icons that are dragged into the yard, the controller on every prop
// that moves and turns it by its handles, and the walker that carries the edit camera about the yard.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/ui/pointer.h"
#include "game/garage/tune_yard.h"

namespace engine {
class Camera;
class Joystick;
class Widget;
}  // namespace engine

/// A prop's icon in the tray. Once the prop is bought it can be dragged out and dropped into the yard, where the shown
/// yard's manager starts placing it at the point the finger let go over.
class DragUIItem : public engine::Component, public engine::DragHandler {
 public:
  static constexpr float kReturnSeconds = 0.5f;  ///< The icon's glide home after a drop.
  static constexpr float kReach = 1000.f;        ///< Metres that a drop looks into the yard.

  engine::Ref<engine::Widget> UIDragElement;  ///< What moves with the finger.
  engine::Ref<engine::Widget> Canvas;         ///< The finger is followed in its space.
  int Index = 0;                              ///< The prop's template in the selector's list.
  /// The key that marks the prop bought: only a bought prop may be dragged, whatever the icons are told.
  std::string boughtKey;
  engine::Vec2 mOriginalLocalPointerPosition;
  engine::Vec3 mOriginalPanelLocalPosition;
  engine::Vec2 mOriginalPosition;  ///< The icon's home in the tray.
  bool activeDrag = false;

  /// Told by the yard whether props may be dropped now; nothing changes without a yard manager.
  void ActiveDragItems(bool active);
  /// Hands a drop point to the shown yard's manager.
  void CreateObject(engine::Vec3 position);

  void OnDragBegin(const engine::PointerEvent& pointer) override;
  void OnDrag(const engine::PointerEvent& pointer) override;
  void OnDragEnd(const engine::PointerEvent& pointer) override;

 private:
  void OnCreate() override;
  engine::Routine ReturnHome(engine::Vec2 target);
  static void ShowZones(bool shown);

  engine::RoutineHandle return_;
};

/// On every prop: its handles move it over the ground under the finger and turn it about its own up axis, its edit
/// button opens it again, and it tells the yard whether it stands in a no-build zone.
class OBJController : public engine::Component {
 public:
  enum class Grip { kPressed, kHeld, kReleased };

  engine::Ref<engine::Camera> myCam;
  engine::Vec3 screenPos;                       ///< The prop's screen point, pixels and depth, when the turning began.
  engine::Vec3 initialMousePos;                 ///< The finger's last point.
  PropYard PropData;                            ///< What it adds to the yard's list; its Prop_id is its template's.
  engine::LayerMask mask = engine::kAllLayers;  ///< What it stands on.
  /// Its small canvas: child 0 the edit button, children 1 and 2 the move and turn handles.
  engine::Ref<engine::Object> handles;
  float handleReach = 0.f;  ///< Metres along z from the finger back to the prop, so that the handle stays in view.

  void RotateObj(const engine::PointerEvent& pointer, Grip grip);
  void MoveObj(const engine::PointerEvent& pointer);
  void OpenApplyUI();
  bool IsInNoBuildZone() const { return zoneContacts_ > 0; }

 private:
  void OnCreate() override;
  void OnTriggerBegin(engine::Collider& other) override;
  void OnTriggerEnd(engine::Collider& other) override;
  void CountZone(engine::Collider& other, int change);

  int zoneContacts_ = 0;  ///< Each zone it reaches into counts once, so that leaving one of two still refuses.
};

/// The edit mode's walker: the stick walks it about a rectangle of the yard, and the edit camera rides on it.
class character_mov : public engine::Component {
 public:
  engine::Ref<engine::Joystick> _joystick;
  engine::Vec3 _moveVector, _move;
  float _speed = 6.f;    ///< Metres a second at full deflection.
  engine::Vec2 x_Clamp;  ///< The least and the most x, metres.
  engine::Vec2 z_Clamp;  ///< The least and the most z.

 private:
  void OnFrame() override;
};
