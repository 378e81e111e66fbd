#include "content/screens/paint/paint_scene.h"

#include "content/kit/ui/item_icons.h"
#include "content/kit/ui/widgets.h"
#include "content/screens/common/currency_panel.h"
#include "content/screens/hub/cart_screen.h"
#include "content/screens/hub/garage_tools.h"
#include "content/screens/hub/menu_panels.h"
#include "content/screens/hub/paint_editor.h"
#include "content/screens/hub/workshop.h"
#include "content/screens/stage.h"
#include "content/vehicles/fittings/fittings.h"
#include "content/vehicles/items/wheel_items.h"
#include "engine/render/camera.h"
#include "engine/storage/table.h"
#include "engine/ui/canvas.h"
#include "game/customisation/changable_wheel.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/scene_manager.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/paint_scene.h"

using namespace engine;

namespace content::screens {
namespace {

constexpr int kFrameRate = 30;
constexpr int kPartsPerList = 6;  ///< The most parts that a car has in a group; a car with fewer hides the rest.
constexpr std::array<const char*, 13> kPartCaptions{"FRONT BUMPER", "REAR BUMPER", "LIGHTS",  "SKIRTS", "ROOF",
                                                    "FENDERS",      "SNORKEL",     "EXHAUST", "PLATE",  "BODY TOP",
                                                    "BONNET",       "SPOILER",     "HORN"};
constexpr std::array<const char*, 4> kWheelCaptions{"TYRE", "RIM", "LETTERING", "COVER"};
constexpr const char* kViewsMenu = MenuActiver::kRootMenu;

// The views, about the stand: the car turns for each, and the camera stands off it.
constexpr float kLookHeight = 0.8f;
struct View {
  float carYaw;
  Vec3 camera;  ///< From the point looked at.
};
constexpr View kDefaultView{0, {5.2f, 1.9f, 5.6f}};
constexpr View kPaintView{-25, {-6.4f, 1.4f, 1.2f}};
constexpr Vec3 kDecalCamera{0, 0.4f, -4.2f};  ///< From the decal camera's root, which it looks at.

Object& Mount(Object& parent, const char* name, Vec3 at, Vec3 target) {
  Object& mount = parent.AddChild(name, at);
  mount.LookAt(target);
  return mount;
}

/// The three views' mounts and poses; the decal view's camera hangs off a root that the editor moves.
Paint& AddViews(Scene& scene, Object& stand, Camera& camera, Decal_PaintManager& editor) {
  Paint& views = scene.Add("Paint").Add<Paint>();
  const Vec3 centre = stand.Position() + kUp * kLookHeight;
  const auto pose = [&stand](float yaw) { return Pose{stand.Position(), Euler(0, yaw, 0)}; };
  views.defaultPoint = pose(kDefaultView.carYaw);
  views.paintPoint = pose(kPaintView.carYaw);
  views.decalPoint = pose(90);
  Object& mounts = scene.Add("Views");
  views.defaultCamera = Mount(mounts, "defaultCamera", centre + kDefaultView.camera, centre);
  views.paintCamera = Mount(mounts, "paintCamera", centre + kPaintView.camera, centre);
  Object& root = mounts.AddChild("_decalCamRoot", centre);
  views.decalCamera = Mount(root, "decalCamera", centre + kDecalCamera, centre);
  views.sceneCamera = camera;
  editor._decalCamRoot = root;
  editor._decalCamera = camera;
  return views;
}

MenuActiver& AddMenus(Scene& scene) {
  Object& screen = ui::Screen(scene.Add("Menus"), ui::order::kMenus);
  ui::Shape(screen, "TopShade", {ui::kAlongTop, {}, {0, 170}}, ui::shape::Fade(true),
            ui::colour::kScrim.WithAlpha(0.45f));
  MenuActiver& menus = ui::SafeArea(screen).Add<MenuActiver>();
  menus.menuName = menus.backMenu = MenuActiver::kRootMenu;
  Object& main = ui::Group(menus.Owner(), MenuActiver::kRootMenu);
  menus._menu.push_back({MenuActiver::kRootMenu, MenuActiver::kRootMenu, main});
  ui::Title(main, "Heading", {ui::kTop, {0, -96}, {500, 50}}, "CUSTOM PAINT");
  return menus;
}

/// The views' switches at the bottom right, clear of the decal slots in the middle. Upright, the back button and the
/// slots leave no room beside them: the switches stand narrower above the back button, left of the decal's buttons
/// and below the colours' save button.
constexpr float kUprightSwitchWidth = 84, kUprightSwitchHeight = 56, kUprightViewsAt = ui::kMargin + 76 + 6;
void AddViewButtons(Object& main, Paint& views) {
  constexpr Vec2 kSwitch{104, 64};
  Object& row =
      ui::Row(main, "Views", {ui::kBottomRight, Vec2{-ui::kMargin, ui::kMargin}, {3 * kSwitch.x + 16, 64}}, 8);
  ui::Upright(row,
              {ui::kBottomLeft, {ui::kMargin, kUprightViewsAt}, {3 * kUprightSwitchWidth + 16, kUprightSwitchHeight}});
  for (const auto& [name, caption, icon, show] :
       {std::tuple{"DefaultMode", "CAR", ui::icon::kCar, &Paint::DefaultMode},
        std::tuple{"PaintMode", "PAINT", ui::icon::kPaint, &Paint::PaintMode},
        std::tuple{"DecalMode", "DECALS", ui::icon::kStar, &Paint::DecalMode}}) {
    Button& button = ui::Button(row, name, ui::Sized(kSwitch.x, kSwitch.y),
                                {.text = caption,
                                 .icon = icon,
                                 .tone = ui::Tone::kGlass,
                                 .stacked = true,
                                 .textSize = 16,
                                 .sound = button_sound::kSelect});
    ui::Upright(button.Owner(), ui::Sized(kUprightSwitchWidth, kUprightSwitchHeight));
    button.clicked.Bind(views, show);
  }
}

/// Returns the button, which the shop keeps under its own name.
template <class Shop>
Ref<Button> AddShopButton(Object& column, MenuActiver& menus, Shop& shop, MenuActiver& tabs, const char* screen,
                          const char* caption, SpritePtr icon) {
  Button& button = ui::Button(column, std::string("Open") + screen, ui::Sized(180, 64),
                              {.text = caption,
                               .icon = std::move(icon),
                               .tone = ui::Tone::kGlass,
                               .textSize = 18,
                               .sound = button_sound::kOpen});
  button.clicked.Bind(shop, [&shop, &tabs, &menus, screen] { OpenCartShop(shop, tabs, menus, screen); });
  return button;
}

std::vector<SpritePtr> FlagIcons(int count, std::shared_ptr<Mesh> (*meshOf)(int), float yaw) {
  std::vector<SpritePtr> icons{ui::icon::kClose};  // Item 0 is "none".
  for (int item = 1; item < count; ++item) icons.push_back(ui::picture::OfMeshes({{meshOf(item)}}, yaw, 10));
  return icons;
}

/// The three cart shops, opened from a column at the right of the car's view.
void AddShops(Scene& scene, MenuActiver& menus) {
  Object& main = menus.Owner().Child(MenuActiver::kRootMenu);
  Object& column = ui::Column(main, "Shops", {ui::kRight, {-ui::kMargin, 0}, {180, 3 * 64 + 2 * 8}}, 8);
  ui::Upright(column, {ui::kTopRight, {-ui::kMargin, -kUprightBelowWallet}, {180, 3 * 64 + 2 * 8}});

  PartManager& parts = scene.Add("PartManager").Add<PartManager>();
  std::vector<CartList> partLists;
  for (const char* caption : kPartCaptions) partLists.push_back({caption, std::vector<SpritePtr>(kPartsPerList)});
  MenuActiver& partTabs =
      AddCartShop(AddScreen(menus, "Parts", "BODY PARTS", kViewsMenu), parts, menus, partLists, kViewsMenu);
  parts._partsButton = AddShopButton(column, menus, parts, partTabs, "Parts", "PARTS", ui::icon::kWrench);

  WheelManager& wheels = scene.Add("WheelManager").Add<WheelManager>();
  const Table prices = Table::Load("shops.json")["wheels"];
  std::vector<CartList> wheelLists;
  for (int list = 0; list < int(kWheelCaptions.size()); ++list) {
    const std::string& name = wheels._partNames[list];
    wheels._itemCosts.push_back({name, prices[name].Ints()});
    wheelLists.push_back({kWheelCaptions[list], WheelItemIcons(list, int(wheels._itemCosts.back().itemCosts.size()))});
  }
  MenuActiver& wheelTabs =
      AddCartShop(AddScreen(menus, "Wheels", "WHEELS", kViewsMenu), wheels, menus, wheelLists, kViewsMenu);
  wheels._menuButton = AddShopButton(column, menus, wheels, wheelTabs, "Wheels", "WHEELS",
                                     WheelItemIcons(int(WheelPart::tire), 1).front());

  FlagManager& flags = scene.Add("FlagManager").Add<FlagManager>();
  const std::vector<CartList> flagLists{{"POLE", FlagIcons(vehicles::kFlagPoles, vehicles::FlagPoleMesh, 30)},
                                        {"FLAG", FlagIcons(vehicles::kFlagCloths, vehicles::FlagClothMesh, 90)}};
  MenuActiver& flagTabs =
      AddCartShop(AddScreen(menus, "Flags", "FLAGS", kViewsMenu), flags, menus, flagLists, kViewsMenu);
  flags._menuButton = AddShopButton(column, menus, flags, flagTabs, "Flags", "FLAGS", ui::icon::kFlag);
}

/// The editor's colours in the paint view and its decals in the decal view; the car's view keeps the shops.
void AddEditor(MenuActiver& menus, Paint& views, Decal_PaintManager& editor) {
  Object& main = menus.Owner().Child(MenuActiver::kRootMenu);
  Object& paintView = ui::Group(main, "PaintView", ui::Inside().Hidden());
  Object& decalView = ui::Group(main, "DecalView", ui::Inside().Hidden());
  AddPaintEditorPanels(paintView, decalView, editor);
  StepAsideUpright(paintView, decalView, editor);
  const Ref<Object> shops = main.Child("Shops");
  views.OnViewChanged.Bind(editor, [&editor, &paintView, &decalView, shops](int view) {
    paintView.SetActive(view == Paint::kPaint);
    decalView.SetActive(view == Paint::kDecal);
    shops->SetActive(view == Paint::kDefault);
    editor.Open(view != Paint::kDefault);
  });
}

}  // namespace

SceneBuild BuildPaintScene(Scene& scene) {
  const Stage stage = AddStage(scene);
  stage.manager.targetFps = kFrameRate;
  stage.manager._isCustomisation = true;
  co_yield 0.2f;
  Object& stand = AddWorkshop(scene);
  stage.camera.fieldOfView = 45;
  // The field suits a wide screen: an upright one sees as much across, so that the car stays whole.
  stage.camera.leastAspect = Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
  CustomCarManager& cars = scene.Add("CustomCarManager").Add<CustomCarManager>();
  cars._spawnPoint = stand;
  co_yield 0.6f;

  MenuActiver& menus = AddMenus(scene);
  Decal_PaintManager& editor = scene.Add("Decal_PaintManager").Add<Decal_PaintManager>();
  Paint& views = AddViews(scene, stand, stage.camera, editor);
  Object& main = menus.Owner().Child(MenuActiver::kRootMenu);
  AddViewButtons(main, views);
  AddShops(scene, menus);
  AddEditor(menus, views, editor);
  AddBackButton(main, "BackToHub").clicked.Bind([] { Loading::Open(scene_name::kHub); });

  Object& overShop = ui::SafeArea(ui::Screen(scene.Add("Balances"), ui::order::kShop + 1));
  Object& wallet = AddWallet(overShop, stage.shop, {ui::kTopRight, {-ui::kMargin - 76, -ui::kMargin}});
  // Upright, below the heading, in three lines of two, as in the hub: three of the widest chip would not fit the
  // narrowest upright screen.
  ui::Upright(wallet, {ui::kTop, {0, -148}, {2 * 172 + 8, 3 * 48 + 2 * 8}}, 2);
}

}  // namespace content::screens
