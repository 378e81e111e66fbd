#pragma once

#include "engine/scene/scenes.h"

class CarManager;
class MenuActiver;

namespace content::screens {

/// The car browser, its name plate, and the menus "Garage" and "Showroom", which it adds to `menus` below that
/// component's object.
CarManager& AddCarBrowser(engine::Scene& scene, MenuActiver& menus, engine::Object& spawnPoint);

}  // namespace content::screens
