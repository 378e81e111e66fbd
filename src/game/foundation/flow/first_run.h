// What a fresh save is given, and the keys that tell how far the first start has come.
#pragma once

#include <string_view>

namespace first_run {

inline constexpr std::string_view kSaveCreatedKey = "SaveOlusturma";
inline constexpr std::string_view kStorySeenKey = "HikayeGoruldu";
inline constexpr std::string_view kNameSavedKey = "NameYazildimi";
inline constexpr std::string_view kUserNameKey = "UserName";

/// Whichever of the two comes first on a fresh save gives it the first radio track, and then the hub gives gold and the
/// loading screen a made-up name.
void SetUpFromHub();
void SetUpFromLoadingScreen();

/// Once in a save: takes back the gold that an early version gave away.
void FixGoldOnce();

}  // namespace first_run
