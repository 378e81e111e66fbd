// The wheels' items and sizes.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/scene/component.h"
#include "game/customisation/wheel_options.h"

namespace engine {
class Mesh;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace Qz {
class CarController;
}

/// The catalogue of wheel items, by index.
struct ChangableWheelData {
  static constexpr char kResource[] = "Wheel Data";

  std::vector<std::shared_ptr<engine::Mesh>> tireTreads;
  std::vector<std::shared_ptr<engine::Texture>> tireDiffuseMaps;  ///< The lettering.
  std::vector<std::shared_ptr<engine::Texture>> rimCovers;
  std::vector<std::shared_ptr<engine::Mesh>> rimMeshes;
  /// The tyre around the smallest and the biggest rim, with the same vertices in the same order.
  std::shared_ptr<engine::Mesh> smallMesh, bigMesh;

  /// None while the resource is missing.
  static std::shared_ptr<ChangableWheelData> GetOrCreateInstance();
};

/// The look of one wheel. At a scale of 1 it has the size below. An index outside the catalogue is skipped.
class ChangableWheelParameters : public engine::Component {
 public:
  static constexpr float kRadius = 1.f / 3.f;
  static constexpr float kWidth = 0.2f;

  engine::Ref<engine::MeshRenderer> TireRenderer;  ///< The carcass, which carries the lettering.
  engine::Ref<engine::MeshRenderer> TreadRenderer;
  engine::Ref<engine::Object> Rims;  ///< Its child 0 draws the rim.
  engine::Ref<engine::Object> RimCover;
  engine::Ref<engine::Object> RimScaleBone;
  engine::Ref<engine::Object> Parent;  ///< Turned by SetCamberAngle.
  bool isInverted = false;
  std::shared_ptr<const ChangableWheelData> wheelData;

  void SetTireMark(int index);
  void SetRim(int index);
  void SetTireWord(int index);
  /// 0 is none.
  void SetRimCover(int index);
  /// Gives the largest half-extent of the look.
  float SetWheelSize(engine::Vec3 scale);
  /// 0 is the smallest rim and 1 the biggest.
  void SetRimSize(float size);
  /// The scale of the rim at that size.
  static float RimScale(float size);
  void SetCamberAngle(float degrees);

 private:
  std::shared_ptr<engine::Mesh> ownTire_;
};

/// Applies items, sizes and camber to a car's wheel looks and to the wheels that bear it.
class ChangableWheel : public engine::Component {
 public:
  /// The front pair, then the rear. Left empty, all the looks below the car.
  std::vector<engine::Ref<ChangableWheelParameters>> WheelParameters;

  void ModifyWheel(int index, WheelPart part);
  /// `value` is the look's scale.
  void SetWheelSize(WheelSizeType type, WheelLocation location, float value);
  void SetWheelCamber(WheelLocation location, float degrees);
  void SetRimSize(WheelLocation location, float size);

 private:
  void OnCreate() override;
  /// Empty for anything but the front or the rear.
  std::span<const engine::Ref<ChangableWheelParameters>> Pair(WheelLocation location) const;

  engine::Ref<Qz::CarController> vehicle;
};

/// "Wheel vertex setter": morphs a showpiece tyre and its rim between two sizes.
class TekerVerticleSetter : public engine::Component {
 public:
  engine::Ref<engine::MeshRenderer> meshFilter;
  std::vector<engine::Vec3> smallVerticles, bigVerticles;
  float delta = 0.f;  ///< 0 small to 1 big; applied after every frame.
  engine::Ref<engine::Object> Rim;
  engine::Vec2 minMax{1, 1};  ///< The rim's scale at both ends.
  engine::Curve curve;        ///< Over a vertex's distance from the hub.

  void SetVertices(float blend);
  /// Stretches the first shape outwards by the curve and a slider's value.
  void SetVerticesBySlider(float value);
  static float Normalize(float value, float min, float max) { return (value - min) / (max - min); }

 private:
  void OnStart() override;
  void OnLateFrame() override { SetVertices(delta); }

  std::vector<engine::Vec3> Initialverticles;
};
