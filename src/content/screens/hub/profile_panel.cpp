/*
 * Builds the player's profile dialog and the main menu button that opens it. AddProfilePanel makes
 * the dialog on a screen of its own, puts a KOV_CharacterCustom on its card and hands that
 * component to AddBadges and AddToys. Those two create every badge and toy in its locked look and
 * store the groups in the component, which can then reach the items through them. The order in
 * which items are added therefore matters as much as their looks.
 */
#include "content/screens/hub/profile_panel.h"

#include "content/kit/ui/widgets.h"
#include "content/screens/common/plush_toys.h"
#include "content/screens/hub/menu_panels.h"
#include "engine/scene/scenes.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/profile.h"
#include "game/progression/question_cards.h"

namespace content::screens {

using namespace engine;

namespace {

constexpr float kBadge = 96.f, kToy = 104.f;
/// Upright, the card takes the width of the narrowest phone's screen but for its margins and hangs below the wallet's
/// lines, which stand in front of it; the toys stand in two rows under the badges.
constexpr Vec2 kUprightCard{ui::kUprightDialogWidth, 620};
// Width left inside the upright card once a margin is taken off each side.
constexpr float kUprightBody = kUprightCard.x - 2 * ui::kMargin;
constexpr int kUprightToyColumns = 3;
// Two rows of toys and the gap between them, 208 plus one gap. With three columns that holds up to
// six toys.
constexpr float kUprightShelf = 2 * kToy + ui::kGap;

struct BadgeLook {
  const char* name;
  SpritePtr icon;
  Colour colour;
};
/// In the order the profile reads them: speed, rampage, air time.
const BadgeLook kBadges[] = {{"Sonic", ui::icon::kSpeed, ui::colour::kBlue},
                             {"Rampage", ui::icon::kBolt, ui::colour::kRed},
                             {"LikeAnEagle", ui::icon::kNavigation, ui::colour::kGreen}};

// Lays two sets over each other at the same `place`: empty slots with a lock, then the coloured
// badges. Showing a badge covers its lock, so the slots never need to change.
void AddBadges(Object& body, KOV_CharacterCustom& profile) {
  const float width = 3 * kBadge + 2 * ui::kGap;
  ui::Label(body, "BadgesCaption", {ui::kTopLeft, {0, -96}, {width, 30}}, "BADGES",
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kBlack, .align = ui::kAlignLeft});
  const ui::Place place{ui::kTopLeft, {0, -132}, {width, kBadge}};
  Object& slots = ui::Row(body, "BadgeSlots", place);
  for (const BadgeLook& badge : kBadges) {
    // A corner radius of 48 is half of the 96 side, which makes the slot round.
    Object& slot = ui::Panel(slots, std::string(badge.name) + "Slot", ui::Sized(kBadge, kBadge), ui::colour::kWell, 48);
    ui::Picture(slot, "Locked", {ui::kCentre, {}, {44, 44}}, ui::icon::kLock, ui::colour::kSlate);
  }
  // Over the slots, each shown once its badge is earned.
  Object& earned = ui::Group(body, "Bedges", place);
  for (const BadgeLook& badge : kBadges) {
    // The badge's index comes from its address within kBadges, so the loop must go by reference; a
    // copy would have an unrelated address. The third badge has index 2 and stands at 192 plus two
    // gaps, over the third slot.
    const float x = float(&badge - kBadges) * (kBadge + ui::kGap);
    Object& icon =
        ui::Panel(earned, std::string(badge.name) + "Bedge", {ui::kLeft, {x, 0}, {kBadge, kBadge}}, badge.colour, 48);
    ui::Picture(icon, "Icon", {ui::kCentre, {}, {56, 56}}, badge.icon, ui::colour::kText);
    icon.SetActive(false);
  }
  profile.Bedges = earned;
}

void AddToys(Object& body, KOV_CharacterCustom& profile) {
  const float width = kPlushToys * kToy + (kPlushToys - 1) * ui::kGap;
  // The caption floats 8 above the shelf: at 104 + 8 = 112 from the bottom when wide, and above
  // both rows when upright.
  Object& caption =
      ui::Label(
          body, "ToysCaption", {ui::kBottomLeft, {0, kToy + 8}, {width, 30}}, "PLUSH TOYS",
          {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kBlack, .align = ui::kAlignLeft})
          .Owner();
  ui::Upright(caption, {ui::kBottomLeft, {0, kUprightShelf + 8}, {kUprightBody, 30}});
  Object& shelf = ui::Row(body, "Pelus", {ui::kBottomLeft, {}, {width, kToy}});
  constexpr float kUprightWidth = kUprightToyColumns * kToy + (kUprightToyColumns - 1) * ui::kGap;
  ui::Upright(shelf, {ui::kBottomLeft, {}, {kUprightWidth, kUprightShelf}}, kUprightToyColumns);
  // A last line that isn't full starts at the left instead of being centred.
  shelf.Get<Layout>()->align = ui::kAlignTopLeft;
  // Children follow the order of the data, so the toy at an index in pelusData is the child at
  // that index on the shelf.
  for (const auto& toy : PlushToys()->data) {
    Object& place = ui::Panel(shelf, toy.Name, ui::Sized(kToy, kToy), ui::colour::kCard, 18);
    ui::Picture(place, "Toy", ui::Inside(8), toy.Icon);
    // Added after the picture and as large as the place, so it hides the toy behind a question
    // mark until it is switched off.
    Object& cover = ui::Panel(place, "Cover", ui::Inside(), ui::colour::kWell, 18);
    ui::Title(cover, "Mark", ui::Inside(), "?", ui::type::kTitle);
  }
  profile.Pelus = shelf;
  profile.pelusData = PlushToys();
}

}  // namespace

void AddProfilePanel(Scene& scene, Object& mainMenu) {
  // Beside the player's name.
  Button& open = ui::Button(mainMenu, "OpenProfile", PlayerPlace(1),
                            {.text = "PROFILE",
                             .icon = ui::icon::kTrophy,
                             .tone = ui::Tone::kGlass,
                             .round = true,
                             .sound = button_sound::kOpen});

  // One step above the menus' order, so the dialog appears in front of the menu that opened it.
  Object& screen = ui::Screen(scene.Add("ProfileScreen"), ui::order::kMenus + 1);
  const ui::DialogParts dialog = ui::Dialog(screen, "Profile", "PROFILE", {640, 500});
  ui::Upright(dialog.card, {ui::kTop, {0, -kUprightBelowWallet}, kUprightCard});
  ui::CloseButton(dialog);
  auto& profile = dialog.card.Add<KOV_CharacterCustom>();
  profile.LvlTxt =
      ui::Title(dialog.body, "LvlTxt", {ui::kTopLeft, {0, 0}, {180, 48}}, "LV. 1", ui::type::kTitle, ui::kAlignLeft);
  ui::Label(dialog.body, "XpCaption", {ui::kTopLeft, {192, -4}, {200, 24}}, "XP",
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kBlack, .align = ui::kAlignLeft});
  profile.xpSlider = ui::Bar(dialog.body, "XpBar", {ui::kTopLeft, {192, -32}, {380, 16}});
  Object& xpTrack = *profile.xpSlider->Owner().Parent();  // The bar's filling stands in its track.
  // The upright bar starts at 192 like the wide one and runs to the body's right edge. The place
  // goes to the track, since the slider's own object is just the filling.
  ui::Upright(xpTrack, {ui::kTopLeft, {192, -32}, {kUprightBody - 192, 16}});
  AddBadges(dialog.body, profile);
  AddToys(dialog.body, profile);
  open.clicked.Bind(dialog.root, &Object::SetActive, true);
}

}  // namespace content::screens
