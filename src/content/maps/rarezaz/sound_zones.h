#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

/// The music of the village, the beach, the harbour and the sawmill, the radio on the table at home, and the job music
/// that the missions may start.
void AddSoundZones(engine::Scene& scene);

}  // namespace content::rarezaz
