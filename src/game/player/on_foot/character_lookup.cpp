#include "game/player/on_foot/character_lookup.h"

#include "engine/net/net_view.h"
#include "game/foundation/scene_manager.h"

using namespace engine;

Ref<CharCont> LocalCharacter() {
  const Ref<KOV_SceneManager> manager = KOV_SceneManager::instance();
  return manager ? manager->character() : nullptr;
}

Routine UntilLocalCharacter() {
  // Each look searches the scene, and in the hub the wait never ends.
  constexpr float kSecondsBetweenLooks = 0.25f;
  while (!LocalCharacter()) co_await RealSeconds(kSecondsBetweenLooks);
}

Ref<CharCont> CharacterOfOwner(const Object& object) {
  const Ref<NetView> view = object.GetAbove<NetView>();
  const NetPlayer* owner = view ? view->Player() : nullptr;
  return owner ? KOV_SceneManager::GetCharacterWithID(owner->userId) : nullptr;
}
