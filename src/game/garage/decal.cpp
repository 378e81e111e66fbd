/*
 * Turns a placed decal into a JSON record and back, and loads the shared set of pictures. FromJson
 * reads the five keys that ToJson writes, so a key changed in one must change in the other.
 */
#include "game/garage/decal.h"

#include "engine/scene/resources.h"

using namespace engine;

namespace {

/// No car is this many metres long.
constexpr float kFurthest = 100.f;

}  // namespace

Json Decal::ToJson() const {
  return Json::Record({{"Decal_id", Decal_id},
                       {"Decal_position", Decal_position},
                       {"Decal_rotation", Decal_rotation},
                       {"Decal_scale", Decal_scale},
                       {"Decal_index", Decal_index}});
}

std::optional<Decal> Decal::FromJson(const Json& json) {
  const auto id = json["Decal_id"].AsInt();
  const auto position = json["Decal_position"].AsVec3();
  const auto rotation = json["Decal_rotation"].AsVec3();
  const auto scale = json["Decal_scale"].AsFloat();
  const auto index = json["Decal_index"].AsInt();
  if (!id || !position || !rotation || !scale || !index) return std::nullopt;
  // A scale of 100 still passes and a scale of 0 does not. Slot and picture index go through
  // unchecked.
  if (glm::length(*position) > kFurthest || *scale <= 0.f || *scale > kFurthest) return std::nullopt;
  return Decal{*id, *position, *rotation, *scale, *index};
}

std::shared_ptr<KOV_DecalTextures> KOV_DecalTextures::Instance() {
  return Resources::Load<KOV_DecalTextures>(kResource);
}
