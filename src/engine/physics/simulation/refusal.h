#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Reports that a component was handed something that is not finite.
void ReportRefusal(const Component& component, std::string_view what);

/// True for a finite value; any other is reported.
inline bool Accepts(const Component& component, Vec3 value, std::string_view what) {
  if (!IsFinite(value)) ReportRefusal(component, what);
  return IsFinite(value);
}
inline bool Accepts(const Component& component, float value, std::string_view what) {
  return Accepts(component, Vec3(value), what);
}

}  // namespace engine
