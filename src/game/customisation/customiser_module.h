// How the store, the shops and the paint editors reach whatever can be changed on a car.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/customisation/wheel_options.h"

class ChangableSuspensions;
class ChangableWheel;
class FlagSetter;
class KOV_ChangableParts;
class PaintableBody;

namespace engine {
class Texture;
}

namespace KOV_Customisation {

enum class CustomiserModules { ChangableParts, ChangableWheels, FlagSetter, ChangableBodyColor, ChangableSuspensions };

/// A range of finishes that many cars can share. An index beyond it takes the nearest one.
class KOV_ChangableBodyColor {
 public:
  virtual ~KOV_ChangableBodyColor() = default;
  void ChangeBodyColor(engine::Ref<PaintableBody> paintable, int index) const;

 private:
  virtual int Count() const = 0;
  virtual void SetBase(PaintableBody& paintable, int index) const = 0;
};

/// The colours of KOV_CustomColor.
class BodyColorData : public KOV_ChangableBodyColor {
 private:
  int Count() const override;
  void SetBase(PaintableBody& paintable, int index) const override;
};

class BodyTextureData : public KOV_ChangableBodyColor {
 public:
  std::vector<std::shared_ptr<engine::Texture>> _bodyTextures;

 private:
  int Count() const override { return int(_bodyTextures.size()); }
  void SetBase(PaintableBody& paintable, int index) const override;
};

class ChangableBodyColor : public engine::Component {
 public:
  engine::Ref<PaintableBody> _paintable;
  std::shared_ptr<const KOV_ChangableBodyColor> _changableBodyColor;

  void ChangeBodyColor(int index) const;
};

/// Lists the kinds of change that a car supports and passes each to the component that applies it. A change of
/// another kind does nothing.
class KOV_CustomiserModule : public engine::Component {
 public:
  engine::Ref<engine::Object> _templateRoot;  ///< The car's root.
  std::vector<CustomiserModules> _customiserModules;

  bool ContainsModule(CustomiserModules kind) const;
  void ModifyPart(int partType, int index);
  void ModifyFlag(int partType, int index);
  void ModifyWheel(int index, WheelPart partType);
  void SetWheelSize(WheelSizeType type, WheelLocation location, float value);
  void SetWheelCamber(WheelLocation location, float value);
  void SetRimSize(WheelLocation location, float value);
  void ModifyBodyColor(int index);
  void ModifySuspension(int index, int location);

 private:
  void OnCreate() override;
  template <class T>
  engine::Ref<T> Applicator(CustomiserModules kind) const;

  engine::Ref<FlagSetter> _flagSetter;
  engine::Ref<ChangableWheel> _changableWheel;
  engine::Ref<KOV_ChangableParts> _changableParts;
  engine::Ref<ChangableBodyColor> _changableBodyColor;
  engine::Ref<ChangableSuspensions> _changableSuspension;
};

/// The mark that a module leaves on its car's root.
class CustomiserModuleManager : public engine::Component {
 public:
  engine::Ref<KOV_CustomiserModule> CustomiserModule;

  void Initalize(KOV_CustomiserModule& module) { CustomiserModule = module; }
  /// None for a car without a module.
  static engine::Ref<KOV_CustomiserModule> GetModule(const engine::Object& carRoot);
  static bool TryGetModule(const engine::Object& carRoot, engine::Ref<KOV_CustomiserModule>& module);
};

}  // namespace KOV_Customisation
