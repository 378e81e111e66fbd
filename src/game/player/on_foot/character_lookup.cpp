/*
 * Finds characters in the scene: the local player's through a reference kept in the scene manager,
 * another player's by matching the user id on the net view. The free functions build on these two
 * lookups and give none when there is no manager, no view or no match.
 */
#include "game/player/on_foot/character_lookup.h"

#include "engine/net/net_view.h"
#include "engine/scene/search.h"
#include "game/foundation/scene_manager.h"
#include "game/player/on_foot/character.h"

using namespace engine;

Ref<CharCont> KOV_SceneManager::character() {
  // The search runs only while the kept reference is empty. A miss stores nothing, so the next
  // call searches again.
  if (Character) return Character;
  const std::vector<Ref<CharCont>> all = FindAll<CharCont>();
  const auto local = std::ranges::find_if(all, [](const CharCont* each) { return each->IsLocal(); });
  if (local != all.end()) Character = *local;
  return Character;
}

Ref<CharCont> KOV_SceneManager::GetCharacterWithID(std::string_view ID) {
  for (const Ref<CharCont>& character : FindAll<CharCont>()) {
    const Ref<NetView> view = character->Owner().Get<NetView>();
    // A character without a net view, or whose view has no player, is passed over.
    if (view && view->Player() && view->Player()->userId == ID) return character;
  }
  return nullptr;
}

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
