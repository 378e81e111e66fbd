#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
struct NetPlayer;
}

/// The community map's host: puts each player's own character and selected car into the room at a free spawn point,
/// and takes the player back to the menu when they leave the room.
class GameManager : public engine::Component {
 public:
  static constexpr char kCharacterName[] = "Character_Online";  ///< Followed by the spawn point's number.
  static constexpr float kCarClearance = 3.f;                   ///< Metres: a spawn point with a car nearer is taken.
  /// Followed by a roster key, it names the template of that car as it is driven in a room.
  static constexpr char kOnlineCarFolder[] = "OnlineCars/";

  static inline engine::Ref<GameManager> Instance;
  /// Set by the local player's own character when it is made.
  static inline engine::Ref<engine::Object> LocalCharacter;

  std::string playerTemplate;  ///< The networked character's template.
  /// In player order; child 0 of each is where that player's car stands.
  std::vector<engine::Ref<engine::Object>> SpawnTransforms;
  int nextPlayerID = 1;  ///< The room's player count - 1.
  /// By a player's number: their character and car.
  std::map<int, std::array<engine::Ref<engine::Object>, 2>> playerObjects;
  engine::Event<engine::Object&> OnPlayerCarSpawnEvent;
  /// For the scene to bind; nothing raises it, as the others' cars come as the room's copies.
  engine::Event<engine::Object&> OnOtherCarSpawnEvent;
  /// The local player's own character, for the scene to give it the controls and the camera.
  engine::Event<engine::Object&> OnPlayerCharacterSpawnEvent;

  /// Bound to the leave button: back to the menu, connected still.
  void LeaveRoom();
  void QuitApplication();
  void AddPlayerObject(int player, std::array<engine::Ref<engine::Object>, 2> objects);
  /// The first spawn point from the one the player count gives, going round, whose car point has no car within
  /// kCarClearance; -1 when every one has.
  int GetAvaliableSpawnPoint(int first) const;
  /// Loads nothing: the room's master only notes that it would, and anyone else that it may not.
  void LoadArena();
  /// The selected car's template.
  static std::string SelectedCarTemplate();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;
  void Spawn();
  void OnJoinedRoom();
  void OnPlayerCountChanged(const engine::NetPlayer& player);
  void OnLeftRoom();

  int localNumber_ = 0;  ///< This player's number in the room that they spawned in.
};
