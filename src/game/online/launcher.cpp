/*
 * Drives the menu's way into a room through replies of the room service. Connect either connects
 * first or, when already connected, asks for a random room; the service's answers then arrive in
 * the handlers bound in OnCreate. isConnecting marks an attempt the player asked for, and
 * joiningRandom_ tells OnJoinFailed which kind of join failed. An attempt that fails for good ends
 * in GiveBackControls.
 */
#include "game/online/launcher.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/log.h"
#include "engine/net/net.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/foundation/flow/scene_names.h"

using namespace engine;

namespace {

constexpr char kUserIdKey[] = "OnlineUserId";

/// Rooms find players, their characters and cars by this id, so it is this player's for good and unlike anyone's.
std::string UserId() {
  // Made once and then read back from the preferences: two 32-bit numbers as 16 hex digits,
  // zero-padded so that the length is constant.
  std::string id = Preferences::GetString(kUserIdKey);
  if (id.empty()) {
    std::random_device seed;
    id = fmt::format("{:08x}{:08x}", seed(), seed());
    Preferences::SetString(kUserIdKey, id);
  }
  return id;
}

/// A cause comes from the network: shown as it is written, never read as markup.
std::string Literal(std::string_view text) {
  // Only the angle brackets go, so "<b>x</b>" comes out as "bx/b".
  std::string plain;
  for (const char letter : text) {
    if (letter != '<' && letter != '>') plain += letter;
  }
  return plain;
}

}  // namespace

void Launcher::OnCreate() {
  if (!loaderAnime) LogError("<Color=Red><b>Missing</b></Color> loaderAnime Reference.");
  Net::Connected().Bind(this, &Launcher::OnConnectedToMaster);
  Net::JoinFailed().Bind(this, &Launcher::OnJoinFailed);
  Net::Disconnected().Bind(this, &Launcher::OnDisconnected);
  Net::Joined().Bind(this, &Launcher::OnJoinedRoom);
  // The exchange empties the static line, so a panel opened later does not repeat it.
  if (!lostService_.empty()) LogFeedback(std::exchange(lostService_, {}));
}

void Launcher::ReportLostService(const std::string& cause) {
  // The cause is stripped before the colour tags are put round it, so only these tags act as
  // markup.
  lostService_ = "<Color=Red>OnDisconnected</Color> " + Literal(cause);
}

void Launcher::Connect() {
  if (feedbackText) feedbackText->SetValue("");
  isConnecting = true;
  if (controlPanel) controlPanel->SetActive(false);
  if (loaderAnime) loaderAnime->StartAnimation();
  if (Net::IsConnected()) {
    LogFeedback("Joining Room...");
    joiningRandom_ = true;
    Net::JoinRandom();
  } else {
    LogFeedback("Connecting...");
    Net::Connect(UserId(), gameVersion);
  }
}

void Launcher::LogFeedback(const std::string& text) {
  if (!feedbackText) return;
  feedbackText->SetValue(feedbackText->Value().empty() ? text : feedbackText->Value() + "\n" + text);
}

void Launcher::OnConnectedToMaster() {
  // A connection that the player did not ask for here must not pull them into a room.
  if (!isConnecting) return;
  LogInfo("Connected to the room service");
  joiningRandom_ = false;
  Net::JoinOrCreate(kRoomPrefix + std::to_string(OnlineMapIndex), kRoomLimit);
}

void Launcher::OnJoinFailed(const std::string& cause) {
  // The flag is cleared before CreateRoom, so if making the room fails too, the next call reports
  // it and returns the controls instead of trying again.
  if (std::exchange(joiningRandom_, false)) {
    LogFeedback("<Color=Red>OnJoinRandomFailed</Color>: Next -> Create a new Room");
    LogInfo("No random room has space: making one");
    Net::CreateRoom(maxPlayersPerRoom);
    return;
  }
  LogFeedback("<Color=Red>OnJoinRoomFailed</Color> " + Literal(cause));
  LogWarning("Joining the room failed: {}", cause);
  GiveBackControls();
}

void Launcher::OnDisconnected(const std::string& cause) {
  lostService_.clear();  // Said here and now.
  LogFeedback("<Color=Red>OnDisconnected</Color> " + Literal(cause));
  LogWarning("Disconnected from the room service: {}", cause);
  GiveBackControls();
}

void Launcher::GiveBackControls() {
  if (loaderAnime) loaderAnime->StopAnimation();
  isConnecting = false;
  if (controlPanel) controlPanel->SetActive(true);
}

void Launcher::OnJoinedRoom() {
  LogInfo("Joined the room {}", Net::RoomName());
  // Only a player alone in the room loads the map; a later one finds at least two players and
  // leaves the scene to the first.
  if (Net::Players().size() != 1) return;
  LogInfo("We load the 'KOV_Community Map' ");
  Net::LoadScene(scene_name::kCommunityMap);
}
