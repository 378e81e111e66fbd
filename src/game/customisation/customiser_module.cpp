/*
 * Passes each change to the component that applies it, having looked those components up once at
 * creation. The module also leaves a marker on the car's root, through which other code finds it
 * from the root alone. A kind that the car does not list leaves a null reference, and the
 * forwarding methods check for that. Body finishes take one step more: a finish object sets the
 * base colour or texture, then calls Replace on the paintable body.
 */
#include "game/customisation/customiser_module.h"

#include "game/customisation/changable_wheel.h"
#include "game/customisation/flag_setter.h"
#include "game/customisation/paint.h"
#include "game/customisation/suspension_variants.h"
#include "game/foundation/printer.h"
#include "game/vehicles/facade/changable_parts.h"
#include "game/vehicles/facade/colour_table.h"

using namespace engine;

namespace KOV_Customisation {

// Subclasses supply the count and set the base, while the index is brought into range here on
// their behalf. With 5 finishes, 7 is reported and becomes 4, whereas -1 becomes 0 without a
// message.
void KOV_ChangableBodyColor::ChangeBodyColor(Ref<PaintableBody> paintable, int index) const {
  if (!paintable) return Printer::PrintWithDebugMode("Paintable is not set to an instance!");
  const int count = Count();
  // An empty range would hand std::clamp the bounds 0 and -1, and its behaviour is undefined when
  // the lower bound exceeds the upper.
  if (count == 0) return;
  if (index >= count) Printer::PrintWithDebugMode("Index out of range in BodyTexture data");
  SetBase(*paintable, std::clamp(index, 0, count - 1));
  paintable->Replace();
}

int BodyColorData::Count() const {
  const auto table = KOV_CustomColor::Instance();
  // A missing table counts as empty, so ChangeBodyColor returns before SetBase can use the
  // instance.
  return table ? int(table->hexValues.size()) : 0;
}

void BodyColorData::SetBase(PaintableBody& paintable, int index) const {
  // If the table has no colour for the index, the body keeps its current one.
  paintable.baseColour = KOV_CustomColor::Instance()->At(index).value_or(paintable.baseColour);
}

void BodyTextureData::SetBase(PaintableBody& paintable, int index) const {
  paintable.baseTexture = _bodyTextures[index];
}

void ChangableBodyColor::ChangeBodyColor(int index) const {
  if (_changableBodyColor) _changableBodyColor->ChangeBodyColor(_paintable, index);
}

template <class T>
Ref<T> KOV_CustomiserModule::Applicator(CustomiserModules kind) const {
  // The list decides first: a component that sits on the car but is not listed stays unused.
  return ContainsModule(kind) ? _templateRoot->GetBelow<T>() : nullptr;
}

void KOV_CustomiserModule::OnCreate() {
  // GetOrAdd reuses a marker that is already on the root, and the newest module then takes the
  // earlier one's place in it.
  _templateRoot->GetOrAdd<CustomiserModuleManager>().Initalize(*this);
  _flagSetter = Applicator<FlagSetter>(CustomiserModules::FlagSetter);
  _changableWheel = Applicator<ChangableWheel>(CustomiserModules::ChangableWheels);
  _changableParts = Applicator<KOV_ChangableParts>(CustomiserModules::ChangableParts);
  _changableBodyColor = Applicator<ChangableBodyColor>(CustomiserModules::ChangableBodyColor);
  _changableSuspension = Applicator<ChangableSuspensions>(CustomiserModules::ChangableSuspensions);
}

bool KOV_CustomiserModule::ContainsModule(CustomiserModules kind) const {
  return std::ranges::count(_customiserModules, kind) > 0;
}

void KOV_CustomiserModule::ModifyPart(int partType, int index) {
  if (_changableParts) _changableParts->ChangePart(partType, index);
}

void KOV_CustomiserModule::ModifyFlag(int partType, int index) {
  if (_flagSetter) _flagSetter->ChangeFlag(partType, index);
}

void KOV_CustomiserModule::ModifyWheel(int index, WheelPart partType) {
  if (_changableWheel) _changableWheel->ModifyWheel(index, partType);
}

void KOV_CustomiserModule::SetWheelSize(WheelSizeType type, WheelLocation location, float value) {
  if (_changableWheel) _changableWheel->SetWheelSize(type, location, value);
}

void KOV_CustomiserModule::SetWheelCamber(WheelLocation location, float value) {
  if (_changableWheel) _changableWheel->SetWheelCamber(location, value);
}

void KOV_CustomiserModule::SetRimSize(WheelLocation location, float value) {
  if (_changableWheel) _changableWheel->SetRimSize(location, value);
}

void KOV_CustomiserModule::ModifyBodyColor(int index) {
  if (_changableBodyColor) _changableBodyColor->ChangeBodyColor(index);
}

void KOV_CustomiserModule::ModifySuspension(int index, int location) {
  if (_changableSuspension) _changableSuspension->ModifySuspension(index, location);
}

Ref<KOV_CustomiserModule> CustomiserModuleManager::GetModule(const Object& carRoot) {
  const auto marker = carRoot.Get<CustomiserModuleManager>();
  return marker ? marker->CustomiserModule : nullptr;
}

bool CustomiserModuleManager::TryGetModule(const Object& carRoot, Ref<KOV_CustomiserModule>& module) {
  // The output is written in either case, so a failed lookup clears whatever the caller passed in.
  module = GetModule(carRoot);
  return module != nullptr;
}

}  // namespace KOV_Customisation
