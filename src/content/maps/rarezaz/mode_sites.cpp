/*
 * Builds the parkour courses and the two kinds of trail in the scene, and the screen that goes
 * with them. Each start area is a trigger that tells a notify component when the player comes or
 * goes. Each run is an inactive chain of track points whose end calls back into the manager of its
 * mode. The world is built from named places and checkpoint lists of the chart, so the number at
 * the end of a name ties together a chain, its start area and its record. On the screen, each kind
 * of mode has a clock, an offer panel with a start button, a cancel button and a result dialog.
 */
#include "content/maps/rarezaz/mode_sites.h"

#include <fmt/format.h>

#include "content/kit/mesh/library.h"
#include "content/kit/ui/widgets.h"
#include "content/maps/land/map.h"
#include "content/maps/modes/course_kit.h"
#include "content/maps/rarezaz/layout.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/foundation/layers.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/missions/modes/mode_timer.h"
#include "game/missions/modes/parkour.h"
#include "game/missions/modes/track_points.h"
#include "game/missions/modes/trails.h"
#include "game/world/world_tags.h"

namespace content::rarezaz {
using namespace engine;
using course::AddTrigger;
using namespace mesh::palette;
using mesh::Builder;

namespace {

// The counts are also the range of the numbers in the chart's names: three courses read "Parkour0"
// to "Parkour2" and "ParkourPad0" to "ParkourPad2". A higher count needs matching places in the
// chart. A higher kTrails needs a new row of times too, since a missing row compiles and is filled
// with zeros.
constexpr int kCourses = 3, kTrails = 4, kFlagTrails = 2;
constexpr int kMapNumber = 0;  ///< The valley's number in the trails' keys.
/// Seconds that earn a trail's stars, slowest first: a steady drive earns one, and three need the pace of a fast
/// driver (a test drive from checkpoint to checkpoint took 32, 30, 31 and 23 s).
constexpr std::array<std::array<int, 3>, kTrails> kTrailTimes{{{75, 50, 36}, {70, 48, 34}, {70, 48, 35}, {55, 38, 26}}};

// The start areas, metres.
constexpr float kStartAreaSize = 12.f;
constexpr float kIconAbove = 6.f;       ///< Over the start area, where the small map's camera sees it.
constexpr float kLineUp = 12.f;         ///< Metres before a ramp, on its line, where a driver has lined up for it.
// On a last leg of 200 m the ramp stands 80 m along, which leaves 120 m for landing and
// straightening out.
constexpr float kLastRampAlong = 0.4f;  ///< The share of the last leg before its ramp.

// Binds one method to both ways through a trigger, with fixed arguments for each. Owner and Fixed
// are deduced from several parameters at once, so the owner must have exactly the class that the
// method pointer names, and a tuple must hold exactly the method's parameter types. A plain {}
// takes no part in the deduction and gives value-initialised arguments.
template <class Owner, class... Fixed>
void OnEnterAndExit(Object& area, Owner& owner, void (Owner::*enter)(Fixed...), std::tuple<Fixed...> in,
                    std::tuple<Fixed...> out) {
  auto& entered = area.Add<OnTriggerEnterWithTag>();
  entered.Tag = world_tag::kPlayer;
  std::apply([&](auto... args) { entered.OnTriggetEnterEvent.Bind(owner, enter, args...); }, in);
  // The exit relay's event has the same name as the one on the entry relay, so this line does bind
  // the leaving.
  auto& left = area.Add<OnTriggerExitWithTag>();
  left.Tag = world_tag::kPlayer;
  std::apply([&](auto... args) { left.OnTriggetEnterEvent.Bind(owner, enter, args...); }, out);
}

// The small map's marks of the start areas

std::shared_ptr<Material> IconMaterial() {
  // Made on the first call and shared by all marks, so a change to it shows on each of them.
  // Without the depth test, nothing that stands above a start area can cover its mark.
  static const auto material =
      NewMaterial({.blend = Blend::kTransparent, .lit = false, .twoSided = true, .hazy = false, .depthTest = false});
  return material;
}

/// A disc in the mode's colour with a white chevron, lying face up.
constexpr Vec3 kFacing{0, 0, -1};

void AddMapMark(Object& area, Colour colour) {
  // The shapes go from back to front: a white disc of radius 4.6, the coloured one of 3.8 that
  // leaves a white rim of 0.8, then the chevron, which lies nearest to the viewer.
  const auto draw = [colour](Builder& b) {
    b.Paint(kWhite).Polygon(mesh::Ring(4.6f, 20, 0.1f), kFacing);
    b.Paint(colour).Polygon(mesh::Ring(3.8f, 20, 0.f), kFacing);
    b.Paint(kWhite).Polygon({{0, 2.4f, -0.1f}, {-2.f, -1.6f, -0.1f}, {0, -0.6f, -0.1f}, {2.f, -1.6f, -0.1f}}, kFacing);
  };
  // The mark is drawn upright, facing -z; the pitch of 90 degrees turns that side to the sky.
  Object& icon = area.AddChild("MapMark", {0, kIconAbove, 0}, {90, 0, 0});
  icon.Add<MeshRenderer>(mesh::Make(draw), IconMaterial());
  icon.SetLayer(layer::kMapIcons);
}

/// Two poles with pennants either side of the way in, and a board that says what starts here.
void DrawStartFlags(Builder& b, Colour colour) {
  // The poles stand at 5.5 m on either side, just within the 12 m wide trigger, so a car that
  // passes between them is inside it. Feet start 0.2 m below the ground, which hides small slopes.
  constexpr float kPole = 4.2f, kApart = 5.5f;
  b.Mirrored([&] {
    b.Paint(kSteel).Cylinder({kApart, -0.2f, 0}, {kApart, kPole, 0}, 0.07f, 8);
    b.Paint(kCharcoal).Cylinder({kApart, -0.2f, 0}, {kApart, 0.15f, 0}, 0.35f, 10, 0.03f);
    b.Paint(colour).Plate({{kApart, kPole - 0.1f, 0}, {kApart, kPole - 1.6f, 0}, {kApart - 1.1f, kPole - 0.5f, 0.05f}},
                          0.03f);
  });
  // Outside the mirrored part, so the board stands on one side only, beyond the pole.
  b.Paint(kTimber).Beam({kApart + 1.2f, -0.2f, 0}, {kApart + 1.2f, 2.f, 0}, {0.12f, 0.12f});
  b.Paint(colour).Box({kApart + 1.2f, 2.f, 0}, {1.5f, 0.9f, 0.08f}, 0.03f);
  b.Paint(kChalk).Box({kApart + 1.2f, 2.f, -0.05f}, {1.1f, 0.12f, 0.02f});
}

// Makes the flags, trigger and map mark at a named place of the chart, all turned with it. The
// area does nothing by itself yet: the caller adds the notify component and binds the trigger to
// it.
Object& AddStartArea(Object& parent, std::string name, std::string_view place, std::string_view mode, Colour colour) {
  const Pose spot = Spot(place);
  Object& area = parent.AddChild(std::move(name), spot.position, ToEuler(spot.rotation));
  // The key holds the mode but not the colour, so a mode must keep to one colour: areas with the
  // same key share one mesh.
  mesh::AddPart(area, "Flags",
                mesh::Cached(fmt::format("{} start flags", mode), [colour](Builder& b) { DrawStartFlags(b, colour); }),
                mesh::Finish::kSatin);
  AddTrigger(area, {kStartAreaSize, 4.f, kStartAreaSize});
  AddMapMark(area, colour);
  return area;
}

/// A chain of the plan's track, hidden until its mode starts; its last `held` points are left to the caller.
Object& AddChain(Object& parent, std::string name, const std::vector<Pose>& points, int held) {
  Object& chain = parent.AddChild(std::move(name));
  auto& setter = chain.Add<TrackPointSetter>();
  // With five points and one held, i runs from 0 to 3 and the fifth is left out. The sum on the
  // left avoids a subtraction from an unsigned size, which would wrap if there were fewer points
  // than held.
  for (size_t i = 0; i + size_t(held) < points.size(); ++i) {
    setter.Locations.push_back(points[i].position);
    setter.Rotations.push_back(ToEuler(points[i].rotation));
  }
  // This is the last index and not the count: four locations give 3, and an empty chain gives -1.
  setter.ArrayLength = int(setter.Locations.size()) - 1;
  chain.SetActive(false);
  return chain;
}

// The screen
Button& AddCancel(Object& parent, std::string name, bool shown) {
  // The parkour screen passes false for shown and hands the button to its component. The trail
  // screens pass true, because there the button's parent is what gets hidden.
  Button& cancel = ui::Button(parent, std::move(name), {ui::kTop, {140, -ui::kMargin}, {64, 64}, shown},
                              {.icon = ui::icon::kClose, .tone = ui::Tone::kDanger, .round = true});
  return cancel;
}

struct Reward {
  Object& row;
  Object& gold;
};

// The amounts only become text here; this function pays nothing out. The coin group is returned
// apart from the row so that the parkour result can keep hold of it.
Reward AddReward(Object& parent, const ui::Place& place, int gold, int xp) {
  Object& row = ui::Row(parent, "Rewards", place, 24);
  Object& coins = ui::Group(row, "Gold", ui::Sized(150, 64));
  ui::Picture(coins, "Icon", {ui::kLeft, {}, {56, 56}}, ui::picture::Coin());
  ui::Label(coins, "Amount", {ui::kRight, {}, {88, 56}}, fmt::format("+{}", gold),
            {.size = ui::type::kHeading, .colour = ui::colour::kAmber, .font = Font::kBlack});
  Object& experience = ui::Group(row, "Xp", ui::Sized(150, 64));
  ui::Picture(experience, "Icon", {ui::kLeft, {}, {52, 52}}, ui::picture::Star());
  ui::Label(experience, "Amount", {ui::kRight, {}, {96, 56}}, fmt::format("+{} XP", xp),
            {.size = ui::type::kHeading, .font = Font::kBlack});
  return {row, coins};
}

// Parkour and trail offers share this place, each taking a hidden copy of it, so a change here
// moves both.
const ui::Place kOffer{ui::kRight, {-ui::kMargin, 30}, {400, 320}};

void AddParkourScreen(Object& hud, ParkourSystem::ParkourContainer& container) {
  Object& root = ui::Group(hud, "ParkourScreen");
  auto& screen = root.Add<ParkourSystem::ParkourNotifyUI>();
  // AddClock fills this pointer, so the screen can take it only after that call.
  KOV_Timer* timer = nullptr;
  course::AddClock(root, timer);
  screen.timer = timer;
  screen._cancelParkourButton = AddCancel(root, "_cancelParkourButton", false);

  Object& offer = ui::Panel(root, "_parkourUI", kOffer.Hidden(), ui::colour::kPanel, 22);
  ui::PopIn(offer);
  ui::Title(offer, "Title", {ui::kTop, {0, -14}, {360, 48}}, "PARKOUR", ui::type::kTitle);
  ui::Label(offer, "About", {ui::kTop, {0, -72}, {352, 56}},
            "Take the ramps and drive through every checkpoint to the finish, as fast as you can.",
            {.colour = ui::colour::kMuted, .wraps = true});
  AddReward(offer, {ui::kBottom, {0, 100}, {352, 64}}, ParkourSystem::ParkourNotifyUI::kGold,
            int(ParkourSystem::ParkourNotifyUI::kXp));
  screen._startButton = ui::Button(offer, "_startButton", {ui::kBottom, {0, 20}, {300, 68}},
                                   {.text = "START", .icon = ui::icon::kPlay, .tone = ui::Tone::kPrimary});
  screen._parkourUI = offer;

  ui::DialogParts result = ui::Dialog(root, "_completedUI", "COURSE COMPLETE", {560, 400});
  ui::Label(result.body, "Caption", {ui::kTop, {0, 0}, {400, 30}}, "YOUR TIME", {.colour = ui::colour::kMuted});
  screen._timeText = ui::Label(result.body, "_timeText", {ui::kTop, {0, -34}, {400, 70}}, "00:00",
                               {.size = ui::type::kDisplay, .font = Font::kBlack});
  // Only the coin group goes to the component, not the whole row with the XP.
  screen._money = AddReward(result.body, {ui::kCentre, {0, -20}, {400, 64}}, ParkourSystem::ParkourNotifyUI::kGold,
                            int(ParkourSystem::ParkourNotifyUI::kXp))
                      .gold;
  screen._endButton = ui::Button(result.body, "_endButton", {ui::kBottom, {0, 0}, {280, 68}},
                                 {.text = "CLAIM", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm});
  screen._completedUI = result.root;
  (void)container;
}

// Fills the panel's lists by position, so the order of creation counts. On a timed trail, times[0]
// is the best time and times[1] to times[3] belong to one to three stars; a flag trail leaves the
// list empty.
TrailUI& AddTrailOffer(Object& root, bool flag) {
  Object& offer = ui::Panel(root, "trailNotifyUI", kOffer.Hidden(), ui::colour::kPanel, 22);
  ui::PopIn(offer);
  TrailUI& panel = flag ? offer.Add<TrailUIMission>() : offer.Add<TrailUI>();
  ui::Title(offer, "Title", {ui::kTop, {0, -14}, {360, 48}}, flag ? "FLAG TRAIL" : "TIMED TRAIL", ui::type::kTitle);
  // The stars of the latest run, under the title.
  Object& stars = ui::Row(offer, "Stars", {ui::kTop, {0, -64}, {200, 28}}, 8);
  for (int k = 0; k < 3; ++k)
    panel.stars.push_back(
        &ui::Picture(stars, fmt::format("stars[{}]", k), ui::Sized(28, 28), ui::picture::Star()).Owner());
  // Four rows of 28 and three gaps of 2 make up the height of 118; another row would need a taller
  // panel.
  Object& rows = ui::Column(offer, "Rows", {ui::kTop, {0, -96}, {352, 118}}, 2);
  if (flag) {
    ui::Label(rows, "About", ui::Sized(352, 80), "Follow the flags along the trail to its end.",
              {.colour = ui::colour::kMuted, .wraps = true});
  } else {
    const auto row = [&](std::string name, std::string_view caption, int stars) {
      Object& line = ui::Group(rows, std::move(name), ui::Sized(352, 28));
      ui::Label(line, "Caption", {ui::kLeft, {}, {150, 30}}, caption,
                {.colour = ui::colour::kMuted, .align = ui::kAlignLeft});
      // Stars start right of the caption, 26 apart: three of them stand at 150, 176 and 202.
      for (int s = 0; s < stars; ++s)
        ui::Picture(line, "Star", {ui::kLeft, {150 + float(s) * 26, 0}, {24, 24}}, ui::picture::Star());
      panel.times.push_back(ui::Label(line, "Time", {ui::kRight, {}, {130, 30}}, "00m 00s",
                                      {.font = Font::kBlack, .align = ui::kAlignRight}));
    };
    row("Best", "BEST", 0);
    for (int k = 1; k <= 3; ++k) row(fmt::format("Stars{}", k), "", k);
  }
  // Starting and cancelling use the same method: this button passes 0, the cancel button in
  // AddTrailScreen passes -1.
  ui::Button(offer, "StartTrail", {ui::kBottom, {0, 20}, {300, 68}},
             {.text = "START", .icon = ui::icon::kPlay, .tone = ui::Tone::kPrimary})
      .clicked.Bind(panel, &TrailUI::StartStopTrail, 0);
  return panel;
}

// Uses the same panel classes as the offer, but with a single entry in times, which shows the run
// in seconds. The claim button goes to the manager and not to the panel, so the manager must exist
// before this is called.
TrailUI& AddTrailResult(Object& root, bool flag, int gold, int xp, TrailUIManager& manager) {
  ui::DialogParts result =
      ui::Dialog(root, "trailCompletedUI", flag ? "FLAG TRAIL DONE" : "TRAIL COMPLETE", {560, 420});
  TrailUI& panel = flag ? result.root.Add<TrailUIMission>() : result.root.Add<TrailUI>();
  ui::Label(result.body, "Caption", {ui::kTop, {0, 0}, {400, 30}}, "SECONDS", {.colour = ui::colour::kMuted});
  panel.times.push_back(ui::Label(result.body, "Time", {ui::kTop, {0, -32}, {400, 64}}, "0",
                                  {.size = ui::type::kDisplay, .font = Font::kBlack}));
  Object& stars = ui::Row(result.body, "Stars", {ui::kCentre, {0, 6}, {200, 44}}, 8);
  for (int k = 0; k < 3; ++k)
    panel.stars.push_back(
        &ui::Picture(stars, fmt::format("stars[{}]", k), ui::Sized(44, 44), ui::picture::Star()).Owner());
  AddReward(result.body, {ui::kCentre, {0, -54}, {400, 64}}, gold, xp);
  ui::Button(result.body, "CloseResult", {ui::kBottom, {0, 0}, {280, 68}},
             {.text = "CLAIM", .icon = ui::icon::kCheck, .tone = ui::Tone::kConfirm})
      .clicked.Bind(manager, &TrailUIManager::CloseResult);
  return panel;
}

// UiManager must be TrailUIManager or derive from it, since AddTrailResult takes it as that.
// Nothing ties the flag to the class, so the caller has to pass a pair that fits.
template <class UiManager>
void AddTrailScreen(Object& hud, std::string name, bool flag, int trails, int gold, int xp) {
  Object& root = ui::Group(hud, std::move(name));
  UiManager& manager = root.Add<UiManager>();
  KOV_Timer* timer = nullptr;
  course::AddClock(root, timer);  // Child 0; child 1 shows while a trail runs.
  manager.timer = timer;
  // Has to be made right after the clock to be child 1; anything new under the root belongs after
  // it.
  Object& running = ui::Group(root, "Running");
  Button& cancel = AddCancel(running, "CancelTrail", true);
  running.SetActive(false);
  manager.trailNotifyUI = AddTrailOffer(root, flag);
  // Bound only now, because the cancel button comes before the offer in the order of children,
  // while its target is the offer's panel.
  cancel.clicked.Bind(*manager.trailNotifyUI, &TrailUI::StartStopTrail, -1);
  manager.trailCompletedUI = AddTrailResult(root, flag, gold, xp, manager);
  for (int i = 0; i < trails; ++i) {
    KOV_TrailData::TrailDataList record{.Prefix_ID = kMapNumber, .ID = i};
    // Flag trails get no star times. For timed ones the index goes straight into kTrailTimes, so
    // the number of trails must not exceed its rows.
    if (!flag) record.TimeParams.assign(kTrailTimes[size_t(i)].begin(), kTrailTimes[size_t(i)].end());
    manager.trailData.data.push_back(record);
  }
}

// The world

void AddCourses(Scene& scene, Object& checkpoint, ParkourSystem::ParkourContainer*& made) {
  Object& root = scene.Add("Parkours");
  auto& container = root.Add<ParkourSystem::ParkourContainer>();
  // One gate serves all courses. Each course keeps its own finish as a child named kFinishPoint,
  // with the position and rotation of its last point.
  Object& gate = course::AddFinishGate(root, "_finishGate");
  auto& crossed = gate.Add<OnTriggerEnterWithTag>();
  crossed.Tag = world_tag::kPlayer;
  crossed.OnTriggetEnterEvent.Bind(container, &ParkourSystem::ParkourContainer::ParkourFinish);
  container._finishGate = gate;
  (void)checkpoint;

  for (int i = 0; i < kCourses; ++i) {
    // At least one point is needed, since the last one is read as the finish. Five points give
    // four checkpoints in the chain, and the fifth becomes the finish.
    const std::vector<Pose> points = Charted().Checkpoints(fmt::format("Parkour{}", i));
    Object& course = AddChain(root, fmt::format("_parkours[{}]", i), points, 1);
    course.AddChild(ParkourSystem::ParkourContainer::kFinishPoint, points.back().position,
                    ToEuler(points.back().rotation));
    course.Get<TrackPointSetter>()->AfterTargetPointsFinishedEvent.Bind(
        container, &ParkourSystem::ParkourContainer::OnParkourFinish);
    // Each ramp stands under an object named after its leg ("Leg2"), beside "LineUp", the place on its line where a
    // driver has lined up for it. The last stands before the middle of its leg, so that a car has landed and come
    // straight long before the finish, which may lie where the road bends.
    Pose from = Spot(fmt::format("ParkourPad{}", i));
    // Leg k leads from the point before to points[k], and the first starts at the pad, so there
    // are as many ramps as points. The legs hang below the inactive course and therefore stay
    // hidden with it.
    for (size_t k = 0; k < points.size(); ++k) {
      const Pose& to = points[k];
      Object& leg = course.AddChild(fmt::format("Leg{}", k));
      const Pose ramp = k + 1 < points.size() ? course::Between(from, to) : course::Between(from, to, kLastRampAlong);
      course::AddRamp(leg, ramp, Charted());
      // Steps back 12 m against the ramp's forward direction, then sets the place on the ground,
      // as the road there may be higher or lower than the ramp.
      leg.AddChild("LineUp", Charted().OnGround(ramp.position - ramp.rotation * Vec3{0, 0, kLineUp}));
      from = to;
    }
    container._parkours.push_back(course);

    // Under the root and not under the course: the course is inactive until it runs, and its start
    // area has to be there before that.
    Object& start = AddStartArea(root, fmt::format("_parkourStartObjects[{}]", i), fmt::format("ParkourPad{}", i),
                                 "parkour", ui::colour::kOrange);
    auto& notify = start.Add<ParkourSystem::ParkourNotifyObject>();
    // The index must match the position in both _parkours and _parkourStartObjects, so each pass
    // of the loop adds exactly one entry to each list.
    notify._parkourIndex = i;
    OnEnterAndExit(start, notify, &ParkourSystem::ParkourNotifyObject::ParkourObjectEnter, {}, {});
    container._parkourStartObjects.push_back(start);
  }
  made = &container;
}

template <class Manager, class Notify>
void AddTrails(Scene& scene, std::string name, std::string track, std::string place, int count, Colour colour,
               Object& checkpoint) {
  Object& root = scene.Add(std::move(name));
  auto& manager = root.Add<Manager>();
  // Timed and flag trails are given the same checkpoint object, so both managers work on one and
  // the same thing.
  manager.trackPoint = checkpoint;
  auto& starts = root.AddChild("trailPointContainer").Add<TrailPointContainer>();
  manager.trailPointContainer = starts;
  for (int i = 0; i < count; ++i) {
    // Nothing is held back here, unlike on a course: the last checkpoint is itself the end of the
    // trail, and passing it leads to TrailPassed.
    Object& trail =
        AddChain(root, fmt::format("TrailTransforms[{}]", i), Charted().Checkpoints(fmt::format("{}{}", track, i)), 0);
    trail.Get<TrackPointSetter>()->AfterTargetPointsFinishedEvent.Bind(manager, &Manager::TrailPassed);
    manager.TrailTransforms.push_back(trail);

    Object& area =
        AddStartArea(starts.Owner(), fmt::format("TrailTriggers[{}]", i), fmt::format("{}{}", place, i), track, colour);
    auto& notify = area.Add<Notify>();
    // The cast makes the owner's type agree with the method pointer when Notify is a derived
    // class; without it the deduction fails. Entering reports the trail's number, and leaving
    // reports -1, which is no valid index.
    OnEnterAndExit(area, static_cast<TrailNotifyTrigger&>(notify), &TrailNotifyTrigger::NotifyTriggered, std::tuple{i},
                   std::tuple{-1});
    starts.TrailTriggers.push_back(area);
  }
}

}  // namespace

void AddModeSites(Scene& scene) {
  Object& checkpoint = course::AddCheckpoint(scene);
  // Stays null until AddCourses sets it at its end, so the parkour screen, which dereferences it,
  // must come later.
  ParkourSystem::ParkourContainer* container = nullptr;
  AddCourses(scene, checkpoint, container);
  AddTrails<TrailManager, TrailNotifyTrigger>(scene, "TimedTrails", "Trail", "TrailStart", kTrails, ui::colour::kBlue,
                                              checkpoint);
  AddTrails<TrailManagerMission, TrailNotifyMission>(scene, "FlagTrails", "FlagTrail", "FlagStart", kFlagTrails,
                                                     ui::colour::kGreen, checkpoint);

  Object& hud = ui::SafeArea(ui::Screen(scene.Add("ModeScreen"), ui::order::kMenus));
  AddParkourScreen(hud, *container);
  // The last two numbers are the gold and XP that the result dialog shows.
  AddTrailScreen<TrailUIManager>(hud, "TrailScreen", false, kTrails, 2000, 100);
  AddTrailScreen<TrailUIManagerMission>(hud, "FlagTrailScreen", true, kFlagTrails, 1500, 250);
}

}  // namespace content::rarezaz
