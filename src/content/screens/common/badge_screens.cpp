#include "content/screens/common/badge_screens.h"

#include <fmt/format.h>

#include "content/kit/ui/widgets.h"
#include "content/screens/driving/hud_parts.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "engine/ui/upright_place.h"
#include "game/foundation/ui/notices.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/badges.h"

using namespace engine;

namespace content::screens {
namespace {

struct Popup {
  Object& popup;
  Text& text;
  Object& earned;
};

constexpr Vec2 kChip{250, 56}, kUprightChip{216, 48};
constexpr Vec2 kBanner{460, 96}, kUprightBanner{216, 72};
constexpr float kStep = 6;  ///< Between two of them.

/// The streak chips and the earned banners stand in one column that gives the newest the next place: wide, in the
/// middle below the job's line; upright, in the middle below the radio's tray, clear of the finds and the map.
Object& AddStand(Object& screen) {
  // The job's line stands 176 down and is 58 high (see AddMissionScreens); upright, the radio's tray reaches 438 down
  // (see AddRadio).
  constexpr float kBelowJobLine = 176.f + 58.f + ui::kGap, kUprightBelowRadio = 438.f + 8.f;
  Object& stand = ui::Column(screen, "Popups", {ui::kTop, {0, -kBelowJobLine}, {kBanner.x, 3 * kBanner.y}}, kStep);
  Layout& layout = *stand.Get<Layout>();
  layout.align = {0.5f, 1};
  layout.byArrival = true;
  ui::Upright(stand,
              {ui::kTop, {0, -kUprightBelowRadio}, {kUprightBanner.x, kUprightBanner.y + kStep + kUprightChip.y}});
  return stand;
}

/// A chip that shows the streak, and a banner for the badge earned.
Popup AddPopup(Object& stand, std::string name, std::string_view caption, SpritePtr icon, std::string earnedName) {
  Object& chip = ui::Panel(stand, std::move(name), ui::Sized(kChip.x, kChip.y).Hidden(), ui::colour::kGlass);
  ui::Upright(chip, ui::Sized(kUprightChip.x, kUprightChip.y));
  chip.Get<Image>()->catches = Graphic::Catch::kNothing;
  Object& picture =
      ui::Picture(chip, "Icon", {ui::kLeft, {12, 0}, {40, 40}}, std::move(icon), ui::colour::kAmber).Owner();
  ui::Upright(picture, {ui::kLeft, {8, 0}, {32, 32}});
  // Two words break into two lines where the chip is narrow.
  Object& words = ui::Label(chip, "Caption", {ui::kLeft, {62, 0}, {120, 44}}, caption,
                            {.size = ui::type::kCaption, .align = ui::kAlignLeft, .wraps = true})
                      .Owner();
  ui::Upright(words, {ui::kLeft, {46, 0}, {96, 44}});
  Text& text = ui::Label(chip, "Multiplier", {ui::kRight, {-12, 0}, {64, 44}}, "",
                         {ui::type::kHeading, ui::colour::kAmber, Font::kBlack});
  ui::Upright(text.Owner(), {ui::kRight, {-8, 0}, {64, 44}});
  ui::PopIn(chip);

  Object& banner =
      ui::Panel(stand, std::move(earnedName), ui::Sized(kBanner.x, kBanner.y).Hidden(), ui::colour::kPanel);
  ui::Upright(banner, ui::Sized(kUprightBanner.x, kUprightBanner.y));
  banner.Get<Image>()->catches = Graphic::Catch::kNothing;
  Object& trophy =
      ui::Picture(banner, "Icon", {ui::kLeft, {20, 0}, {64, 64}}, ui::icon::kTrophy, ui::colour::kAmber).Owner();
  ui::Upright(trophy, {ui::kLeft, {10, 0}, {44, 44}});
  Object& earned = ui::Label(banner, "Earned", {ui::kTopLeft, {100, -10}, {340, 30}}, "BADGE EARNED",
                             {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .align = ui::kAlignLeft})
                       .Owner();
  ui::Upright(earned, {ui::kTopLeft, {62, -6}, {146, 26}});
  Object& title =
      ui::Title(banner, "Name", {ui::kBottomLeft, {100, 10}, {340, 48}}, caption, ui::type::kHeading, ui::kAlignLeft)
          .Owner();
  ui::Upright(title, {ui::kBottomLeft, {62, 6}, {146, 38}});
  ui::PopIn(banner);
  return {chip, text, banner};
}

}  // namespace

void AddBadgePopups(Scene& scene, Object& rewardNotice) {
  Object& screen = ui::SafeArea(ui::Screen(scene.Add("Badges"), ui::order::kHud + 2));
  BedgeManager& badges = screen.Add<BedgeManager>();
  Object& stand = AddStand(screen);
  const Popup rampage = AddPopup(stand, "Rampage", "RAMPAGE", ui::icon::kBolt, "Bedge");
  badges.Rampage = rampage.popup, badges._text = rampage.text, badges.Bedge = rampage.earned;
  const Popup sonic = AddPopup(stand, "Sonic", "SONIC", ui::icon::kSpeed, "Bedge1");
  badges.Sonic = sonic.popup, badges._sonicText = sonic.text, badges.Bedge1 = sonic.earned;
  const Popup eagle = AddPopup(stand, "LikeAnEagle", "LIKE AN EAGLE", ui::icon::kFlag, "Bedge2");
  badges.LikeAnEagle = eagle.popup, badges._likeAnEagleText = eagle.text, badges.Bedge2 = eagle.earned;
  const Popup trend = AddPopup(stand, "TrendMaster1", "TREND MASTER", ui::icon::kStar, "Bedge3");
  badges.TrendMaster1 = trend.popup, badges._trendMasterText = trend.text, badges.Bedge3 = trend.earned;
  // Over the top tools it would hide what a player may want to tap; upright, the line has room for a chip and one
  // panel, so the notice waits for a banner to go.
  rewardNotice.SetParent(&stand, Keep::kLocalPose);
  for (const Popup* popup : {&rampage, &sonic, &eagle, &trend}) KOV_NotificationManager::WaitFor(popup->earned);
}

namespace {

constexpr std::pair<const char*, int> kLeaders[] = {
    {"Dunmir_Ace", 98420}, {"MudQueen", 91250},    {"RockCrawler7", 87730}, {"Sawdust", 80140},   {"TimberTom", 76600},
    {"QuarryKid", 71980},  {"WinchWizard", 66310}, {"BogHopper", 60050},    {"Harbourer", 55720}, {"Ferrule", 50400}};
constexpr float kRowHeight = 38.f, kRowGap = 4.f;
/// Wide, the card hangs below the level bar at the top left, which stands in front of it.
constexpr Vec2 kTableSize{760, 600}, kTableAt{0, -30};
/// Upright, the card takes the width of the narrowest phone's screen but for its margins, and its rows close up.
constexpr Vec2 kUprightTableSize{ui::kUprightDialogWidth, 600};
constexpr float kUprightRow = kUprightTableSize.x - 2 * ui::kMargin;
constexpr float kUprightFollow = 96.f, kUprightScore = 76.f;

void AddLeaderRow(Object& rows, ScoreTable& table, int index, const char* name, int score) {
  Object& row = ui::Panel(rows, fmt::format("Row{}", index), ui::Sized(0, kRowHeight), ui::colour::kCard, 8);
  row.Get<Image>()->catches = Graphic::Catch::kNothing;
  ui::Label(row, "Rank", {ui::kLeft, {10, 0}, {40, 32}}, std::to_string(index + 1),
            {.size = 20, .colour = ui::colour::kAmber, .font = Font::kBlack});
  Object& shownName =
      ui::Label(row, "Name", {ui::kLeft, {60, 0}, {260, 32}}, name, {.size = 20, .align = ui::kAlignLeft}).Owner();
  Object& shownScore = ui::Label(row, "Score", {ui::kRight, {-150, 0}, {140, 32}}, fmt::format("{}", score),
                                 {.size = 20, .font = Font::kMedium, .align = ui::kAlignRight})
                           .Owner();
  ui::Group(row, "Bedge", {ui::kRight, {-290, 0}, {10, 10}});
  Button& follow =
      ui::Button(row, "Follow", {ui::kRight, {-8, 0}, {120, 32}}, {.text = "Follow", .round = true, .textSize = 17});
  follow.clicked.Bind(table, &ScoreTable::FollowF, index);
  // Upright, the name gives up what the score and the narrower button need.
  constexpr float kScoreRight = 8 + kUprightFollow + ui::kGap;
  ui::Upright(follow.Owner(), {ui::kRight, {-8, 0}, {kUprightFollow, 32}});
  ui::Upright(shownScore, {ui::kRight, {-kScoreRight, 0}, {kUprightScore, 32}});
  ui::Upright(shownName, {ui::kLeft, {60, 0}, {kUprightRow - 60 - kScoreRight - kUprightScore - 8, 32}});
}

}  // namespace

void AddScoreTable(Scene& scene) {
  Object& screen = ui::Screen(scene.Add("ScoreBoard"), ui::order::kMenus + 1);
  const ui::DialogParts dialog = ui::Dialog(screen, "ScoreTable", "LEADERBOARD", kTableSize);
  dialog.card.Get<Widget>()->SetAnchoredPosition(kTableAt);
  ui::Upright(dialog.card, {ui::kCentre, {}, kUprightTableSize});
  ui::CloseButton(dialog).Owner().SetName("CloseScoreTable");
  ScoreTable& table = dialog.root.Add<ScoreTable>();

  Object& you = ui::Panel(dialog.body, "You", {ui::kAlongTop, {}, {0, 52}}, ui::colour::kWell, 10);
  ui::Picture(you, "Icon", {ui::kLeft, {12, 0}, {30, 30}}, ui::icon::kPerson, ui::colour::kAmber);
  table.MyName = ui::Label(you, "MyName", {ui::kLeft, {52, 0}, {300, 36}}, "", {.size = 22, .align = ui::kAlignLeft});
  constexpr float kBedgesWidth = 3 * 40 + 16;
  ui::Upright(table.MyName->Owner(), {ui::kLeft, {52, 0}, {kUprightRow - 52 - 12 - kBedgesWidth - ui::kGap, 36}});
  Object& bedges = ui::Row(you, "Bedges", {ui::kRight, {-12, 0}, {kBedgesWidth, 40}}, 8);
  bedges.Get<Layout>()->align = ui::kAlignRight;
  for (const SpritePtr& icon : {SpritePtr(ui::icon::kSpeed), SpritePtr(ui::icon::kBolt), SpritePtr(ui::icon::kFlag)})
    ui::Picture(bedges, "Bedge", ui::Sized(40, 40), icon, ui::colour::kAmber);

  Object& window = ui::Group(dialog.body, "Board", ui::Inside({0, 0, 0, 64}));
  window.Add<Mask>().cornerRadius = ui::kRadius;
  Object& bg = ui::Shape(window, "BG", {ui::kCentre, {0, -765}, {900, 260}}, ui::shape::Glow(),
                         ui::colour::kAmber.WithAlpha(0.22f))
                   .Owner();
  table.BG = bg;
  Object& rows = ui::Column(window, "Content", ui::Inside(), kRowGap);
  rows.Get<Layout>()->fillsAcross = true;
  table.Content = rows;
  for (int i = 0; i < int(std::size(kLeaders)); ++i)
    AddLeaderRow(rows, table, i, kLeaders[i].first, kLeaders[i].second);
  constexpr float kFrameOver = 4;  // The frame stands a little proud of the row it marks, above and below.
  constexpr float kWideRow = kTableSize.x - 2 * ui::kMargin;
  Object& frame = ui::Shape(rows.Child(0), "Cerceve", {ui::kCentre, {}, {kWideRow, kRowHeight + kFrameOver}},
                            ui::shape::Frame(10, 3), ui::colour::kAmber)
                      .Owner();
  ui::Upright(frame, {ui::kCentre, {}, {kUprightRow, kRowHeight + kFrameOver}});
  frame.Get<Widget>()->ignoresLayout = true;
  table.Cerceve = frame;
  table.Bedges = bedges;

  Object& hud = ui::SafeArea(ui::Screen(scene.Add("ScoreButton"), ui::order::kHud + 1));
  // Beside the foot of the map's tile: the phone's line holds the finds, below the phone stands the job's checklist,
  // and under the tile there is no room clear of the walking stick.
  constexpr float kTileRight = ui::kMargin + 180.f, kTileFoot = 262.f + 180.f;
  Button& open = ui::Button(hud, "OpenScoreTable", {ui::kTopLeft, {kTileRight + ui::kGap, -(kTileFoot - 64)}, {64, 64}},
                            {.icon = ui::icon::kTrophy, .tone = ui::Tone::kGlass, .round = true, .sound = 1});
  // Upright, in the supplies' line, beside the cards' button at its left.
  ui::Upright(open.Owner(), {ui::kTopLeft, {ui::kMargin + 64 + ui::kGap, -driving::upright::kSuppliesLine}, {64, 64}});
  open.clicked.Bind(dialog.root, &Object::SetActive, true);
}

}  // namespace content::screens
