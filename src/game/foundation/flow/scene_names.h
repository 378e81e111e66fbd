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
inline constexpr char kCustomisation[] = "KOV Customisation";
inline constexpr char kCommunityMap[] = "KOV_Community Map";
inline constexpr char kTuneYard[] = "KOV Tune Yard";
// The maps of the modes, each chosen in the cars' menu.
inline constexpr char kFunCoast[] = "DenizKenarıMap1";
inline constexpr char kFunWood[] = "ormanTasliAlan1";
inline constexpr char kFunTrain[] = "RealTrenMap1";
/// The train map's name where its stars and open stages are drawn in the menu.
inline constexpr char kFunTrainShort[] = "TrenMap1";
inline constexpr char kParkourMap[] = "ParkourMap";
inline constexpr char kMissionMaps[] = "MissionMaps";
inline constexpr char kTutorial[] = "Tutorial";
/// Reached only in developer mode.
inline constexpr char kXpCurve[] = "KOV XP Curve";

}  // namespace scene_name
