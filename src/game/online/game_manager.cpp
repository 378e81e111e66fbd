#include "game/online/game_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/net.h"
#include "engine/net/room_core.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "game/foundation/flow/scene_names.h"
#include "game/online/launcher.h"
#include "game/vehicles/facade/roster.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace {

/// A player who has not given a name yet is still told apart.
std::string Nickname() {
  const std::string name = Preferences::GetString("UserName");
  return name.empty() ? "Player " + std::to_string(Net::LocalPlayer().number) : name;
}

}  // namespace

std::string GameManager::SelectedCarTemplate() {
  // Read from the selection itself: the name kept beside it can still be the previous choice's.
  return kOnlineCarFolder + KOV_Vehicles::GetPlayerVehicleKey();
}

void GameManager::OnCreate() {
  Instance = this;
  Net::Joined().Bind(this, &GameManager::OnJoinedRoom);
  Net::Left().Bind(this, &GameManager::OnLeftRoom);
  Net::PlayerJoined().Bind(this, &GameManager::OnPlayerCountChanged);
  Net::PlayerLeft().Bind(this, &GameManager::OnPlayerCountChanged);
  // Leaving the room has already taken the player back to the menu, whose panel says why and offers to connect.
  Net::Disconnected().Bind(this, [](const std::string& cause) { Launcher::ReportLostService(cause); });
}

void GameManager::OnDestroyed() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::OnStart() {
  // A room of this process, as in tests, is a connection too.
  if (!Net::IsConnected() && !Net::InRoom()) {
    Scenes::Load(scene_name::kMainMenu);
    return;
  }
  if (playerTemplate.empty()) {
    LogError("GameManager has no player template");
    return;
  }
  if (!Net::InRoom() || LocalCharacter) {
    LogInfo("Ignoring scene load for {}", Scenes::Active().Name());
    return;
  }
  Spawn();
}

void GameManager::OnJoinedRoom() {
  if (IsRunning() && !LocalCharacter && !playerTemplate.empty()) Spawn();
}

int GameManager::GetAvaliableSpawnPoint(int first) const {
  const std::vector<Ref<Qz::CarController>> cars = FindAll<Qz::CarController>();
  const int count = int(SpawnTransforms.size());
  for (int step = 0; step < count; ++step) {
    const int index = (first + step) % count;
    const Vec3 point = SpawnTransforms[index]->Child(0).Position();
    const bool taken = std::ranges::any_of(cars, [&](const Ref<Qz::CarController>& car) {
      return glm::distance(car->Owner().Position(), point) < kCarClearance;
    });
    if (!taken) return index;
  }
  return -1;
}

void GameManager::Spawn() {
  LogInfo("We are Instantiating LocalPlayer from {}", Scenes::Active().Name());
  nextPlayerID = int(Net::Players().size()) - 1;
  // From the player's own place in the room rather than the count: players who came at once each start from a point
  // of their own, before they can see each other's cars.
  const auto& players = Net::Players();
  const int place = int(std::ranges::find(players, Net::LocalPlayer().number, &NetPlayer::number) - players.begin());
  const int point = nextPlayerID < int(SpawnTransforms.size()) ? GetAvaliableSpawnPoint(place) : -1;
  if (point < 0) {
    LogWarning("Tüm spawn pozisyonları dolu!");  // Every spawn point is taken.
    return;
  }
  const Object& spawn = *SpawnTransforms[point];
  const Ref<Object> character = Net::Spawn(playerTemplate, spawn.Position(), spawn.Rotation());
  if (!character) return;
  Net::SetNickname(Nickname());
  character->SetName(kCharacterName + std::to_string(point));
  LocalCharacter = character;
  const std::string carTemplate = SelectedCarTemplate();
  const Object& carPoint = spawn.Child(0);
  const Ref<Object> car = Net::Spawn(carTemplate, carPoint.Position(), carPoint.Rotation());
  // Named as the catalogue's car, so that its record's keys are the selected car's.
  if (car) car->SetName(KOV_Vehicles::GetPlayerVehicleKey());
  localNumber_ = Net::LocalPlayer().number;
  AddPlayerObject(localNumber_, {character, car});
  OnPlayerCharacterSpawnEvent.Raise(*character);
  if (car) OnPlayerCarSpawnEvent.Raise(*car);
}

void GameManager::AddPlayerObject(int player, std::array<Ref<Object>, 2> objects) { playerObjects[player] = objects; }

void GameManager::OnPlayerCountChanged(const NetPlayer& player) {
  LogInfo("{} came or went", Printable(player.nickname));
  nextPlayerID = int(Net::Players().size()) - 1;
  if (Net::IsMaster()) LoadArena();
}

void GameManager::LoadArena() {
  if (Net::IsMaster()) {
    LogInfo("The master keeps the arena with {} players", Net::Players().size());
  } else {
    LogError("Only the room's master loads the arena");
  }
}

void GameManager::LeaveRoom() { Net::LeaveRoom(); }

void GameManager::QuitApplication() { ThisDevice().wantsToQuit = true; }

void GameManager::OnLeftRoom() {
  const auto own = playerObjects.find(localNumber_);
  if (own != playerObjects.end()) {
    for (const Ref<Object>& object : own->second) {
      if (object) object->Destroy();
    }
    playerObjects.erase(own);
  }
  LocalCharacter = nullptr;
  Scenes::Load(scene_name::kMainMenu);
}
