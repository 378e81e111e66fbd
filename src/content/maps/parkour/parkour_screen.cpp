/*
 * Builds the parkour screen as a tree of widgets and connects it to the components that run it.
 * One root carries ParkourMapUI and has the clock and the result dialog under it. Helpers fill the
 * dialog's body from top to bottom with the top line, the score table, the gold and the summary,
 * and ParkourScoreTable gets their labels through its fields, set from return values or by the
 * helpers themselves. The places, times and amounts written here are starting texts.
 */
#include "content/maps/parkour/parkour_screen.h"

#include <fmt/format.h>

#include "content/kit/ui/widgets.h"
#include "content/maps/modes/course_kit.h"
#include "engine/scene/scenes.h"
#include "game/foundation/relays/object_relays.h"
#include "game/missions/modes/mode_timer.h"
#include "game/missions/modes/parkour_map.h"
#include "game/missions/modes/parkour_score_table.h"

namespace content::parkour {

using namespace engine;

namespace {

/// Narrow enough for an upright phone.
const Vec2 kCard{500, 560};
// 48 less than the width of kCard, so the two change together.
constexpr float kInner = 452;  ///< The card's width inside its margins.
constexpr float kRowHeight = 34, kHeaderHeight = 24;
constexpr int kRows = 5;
/// The table's columns: the place, the name, the car and the time.
constexpr std::array<float, 4> kColumns{36, 170, 110, 90};
constexpr float kCellGap = 6;

// Holds references, so both labels must exist before a Top can be made; AddTopLine builds them and
// returns the pair for the caller to put in the score table.
struct Top {
  Text& place;
  Text& time;
};

Top AddTopLine(Object& body) {
  Object& line = ui::Group(body, "Top", {ui::kAlongTop, {}, {0, 56}});
  ui::Label(line, "PlaceCaption", {ui::kLeft, {}, {80, 30}}, "PLACE",
            {.colour = ui::colour::kMuted, .align = ui::kAlignLeft});
  Text& place = ui::Label(line, "topPosText", {ui::kLeft, {84, 0}, {60, 56}}, "1",
                          {.size = ui::type::kDisplay, .colour = ui::colour::kAmber, .font = Font::kBlack});
  ui::Label(line, "TimeCaption", {ui::kRight, {-160, 0}, {70, 30}}, "TIME", {.colour = ui::colour::kMuted});
  Text& time = ui::Label(line, "topTimeText", {ui::kRight, {}, {160, 56}}, "00:00",
                         {.size = ui::type::kDisplay, .font = Font::kBlack, .align = ui::kAlignRight});
  return {place, time};
}

/// Cells along a row from its left, each `size` high.
void AddCells(Object& row, const std::array<std::string_view, 4>& texts, float size, Colour colour) {
  // The cells start at 8, 50, 226 and 342 and the last ends at 432, inside the 452 of kInner; a
  // wider column has only those 20 to grow into.
  float x = 8;
  for (size_t c = 0; c < texts.size(); ++c) {
    // The place is centred, the time is set against the right edge so that its digits line up
    // between rows, and the name and car start at the left.
    const Vec2 align = c == 0 ? Vec2{0.5f, 0.5f} : c == 3 ? ui::kAlignRight : ui::kAlignLeft;
    ui::Label(row, std::array{"Place", "Name", "Car", "Time"}[c], {ui::kLeft, {x, 0}, {kColumns[c], size}}, texts[c],
              {.size = size * 0.55f, .colour = colour, .align = align});
    x += kColumns[c] + kCellGap;
  }
}

/// Child 0 the header, children 1 to 5 the rows; a row's children are its place, name, car and time.
Object& AddTable(Object& body) {
  // The 4 added to each row is the column's spacing, given again in the next call: 24 + 5 * (34 +
  // 4) = 214.
  const float height = kHeaderHeight + kRows * (kRowHeight + 4);
  // Starts 64 down, which leaves 8 under the 56 of the top line.
  Object& table = ui::Column(body, "Table", {ui::kAlongTop, {0, -64}, {0, height}}, 4);
  Object& header = ui::Group(table, "Header", ui::Sized(kInner, kHeaderHeight));
  AddCells(header, {"", "DRIVER", "CAR", "TIME"}, kHeaderHeight, ui::colour::kMuted);
  // Counts from 1 because the header is child 0, so r is at once the row's child index and the
  // place printed in it.
  for (int r = 1; r <= kRows; ++r) {
    Object& row =
        ui::Shape(table, fmt::format("Row{}", r), ui::Sized(kInner, kRowHeight), ui::shape::Box(8), ui::colour::kWell)
            .Owner();
    AddCells(row, {fmt::format("{}", r), "", "", "00:00"}, kRowHeight, ui::colour::kText);
  }
  return table;
}

/// A line of gold: its caption over the coin and the amount; the line, their parent, pops in.
Text& AddGoldLine(Object& row, std::string name, std::string_view caption) {
  Object& line = ui::Panel(row, std::move(name), ui::Sized(140, 64), ui::colour::kCard, 12);
  ui::Label(line, "Caption", {ui::kTop, {0, -4}, {120, 22}}, caption,
            {.size = ui::type::kBody - 6, .colour = ui::colour::kMuted});
  ui::Picture(line, "Coin", {ui::kBottomLeft, {10, 8}, {28, 28}}, ui::picture::Coin());
  // The amount stays a direct child of the line, since the line is reached as its parent. Coin and
  // amount take 38 and 98 of the 140 across.
  return ui::Label(
      line, "Amount", {ui::kBottomRight, {-10, 4}, {88, 36}}, "00",
      {.size = ui::type::kHeading, .colour = ui::colour::kAmber, .font = Font::kBlack, .align = ui::kAlignRight});
}

// Three lines of 140 with two gaps of 16 come to 452, exactly kInner, so a fourth would not fit.
void AddRewards(Object& body, ParkourScoreTable& table) {
  Object& row = ui::Row(body, "Rewards", {ui::kAlongBottom, {0, 78}, {0, 64}}, 16);
  table.posText = AddGoldLine(row, "PlaceGold", "PLACE");
  table.flagText = AddGoldLine(row, "FlagGold", "FLAGS");
  table.totalText = AddGoldLine(row, "TotalGold", "TOTAL");
}

/// The run once more, small, beside the next button.
void AddSummary(Object& body, ParkourScoreTable& table) {
  const ui::Lettering caption{.size = ui::type::kBody - 4, .colour = ui::colour::kMuted, .align = ui::kAlignLeft};
  const ui::Lettering value{.font = Font::kBlack, .align = ui::kAlignLeft};
  // 236 wide beside the button's 200, which leaves 16 of kInner between them.
  Object& line = ui::Group(body, "Summary", {ui::kBottomLeft, {}, {236, 64}});
  ui::Label(line, "PlaceCaption", {ui::kLeft, {}, {60, 30}}, "PLACE", caption);
  table.topPosText2 = ui::Label(line, "topPosText2", {ui::kLeft, {70, 0}, {26, 40}}, "1", value);
  ui::Label(line, "TimeCaption", {ui::kLeft, {100, 0}, {56, 30}}, "TIME", caption);
  table.topTimeText2 = ui::Label(line, "topTimeText2", {ui::kLeft, {156, 0}, {80, 40}}, "00:00", value);
}

}  // namespace

ParkourMapUI& AddParkourScreen(Scene& scene) {
  Object& hud = ui::SafeArea(ui::Screen(scene.Add("ParkourScreen"), ui::order::kMenus));
  Object& root = ui::Group(hud, "ParkourMapUI");
  auto& ui = root.Add<ParkourMapUI>();
  // Filled in by AddClock through its reference parameter, so it is null until that call and is
  // handed to the UI only after it.
  KOV_Timer* timer = nullptr;
  // Upright, below the level bar and the tools, beside the supplies.
  ui::Upright(course::AddClock(root, timer), {ui::kTopLeft, {ui::kMargin, -172}, {190, 64}});
  ui._timer = timer;

  ui::DialogParts result = ui::Dialog(root, "_parkourCompletedUI", "LEVEL COMPLETE", kCard);
  auto& table = result.root.Add<ParkourScoreTable>();
  const Top top = AddTopLine(result.body);
  table.topPosText = top.place;
  table.topTimeText = top.time;
  table.Table = AddTable(result.body);
  AddRewards(result.body, table);
  AddSummary(result.body, table);
  ui::Button(result.body, "Next", {ui::kBottomRight, {}, {200, 64}},
             {.text = "NEXT", .icon = ui::icon::kPlay, .tone = ui::Tone::kPrimary})
      .clicked.Bind(ui, &ParkourMapUI::NextLevel);
  // The relay sits on the dialog's own root, so enabling the dialog is what runs OpenRewards;
  // nothing here calls it directly.
  result.root.Add<OnEnableTrigger>().OnEnableEvent.Bind(table, &ParkourScoreTable::OpenRewards);
  ui._scoreTable = table;
  ui._parkourCompletedUI = result.root;
  return ui;
}

}  // namespace content::parkour
