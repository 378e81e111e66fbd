#pragma once

#include <vector>

#include "game/customisation/paint.h"

/// Dirties a car while it is in mud and rinses it in water, a little each frame, and remembers how dirty it is.
class mud_effector : public engine::Component {
 public:
  engine::Ref<PaintableBody> cwModel;                             ///< Without it the effect does nothing.
  std::vector<engine::Ref<engine::MeshRenderer>> effectorMeshes;  ///< What gets dirty besides the paint.
  engine::LayerMask mask = engine::kAllLayers;                    ///< What the ground probe hits.

  /// From PaintableBody::kClean down to kCaked.
  float MuddyValue() const { return value_; }
  void WashCar();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void DropUnusedMeshes();
  void Load();
  void Save() const;
  std::string Key() const;
  void ProbeGround();
  void Apply(float value);

  engine::Ref<engine::Object> carTransform;
  float value_ = PaintableBody::kClean;
  bool suda = false;     ///< "In water".
  bool camurda = false;  ///< "In mud".
  bool loaded_ = false;  ///< Until then the save knows better.
};
