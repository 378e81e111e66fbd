/*
 * Two helpers for VHX cars: one builds a configured sound source under a parent object, the other
 * measures a model by its renderers.
 */
#include "game/vehicles/effects/vhx/package_helpers.h"

#include "engine/render/mesh_renderer.h"

using namespace engine;

SoundSource& VHX_Core::NewAudioSource(Object& parent, std::string name, float minDistance, float maxDistance,
                                      float volume, SharedSound clip, bool loop, bool playNow,
                                      bool destroyAfterFinished) {
  constexpr char kHolder[] = "All Audio Sources";
  // The holder is made on first use and shared by later sources of the same parent.
  Ref<Object> holder = parent.FindChild(kHolder);
  if (!holder) holder = parent.AddChild(kHolder);

  SoundSource& source = holder->AddChild(std::move(name)).Add<SoundSource>();
  source.spatialBlend = 1.f;
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
  source.volume = volume;
  source.clip = std::move(clip);
  source.loop = loop;
  source.playOnEnable = playNow;
  if (playNow) source.Play();
  // Reads source.clip because the parameter was moved from above. The returned reference must not
  // be used after the clip's length has passed.
  if (destroyAfterFinished && source.clip) source.Owner().Destroy(source.clip->Length());
  return source;
}

float VHX_GetBounds::MaxBoundsExtent(const Object& model) {
  Bounds whole;
  for (const Ref<MeshRenderer>& renderer : model.GetAllBelow<MeshRenderer>()) whole.Include(renderer->WorldBounds());
  const Vec3 size = whole.Size();
  // Half the longest side: a model of 2 by 1.5 by 4 m gives 2.
  return std::max({size.x, size.y, size.z}) * 0.5f;
}
