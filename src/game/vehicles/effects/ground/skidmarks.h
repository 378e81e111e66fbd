// The marks that sliding and spinning tyres leave.
#pragma once

#include <array>
#include <memory>

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace engine {
class Body;
struct Material;
class Mesh;
class WheelModel;
struct WheelHit;
}  // namespace engine

/// All the marks of a scene, as one mesh whose oldest quads are reused. It must be created before the cars.
class Skidmarks : public engine::Component {
 public:
  static inline engine::Ref<Skidmarks> instance;
  static constexpr int MAX_MARKS = 512;
  static constexpr int kNoMark = -1;

  std::shared_ptr<engine::Material> skidmarksMaterial;

  /// Continues the strip that ends in the slot `lastIndex` and gives the slot it now ends in. kNoMark starts a strip,
  /// and is the answer for a mark too faint to show.
  int AddSkidMark(engine::Vec3 position, engine::Vec3 normal, float opacity, int lastIndex, float width);
  int AddSkidMark(engine::Vec3 position, engine::Vec3 normal, engine::Colour colour, int lastIndex, float width);

 private:
  struct MarkSection {
    engine::Vec3 Pos, Normal;
    engine::Vec3 Posl, Posr;  ///< The edges.
    int LastIndex = kNoMark;
  };

  void OnCreate() override;
  void MakeMesh();
  void WriteQuad(int slot, engine::Colour colour);

  std::array<MarkSection, MAX_MARKS> skidmarks;
  int markIndex = 0;
  std::shared_ptr<engine::Mesh> mesh_;
};

/// Beside a wheel: leaves marks while it slides, or spins at low speed. Mud takes none.
class WheelSkid : public engine::Component {
 public:
  engine::Ref<engine::Body> rb;

 private:
  void OnCreate() override;
  void OnWheelHit(const engine::WheelHit& hit);

  engine::Ref<engine::WheelModel> wheelCollider;
  int lastSkid = Skidmarks::kNoMark;
};
