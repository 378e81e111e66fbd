// The body parts that a player can swap.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Mesh;
class MeshRenderer;
struct Sprite;
}  // namespace engine

/// The groups of parts, in the order of a car's record.
// clang-format off
enum class PartType {
  NONE = -1,
  BUMPER_F, BUMPER_R, H_LIGHT, SKIRT, ROOF, FENDER, SHNORKEL, EXHAUST, PLATE, BODY_TOP, HOOD_TOP, SPOILER, HORN
};
// clang-format on
inline constexpr int kPartTypeCount = 13;

/// An item as a shop shows it.
struct UIItemData {
  std::shared_ptr<const engine::Sprite> Resimler;  ///< The picture.
  int GoldFiyat = 0;                               ///< "Fiyat" is the price.
  int TokenFiyat = 0;
  bool isDefault = false;  ///< Free.
  int requiredLevel = 0;
};

/// One group of alternatives.
struct CarParts {
  std::string name;
  std::vector<engine::Ref<engine::Object>> Parts;
  bool isAttachPoint = false;  ///< Each part's child 0 marks where AttachedObjes belongs.
  engine::Ref<engine::Object> AttachedObjes;
  bool isSpawnableItem = true;
  std::vector<UIItemData> UIData;
};

struct CarPartSaveData {
  int partType = 0;
  int partIndex = 0;
  int partState = 0;
};

/// Shows one part of each group. A group or index that the car lacks is skipped.
class KOV_ChangableParts : public engine::Component {
 public:
  std::vector<CarParts> carParts;  ///< By PartType.

  /// Outside the customisation scene the group's other parts are destroyed for good.
  void ChangePart(int partType, int index);
  /// Only hides the others, anywhere.
  void ChangePart(PartType partType, int partIndex);
  /// Has the damage controller learn the body anew.
  void Clear();

 private:
  const CarParts* GroupWith(int partType, int index) const;
};

/// Meshes that take turns in one renderer, by the part's name.
struct KOV_CustomPart {
  struct CustomPart {
    std::string name;
    std::vector<std::shared_ptr<engine::Mesh>> CustomMeshes;
  };

  std::vector<CustomPart> Parts;
  std::string lastPart;

  void ChangePart(engine::MeshRenderer& target, const std::string& name, int index);
};

/// A customiser of one aspect of a car.
class KOV_CustomiserModuleBase : public engine::Component {
 public:
  virtual void Customize(int value) = 0;
  virtual void Customize(float value) = 0;
  virtual void Customize(int value, int value1) = 0;
  virtual void Customize(int value, int value1, int value2) = 0;
};
