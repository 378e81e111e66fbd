/*
 * Gives access to the shared settings, loaded on first use and again if the runtime has let them
 * go.
 */
#include "game/vehicles/framework/settings.h"

#include "engine/platform/device.h"
#include "engine/scene/resources.h"

namespace Qz {
namespace {

Settings& Loaded() {
  static std::weak_ptr<Settings> known;  // The runtime owns it.
  if (known.expired()) known = engine::Resources::Load<Settings>(Settings::kResource);
  if (known.expired()) {
    // When loading finds nothing, default settings are registered under the same name and loaded
    // from there, so the runtime holds them and the weak pointer can be locked below.
    engine::Resources::Register<Settings>(Settings::kResource, [] { return Settings{}; });
    known = engine::Resources::Load<Settings>(Settings::kResource);
  }
  return *known.lock();
}

}  // namespace

bool GameSettings::IsMobilePlatform() { return engine::ThisDevice().isPhone; }

const engine::Template& ResourcesSettings::PlayerRig() const {
  return GameSettings::IsMobilePlatform() ? PlayerControllerPrefab_ForMobile : PlayerControllerPrefab;
}

GameSettings& B::GameSettings() { return Loaded().GameSettings; }

ResourcesSettings& B::ResourcesSettings() { return Loaded().ResourcesSettings; }

}  // namespace Qz
