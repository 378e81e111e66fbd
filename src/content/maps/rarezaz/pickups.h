#pragma once

namespace engine {
class Scene;
}

namespace content::rarezaz {

/// The coins, the hidden boxes with their side table, the question cards with their board, the toolboxes and the
/// plush toys, with the screens that go with them.
void AddPickups(engine::Scene& scene);

}  // namespace content::rarezaz
