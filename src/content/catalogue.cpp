#include "content/catalogue.h"

#include "content/kit/ui/theme.h"
#include "content/maps/rarezaz/rarezaz.h"
#include "content/screens/hub/hub.h"
#include "content/screens/stage.h"
#include "content/screens/waiting_screens.h"
#include "content/vehicles/fleet.h"
#include "engine/ui/canvas.h"
#include "game/foundation/flow/scene_names.h"

namespace content {

void RegisterAll() {
  engine::Canvas::SetMinimumScale(ui::kLeastPixelsPerUnit);
  vehicles::RegisterResources();
  screens::RegisterStageResources();
  engine::Scenes::Register(kFirstScene, screens::BuildIntro);
  engine::Scenes::Register(scene_name::kHub, screens::BuildHub);
  engine::Scenes::Register(scene_name::kLoading, screens::BuildLoadingScreen);
  engine::Scenes::Register(scene_name::kRarezaz, rarezaz::Build);
}

}  // namespace content
