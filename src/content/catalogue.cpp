#include "content/catalogue.h"

#include "content/maps/rarezaz/rarezaz.h"
#include "content/vehicles/fleet.h"
#include "game/foundation/flow/scene_names.h"

namespace content {

void RegisterAll() {
  vehicles::RegisterResources();
  engine::Scenes::Register(scene_name::kRarezaz, rarezaz::Build);
}

}  // namespace content
