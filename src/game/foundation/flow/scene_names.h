// The scenes that the game's logic asks for by name.
#pragma once

namespace scene_name {

inline constexpr char kHub[] = "KOV_Quorrin";
inline constexpr char kLoading[] = "KOV Loading Map";
inline constexpr char kRarezaz[] = "Rarezaz";
inline constexpr char kMainMenu[] = "KOV Main Menu";
inline constexpr char kGarage[] = "KOV Garage";
/// No scene: the garage, opened on its dealer.
inline constexpr char kCarBuy[] = "KOV CarBuy";
inline constexpr char kCustomPaint[] = "KOV Custom Paint";
inline constexpr char kCommunityMap[] = "KOV_Community Map";

}  // namespace scene_name
