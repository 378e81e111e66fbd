// The Garage's body-part shop.
#include "content/screens/hub/cart_screen.h"
#include "content/screens/hub/garage_tools.h"
#include "engine/scene/scenes.h"
#include "game/customisation/cart_shop.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr int kItemsPerList = 6;  ///< The most parts that a car has in a group; a car with fewer hides the rest.
constexpr std::array<const char*, 13> kCaptions{"FRONT BUMPER", "REAR BUMPER", "LIGHTS",  "SKIRTS", "ROOF",
                                                "FENDERS",      "SNORKEL",     "EXHAUST", "PLATE",  "BODY TOP",
                                                "BONNET",       "SPOILER",     "HORN"};

}  // namespace

void AddPartsShop(Scene& scene, MenuActiver& menus, Object& column) {
  Object& screen = AddToolScreen(menus, "Parts", "BODY PARTS");
  CustomManager& shop = scene.Add("Parts Shop").Add<CustomManager>();
  std::vector<CartList> lists;
  // The car on show gives each button its picture.
  for (const char* caption : kCaptions) lists.push_back({caption, std::vector<SpritePtr>(kItemsPerList)});
  MenuActiver& tabs = AddCartShop(screen, shop, menus, lists);
  AddShopCarRoom(screen);
  Button& tool = AddTool(column, "OpenParts", "PARTS", ui::icon::kWrench);
  shop._partsButton = tool;
  tool.clicked.Bind(shop, [&shop, &tabs, &menus] { OpenCartShop(shop, tabs, menus, "Parts"); });
}

}  // namespace content::screens
