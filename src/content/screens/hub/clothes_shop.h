// The hub's clothes shop, opened from the main menu.
#pragma once

#include "engine/scene/object.h"

class MenuActiver;
namespace engine {
class Scene;
}

namespace content::screens {

/// Its screen is the hub menu "Character"; `stand` is where the car stands, beside which the figure shows the clothes.
void AddClothesShop(engine::Scene& scene, MenuActiver& menus, engine::Object& stand);

}  // namespace content::screens
