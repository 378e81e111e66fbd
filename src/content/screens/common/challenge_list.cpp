/*
 * Turns challenges.json into two sets of objects: the manager with a component for each challenge,
 * and the menu screen with a summary, a list to do and a list done. Both go through the same
 * reader, so they see the same rows in the same order and under the same check of group size. A
 * challenge's save slot names its object in both sets.
 */
#include "content/screens/common/challenge_list.h"

#include <fmt/format.h>

#include "content/kit/ui/widgets.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/foundation/ui/menus.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/progression/challenges.h"

using namespace engine;

namespace content::screens {
namespace {

/// Every challenge of the file, in order: each group of three after the one before.
template <class F>
void ForEachChallenge(F visit) {
  for (const Table& group : Table::Load("challenges.json")["groups"].Items()) {
    const std::vector<Table> rows = group.Items();
    // Checked before any row of the group is visited. The message and the upright summary's height
    // are written for three, so they must change along with `kGroupSize`.
    if (rows.size() != size_t(ChallengeManager::kGroupSize)) group.Reject("expected a group of three");
    for (const Table& row : rows) visit(row);
  }
}

}  // namespace

void AddChallengeList(Scene& scene) {
  Object& list = scene.Add("ChallengeManager");
  ChallengeManager& manager = list.Add<ChallengeManager>();
  ForEachChallenge([&](const Table& row) {
    auto& challenge = list.AddChild(row["saveSlot"].String()).Add<IntReachableChallenge>();
    challenge.title = row["name"].String();
    challenge.saveSlot = row["saveSlot"].String();
    challenge.Reward = row["reward"].Int();
    challenge.TargetDelegateIndex = row["event"].Int();
    // The lookup decides what is valid, not the numbers in the message: adding an event means
    // changing that text by hand.
    if (!challenge_event::ByIndex(challenge.TargetDelegateIndex)) row["event"].Reject("expected 0 to 10");
    challenge.targetCount = row["target"].Int();
    challenge.incremental = row.Bool("incremental", false);
    // Comes last because the entry takes its title and event from the component, which must be
    // filled by then.
    manager.challengeDatas.push_back({challenge.title, challenge.TargetDelegateIndex, challenge});
  });
}

namespace {

constexpr float kRowHeight = 56.f;

/// Children: 0 the icon, 1 the title, 2 the done mark, 3 the reward with its Text.
Object& AddRow(Object& list, const std::string& name) {
  Object& row = ui::Panel(list, name, ui::Sized(0, kRowHeight), ui::colour::kCard, 10);
  row.Get<Image>()->catches = Graphic::Catch::kNothing;
  ui::Picture(row, "Icon", {ui::kLeft, {12, 0}, {30, 30}}, ui::icon::kFlag, ui::colour::kAmber);
  ui::Label(row, "Title", {ui::kLeft, {52, 0}, {250, 40}}, "", {.size = 20, .align = ui::kAlignLeft});
  // Starts hidden because it shares the row's right end with the reward: the mark covers 14 to 46
  // in from the edge, the coin 10 to 38. Show one of them at a time.
  ui::Picture(row, "Done", ui::Place{ui::kRight, {-14, 0}, {32, 32}}.Hidden(), ui::icon::kCheck, ui::colour::kGreen);
  Object& reward = ui::Group(row, "Reward", {ui::kRight, {-10, 0}, {110, 40}});
  ui::Label(reward, "Amount", {ui::kRight, {-34, 0}, {80, 36}}, "",
            {20, ui::colour::kAmber, Font::kBlack, ui::kAlignRight});
  ui::Picture(reward, "Coin", {ui::kRight, {0, 0}, {28, 28}}, ui::picture::Coin());
  return row;
}

/// Children: 0 its Text, 1 its check mark.
Object& AddSummaryRow(Object& column, int index) {
  Object& row = ui::Panel(column, fmt::format("VisualChallenges[{}]", index), ui::Sized(0, 44), ui::colour::kWell, 10);
  row.Get<Image>()->catches = Graphic::Catch::kNothing;
  // The 56 kept free at the right is for the check mark, which reaches 44 in from the edge.
  ui::Label(row, "Title", ui::Inside({16, 0, 56, 0}), "", {.size = 20, .align = ui::kAlignLeft});
  ui::Picture(row, "Check", ui::Place{ui::kRight, {-14, 0}, {30, 30}}.Hidden(), ui::icon::kCheck, ui::colour::kGreen);
  return row;
}

/// Upright, the card stands below the wallet, as wide as the narrowest screen allows, and the lists one above the
/// other.
constexpr Vec2 kUprightCard{462, 596};
// The card's height less the body's margin of 24 above and below: 548.
constexpr float kUprightBody = kUprightCard.y - 48;

/// Upright, the list's heading stands `uprightTop` below the body's top, and the list below it for `uprightHeight`.
Object& AddList(Object& body, const std::string& name, const char* heading, float left, float width, float uprightTop,
                float uprightHeight) {
  Object& caption = ui::Label(body, name + "Heading", {ui::kTopLeft, {left, -142}, {width, 30}}, heading,
                              {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .align = ui::kAlignLeft})
                        .Owner();
  ui::Upright(caption, {ui::kAlongTop, {0, -uprightTop}, {0, 30}});
  // Down the card's left or right half, below the headings.
  constexpr float kTop = 176.f;
  // Stretched over the body's height, then made `kTop` shorter and moved down by half of that, so
  // that only the top edge gives way. In the wide card the body is 540 - 48 = 492 high, and the
  // list runs from 176 down to 492.
  ScrollView& scroll = ui::ScrollList(body, name, {{{0, 0}, {0, 1}, {0, 0.5f}}, {left, -kTop / 2}, {width, -kTop}},
                                      Layout::Flow::kColumn, 8);
  ui::Upright(scroll.Owner(), {ui::kAlongTop, {0, -uprightTop - 34}, {0, uprightHeight}});
  // Rows must go into the scrolled content, not the frame around it, so that is what callers get.
  return scroll.content->Owner();
}

}  // namespace

// Adds the screen hidden and enters it in `menus`; the caller decides what opens it.
Object& AddChallengesScreen(Object& parent, MenuActiver& menus) {
  Object& screen = ui::Group(parent, "Challenges", ui::Inside().Hidden());
  Object& card = ui::Panel(screen, "Card", {ui::kCentre, {0, -20}, {900, 540}}, ui::colour::kPanel, 20);
  ui::Upright(card, {ui::kTop, {0, -316}, kUprightCard});
  Object& body = ui::Group(card, "Body", ui::Inside(24));
  ui::Title(body, "Heading", {ui::kAlongTop, {0, 0}, {0, 40}}, "CHALLENGES", ui::type::kHeading, ui::kAlignLeft);
  ui::Button(card, "CloseChallenges", {ui::kTopRight, {-12, -12}, {52, 52}},
             {.icon = ui::icon::kClose, .round = true, .sound = button_sound::kBack})
      .clicked.Bind(menus, &MenuActiver::OpenMenuByName, std::string(MenuActiver::kRootMenu));

  ChallengeManagerMenu& menu = screen.Add<ChallengeManagerMenu>();
  Object& summary = ui::Row(body, "Summary", {ui::kAlongTop, {0, -52}, {0, 44}}, 10);
  // Upright, the summary's rows stand one above the other, as wide as the card's body.
  constexpr float kUprightSummaryRow = 36;
  ui::Upright(summary, {ui::kAlongTop, {0, -52}, {0, 3 * kUprightSummaryRow + 2 * 10}}, 1);
  for (int k = 0; k < ChallengeManager::kGroupSize; ++k) {
    Object& row = AddSummaryRow(summary, k);
    // Wide, equal shares of the line for the three rows; upright, each has the fixed size below.
    row.Get<Widget>()->flex = 1.f;
    ui::Upright(row, ui::Sized(kUprightCard.x - 48, kUprightSummaryRow));
    menu.VisualChallenges.push_back(row);
  }
  // The body's width less a gap of 16, halved: 418 each, so the second list starts at 434 and ends
  // at the body's edge, 852.
  const float half = (900.f - 48.f - 16.f) / 2.f;
  // Upright, below the summary: the list to do gets the larger share.
  constexpr float kUprightOpenTop = 52 + 3 * kUprightSummaryRow + 2 * 10 + 8, kUprightOpenHeight = 160;
  // Adds up to 188 + 34 + 160 + 8 = 390, where 34 is a heading with its gap. The list done gets
  // what is left of the body: 548 - 390 - 34 = 124. Anything added above comes out of that.
  constexpr float kUprightSecond = kUprightOpenTop + 34 + kUprightOpenHeight + 8;
  Object& open = AddList(body, "ChallengeScroll", "TO DO", 0, half, kUprightOpenTop, kUprightOpenHeight);
  menu.CompletedScroll =
      AddList(body, "CompletedScroll", "DONE", half + 16.f, half, kUprightSecond, kUprightBody - kUprightSecond - 34);
  // Every row starts in the list to do, whatever its progress; the list done is built empty and
  // its content handed to the menu. `maxValue` is a field apart from the `target` that
  // AddChallengeList reads, so changing one in the file leaves the other as it was.
  ForEachChallenge([&](const Table& row) {
    const std::string slot = row["saveSlot"].String();
    menu.challenges.push_back({.Name = row["name"].String(),
                               .saveSlot = slot,
                               .countSlot = row.Has("countSlot") ? row["countSlot"].String() : "",
                               .maxValue = row.Int("maxValue", 0),
                               .reward = row["reward"].Int(),
                               .ButtonTrans = AddRow(open, slot)});
  });
  // The close button leads to the same root menu that is given here.
  menus._menu.push_back({"Challenges", MenuActiver::kRootMenu, screen});
  return screen;
}

}  // namespace content::screens
