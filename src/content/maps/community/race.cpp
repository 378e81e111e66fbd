#include "content/maps/community/race.h"

#include <fmt/format.h>

#include "content/kit/ui/widgets.h"
#include "content/maps/community/community.h"
#include "content/maps/land/map.h"
#include "content/maps/modes/course_kit.h"
#include "engine/net/net_view.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/modes/track_points.h"
#include "game/online/game_manager.h"
#include "game/online/online_race.h"
#include "game/world/world_tags.h"

namespace content::community {

using namespace engine;

namespace {

constexpr char kTrack[] = "Laps";
constexpr int kRoomObjectSerial = 1;  ///< The race's view among those the scene places.
constexpr Vec2 kPanelSize{400, 150};
constexpr Vec2 kBoardSize{440, 560};
constexpr Vec2 kUprightBoardSize{340, 560};
constexpr float kRowHeight = 38.f;
constexpr Vec2 kClockSize{190, 64};
constexpr Vec2 kArrowMarkSize{64, 40};  ///< The guidance arrow's mark, which stands at the top in the middle.
constexpr Vec2 kBoardButtonSize{64, 64};
/// Wide, the clock stands left of the arrow's mark, and the board's button left of the clock.
constexpr float kClockAt = -(kArrowMarkSize.x / 2 + ui::kGap + kClockSize.x / 2);
constexpr float kBoardButtonAt = kClockAt - (kClockSize.x / 2 + ui::kGap + kBoardButtonSize.x / 2);
/// Upright, the clock stands at the left below the driving tools, and the mark over it, clear of the level bar.
constexpr float kUprightClockAt = 120;
constexpr float kUprightMarkAt = kUprightClockAt + kClockSize.y / 2 + ui::kGap + kArrowMarkSize.y / 2;

struct RacePanel {
  Object& root;
  Text& status;
  Text& count;
  Button& ready;
};

/// At the left below the level bar, clear of the cars' seats that the player taps over the car; upright, lower down
/// beside the room's buttons, below the driving tools.
/// Narrow enough to leave the middle, where the car's seat is tapped, free.
const ui::Place kUprightPanel{ui::kLeft, {ui::kMargin, 120}, {200, 240}};

RacePanel AddRacePanel(Object& hud) {
  Object& panel = ui::Panel(hud, "RacePanel", {ui::kTopLeft, {ui::kMargin, -110}, kPanelSize}, ui::colour::kGlass);
  ui::Upright(panel, kUprightPanel);
  Text& status = ui::Label(panel, "RaceStatus", {ui::kTop, {0, -12}, {kPanelSize.x - 32, 34}},
                           "WAITING FOR ANOTHER DRIVER", {.size = ui::type::kBody, .wraps = true, .outlined = true});
  ui::Upright(status.Owner(), {ui::kTop, {0, -10}, {176, 90}});
  Object& line = ui::Row(panel, "ReadyLine", {ui::kBottom, {0, 14}, {kPanelSize.x - 32, 64}}, 20);
  // Upright, the count stands over the button.
  ui::Upright(line, {ui::kBottom, {0, 12}, {168, 120}}, 1);
  Text& count = ui::Label(line, "ReadyCount", ui::Sized(150, 44), "READY 0/1", {.size = ui::type::kBody});
  Button& ready = ui::Button(line, "Ready", {.size = {168, 64}, .shown = false},
                             {.text = "READY", .icon = ui::icon::kFlag, .tone = ui::Tone::kConfirm});
  return {panel, status, count, ready};
}

/// A card in the middle: a row for each player, their name and their time, and the close button.
OnlineFinishUI& AddFinishBoard(Scene& scene) {
  // Over the notices too, such as the level bar: nothing of the map's screens covers a line of it.
  Object& screen = ui::SafeArea(ui::Screen(scene.Add("FinishBoard"), ui::order::kNotices + 1));
  const ui::DialogParts dialog = ui::Dialog(screen, "OnlineFinishUI", "FINISH", kBoardSize);
  ui::Upright(dialog.card, {ui::kCentre, {}, kUprightBoardSize});
  auto& board = dialog.root.Add<OnlineFinishUI>();
  // In the room's order, which is the order of arriving in it.
  Object& column = ui::Column(dialog.body, "Times", ui::Inside(), 4);
  column.Get<Layout>()->align = {0.5f, 1};
  for (int i = 0; i < kSpawnPoints; ++i) {
    Object& row = ui::Group(column, fmt::format("rows[{}]", i), ui::Sized(kUprightBoardSize.x - 60, kRowHeight));
    Text& name = ui::Label(row, fmt::format("playerNameTexts[{}]", i), {ui::kLeft, {}, {170, kRowHeight}}, "",
                           {.size = ui::type::kBody, .align = ui::kAlignLeft});
    TextStyle typed = name.Style();
    typed.rich = false;  // As the player typed it.
    name.SetStyle(typed);
    Text& time = ui::Label(row, fmt::format("playerTimeTexts[{}]", i), {ui::kRight, {}, {100, kRowHeight}}, "",
                           {.size = ui::type::kBody, .font = Font::kBlack, .align = ui::kAlignRight});
    board.rows.emplace_back(row);
    board.playerNameTexts.emplace_back(name);
    board.playerTimeTexts.emplace_back(time);
  }
  ui::CloseButton(dialog).clicked.Bind(board, &OnlineFinishUI::Close);
  return board;
}

/// The track's points but the last, each an arch in turn, and the finish line at the last.
struct Course {
  TrackPointSetter& chain;
  Object& finish;
};

Course AddCourse(Scene& scene, const land::Map& map) {
  const std::vector<Pose> points = map.Checkpoints(kTrack);
  Object& root = scene.Add("RaceCourse");
  Object& chain = root.AddChild("RaceCheckpoints");
  auto& setter = chain.Add<TrackPointSetter>();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    setter.Locations.push_back(points[i].position);
    setter.Rotations.push_back(ToEuler(points[i].rotation));
  }
  setter.ArrayLength = int(setter.Locations.size()) - 1;
  chain.SetActive(false);

  // The arch answers only to this player's own car: the others' copies pass through it too.
  Object& checkpoint = course::AddCheckpoint(scene);
  checkpoint.Get<TrackPointTrigger>()->manualTrigger = true;
  auto& mine = checkpoint.Add<OnTriggerEnterWithTagWithMine>();
  mine.Tag = world_tag::kPlayer;
  mine.OnTriggetEnterEvent.Bind(*checkpoint.Get<TrackPointTrigger>(), &TrackPointTrigger::SetTrigger);
  setter.TrackPoint = checkpoint;

  Object& finish = course::AddFinishGate(root, "FinishLine");
  finish.SetPose(points.back().position, points.back().rotation);
  return {setter, finish};
}

/// The arrow's mark shares the top with the race's clock, beside it rather than under it.
void MakeRoomForTheArrowsMark(MissionHelper_Arrow& arrow) {
  ui::Upright(*arrow.TargetImage, {ui::kLeft, {ui::kMargin, kUprightMarkAt}, kArrowMarkSize});
}

}  // namespace

void AddRace(Scene& scene, const land::Map& map, GameManager& host, MissionHelper_Arrow& arrow) {
  Object& roomObject = scene.Add("OnlineMissionManager");
  roomObject.Add<NetView>().id = {0, kRoomObjectSerial};
  auto& race = roomObject.Add<OnlineMissionManager>();

  Object& hud = ui::SafeArea(ui::Screen(scene.Add("RaceHud"), ui::order::kHud + 1));
  const RacePanel panel = AddRacePanel(hud);
  race.readyCountText = panel.count;
  KOV_Timer* clock = nullptr;
  // Upright, the top is the driving tools': the clock takes the ready panel's place, which it leaves.
  Object& pill = course::AddClock(hud, clock);
  pill.Get<Widget>()->SetAnchoredPosition({kClockAt, -ui::kMargin});
  ui::Upright(pill, {ui::kLeft, {ui::kMargin, kUprightClockAt}, kClockSize});
  MakeRoomForTheArrowsMark(arrow);
  race._timer = clock;
  race.onlineFinishUI = AddFinishBoard(scene);
  const Course course = AddCourse(scene, map);

  host.OnPlayerCharacterSpawnEvent.Bind(race, [&race](Object&) { race.PlayerSpawned(); });
  panel.ready.clicked.Bind(race, &OnlineMissionManager::ReadyButtonPressed);
  panel.ready.clicked.Bind(race, [ready = Ref<Object>(panel.ready.Owner()), status = Ref<Text>(panel.status)] {
    ready->SetActive(false);
    status->SetValue("WAITING FOR THE OTHERS");
  });
  race.OtherPlayerFoundedEvent.Bind(race, [ready = Ref<Object>(panel.ready.Owner()), status = Ref<Text>(panel.status)] {
    ready->SetActive(true);
    status->SetValue("RACE TO THE FINISH: GET READY");
  });
  race.OtherPlayerReadyEvent.Bind(race,
                                  [&race, panel = Ref<Object>(panel.root), chain = Ref<Object>(course.chain.Owner())] {
                                    panel->SetActive(false);
                                    race._timer->StartIncreaseTimer();
                                    chain->SetActive(true);
                                  });
  Text& notice = ui::Label(hud, "RaceNotice", {ui::kTop, {0, -100}, {420, 40}}, "",
                           {.size = ui::type::kBody, .colour = ui::colour::kAmber, .outlined = true});
  ui::Upright(notice.Owner(), {ui::kLeft, {ui::kMargin, 30}, {200, 60}});
  race.OnEndPointEvent.Bind(race, [&race, notice = Ref<Text>(notice)](bool) {
    if (const ClockData* mine = race.FinishTime(Net::LocalPlayer().number)) {
      notice->SetValue("FINISHED IN " + OnlineFinishUI::TimerText(*mine));
    }
  });
  // Beside the clock: the board, for whoever wants a look, once it has two times.
  Button& times =
      ui::Button(hud, "OpenFinishBoard", {ui::kTop, {kBoardButtonAt, -ui::kMargin}, kBoardButtonSize, false},
                 {.icon = ui::icon::kTrophy, .tone = ui::Tone::kGlass, .round = true});
  ui::Upright(times.Owner(), {ui::kLeft, {ui::kMargin + kClockSize.x + ui::kGap, kUprightClockAt}, kBoardButtonSize});
  times.clicked.Bind(*race.onlineFinishUI, &OnlineFinishUI::Open);
  race.OnEndPointEvent.Bind(race, [button = Ref<Object>(times.Owner())](bool first) {
    if (!first) button->SetActive(true);
  });
  // The chain aims the arrow at each arch as it comes; after the last, it points to the finish line, and then nowhere.
  Object& finish = course.finish;
  course.chain.AfterTargetPointsFinishedEvent.Bind(
      race, [gate = Ref<Object>(finish), arrow = Ref<MissionHelper_Arrow>(arrow)] {
        gate->SetActive(true);
        arrow->SetTarget(gate.Get());
      });
  auto& crossed = finish.Add<OnTriggerEnterWithTagWithMine>();
  crossed.Tag = world_tag::kPlayer;
  crossed.OnTriggetEnterEvent.Bind(race, &OnlineMissionManager::EndPointTriggered);
  crossed.OnTriggetEnterEvent.Bind(race, [gate = Ref<Object>(finish), arrow = Ref<MissionHelper_Arrow>(arrow)] {
    gate->SetActive(false);
    arrow->SetTarget(nullptr);
  });
}

}  // namespace content::community
