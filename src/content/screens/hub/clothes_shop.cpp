// The clothes shop: the player's character stands beside the stand, dressed in what is tapped.
#include "content/screens/hub/clothes_shop.h"

#include "content/characters/figure.h"
#include "content/screens/hub/cart_screen.h"
#include "content/screens/hub/menu_panels.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"
#include "game/customisation/cart_shop.h"
#include "game/customisation/clothes.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr char kMenu[] = "Character";
constexpr std::array<const char*, characters::kClothingCategories> kCaptions{"HEAD", "BODY", "LEGS", "SHOES"};
/// From the stand's middle: beside the car's nose, on the camera's side, facing it.
const Vec3 kFigureOffset{2.9f, -0.2f, -1.5f};
constexpr float kFigureYaw = 45.f;

std::vector<SpritePtr> Icons(int category) {
  std::vector<SpritePtr> icons;
  for (int item = 0; item < characters::GarmentCount(category); ++item) {
    icons.push_back(ui::picture::OfMeshes(characters::GarmentPieces(category, item), 25, 12));
  }
  return icons;
}

/// The figure is there only while the shop is open.
void AddFigure(Scene& scene, MenuActiver& menus, Object& stand) {
  Object& figure = scene.Add("Mannequin", stand.Position() + kFigureOffset, {0, kFigureYaw, 0});
  characters::AddFigure(figure);
  characters::AddClothes(figure).isCustomisation = true;
  figure.SetActive(false);
  menus.OnMenuChanged.Bind(figure, [&figure](const std::string& menu) { figure.SetActive(menu == kMenu); });
  // The car's name plate would stand under the items.
  if (const Ref<Object> plate = menus.Owner().FindChild("NamePlate")) {
    menus.OnMenuChanged.Bind(figure, [plate](const std::string& menu) {
      if (menu == kMenu) plate->SetActive(false);
    });
  }
}

}  // namespace

void AddClothesShop(Scene& scene, MenuActiver& menus, Object& stand) {
  Object& screen = AddScreen(menus, kMenu, "CLOTHES", MenuActiver::kRootMenu);
  // On the screen, so that it refreshes each time the shop opens.
  CharacterCustomManager& shop = screen.Add<CharacterCustomManager>();
  const Table prices = Table::Load("shops.json")["clothes"];
  std::vector<CartList> lists;
  for (int category = 0; category < characters::kClothingCategories; ++category) {
    const std::string& name = shop._partNames[category];
    shop._itemCosts.push_back({name, prices[name].Ints()});
    if (int(shop._itemCosts.back().itemCosts.size()) != characters::GarmentCount(category)) {
      prices[name].Reject(fmt::format("needs a price for each of the {} garments", characters::GarmentCount(category)));
    }
    lists.push_back({kCaptions[category], Icons(category)});
  }
  MenuActiver& tabs = AddCartShop(screen, shop, menus, lists, MenuActiver::kRootMenu);
  AddFigure(scene, menus, stand);
  // Beside the player's name and profile: the clothes are the player's, as the name is.
  Button& open = ui::Button(menus.Owner().Child(MenuActiver::kRootMenu), "OpenCharacter", PlayerPlace(2),
                            {.text = "CLOTHES",
                             .icon = ui::icon::kShirt,
                             .tone = ui::Tone::kGlass,
                             .round = true,
                             .sound = button_sound::kOpen});
  open.clicked.Bind(screen, [&shop, &tabs, &menus] { OpenCartShop(shop, tabs, menus, kMenu); });
}

}  // namespace content::screens
