#include "content/maps/rarezaz/sound_zones.h"

#include "content/kit/sound/radio_tracks.h"
#include "content/kit/sound/zone_music.h"
#include "content/maps/land/landscape.h"
#include "content/maps/rarezaz/layout.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "game/foundation/layers.h"
#include "game/world/audio_switcher.h"
#include "game/world/sound_zones.h"

namespace content::rarezaz {

using namespace engine;

namespace {

/// Metres. A zone reaches this far beyond its yard on every side, and from below the ground to above the roofs.
constexpr float kZoneMargin = 4.f;
constexpr float kZoneHeight = 40.f;
constexpr float kZoneDepth = 10.f;  ///< Below the yard.

struct MusicZone {
  const char* site;
  sound::Place music;
  Vec2 reach;  ///< Beyond the yard, along x and z, besides the margin.
};

/// Apart from each other, so that a track fades out before the next one starts.
constexpr MusicZone kZones[] = {{"Village", sound::Place::kVillage, {}},
                                {"Beach", sound::Place::kBeach, {20, 10}},
                                {"Harbour", sound::Place::kHarbour, {}},
                                {"Sawmill", sound::Place::kSawmill, {}}};

/// The radio's playlist, from the tracks that the car's radio has.
constexpr int kRadioPlaylist[] = {3, 0, 9, 1};
constexpr float kRadioVolume = 0.7f;
constexpr float kRadioFullWithin = 5.f;  ///< Metres.
constexpr float kRadioHeardTo = 45.f;

/// A trigger box over a yard.
Object& AddZone(Scene& scene, std::string name, std::string_view site, Vec2 reach) {
  const Yard yard = Site(site);
  Object& zone = scene.Add(std::move(name), yard.centre).SetLayer(layer::kPlayerZone);
  const Vec2 across = yard.size + reach + 2.f * kZoneMargin;
  zone.Add<BoxCollider>(Vec3{across.x, kZoneHeight, across.y}, Vec3{0, kZoneHeight / 2.f - kZoneDepth, 0});
  return zone;
}

void AddZoneMusic(Scene& scene) {
  Object& music = scene.Add("ZoneMusic");
  SoundSource& source = music.Add<SoundSource>();
  source.loop = true;
  auto& player = music.Add<AmbientSound_mini>();
  for (const MusicZone& zone : kZones) {
    player.TriggirObjects.emplace_back(AddZone(scene, fmt::format("{}MusicZone", zone.site), zone.site, zone.reach));
    player.TriggirSounds.push_back(sound::PlaceMusic(zone.music));
  }
  for (int job = 0; job < sound::kJobMusicCount; ++job) player.missionsSounds.push_back(sound::JobMusic(job));

  // Ready for the ambience that will change by key; nothing switches it yet.
  auto& ambience = music.Add<KOV_AmbientSFXManager>();
  ambience._source = source;
  ambience._audioSources = {source};
  ambience._clips = player.TriggirSounds;
}

void AddRadio(Scene& scene) {
  const auto& props = Land().plan.props;
  const auto radio = std::ranges::find(props, "Radio", &land::Placement::name);
  if (radio == props.end()) throw Fault("the map has no radio");
  const Pose pose = Land().PoseOf(*radio);
  Object& set = scene.Add("RadioSet", pose.position + Vec3{0, 0.15f, 0});
  SoundSource& speaker = set.Add<SoundSource>();
  speaker.loop = true;
  speaker.volume = kRadioVolume;
  speaker.spatialBlend = 1.f;
  speaker.minDistance = kRadioFullWithin;
  speaker.maxDistance = kRadioHeardTo;

  auto& zone = AddZone(scene, "RadioZone", "Home", {}).Add<KOV_RadioSounds>();
  zone.Owner().Get<BoxCollider>()->SetTrigger(true);
  zone.soundMeshObject = set;
  for (const int track : kRadioPlaylist) zone.musicClips.push_back(sound::RadioTrack(track));
}

}  // namespace

void AddSoundZones(Scene& scene) {
  AddZoneMusic(scene);
  AddRadio(scene);
}

}  // namespace content::rarezaz
