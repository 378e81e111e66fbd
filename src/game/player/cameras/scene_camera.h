// There is one scene camera, and rigs hand it on by becoming its parent. Their mount's pose is then the camera's.
#pragma once

#include "engine/scene/component.h"

/// Hangs the scene camera under `mount` at a zero local pose. False when it is there already, or there is no camera.
bool TakeSceneCamera(engine::Object* mount);

/// Lends the scene camera to another mount and gives it back.
class KOV_CameraReparent : public engine::Component {
 public:
  engine::Ref<engine::Object> NewParent;

  void Reparent(bool value);

 private:
  engine::Ref<engine::Object> LastParent;
};
