/*
 * Follows the player's car with a probe and, on every second frame, casts a ray down from it to
 * find the ground. A surface listed among the ground materials gives the index directly; otherwise
 * the index comes from the splat map colours of a terrain. The index goes to the scene manager,
 * and on terrain it also chooses the sound.
 */
#include "game/vehicles/drivetrain/splat_map_reader.h"

#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/texture.h"
#include "game/foundation/indexing.h"
#include "game/foundation/scene_manager.h"
#include "game/vehicles/effects/vhx/package_assets.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "game/vehicles/effects/vhx/package_helpers.h"

using namespace engine;

namespace {

constexpr float kProbeHeight = 0.5f;
constexpr float kBraking = 0.2f;
constexpr float kRollingSpeed = 0.5f;
constexpr float kSkiddingSpeed = 1.f;
constexpr float kRollingVolumePerSpeed = 0.02f;
constexpr float kSkiddingVolumePerSpeed = 0.1f;

}  // namespace

Colour KOV_Splatmap::At(Vec2 uv, float size) const {
  const Bitmap& pixels = Splatmap->Pixels();
  // At size 256 a uv of 0.5 gives pixel 128, while 1.0 gives 256, which is clamped to the last
  // pixel, 255.
  const Int2 pixel = glm::clamp(Int2{uv * size}, Int2{0}, pixels.Size() - 1);
  return pixels.Get(pixel.x, pixel.y);
}

// The first channel wins, not the strongest: with a threshold of 0.5, red 0.6 and green 0.9 give
// 0.
int FirstChannelAbove(Colour colour, float threshold) {
  for (int channel = 0; channel < 3; ++channel) {
    if (colour.ToVec4()[channel] > threshold) return channel;
  }
  return -1;
}

void KOV_TerrainData::OnStart() {
  // At scales both axes of every map by this one width, so the maps should be square and equally
  // large.
  if (!Splatmaps.empty()) texture_size = float(Splatmaps.front().Splatmap->Size().x);
}

void KOV_SplatMapReader::OnStart() {
  grounds_ = VHX_GroundMaterials::Instance();
  source_ = VHX_Core::NewAudioSource(Owner(), "Skid Sound AudioSource", 5.f, 50.f, 0.f, audioClip, true, true, false);
  source_->spatialBlend = 0.5f;
}

int KOV_SplatMapReader::GetSplatOnColor(Colour colour) const { return FirstChannelAbove(colour, compare_threesold); }

void KOV_SplatMapReader::OnLateFrame() {
  const Ref<VHX_CarControllerV3> car = VHX_SceneManager::PlayerVehicle();
  if (!car) {
    source_->Stop();
    skidSoundPlayed_ = false;
    return;
  }
  Owner().SetPosition(car->Owner().Position() + kUp * kProbeHeight);
  if (Time::Frame() % 2 != 0 || !grounds_ || !KOV_SceneManager::Instance) return;
  const std::optional<Hit> hit = Raycast({Owner().Position(), -kUp}, kUnlimited, mask);
  if (!hit) return;

  const std::shared_ptr<const Surface>& surface = hit->collider->SharedSurface();
  const auto& grounds = grounds_->frictions;
  const auto plain = std::ranges::find(grounds, surface, &VHX_GroundMaterials::GroundMaterialFrictions::groundMaterial);
  if (plain != grounds.end()) {
    currentSplat = int(plain - grounds.begin());
    // Forgotten here because a hit on an unlisted surface falls back on the last terrain.
    terrain_ = nullptr;
    return Publish();
  }

  const auto& terrains = KOV_SceneManager::Instance->terrains;
  const auto terrain =
      std::ranges::find_if(terrains, [&](KOV_TerrainData* each) { return each && each->physicsMaterial == surface; });
  if (terrain != terrains.end()) terrain_ = *terrain;
  if (!terrain_) return;
  ReadTerrain(hit->uv);
  Publish();
  // PlayGround indexes the list unchecked, and the maps' indexes are content that may lie outside
  // it.
  if (HasIndex(grounds, currentSplat)) PlayGround(*car);
}

/// Only the first map names grounds; the others just tell whether anything is painted there.
void KOV_SplatMapReader::ReadTerrain(Vec2 uv) {
  const std::vector<KOV_Splatmap>& maps = terrain_->Splatmaps;
  if (maps.empty()) return;
  const float size = terrain_->texture_size;
  const auto isBare = [&](const KOV_Splatmap& map) { return map.At(uv, size).WithAlpha(0.f) == kClear; };
  if (const int channel = GetSplatOnColor(maps.front().At(uv, size)); channel >= 0) {
    // The fourth index needs more than one map, all of them black at this point. Otherwise, where
    // no channel of the first map passes the threshold, the previous ground stays.
    currentSplat = maps.front().splatmap_indexes[channel];
  } else if (maps.size() > 1 && std::ranges::all_of(maps, isBare)) {
    currentSplat = maps.front().splatmap_indexes.back();
  }
}

void KOV_SplatMapReader::Publish() const { KOV_SceneManager::Instance->currentSplat = currentSplat; }

void KOV_SplatMapReader::PlayGround(VHX_CarControllerV3& car) {
  const auto& ground = grounds_->frictions[currentSplat];
  const float speed = car.rigid()->Speed();
  const bool skidding =
      car.handbrakeInput > kBraking || (car.brakeInput > kBraking && !skidSoundPlayed_ && speed > kRollingSpeed);
  if (!skidding && speed <= kRollingSpeed) return;
  skidSoundPlayed_ = skidSoundPlayed_ || skidding;

  source_->clip = skidding && ground.sound ? ground.sound : ground.groundSound;
  if (!source_->IsPlaying()) source_->Play();
  const bool audible = !skidding || speed > kSkiddingSpeed;
  // At a speed of 5 a skid plays at half the ground's volume and rolling at a tenth; they reach
  // full volume at 10 and 50. A skid at 1 or slower is muted, not stopped.
  source_->volume =
      audible ? ground.volume * Clamp01(speed * (skidding ? kSkiddingVolumePerSpeed : kRollingVolumePerSpeed)) : 0.f;
  if (audible) source_->pitch = 1.f - 0.1f * Clamp01(source_->volume);
}
