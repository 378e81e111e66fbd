#pragma once

#include "engine/scene/component.h"
#include "game/garage/decal.h"

namespace engine {
class Camera;
}

/// One place for a decal on a car, beside its PaintDecal. An editor moves, twists and sizes it, and it keeps its record
/// up to date.
class OBJControllerDecal : public engine::Component {
 public:
  engine::Ref<engine::Camera> myCam;  ///< The main camera unless set.
  float scaleSpeed = 0.1f;
  float minScale = 0.15f;  ///< Metres of radius.
  float maxScale = 3.f;
  Decal DecalData;

  void SetCamera(engine::Ref<engine::Camera> camera) { myCam = camera; }
  /// Goes to a point and looks along the camera's view. The record gets that turn with the next change.
  void MoveObj(engine::Vec3 point);
  /// Goes to a point and takes the normal's components as its angles.
  void MoveObj(engine::Vec3 point, engine::Vec3 normal);
  /// For every frame of a gesture: circling the decal twists it, and dragging up or right enlarges it.
  void RotateAndScaleObj();
  /// Takes the camera's rotation.
  void Rotate();

 private:
  void OnStart() override;
  void OnEnabled() override;
  void RecordPose();

  engine::Vec2 screenPos;
  engine::Vec2 initialMousePos;
  float initialScale = 1.f;
  engine::Quat initialRotation;
};
