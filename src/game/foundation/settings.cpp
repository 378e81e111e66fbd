/*
 * Applies a quality level to the renderer, the drag factor and the texture the camera draws into.
 * OnCreate derives the device's level from its memory, and OnStart applies the lower of that and
 * the stored choice. Quality stores a new choice and applies it at once.
 */
#include "game/foundation/settings.h"

#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/foundation/object_helpers.h"

using namespace engine;

namespace {

constexpr std::string_view kQualityKey = "Quality";
constexpr float kPausedTimeScale = 0.1f;
constexpr float kFullDensityDragFactor = 1.6f;

}  // namespace

void Settings::OnCreate() {
  if (!_mainRT) _mainRT = Resources::Load<RenderTexture>("Main Render Texture");
  const auto fits = [](const MemoryToStartQualityLevel& entry) { return entry.MemorySize >= ThisDevice().memoryMb; };
  // The first entry that fits wins, so the list must rise by memory. With the defaults, 2500 MB
  // passes over 2000 and takes the 3000 entry, level 2. Beyond the last entry, _startQualityLevel
  // keeps its value.
  const auto entry = std::ranges::find_if(startQualityLevels, fits);
  if (entry != startQualityLevels.end()) _startQualityLevel = entry->TargetQualityLevel;
}

void Settings::OnStart() { Apply(std::min(StoredLevel(), _startQualityLevel)); }

void Settings::Quality(int Hangisi) {
  // Stored before it is applied, because Apply reads the choice back.
  Preferences::SetInt(kQualityKey, Hangisi);
  Apply(Hangisi);
}

int Settings::StoredLevel() const {
  // The clamp keeps the result a valid index into the per-level arrays: a stored 9 becomes 4.
  return std::clamp(Preferences::GetInt(kQualityKey, _startQualityLevel), 0, kLevelCount - 1);
}

void Settings::Apply(int level) {
  engine::Quality::SetLevel(level);
  // A resolution scale of 1 gives 1.6, and 0.5 gives 2.1.
  dragDeltaFactor = 1.f - ThisDevice().resolutionScale + kFullDensityDragFactor;
  // The marker and the picture's size follow the player's choice even where the device starts lower.
  const int chosen = StoredLevel();
  OtherExtentions::ShowOnly(Qualitys, chosen);
  SetResolution(_resolutionDivides[chosen], _antiAliasings[chosen]);
}

void Settings::SetResolution(float divide, int antiAliasing) {
  if (!_mainRT) return;
  // A phone screen of 1080 by 2400 divided by 2.5 gives 432 by 960.
  if (ThisDevice().isPhone) _mainRT->Resize(Int2(Vec2(ThisDevice().screen) / divide));
  _mainRT->SetSamples(antiAliasing);
  _mainCamera->target = _mainRT;
  _renderTextureCanvas->texture = _mainRT;
}

void Settings::SetActivePanel(bool value) {
  Time::SetScale(value ? kPausedTimeScale : 1.f);
  Audio::SetPaused(value);
}
