// The interface's sounds, as the hub's sound events number and name them.
#pragma once

/// For Common::OnPlayUIButtonSound.
namespace button_sound {
inline constexpr int kSelect = 0;
inline constexpr int kOpen = 1;
inline constexpr int kBack = 2;
inline constexpr int kBought = 3;
inline constexpr int kRemove = 4;
}  // namespace button_sound

/// For Common::OnPlayUIInteractSound.
namespace interact_sound {
inline constexpr int kUpgrade = 0;
inline constexpr int kGift = 1;
inline constexpr int kBadge = 2;
inline constexpr int kBundle = 3;
inline constexpr int kRefused = 4;
}  // namespace interact_sound

/// For Common::OnPlaySoundByKey.
namespace sound_key {
inline constexpr char kFuel[] = "Fuel";
inline constexpr char kRepair[] = "Repair";
inline constexpr char kPickups[] = "Pickups";
}  // namespace sound_key
