/*
 * Loads the template numbered by the saved choice, so 3 gives "Trailer_3", over as many frames as
 * it needs; with no choice saved or no template found, nothing is set down.
 */
#include "game/machines/trailers/trailer_spawner.h"

#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/storage/preferences.h"

using namespace engine;

Routine TrailerSpawner::Spawn() {
  constexpr int kNone = -1;
  const int selected = Preferences::GetInt("SelectedTrailer", kNone);
  if (selected == kNone) co_return;
  const auto request = Resources::LoadAsync<Template>("Trailer_" + std::to_string(selected));
  while (!request.IsDone()) co_await NextFrame();
  if (const auto trailer = request.Result()) Instantiate(*trailer, Owner().Position(), Owner().Rotation());
}
