/*
 * Builds the main menu's gift screen and, apart from it, the overlay on which a box is opened. One
 * table of boxes drives both: each row gives a card with its OPEN button and a large closed box on
 * the overlay. The widgets are handed to MenuUI, whose GiftsAnim the buttons call. A card and its
 * closed box share one slot of MenuUI's Gifts, so both builders must index the table alike.
 */
#include "content/screens/hub/menu_panels.h"
#include "engine/scene/scenes.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/menu_ui.h"

using namespace engine;

namespace content::screens {
namespace {

// The picture is a function, not a sprite, so filling the table makes no picture; the card, its
// counter and the closed box each call it while the screen is built.
struct BoxPlan {
  const char* caption;
  const char* note;
  SpritePtr (*picture)();
};
/// Entries 4, 5 and 6, the kinds' own numbers.
const BoxPlan kBoxes[] = {{"GIFT BOX", "Gold, gear or repair kits", ui::picture::GiftBox},
                          {"MYSTERY BOX", "Gold, gear, kits, or tokens", ui::picture::MysteryBox},
                          {"CHEST", "Gear, up to ten", ui::picture::Chest}};
// Slots in MenuUI's Gifts count from 0, while object names and the number passed to GiftsAnim
// count from here: the chest, row 2, is Gifts[2], "Gift6" and GiftsAnim(6).
constexpr int kFirstEntry = 4;
const Vec2 kEntrySize{270, 330};
/// Upright, the entries stand one above the other below the wallet, each with its box at the left.
const Vec2 kUprightEntrySize{462, 176};
// Upright, the cover over the box ends at 166 and the texts and the button begin at 170, so
// dimming the box leaves them clear.
constexpr float kUprightBesideBox = 170, kUprightBoxSide = 166;

// Each widget gets its wide place first and its upright one after, so a change to the card's size
// has to be carried through both sets of numbers.
void AddEntry(Object& row, MenuUI& menu, int k) {
  const BoxPlan& plan = kBoxes[k];
  GiftEntry& entry = menu.Gifts[size_t(k)];
  Object& card = ui::Panel(row, fmt::format("Gift{}", kFirstEntry + k), {.size = kEntrySize}, ui::colour::kCard);
  ui::Upright(card, ui::Sized(kUprightEntrySize.x, kUprightEntrySize.y));
  Object& glow =
      ui::Shape(card, "Glow", {ui::kTop, {0, -20}, {190, 170}}, ui::shape::Glow(), ui::colour::kAmber.WithAlpha(0.35f))
          .Owner();
  ui::Upright(glow, {ui::kLeft, {4, 0}, {170, 160}});
  ui::Upright(ui::Picture(card, "Box", {ui::kTop, {0, -26}, {150, 150}}, plan.picture()).Owner(),
              {ui::kLeft, {14, 0}, {140, 140}});
  // Keeps its corner when upright too: the caption there ends at 170 + 190 = 360 and the counter
  // begins at 462 - 10 - 84 = 368.
  entry.counter = ui::Counter(card, "Held", {ui::kTopRight, {-10, -10}, {84, 40}}, plan.picture());
  ui::Upright(ui::Title(card, "Caption", {ui::kBottom, {0, 112}, {250, 34}}, plan.caption, 24).Owner(),
              {ui::kTopLeft, {kUprightBesideBox, -14}, {190, 34}});
  ui::Upright(ui::Label(card, "Note", {ui::kBottom, {0, 84}, {250, 26}}, plan.note,
                        {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kMedium})
                  .Owner(),
              {ui::kTopLeft, {kUprightBesideBox, -50}, {kUprightEntrySize.x - kUprightBesideBox - 10, 26}});
  Button& open = ui::Button(card, fmt::format("GiftsAnim{}", kFirstEntry + k), {ui::kBottom, {0, 14}, {230, 62}},
                            {.text = "OPEN", .tone = ui::Tone::kPrimary, .sound = ui::kSilent});
  ui::Upright(open.Owner(), {ui::kBottomLeft, {kUprightBesideBox, 14}, {230, 62}});
  open.clicked.Bind(menu, &MenuUI::GiftsAnim, kFirstEntry + k);
  entry.openButton = open;
  entry.emptyIcon = ui::Picture(open.Owner(), "Empty", {ui::kLeft, {14, 0}, {28, 28}}, ui::icon::kLock).Owner();
  // Dims the box while there is none, but leaves the button readable.
  Object& cover = ui::Shape(card, "EmptyCover", {ui::kAlongTop, {}, {0, kEntrySize.y - 150}},
                            ui::shape::Box(ui::kRadius), ui::colour::kScrim.WithAlpha(0.6f))
                      .Owner();
  // Wide, the cover ends 150 above the card's bottom, just clear of the caption, whose top is at
  // 112 + 34 = 146. Upright, it takes the full height but only the box's side.
  ui::Upright(cover, {ui::kLeft, {}, {kUprightBoxSide, kUprightEntrySize.y}});
  ui::Upright(
      ui::Label(cover, "None", {ui::kCentre, {0, -10}, {220, 40}}, "NONE YET", {.size = 22, .font = Font::kBlack})
          .Owner(),
      {ui::kCentre, {}, {kUprightBoxSide - 16, 40}});
  entry.emptyCover = cover;
}

/// Over everything: the box shakes, opens, and shows what it held.
void AddOpening(Scene& scene, MenuUI& menu) {
  // A root of its own, not a child of the Gifts screen, so hiding that screen does not take the
  // opening with it.
  Object& screen = ui::Screen(scene.Add("GiftOpening"), ui::order::kNotices);
  Object& overlay = ui::Scrim(screen, "GiftsBG", false);
  menu.GiftsBG = overlay;
  for (int k = 0; k < std::ssize(kBoxes); ++k) {
    Object& box =
        ui::Group(overlay, fmt::format("ClosedBox{}", kFirstEntry + k), ui::Place{{}, {}, {300, 300}}.Hidden());
    ui::Shape(box, "Glow", ui::Inside(-60), ui::shape::Glow(), ui::colour::kAmber.WithAlpha(0.5f));
    ui::Picture(box, "Box", ui::Inside(), kBoxes[k].picture());
    // Completes the slot that AddEntry began for the same row.
    menu.Gifts[size_t(k)].closedBox = box;
  }
  Object& panel = ui::Group(overlay, "RewardPanel", ui::Inside().Hidden());
  menu.rewardPanel = panel;
  Object& card = ui::Panel(panel, "RewardCard", {{}, {}, {420, 360}}, ui::colour::kPanel, 24);
  menu.rewardCard = card;
  ui::Title(card, "Caption", {ui::kTop, {0, -20}, {380, 44}}, "YOU GOT", ui::type::kTitle);
  // The order is the index into rewardIcons and rewardTexts: gold 0, gear 1, repair kits 2, tokens
  // 3. Raising kRewardKinds alone would still compile, leaving the added kinds without a picture.
  const SpritePtr pictures[MenuUI::kRewardKinds] = {ui::picture::Coin(), ui::picture::Gear(), ui::picture::RepairKit(),
                                                    ui::picture::Token()};
  for (int i = 0; i < MenuUI::kRewardKinds; ++i) {
    // The rewards lie on top of one another, hence hidden at first. The inset of 80 clears the
    // caption, which ends 20 + 44 = 64 below the card's top.
    Object& reward = ui::Group(card, fmt::format("Reward{}", i + 1), ui::Inside({20, 20, 20, 80}).Hidden());
    ui::Shape(reward, "Glow", {ui::kTop, {0, 0}, {200, 170}}, ui::shape::Glow(), ui::colour::kAmber.WithAlpha(0.4f));
    ui::Picture(reward, "Picture", {ui::kTop, {0, -10}, {150, 150}}, pictures[i]);
    menu.rewardIcons[size_t(i)] = reward;
    menu.rewardTexts[size_t(i)] =
        ui::Title(reward, "Amount", {ui::kAlongBottom, {0, 10}, {0, 60}}, "", ui::type::kDisplay);
  }
}

}  // namespace

void AddGiftsScreen(Scene& scene, MenuActiver& menus, MenuUI& menu, Button& opener) {
  Object& screen = AddMenuScreen(menus, "Gifts", "GIFT BOXES", MenuActiver::kRootMenu);
  Object& row = ui::Row(screen, "Gifts", {ui::kCentre, {0, -10}, {3 * kEntrySize.x + 2 * 24, kEntrySize.y}}, 24);
  // The wallet ends 148 + 3 * 48 + 2 * 8 = 308 below the top when upright, so the first card
  // starts 12 under it.
  ui::Upright(row, {ui::kTop, {0, -320}, {kUprightEntrySize.x, 3 * kUprightEntrySize.y + 2 * 24}}, 1);
  for (int k = 0; k < std::ssize(kBoxes); ++k) AddEntry(row, menu, k);
  // Hangs on the button that opens this screen, so it can be seen from the main menu while the
  // screen itself is hidden.
  Object& badge =
      ui::Shape(opener.Owner(), "NotiGift", {ui::kTopRight, {6, 6}, {30, 30}}, ui::shape::Disc(), ui::colour::kRed)
          .Owner();
  ui::Label(badge, "Mark", ui::Inside(), "!", {.size = 20, .font = Font::kBlack});
  menu.NotiGift = badge;
  AddOpening(scene, menu);
}

}  // namespace content::screens
