#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

/// A car's flag mount. Index 0 of the poles and of the cloths is "none".
class FlagSetter : public engine::Component {
 public:
  static constexpr int kPole = 0;
  static constexpr int kCloth = 1;

  struct FlagConfig {
    std::shared_ptr<engine::Mesh> _stickMesh;
    engine::Ref<engine::Object> _flagRoot;  ///< Its local pose and scale place the cloth on this pole.
  };

  engine::Ref<engine::MeshRenderer> _flag;
  engine::Ref<engine::MeshRenderer> _stick;
  std::vector<std::shared_ptr<engine::Mesh>> _flagMeshes;
  std::vector<FlagConfig> _flagConfig;

  void ChangeFlag(int partType, int index);

 private:
  void ChangePole(int index);
};

/// Lets a flag's cloth, which runs from its origin along -z, ripple: lazily at rest and hard at speed.
class FlagFlutter : public engine::Component {
 private:
  void OnCreate() override;
  void OnLateFrame() override;

  engine::Ref<engine::MeshRenderer> cloth_;
  std::shared_ptr<engine::Mesh> flat_, waving_;
  engine::Vec3 lastPosition_;
  float phase_ = 0.f;
};
