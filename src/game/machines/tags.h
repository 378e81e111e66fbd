// The tags by which machines know what they may take.
#pragma once

#include <string_view>

namespace tag {

inline constexpr std::string_view kFreePoint = "AttachPoint";  ///< An attach point that may be offered.
inline constexpr std::string_view kBusyPoint = "attachPoint";  ///< A crane-truck point that is offered or hooked.
inline constexpr std::string_view kLoad = "Load";
inline constexpr std::string_view kBoatParts = "BoatParts";
inline constexpr std::string_view kSugarCane = "SugarCane";
inline constexpr std::string_view kHay = "Hay";
inline constexpr std::string_view kPallet = "Palette";
inline constexpr std::string_view kContainer = "Container";
inline constexpr std::string_view kTrailerBed = "TrailerMission";
inline constexpr std::string_view kCarBody = "body";

constexpr bool IsCrop(std::string_view tag) { return tag == kSugarCane || tag == kHay; }

}  // namespace tag
