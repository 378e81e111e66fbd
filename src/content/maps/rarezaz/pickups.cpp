#include "content/maps/rarezaz/pickups.h"

#include <fmt/format.h>

#include "content/kit/mesh/library.h"
#include "content/kit/mesh/palette.h"
#include "content/kit/ui/widgets.h"
#include "content/maps/rarezaz/layout.h"
#include "content/props/hidden_boxes.h"
#include "content/props/lettering.h"
#include "content/props/sparkle.h"
#include "content/screens/common/plush_toys.h"
#include "content/screens/driving/hud_parts.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/foundation/layers.h"
#include "game/foundation/motions.h"
#include "game/foundation/relays/object_relays.h"
#include "game/progression/pickups.h"
#include "game/progression/question_cards.h"

namespace content::rarezaz {

using namespace engine;
using namespace mesh::palette;

namespace {

/// The map's number in the keys of its cards and its completion.
constexpr const char* kMapNumber = "0";
constexpr const char* kCardItem = "SoruCard";
constexpr int kCardSlots = 10;

// The cards' button and the side table stand in the phone's line, right of its button, short of where a call shows.
constexpr float kFindsLeft = ui::kMargin + 3 + 64 + ui::kGap, kFindsButtonLine = 100, kFindsButton = 64;
constexpr Vec2 kSideRow{120, 46};
constexpr float kFindsLine = kFindsButtonLine + (kFindsButton - kSideRow.y) / 2;
/// Upright, the side table's counters stand one over the other just below the job checklist's row, and so close that
/// they keep above the car's switches on the shortest screens.
constexpr float kSideGap = 4, kUprightSideTable = 298 + 58 + 8;

/// A place in a yard, from its middle along x and z, on the ground.
Vec3 InYard(std::string_view yard, Vec2 offset) { return OnGround(Site(yard).centre + Vec3{offset.x, 0, offset.y}); }

/// A child that turns slowly, for the look of a thing whose zone stays still: a zone that turned would be placed
/// again in the physics world every frame. It takes the thing's layer.
Object& Spinning(Object& thing) {
  Object& model = thing.AddChild("Model");
  model.Add<SimpleRotator>();
  return model;
}

/// A trigger on its own object, which sees the car and the player on foot.
void AddZone(Object& object, float radius) {
  object.SetLayer(layer::kTrigger);
  object.Add<SphereCollider>(radius).SetTrigger(true);
}

/// A collider for the finger, over a thing to tap.
OnMouseUpObject& AddTapTarget(Object& parent, Vec3 centre, Vec3 size) {
  Object& target = parent.AddChild("Tap", centre);
  target.Add<BoxCollider>(size).SetTrigger(true);
  return target.Add<OnMouseUpObject>();
}

// Coins

void DrawCoin(mesh::Builder& b) {
  b.Paint(kYellow).Cylinder({0, 0, -0.04f}, {0, 0, 0.04f}, 0.42f, 18, 0.02f);
  b.Paint(kOchre).Cylinder({0, 0, -0.05f}, {0, 0, 0.05f}, 0.28f, 14);
  b.Paint(kYellow.Shaded(1.1f)).Box({0, 0, 0}, {0.08f, 0.3f, 0.12f});
}

/// Coins are seen from a car's height, a line of them along the way.
void AddCoinLine(Object& parent, Vec3 from, Vec3 to, int count) {
  constexpr float kHeight = 1.1f, kReach = 1.2f;
  static const auto coin = mesh::Cached("coin", DrawCoin);
  for (int i = 0; i < count; ++i) {
    const Vec3 at = OnGround(from + (to - from) * (float(i) / float(std::max(1, count - 1))));
    Object& object = parent.AddChild("Coin", at + kUp * kHeight);
    AddZone(object, kReach);
    mesh::Show(Spinning(object), coin, mesh::Finish::kMetal).castsShadow = false;
    object.Add<Altin_Pickup>();
  }
}

void AddCoins(Scene& scene) {
  Object& coins = scene.Add("Coins");
  // From the yard at home to where the drive leaves it, clear of the car, the trailer and the way to the mill.
  AddCoinLine(coins, InYard("Home", {16, 2}), InYard("Home", {31, 2}), 6);
  AddCoinLine(coins, {2, 0, -60}, {18, 0, -60}, 5);
  AddCoinLine(coins, {40, 0, 39.5f}, {70, 0, 38.5f}, 7);
  AddCoinLine(coins, {100, 0, -128}, {100, 0, -156}, 6);
}

// Question marks

void DrawQuestionMark(mesh::Builder& b) {
  b.Paint(Rgb(0x7E55C0)).Cylinder({0, 0, -0.06f}, {0, 0, 0.06f}, 0.7f, 22, 0.03f);
  b.Paint(kYellow);
  for (const float angle : {0.f, 180.f}) {
    const auto side = b.At({0, 0, 0}, {0, angle, 0});
    props::Lettering(b, "?", {0, 0, 0.065f}, 0.9f, 0.7f);
  }
}

/// A big yellow mark where a line of coins ends, for the car that keeps to the line: it gives a gift box, and is back
/// at the next visit. On foot it is passed by.
void AddQuestionMarks(Scene& scene) {
  constexpr float kHeight = 1.5f, kReach = 1.4f;
  static const auto mark = mesh::Cached("question mark", DrawQuestionMark);
  Object& marks = scene.Add("QuestionMarks");
  auto& all = marks.Add<SoruIsaretiKontrol>();
  const Vec3 kSpots[] = {{24, 0, -60}, {77, 0, 38.3f}, {100, 0, -163}};
  for (int i = 0; i < std::ssize(kSpots); ++i) {
    Object& object = marks.AddChild(fmt::format("QuestionMark{}", i), OnGround(kSpots[i]) + kUp * kHeight);
    AddZone(object, kReach);
    mesh::Show(Spinning(object), mark, mesh::Finish::kMetal).castsShadow = false;
    all.isaretler.push_back(object.Add<Soru_Isaret_Trigger>());
  }
}

// Hidden boxes

struct HiddenBoxSpot {
  PickupItemType type;
  const char* yard;
  Vec2 offset;
};

/// In the order in which a rising level brings them out: the first is at home.
constexpr HiddenBoxSpot kHiddenBoxes[] = {{PickupItemType::GiftBox, "Home", {-10, -14}},
                                          {PickupItemType::MysteryBox, "Village", {-40, -26}},
                                          {PickupItemType::Chest, "Headland", {10, -2}},
                                          {PickupItemType::MysteryBox, "Beach", {-14, 6}}};

/// Below level 3 one box is out, below 6 two, and from 6 on all four.
const std::vector<Hİdden_Objects_Controller::HiddenObjesLevelBased> kBoxLevels = {{3, 1}, {6, 2}, {51, 4}};

void AddHiddenBoxes(Scene& scene) {
  Object& boxes = scene.Add("HiddenBoxes");
  auto& controller = boxes.Add<Hİdden_Objects_Controller>();
  controller.is_level_based = true;
  controller.hidden_levels = kBoxLevels;
  for (int i = 0; i < std::ssize(kHiddenBoxes); ++i) {
    const HiddenBoxSpot& spot = kHiddenBoxes[i];
    Object& box = boxes.AddChild(fmt::format("HiddenBox{}", i), InYard(spot.yard, spot.offset), {0, 30.f * i, 0});
    Object& model = mesh::AddPart(box, "Box", props::HiddenBoxMesh(spot.type));
    props::AddSparkle(box, {0, 1.1f, 0});
    AddZone(box, 1.3f);
    auto& item = box.Add<Pickup_Item>();
    item.type = spot.type;
    item.anim = model;
    controller.hiddens.push_back(item);
    box.SetActive(false);
  }
}

/// Two counters beside the cards' button: the air-time gates flown (child 0) and the boxes found (child 1). Wide, in
/// the phone's line at the left; upright, one over the other at the left below the job's checklist, where neither a
/// job's cards at the right nor the car's switches and the gestures below come.
void AddSideTable(Object& hud) {
  const Vec2 size{2 * kSideRow.x + ui::kGap, kSideRow.y};
  Object& table = ui::Row(hud, "SideTable", {ui::kTopLeft, {kFindsLeft + kFindsButton + ui::kGap, -kFindsLine}, size});
  ui::Counter(table, "FlyRow", ui::Sized(kSideRow.x, kSideRow.y), ui::picture::Star(), "3/0");
  ui::Counter(table, "BoxRow", ui::Sized(kSideRow.x, kSideRow.y), ui::picture::MysteryBox(), "4/0");
  ui::Upright(table, {ui::kTopLeft, {ui::kMargin, -kUprightSideTable}, {kSideRow.x, 2 * kSideRow.y + kSideGap}}, 1);
  table.Get<Layout>()->spacing = {ui::kGap, kSideGap};
  auto& side = hud.Add<YandaToplananlar>();
  side._toplananTable = table;
}

// Question cards

void DrawCard(mesh::Builder& b) {
  b.Paint(kBlue).Box({0, 0, 0}, {0.62f, 0.86f, 0.05f}, 0.02f);
  b.Paint(kChalk).Box({0, 0, 0}, {0.5f, 0.74f, 0.06f});
  b.Paint(kBlue);
  for (const float angle : {0.f, 180.f}) {
    const auto side = b.At({0, 0, 0}, {0, angle, 0});
    props::Lettering(b, "?", {0, 0, 0.035f}, 0.5f, 0.4f);
  }
}

Template CardTemplate() {
  return {"QuestionCard", [](Object& root) {
            static const auto card = mesh::Cached("question card", DrawCard);
            Object& spinning = root.AddChild("Card", {0, 1.3f, 0});
            mesh::Show(spinning, card).castsShadow = false;
            spinning.Add<SimpleRotator>();
            props::AddSparkle(root, {0, 2.f, 0});
            AddTapTarget(root, {0, 1.3f, 0}, {1.4f, 1.6f, 1.4f}).BindEvent(root, &Object::SetActive, false);
          }};
}

struct CardSpot {
  const char* yard;
  Vec2 offset;
};

/// The first a short walk from where the player starts.
constexpr CardSpot kCardSpots[] = {
    {"Home", {4, -8}},    {"Home", {-28, 8}},    {"Village", {22, -24}}, {"Farm", {-32, -22}}, {"Sawmill", {-20, 18}},
    {"Quarry", {18, 18}}, {"IronYard", {8, 18}}, {"Harbour", {40, 12}},  {"Beach", {12, -4}},  {"Headland", {-8, 8}}};

/// Upright, the board takes the width of the narrowest phone's screen but for its margins, and the cards stand in
/// three columns, under the hint.
constexpr int kUprightCardColumns = 3;
constexpr Vec2 kBoardCard{112, 150};
constexpr Vec2 kUprightCards{kUprightCardColumns * kBoardCard.x + (kUprightCardColumns - 1) * ui::kGap,
                             4 * kBoardCard.y + 3 * ui::kGap};
constexpr Vec2 kUprightBoard{ui::kUprightDialogWidth, kUprightCards.y + 30 + ui::kGap + 76 + 20 + ui::kMargin};

/// A card on the board: a button whose child 0 turns, with the back (child 0) and the faces (child 1) below it.
PickupCardGUI& AddBoardCard(Object& grid, int slot, PickupCardsUI& board) {
  Button& button = ui::Button(grid, fmt::format("Card{}", slot), ui::Sized(kBoardCard.x, kBoardCard.y), {.sound = 0});
  Object& turning = ui::Group(button.Owner(), "Turn");
  Object& back = ui::Panel(turning, "Back", ui::Inside(4), ui::colour::kBlue, 12);
  ui::Title(back, "Mark", ui::Inside(), "?", ui::type::kDisplay);
  Object& faces = ui::Group(turning, "Faces");
  faces.SetActive(false);
  auto& card = button.Owner().Add<PickupCardGUI>();
  card.cardsUI = board;
  card.CardSide = slot;
  const std::pair<const char*, SpritePtr> kFaces[] = {{"250", ui::picture::Coin()}, {"250", ui::picture::Gear()}};
  for (const auto& [amount, picture] : kFaces) {
    Object& face = ui::Panel(faces, "Face", ui::Inside(4), ui::colour::kCard, 12);
    ui::Picture(face, "Icon", {ui::kTop, {0, -14}, {72, 72}}, picture);
    ui::Label(face, "Amount", {ui::kBottom, {0, 12}, {100, 40}}, amount,
              {.size = ui::type::kHeading, .colour = ui::colour::kAmber, .font = Font::kBlack});
    card.CardVariations.push_back(face);
  }
  button.clicked.Bind(card, &PickupCardGUI::OpenCard);
  button.Owner().SetActive(false);
  return card;
}

void AddCardBoard(Scene& scene, Object& hud, PickupableItemActiver& spawner) {
  Object& screen = ui::Screen(scene.Add("CardScreen"), ui::order::kMenus - 2);
  const ui::DialogParts dialog = ui::Dialog(screen, "CardBoard", "QUESTION CARDS", {740, 520});
  ui::Upright(dialog.card, {ui::kCentre, {}, kUprightBoard});
  ui::CloseButton(dialog);
  auto& board = dialog.card.Add<PickupCardsUI>();
  board.Prefix_ID = 0;
  board.ItemName = kCardItem;
  board.turnHint = ui::Label(dialog.body, "Hint", {ui::kAlongTop, {0, 0}, {0, 30}}, "Tap a card to turn it over",
                             {.size = ui::type::kBody, .colour = ui::colour::kMuted})
                       .Owner();
  // Upright, the line and the hint below the card back take two lines and three.
  constexpr float kWhere = 64, kUprightWhere = 92, kLine = 40;
  Object& none = ui::Group(dialog.body, "NoneFound", {ui::kCentre, {0, 0}, {600, 230}});
  ui::Upright(none, {ui::kCentre, {0, 0}, {kUprightBoard.x - 2 * ui::kMargin, 260}});
  Object& back = ui::Panel(none, "Card", {ui::kTop, {0, 0}, {84, 112}}, ui::colour::kBlue, 12);
  ui::Title(back, "Mark", ui::Inside(), "?", ui::type::kDisplay);
  Object& line = ui::Label(none, "Line", {ui::kAlongBottom, {0, kWhere + 6}, {0, kLine}}, "No question cards found yet",
                           {.size = ui::type::kHeading, .font = Font::kBold})
                     .Owner();
  ui::Upright(line, {ui::kAlongBottom, {0, kUprightWhere + 8}, {0, kLine}});
  Object& where = ui::Label(none, "Where", {ui::kAlongBottom, {0, 0}, {0, kWhere}},
                            "Cards with a question mark lie around the valley: walk up to one and tap it",
                            {.size = ui::type::kBody, .colour = ui::colour::kMuted, .wraps = true})
                      .Owner();
  ui::Upright(where, {ui::kAlongBottom, {0, 0}, {0, kUprightWhere}});
  board.noneFound = none;
  Object& grid = ui::Grid(dialog.body, "Cards",
                          {ui::kBottom, {0, 0}, {5 * kBoardCard.x + 4 * ui::kGap, 2 * kBoardCard.y + ui::kGap}});
  ui::Upright(grid, {ui::kBottom, {0, 0}, kUprightCards}, kUprightCardColumns);
  for (int slot = 0; slot < kCardSlots; ++slot) board.Cards.push_back(AddBoardCard(grid, slot, board).Owner());
  board.cardFlipSource = dialog.card.Add<SoundSource>();

  // A little card back with its question mark, as the cards look in the valley and on the board: no sign for help.
  Button& open = ui::Button(hud, "OpenCards", {ui::kTopLeft, {kFindsLeft, -kFindsButtonLine}, Vec2{kFindsButton}},
                            {.tone = ui::Tone::kGlass, .round = true, .sound = 1});
  Object& cardBack = ui::Panel(open.Owner(), "CardBack", {ui::kCentre, {}, {30, 40}}, ui::colour::kBlue, 6);
  cardBack.SetLocalAngles({0, 0, -8});
  ui::Title(cardBack, "Mark", ui::Inside(), "?", ui::type::kHeading);
  // Upright, at the left of the line where the car's supplies stand at the right, and a finger's width at the least.
  ui::Upright(open.Owner(), {ui::kTopLeft, {ui::kMargin, -driving::upright::kSuppliesLine}, Vec2{kFindsButton}});
  open.clicked.Bind(dialog.root, &Object::SetActive, true);
  open.clicked.Bind(board, &PickupCardsUI::OpenCards);
  // The card that is found flies from the middle of the screen into this button.
  Object& flying = ui::Panel(hud, "CardPickupWorld", {ui::kCentre, {}, {112, 150}}, ui::colour::kBlue, 12);
  ui::Title(flying, "Mark", ui::Inside(), "?", ui::type::kDisplay);
  flying.SetActive(false);
  board.cardPickupWorld = flying;
  board.cardBox = open.Owner();
  spawner.cardsUI = board;
}

void AddCards(Scene& scene, Object& hud) {
  Object& cards = scene.Add("QuestionCards");
  auto& spawner = cards.Add<PickupableItemActiver>();
  spawner.pickupItem = CardTemplate();
  spawner.Prefix_ID = kMapNumber;
  spawner.ItemName = kCardItem;
  for (int i = 0; i < std::ssize(kCardSpots); ++i) {
    spawner.spawnPoints.push_back(
        cards.AddChild(fmt::format("CardPoint{}", i), InYard(kCardSpots[i].yard, kCardSpots[i].offset)));
  }
  AddCardBoard(scene, hud, spawner);
}

// Toolboxes and plush toys

void DrawToolBox(mesh::Builder& b) {
  b.Paint(kRed).Box({0, 0.16f, 0}, {0.62f, 0.3f, 0.3f}, 0.02f);
  b.Paint(kRed.Shaded(0.85f)).Box({0, 0.33f, 0}, {0.6f, 0.06f, 0.28f});
  b.Paint(kCharcoal).Beam({-0.16f, 0.36f, 0}, {-0.12f, 0.46f, 0}, {0.04f, 0.04f});
  b.Beam({0.16f, 0.36f, 0}, {0.12f, 0.46f, 0}, {0.04f, 0.04f});
  b.Beam({-0.12f, 0.46f, 0}, {0.12f, 0.46f, 0}, {0.04f, 0.04f});
  b.Paint(kSteel).Mirrored([&] { b.Box({0.2f, 0.28f, 0.155f}, {0.06f, 0.05f, 0.02f}); });
}

constexpr CardSpot kToolBoxSpots[] = {{"Home", {11, -5}},
                                      {"Sawmill", {22, -18}},
                                      {"Quarry", {-14, 24}},
                                      {"IronYard", {-12, -20}},
                                      {"Harbour", {-44, 14}}};

void AddToolBoxes(Scene& scene) {
  static const auto model = mesh::Cached("toolbox", DrawToolBox);
  Object& all = scene.Add("ToolBoxes");
  for (int i = 0; i < std::ssize(kToolBoxSpots); ++i) {
    Object& box = all.AddChild(fmt::format("ToolBox{}", i), InYard(kToolBoxSpots[i].yard, kToolBoxSpots[i].offset),
                               {0, 70.f * i, 0});
    mesh::Show(box, model);
    props::AddSparkle(box, {0, 0.9f, 0});
    auto& item = box.Add<PickupableItem>();
    item._mapName = "Rarezaz";
    item._slot = "ToolBox";
    item._objectID = i;
    // A toolbox holds a repair kit.
    item._increaseSlot = "RepairKit";
    item._interactButton = AddTapTarget(box, {0, 0.4f, 0}, {1.2f, 1.2f, 1.2f}).Owner();
  }
}

constexpr CardSpot kToySpots[screens::kPlushToys] = {{"Home", {-29, 16.5f}},
                                                     {"Village", {30, 22}},
                                                     {"Farm", {28, -24}},
                                                     {"Harbour", {-52, -18}},
                                                     {"Headland", {-9, -10}}};

void AddToyPopup(Object& hud) {
  auto& popup = ui::Group(hud, "PelusPopup").Add<PelusUI>();
  popup.pelusData = screens::PlushToys();
  Object& card = ui::Panel(popup.Owner(), "PelusCard", {ui::kTop, {0, -96}, {420, 120}}, ui::colour::kGlass, 20);
  popup.Pelus = ui::Picture(card, "Pelus", {ui::kLeft, {12, 0}, {96, 96}}, nullptr);
  ui::Title(card, "Found", {ui::kTopLeft, {120, -16}, {280, 44}}, "PLUSH TOY FOUND!", ui::type::kHeading,
            ui::kAlignLeft);
  ui::Label(card, "Where", {ui::kBottomLeft, {120, 18}, {280, 30}}, "See it on your profile",
            {.size = ui::type::kBody, .colour = ui::colour::kMuted, .align = ui::kAlignLeft});
  ui::PopIn(card);
  card.SetActive(false);
}

void AddPlushToys(Scene& scene) {
  Object& all = scene.Add("PlushToys");
  for (int id = 0; id < screens::kPlushToys; ++id) {
    Object& toy =
        all.AddChild(fmt::format("Pelus{}", id), InYard(kToySpots[id].yard, kToySpots[id].offset), {0, 50.f * id, 0});
    mesh::Show(toy,
               mesh::Cached(fmt::format("plush toy {}", id), [id](mesh::Builder& b) { screens::PlushToy(b, id); }));
    auto& setter = toy.Add<PelusSetter>();
    setter.ID = id;
    setter.pelusData = screens::PlushToys();
    AddTapTarget(toy, {0, 0.4f, 0}, {1.f, 1.f, 1.f}).BindEvent(setter, &PelusSetter::SetPelusData);
  }
}

}  // namespace

void AddPickups(Scene& scene) {
  Object& hud = ui::SafeArea(ui::Screen(scene.Add("PickupScreen"), ui::order::kHud));
  AddCoins(scene);
  AddQuestionMarks(scene);
  AddHiddenBoxes(scene);
  AddSideTable(hud);
  AddCards(scene, hud);
  AddToolBoxes(scene);
  AddPlushToys(scene);
  AddToyPopup(hud);
}

}  // namespace content::rarezaz
