/*
 * Carries the pose of one marked object from one visit of a scene to the next. Restore loads the
 * stored records, waits, finds the marked object and places it if a record bears its name.
 * SceneChange later writes the current pose under the same key. The two share saverObje, which
 * Restore fills.
 */
#include "game/foundation/saving/saved_pose.h"

#include "engine/scene/search.h"
#include "game/foundation/common.h"
#include "game/foundation/printer.h"
#include "game/foundation/saving/list_preference.h"

using namespace engine;

void SavedTransformData::SetPositionAndRotation(Vec3 newPosition, Vec3 newRotation) {
  position = newPosition;
  rotation = newRotation;
}

Json SavedTransformData::ToJson() const {
  return Json::Record({{"TransformName", TransformName}, {"position", position}, {"rotation", rotation}});
}

std::optional<SavedTransformData> SavedTransformData::FromJson(const Json& json) {
  const auto name = json["TransformName"].AsString();
  const auto position = json["position"].AsVec3();
  const auto rotation = json["rotation"].AsVec3();
  // A record is taken whole or not at all, so a missing rotation does not turn into a zero one.
  if (!name || !position || !rotation) return std::nullopt;
  return SavedTransformData{*name, *position, *rotation};
}

void TranformSaveManager::OnCreate() { Common::OnSceneChange.Bind(this, &TranformSaveManager::SceneChange); }

Routine TranformSaveManager::Restore() {
  constexpr float kSpawnSeconds = 0.5f;  // The object may be made by another component's start.
  const auto savedDatas = ListPreference::Load<SavedTransformData>(Key());
  co_await Seconds(kSpawnSeconds);
  saverObje = FindFirst<TransformSaver>();
  for (const SavedTransformData& saved : savedDatas) {
    if (saverObje && saved.TransformName == saverObje->SavedData.TransformName) Place(saved);
  }
}

void TranformSaveManager::Place(const SavedTransformData& saved) {
  // The saved rotation is used only here; otherwise the spawn point gives both position and
  // rotation.
  if (spawnPoints.empty()) return saverObje->Owner().SetPose(saved.position, Euler(saved.rotation));
  // A position too far out to measure has no nearest point.
  const Object& point = *spawnPoints[std::max(0, GetClosestSpawnPointIndex(saved.position))];
  saverObje->Owner().SetPose(point.Position(), point.Rotation());
}

void TranformSaveManager::SceneChange() {
  if (!saverObje) return;
  saverObje->SavedData.SetPositionAndRotation(saverObje->Owner().Position(), saverObje->Owner().Angles());
  // The new list holds this one record and replaces whatever the key held before.
  ListPreference::Save(Key(), std::vector{saverObje->SavedData});
}

int TranformSaveManager::GetClosestSpawnPointIndex(Vec3 Pos) const {
  int closest = -1;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < std::ssize(spawnPoints); ++i) {
    const float distance = glm::distance(spawnPoints[i]->Position(), Pos);
    // The negated test also skips a NaN distance, and an equal one loses to the earlier point:
    // distances of 5, 3 and 3 give index 1.
    if (!(distance < best)) continue;
    closest = i;
    best = distance;
    Printer::PrintWithDebugMode(fmt::format("{} {}", i, distance));
  }
  return closest;
}

// A SceneId of 3 gives "3_SavedTransformations", so scenes with different ids keep separate lists.
std::string TranformSaveManager::Key() const { return fmt::format("{}_SavedTransformations", SceneId); }
