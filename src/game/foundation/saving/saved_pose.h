// Bringing one object of a scene back to about where it was left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Json;
}

/// A world pose, as a record of a list preference.
struct SavedTransformData {
  std::string TransformName;
  engine::Vec3 position;
  engine::Vec3 rotation;  ///< Degrees.

  void SetPositionAndRotation(engine::Vec3 newPosition, engine::Vec3 newRotation);
  engine::Json ToJson() const;
  static std::optional<SavedTransformData> FromJson(const engine::Json& json);
};

/// Marks the object. Content gives it its TransformName.
class TransformSaver : public engine::Component {
 public:
  SavedTransformData SavedData;
};

/// Saves the marked object's pose when the scene is left or the game quits, and half a second into the next visit puts
/// it on the spawn point nearest to that.
class TranformSaveManager : public engine::Component {
 public:
  int SceneId = 0;
  std::vector<engine::Ref<engine::Object>> spawnPoints;  ///< Without any, the object returns to the very pose.

  /// Saves. Until the object has been found and placed, the stored pose is kept instead.
  void SceneChange();
  /// The earlier of equals; -1 when there are none.
  int GetClosestSpawnPointIndex(engine::Vec3 Pos) const;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Restore()); }
  void OnQuit() override { SceneChange(); }

  engine::Routine Restore();
  void Place(const SavedTransformData& saved);
  std::string Key() const;

  engine::Ref<TransformSaver> saverObje;
};
