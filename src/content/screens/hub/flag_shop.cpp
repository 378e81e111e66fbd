// The Garage's flag shop: the whip poles and the flags they fly.
#include "content/kit/ui/item_icons.h"
#include "content/screens/hub/cart_screen.h"
#include "content/screens/hub/garage_tools.h"
#include "content/vehicles/fittings/fittings.h"
#include "engine/scene/scenes.h"
#include "game/customisation/cart_shop.h"

using namespace engine;

namespace content::screens {
namespace {

/// Item 0 of both lists is "none".
SpritePtr NoFlag() {
  static const SpritePtr none = ui::icon::kClose;
  return none;
}

std::vector<SpritePtr> Icons(int count, std::shared_ptr<Mesh> (*meshOf)(int), float yaw) {
  std::vector<SpritePtr> icons{NoFlag()};
  for (int item = 1; item < count; ++item) icons.push_back(ui::picture::OfMeshes({{meshOf(item)}}, yaw, 10));
  return icons;
}

}  // namespace

void AddFlagShop(Scene& scene, MenuActiver& menus, Object& column) {
  Object& screen = AddToolScreen(menus, "Flags", "FLAGS");
  FlagCustomManager& shop = scene.Add("Flag Shop").Add<FlagCustomManager>();
  const std::vector<CartList> lists{{"POLE", Icons(vehicles::kFlagPoles, vehicles::FlagPoleMesh, 30)},
                                    {"FLAG", Icons(vehicles::kFlagCloths, vehicles::FlagClothMesh, 90)}};
  MenuActiver& tabs = AddCartShop(screen, shop, menus, lists);
  Button& tool = AddTool(column, "OpenFlags", "FLAGS", ui::icon::kFlag);
  shop._thisMenuButton = tool;
  tool.clicked.Bind(shop, [&shop, &tabs, &menus] { OpenCartShop(shop, tabs, menus, "Flags"); });
}

}  // namespace content::screens
