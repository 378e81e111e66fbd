#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/colour.h"

/// The colours a body can be painted.
struct KOV_CustomColor {
  static constexpr char kResource[] = "KOV Assets/KOV_Custom Colors";

  std::vector<std::string> hexValues;  ///< "RRGGBB"

  /// None outside the table, or for an entry that is no colour.
  std::optional<engine::Colour> At(int index) const;
  std::vector<engine::Colour> Colors() const;
  /// None while the resource is missing.
  static std::shared_ptr<KOV_CustomColor> Instance();
};
