// The remote calls between the copies of a character.
#pragma once

namespace character_call {

inline constexpr char kName[] = "OnlineSetCharacterName";  ///< To all, buffered.
inline constexpr char kEmoji[] = "SetEmojiRPC";            ///< To all, with the emoji's number.
inline constexpr char kExit[] = "ExitFromCarRPC";          ///< To the others, buffered.

}  // namespace character_call
