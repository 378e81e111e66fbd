// The Garage's paint editor: colours on the left, decal pictures on the right, the car's decal slots along the bottom.
#include "content/kit/ui/item_icons.h"
#include "content/screens/hub/garage_tools.h"
#include "content/screens/hub/paint_editor.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"
#include "engine/ui/pointer.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/decal_manager.h"
#include "game/vehicles/facade/colour_table.h"

using namespace engine;

namespace content::screens {
namespace {

// The tool button opens the screen by this name and the menu listener compares against it, so both
// must use the same string that AddToolScreen was given.
constexpr char kScreen[] = "Paint";
constexpr float kSwatch = 56, kSticker = 64, kSlot = 56, kHandle = 112;
constexpr int kColumns = 4;
constexpr int kSlots = 8;  ///< Every slot of a car but the last, which the maps never show.

// Upright, the two catalogues stand side by side below the wallet, three items across, and the slots, four across,
// at the bottom right above the car markers, clear of the back button.
constexpr float kUprightTop = -320;  ///< Below the wallet's three lines.
constexpr int kUprightColumns = 3, kUprightSlotColumns = 4;
constexpr float kUprightPadding = 24;

// Width or height of a run of items with a gap between neighbours but none at the ends: four
// swatches of 56 take 224 plus three gaps. It expects at least one item.
float Across(int count, float size) { return float(count) * size + float(count - 1) * ui::kGap; }
// Rounds up, so a part-filled line still gets its full height: 9 items in 4 columns give (9 + 3) /
// 4 = 3 lines, and 8 give 2.
int Lines(int count, int columns) { return (count + columns - 1) / columns; }
// The 56 on top holds the heading and the 16 is spare room for the grid. Nine swatches in four
// columns make three lines: 56 + 168 + 16 = 240, plus two gaps.
float PanelHeight(int count, int columns, float item) { return 56 + Across(Lines(count, columns), item) + 16; }
float UprightSide(float item) { return Across(kUprightColumns, item) + kUprightPadding; }

/// The catalogue's panel, its heading, and its grid of `count` items, which the caller fills.
Object& AddCatalogue(Object& screen, const char* name, const char* caption, Vec2 at, const Anchor& anchor, int count,
                     float item) {
  // The 32 leaves 16 on either side of the four columns. Callers work out the same width and
  // height again to hang their buttons under the panel, so a change here must be made there too.
  const Vec2 size{Across(kColumns, item) + 32, PanelHeight(count, kColumns, item)};
  const Vec2 upright{UprightSide(item), PanelHeight(count, kUprightColumns, item)};
  Object& panel = ui::Panel(screen, name, {anchor, at, size}, ui::colour::kPanel, 18);
  // Only the sideways offset of `at` is kept upright; the height comes from kUprightTop, so both
  // catalogues start on one level.
  ui::Upright(panel, {anchor, {at.x, kUprightTop}, upright});
  ui::Title(panel, "Heading", {ui::kAlongTop, {0, -6}, {-24, 34}}, caption, 24);
  Object& grid = ui::Grid(panel, "Items", {ui::kTop, {0, -46}, {Across(kColumns, item), size.y - 56}});
  ui::Upright(grid, {ui::kTop, {0, -46}, {Across(kUprightColumns, item), upright.y - 56}}, kUprightColumns);
  return grid;
}

// The disc hangs 4 units out over the item's top right corner. The icon is its child, so switching
// the returned object shows or hides the whole lock.
Ref<Object> AddLock(Object& item) {
  Object& lock =
      ui::Shape(item, "Lock", {ui::kTopRight, {4, 4}, {24, 24}}, ui::shape::Disc(), ui::colour::kPanel).Owner();
  ui::Picture(lock, "Icon", ui::Inside(4), ui::icon::kLock, ui::colour::kAmber);
  return lock;
}

/// Both ways pay through `buy`, which tells a gold price from an advert's.
PaintOffer AddOffer(Object& screen, DecalManager& editor, const std::string& name, const char* title,
                    void (DecalManager::*buy)()) {
  // Builds the dialog once and returns references to the parts that change from one offer to the
  // next: picture, price and the two ways to pay. The price starts empty and the picture plain
  // white, to be filled in before the offer is shown.
  const ui::DialogParts dialog = ui::Dialog(screen, name, title, {440, 330});
  PaintOffer offer{.panel = dialog.root};
  ui::Shape(dialog.body, "Well", {ui::kLeft, {0, 0}, {150, 150}}, ui::shape::Box(14), ui::colour::kSlate);
  offer.image = ui::Shape(dialog.body, "Picture", {ui::kLeft, {10, 0}, {130, 130}}, ui::shape::Box(10), kWhite);
  Object& purchase = ui::Group(dialog.body, "Purchase", {ui::kRight, {}, {220, 150}});
  offer.purchase = purchase;
  Button& gold = ui::Button(purchase, "Gold", {ui::kTop, {}, {220, 64}},
                            {.icon = nullptr, .tone = ui::Tone::kConfirm, .sound = ui::kSilent});
  ui::Picture(gold.Owner(), "Currency", {ui::kLeft, {14, 0}, {34, 34}}, ui::picture::Coin());
  offer.price = ui::Label(gold.Owner(), "Price", ui::Inside({56, 8, 14, 8}), "",
                          {.size = ui::type::kHeading, .font = Font::kBlack, .align = ui::kAlignRight});
  offer.gold = gold.Owner();
  gold.clicked.Bind(editor, buy);
  // Stands in exactly the same place as the gold button, so just one of the two should be active
  // at a time.
  Button& advert = ui::Button(purchase, "Advert", {ui::kTop, {}, {220, 64}},
                              {.text = "WATCH", .icon = ui::icon::kAdvert, .tone = ui::Tone::kInfo});
  offer.advert = advert.Owner();
  advert.clicked.Bind(editor, buy);
  // Backing out only switches the dialog off and calls nothing on the editor. The offer's name is
  // part of the button's, which keeps CloseColorUI and CloseDecalUI apart.
  ui::Button(purchase, "Close" + name, {ui::kBottom, {}, {220, 56}}, {.text = "NOT NOW", .sound = button_sound::kBack})
      .clicked.Bind(dialog.root, &Object::SetActive, false);
  return offer;
}

// One swatch per price. The index i ties everything together: the lock in contentColor, the colour
// in ColorList, the price in ColorFiyatList and the argument of SetColor all refer to the same
// swatch, so no list may skip an entry.
void AddColours(Object& screen, DecalManager& editor, const std::vector<int>& prices) {
  const int count = int(prices.size());
  const float side = Across(kColumns, kSwatch) + 32, height = PanelHeight(count, kColumns, kSwatch);
  Object& grid = AddCatalogue(screen, "Colours", "COLOUR", {ui::kMargin, -150}, ui::kTopLeft, count, kSwatch);
  const auto table = KOV_CustomColor::Instance();
  for (int i = 0; i < int(prices.size()); ++i) {
    // With no table, or no colour at this index, the swatch turns white instead of being left out,
    // which keeps the lists in step with the prices.
    const Colour colour = table && table->At(i) ? *table->At(i) : kWhite;
    Button& swatch = ui::Button(grid, fmt::format("contentColor[{}]", i), ui::Sized(kSwatch, kSwatch),
                                {.tone = ui::Tone::kNeutral, .sound = button_sound::kSelect});
    ui::Shape(swatch.Owner(), "Swatch", ui::Inside(6), ui::shape::Disc(), colour);
    editor.contentColor.push_back(AddLock(swatch.Owner()));
    editor.ColorList.push_back(colour);
    swatch.clicked.Bind(editor, &DecalManager::SetColor, i);
  }
  editor.ColorFiyatList = prices;
  // Hangs one gap below the colour panel, which starts at -150 and is `height` tall. The upright
  // place repeats the sum with the three-column height.
  Button& save =
      ui::Button(screen, "SaveBodyColor", {ui::kTopLeft, {ui::kMargin, -150 - height - ui::kGap}, {side, 56}},
                 {.text = "SAVE COLOUR", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm});
  ui::Upright(save.Owner(), {ui::kTopLeft,
                             {ui::kMargin, kUprightTop - PanelHeight(count, kUprightColumns, kSwatch) - ui::kGap},
                             {UprightSide(kSwatch), 56}});
  save.clicked.Bind(editor, &DecalManager::SaveBodyColor);
  editor._thisMenuButtons.push_back(save);
}

// Needs editor.DecalSprites filled beforehand, since the buttons take their pictures from it.
void AddStickers(Object& screen, DecalManager& editor, const std::vector<int>& prices) {
  const int count = int(prices.size());
  const float side = Across(kColumns, kSticker) + 32, height = PanelHeight(count, kColumns, kSticker);
  Object& grid = AddCatalogue(screen, "Decals", "DECALS", {-ui::kMargin, -150}, ui::kTopRight, count, kSticker);
  // Stops at the shorter of the two lists, while the panel is sized by the prices: ten prices and
  // eight pictures give eight buttons in a panel for ten.
  for (int j = 0; j < int(prices.size()) && j < int(editor.DecalSprites.size()); ++j) {
    Button& item = ui::Button(grid, fmt::format("contentDecal[{}]", j), ui::Sized(kSticker, kSticker),
                              {.tone = ui::Tone::kNeutral, .sound = button_sound::kSelect});
    ui::Shape(item.Owner(), "Well", ui::Inside(4), ui::shape::Box(8), ui::colour::kSlate);
    ui::Picture(item.Owner(), "Picture", ui::Inside(8), editor.DecalSprites[j]);
    editor.contentDecal.push_back(AddLock(item.Owner()));
    item.clicked.Bind(editor, &DecalManager::LiveDecalKontrol, j);
  }
  editor.DecalFiyatList = prices;

  Object& actions =
      ui::Row(screen, "DecalActions", {ui::kTopRight, {-ui::kMargin, -150 - height - ui::kGap}, {side, 56}}, 6);
  // Upright, one above the other.
  ui::Upright(actions,
              {ui::kTopRight,
               {-ui::kMargin, kUprightTop - PanelHeight(count, kUprightColumns, kSticker) - ui::kGap},
               {UprightSide(kSticker), 3 * 56 + 2 * 6}},
              1);
  // Three buttons share the panel's width less the two spaces of 6 between them. With side = 288
  // plus three gaps, each gets 92 plus one gap.
  const float width = (side - 12) / 3;
  // Takes actions that need no argument. Saving and deleting pass a number to their methods, so
  // they are bound separately below.
  for (const auto& [name, caption, icon, tone, action] : {std::tuple{
           "LiveDecalHangisiSpawn", "NEW", ui::icon::kAdd, ui::Tone::kNeutral, &DecalManager::LiveDecalHangisiSpawn}}) {
    Button& button =
        ui::Button(actions, name, ui::Sized(width, 56), {.text = caption, .icon = icon, .tone = tone, .textSize = 17});
    button.clicked.Bind(editor, action);
    editor._thisMenuButtons.push_back(button);
  }
  Button& save = ui::Button(actions, "LiveDecalSave", ui::Sized(width, 56),
                            {.text = "SAVE", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm, .textSize = 17});
  save.clicked.Bind(editor, &DecalManager::LiveDecalSave, 0);
  Button& remove = ui::Button(actions, "LiveDecalDelete", ui::Sized(width, 56),
                              {.text = "DELETE",
                               .icon = ui::icon::kDelete,
                               .tone = ui::Tone::kDanger,
                               .textSize = 17,
                               .sound = button_sound::kRemove});
  remove.clicked.Bind(editor, &DecalManager::LiveDecalDelete, 0);
  editor._thisMenuButtons.push_back(save);
  editor._thisMenuButtons.push_back(remove);
}

// The slots stand in one line of eight, or upright in two lines of four. They all start hidden, as
// a car may have fewer decals than slots.
void AddSlots(Object& screen, DecalManager& editor) {
  Object& row = ui::Row(screen, "Slots", {ui::kBottom, {0, ui::kMargin}, {Across(kSlots, kSlot), kSlot}});
  ui::Upright(row,
              {ui::kBottomRight,
               {-ui::kMargin, ui::kGap},
               {Across(kUprightSlotColumns, kSlot), Across(Lines(kSlots, kUprightSlotColumns), kSlot)}},
              kUprightSlotColumns);
  for (int slot = 0; slot < kSlots; ++slot) {
    Button& button = ui::Button(row, fmt::format("LiveDecalEditBtn[{}]", slot), ui::Sized(kSlot, kSlot).Hidden(),
                                {.tone = ui::Tone::kGlass, .sound = button_sound::kSelect});
    // The list holds the picture, not the button. The hidden button is the picture's parent, so
    // showing a slot means switching that parent on.
    editor.LiveDecalEditBtn.push_back(ui::Picture(button.Owner(), "Picture", ui::Inside(6), nullptr));
    // One click makes two calls with the same slot number, this one and SelectSlot; both bindings
    // have to stay on the same index.
    button.clicked.Bind(editor, &DecalManager::LiveDecalHangisi, slot);
    button.clicked.Bind(editor, &DecalManager::SelectSlot, slot);
  }
}

/// Over the car: a drag anywhere moves the chosen decal, and the ring around it twists and sizes it.
void AddHandles(Object& screen, DecalManager& editor) {
  // Invisible but still catching the pointer over the whole screen, so it starts hidden and must
  // be active only while a decal is being placed.
  Image& area = ui::Shape(screen, "DecalArea", ui::Inside().Hidden(), nullptr, kClear);
  area.catches = Graphic::Catch::kPointer;
  // The press calls MoveObj as well as the drag, so a plain tap moves the decal too. The event
  // isn't passed on, so MoveObj has to find the pointer itself.
  area.Owner().Add<PointerRelay>().down.Bind(editor, [&editor](const PointerEvent&) { editor.MoveObj(); });
  area.Owner().Add<DragRelay>().dragged.Bind(editor, [&editor](const PointerEvent&) { editor.MoveObj(); });
  editor.dragArea = area.Owner();

  // Added after the drag area and therefore in front of it: a press on the ring reaches the ring,
  // and a press elsewhere falls to the area.
  Image& ring = ui::Shape(screen, "decalTransformer", ui::Place{ui::kCentre, {}, Vec2{kHandle}}.Hidden(),
                          ui::shape::Ring(0.16f), ui::colour::kAmber);
  ring.catches = Graphic::Catch::kPointer;
  auto& relay = ring.Owner().Add<PointerRelay>();
  // Press and release come as a pair: the editor is told true on the first and false on the
  // second. Without the release it would go on treating the ring as held.
  relay.down.Bind(editor, [&editor](const PointerEvent&) { editor.HoldHandle(true); });
  relay.up.Bind(editor, [&editor](const PointerEvent&) { editor.HoldHandle(false); });
  editor.decalTransformer = ring.Owner();
}

}  // namespace

// Clears the catalogues off the car while the ring is shown on an upright screen. The decal
// actions and the slots aren't in the list, so they stay within reach. Call it after
// AddPaintEditorPanels, because it finds the panels by the names given there.
void StepAsideUpright(Object& colours, Object& decals, DecalManager& editor) {
  const std::vector<Ref<Object>> aside{colours.Child("Colours"), colours.Child("SaveBodyColor"),
                                       decals.Child("Decals")};
  editor.OnHandleShown.Bind(editor, [aside](bool shown) {
    // Read at each call, not once at the start, so a device turned in the meantime is judged by
    // its present shape.
    const Int2 size = ThisDevice().screen;
    // Hidden only if the ring is shown and the screen is taller than wide: 1080 by 2400 hides
    // them, 2400 by 1080 doesn't, and a square counts as wide. Once the ring goes, they return in
    // either position.
    for (const Ref<Object>& each : aside) each->SetActive(!shown || size.y <= size.x);
  });
}

// The two screens may be one and the same object, as in AddPaintEditor, or separate ones for
// colours and decals.
void AddPaintEditorPanels(Object& colours, Object& decals, DecalManager& editor) {
  const Table prices = Table::Load("bodywork.json")["paint"];
  const auto table = KOV_DecalTextures::Instance();
  for (const auto& picture : table->textures) {
    // Both lists grow together, so texture and sprite of a decal share one index, the same one
    // that its button passes on.
    editor.DecalTextures.push_back(picture);
    editor.DecalSprites.push_back(ui::picture::Sticker(picture));
  }
  // The handles go in first, so that the full-screen drag area lies behind the panels and buttons
  // added after it. The offers come last, in front of them all.
  AddHandles(decals, editor);
  AddColours(colours, editor, prices["colourPrices"].Ints());
  AddStickers(decals, editor, prices["decalPrices"].Ints());
  AddSlots(decals, editor);
  editor.ColorUI = AddOffer(colours, editor, "ColorUI", "NEW COLOUR", &DecalManager::BuyColor);
  editor.DecalUI = AddOffer(decals, editor, "DecalUI", "NEW DECAL", &DecalManager::BuyDecal);
}

void AddPaintEditor(Scene& scene, MenuActiver& menus, Object& column) {
  DecalManager& editor = scene.Add("DecalManager").Add<DecalManager>();
  Object& screen = AddToolScreen(menus, kScreen, "PAINT");
  AddPaintEditorPanels(screen, screen, editor);
  // Both arguments are the same screen here, so the colour panels and the decal panel are all
  // looked up in it.
  StepAsideUpright(screen, screen, editor);
  ui::Button(screen, "ClosePaint", {ui::kBottomLeft, Vec2{ui::kMargin}, {190, 76}},
             {.text = "BACK", .icon = ui::icon::kBack, .sound = button_sound::kBack})
      .clicked.Bind(menus, [&menus] { CloseTool(menus); });

  Button& tool = AddTool(column, "OpenPaint", "PAINT", ui::icon::kPaint);
  tool.clicked.Bind(menus, &MenuActiver::OpenMenuByName, std::string(kScreen));
  editor._thisMenuButtons.push_back(tool);
  // Every menu change reaches the editor: "Paint" opens it and any other name closes it, so it
  // also closes when the player leaves by a way other than the back button.
  menus.OnMenuChanged.Bind(editor, [&editor](const std::string& menu) { editor.Open(menu == kScreen); });
}

}  // namespace content::screens
