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

constexpr float kSideOn = 90.f, kPitch = 10.f;

std::vector<SpritePtr> ClothIcons() {
  std::vector<SpritePtr> icons{NoFlag()};
  for (int item = 1; item < vehicles::kFlagCloths; ++item) {
    icons.push_back(ui::picture::OfMeshes({{vehicles::FlagClothMesh(item)}}, kSideOn, kPitch));
  }
  return icons;
}

/// A pole alone, fitted into a square, is a hairline: each is drawn thicker, in proportion to its height so that all
/// read alike, and with the first flag at its head as it flies there.
std::vector<SpritePtr> PoleIcons() {
  constexpr float kThickerPerMetre = 2.5f;
  std::vector<SpritePtr> icons{NoFlag()};
  for (int item = 1; item < vehicles::kFlagPoles; ++item) {
    const vehicles::FlagHead head = vehicles::FlagPoleHead(item);
    const float thicker = kThickerPerMetre * head.height;
    const Mat4 pole = glm::scale(Mat4{1}, {thicker, 1, thicker});
    const Mat4 flag = glm::scale(glm::translate(Mat4{1}, {0, head.height, 0}), Vec3{head.clothScale});
    icons.push_back(ui::picture::OfMeshes({{vehicles::FlagPoleMesh(item), pole}, {vehicles::FlagClothMesh(1), flag}},
                                          kSideOn, kPitch));
  }
  return icons;
}

}  // namespace

void AddFlagShop(Scene& scene, MenuActiver& menus, Object& column) {
  Object& screen = AddToolScreen(menus, "Flags", "FLAGS");
  FlagCustomManager& shop = scene.Add("Flag Shop").Add<FlagCustomManager>();
  const std::vector<CartList> lists{{"POLE", PoleIcons()}, {"FLAG", ClothIcons()}};
  MenuActiver& tabs = AddCartShop(screen, shop, menus, lists);
  AddShopCarRoom(screen);
  Button& tool = AddTool(column, "OpenFlags", "FLAGS", ui::icon::kFlag);
  shop._thisMenuButton = tool;
  tool.clicked.Bind(shop, [&shop, &tabs, &menus] { OpenCartShop(shop, tabs, menus, "Flags"); });
}

}  // namespace content::screens
