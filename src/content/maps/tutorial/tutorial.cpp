#include "content/maps/tutorial/tutorial.h"

#include <fmt/format.h>

#include "content/cameras/driving_cameras.h"
#include "content/characters/walker.h"
#include "content/kit/mesh/library.h"
#include "content/kit/ui/widgets.h"
#include "content/maps/land/map.h"
#include "content/maps/land/scenery.h"
#include "content/screens/common/motion.h"
#include "content/screens/phone/mission_screens.h"
#include "content/screens/stage.h"
#include "content/vehicles/fleet.h"
#include "content/vehicles/vehicle.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/foundation/flow/loading_screens.h"
#include "game/foundation/flow/scene_names.h"
#include "game/foundation/layers.h"
#include "game/foundation/relays/tag_relays.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/missions/hud/guidance_arrow.h"
#include "game/missions/modes/tutorial.h"
#include "game/player/on_foot/character.h"
#include "game/vehicles/framework/game_controller.h"
#include "game/world/world_tags.h"

namespace content::tutorial {

using namespace engine;
using namespace mesh::palette;
using mesh::Builder;
using Stage = TutorialStageManager::TutorialStage;

namespace {

/// What each step asks, in the order played: its heading, and how it is done by keys and by touch.
struct Step {
  const char* name;
  const char* title;
  const char* keys;
  const char* touch;
};

constexpr Step kSteps[] = {
    {"WalkToCar", "WALK TO THE CAR", "W A S D walk to the ring by the car, Shift runs",
     "Push the stick at the bottom left to walk to the ring"},
    {"GetIn", "GET IN", "Click the steering wheel over the car", "Tap the steering wheel over the car"},
    {"Drive", "START AND DRIVE", "Click START, then W drives and A D steer to the ring",
     "Tap START, hold the right pedal and steer with the arrows"},
    {"BrakeAndReverse", "BACK INTO THE BOX", "Hold S to reverse into the box, then W to stop in it",
     "Reverse into the box with the left pedal, stop with the right"},
    {"LookAround", "LOOK AROUND", "Drag the mouse across the view", "Drag a finger across the view"},
    {"Hitch", "HITCH THE TRAILER", "Back slowly onto its coupling, or press T beside it",
     "Back slowly onto its coupling, or tap HITCH TRAILER"},
    {"TowToYard", "TOW IT INTO THE YARD", "W drives: tow it through the gate to the bay",
     "Hold the right pedal and tow it through the gate to the bay"},
    {"Finished", "", "", ""},
};
constexpr int kStageCount = int(std::size(kSteps));
enum StepIndex { kWalk, kGetIn, kDrive, kBrake, kLook, kHitch, kTow, kFinished };

/// Seconds before each step's hint and goal come up: the first lets the scene settle, the last lets the trailer
/// roll to a stop in the bay.
constexpr float kFirstDelay = 1.f, kStepDelay = 0.6f, kLastDelay = 1.2f;

// The goals on the ground

constexpr float kRingRadius = 2.2f;
constexpr Vec2 kStopBox{4.6f, 9.f};  ///< Across and along: room for a car with a metre to spare each side.
constexpr Vec2 kTowBay{8.f, 15.f};   ///< Room for the car and its trailer.
constexpr float kBeaconHeight = 4.f;
constexpr float kLine = 0.18f;  ///< The width of the painted lines.

mesh::Path Circle(float radius, int sides) {
  mesh::Path path;
  for (int i = 0; i <= sides; ++i) {
    const float angle = 2 * kPi * float(i) / float(sides);
    path.push_back({std::cos(angle) * radius, 0.06f, std::sin(angle) * radius});
  }
  return path;
}

void DrawRing(Builder& b) {
  b.Paint(kAmberLight).Tube(Circle(kRingRadius, 28), kLine / 2, 6);
  b.Paint(kAmberLight).Tube(Circle(kRingRadius * 0.45f, 18), kLine / 2, 6);
}

/// A box painted on the ground, with chevrons at its far end.
void DrawBox(Builder& b, Vec2 size) {
  b.Paint(kAmberLight);
  b.Mirrored([&] { b.Box({size.x / 2, 0.04f, 0}, {kLine, 0.06f, size.y}); });
  b.Mirrored([&] { b.Box({0, 0.04f, size.y / 2}, {size.x + kLine, 0.06f, kLine}); }, mesh::Axis::kZ);
  constexpr float kChevron = 1.2f;
  for (const float along : {size.y / 2 - 1.4f, size.y / 2 - 2.6f}) {
    b.Mirrored([&] { b.Beam({0, 0.04f, along}, {kChevron, 0.04f, along - kChevron}, {kLine, 0.06f}); });
  }
}

/// A floating pointer over the goal, seen from afar.
void DrawBeacon(Builder& b) {
  b.Paint(kAmberLight).Cone({0, 0.9f, 0}, {0, 0, 0}, 0.55f, 0.f, 4);
  b.Paint(kChalk).Cylinder({0, 0.9f, 0}, {0, 1.6f, 0}, 0.18f, 8);
}

/// A trigger that the player's car or the player on foot passes through, on the trigger layer.
Collider& AddTrigger(Object& object, Vec3 size) {
  object.SetLayer(layer::kTrigger);
  Collider& trigger = object.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
  trigger.SetTrigger(true);
  return trigger;
}

/// What the steps are built on.
struct Ground {
  Scene& scene;
  const land::Map& map;
  TutorialStageManager& manager;
  MissionHelper_Arrow& arrow;
};

/// A goal at a spot, hidden until its step starts and hidden again when it finishes. The arrow points at it meanwhile.
Object& AddGoal(const Ground& at, int index, const char* name, mesh::MeshPtr mark) {
  Stage& stage = at.manager.tutorialStages[index];
  const Pose spot = at.map.Spot(name);
  Object& goal = at.scene.Add(fmt::format("{}Goal", name), spot.position, ToEuler(spot.rotation));
  mesh::AddPart(goal, "Mark", std::move(mark), mesh::Finish::kGlow);
  Object& beacon = mesh::AddPart(goal, "Beacon", mesh::Cached("tutorial beacon", DrawBeacon), mesh::Finish::kGlow,
                                 {0, kBeaconHeight, 0});
  screens::Spin(beacon, 90);
  goal.SetActive(false);
  stage.StageStartEvent.Bind(goal, &Object::SetActive, true);
  stage.StageStartEvent.Bind(at.arrow, &MissionHelper_Arrow::SetTarget, &goal);
  stage.StageFinishEvent.Bind(goal, &Object::SetActive, false);
  return goal;
}

/// The player's character on foot, as the world's triggers know it.
constexpr std::string_view kOnFoot = "Character";

/// A ring reached by what carries `tag`: the player on foot or the player's car.
void AddRingGoal(const Ground& at, int index, const char* spot, std::string_view tag) {
  Object& goal = AddGoal(at, index, spot, mesh::Cached("tutorial ring", DrawRing));
  AddTrigger(goal, {2 * kRingRadius, 3.f, 2 * kRingRadius});
  auto& reached = goal.Add<OnTriggerEnterWithTag>();
  reached.Tag = tag;
  reached.OnTriggetEnterEvent.Bind(at.manager, &TutorialStageManager::NextStage, index);
}

// The hints

const Vec2 kHintSize{700, 132};
/// Below the arrow's mark and the driving buttons along the top of the screen.
constexpr float kHintFromTop = 100;
constexpr float kHintPadding = 18;
/// A little over the caption, so that it stays 12 pixels tall on an upright phone.
constexpr float kHintType = ui::type::kCaption + 2;

/// Upright, the screen is narrow: each line may take two rows, and the card stands below the level bar on foot, and
/// below the driving buttons and the wallet along the top in the car.
constexpr float kUprightOnFootFromTop = 112, kUprightInCarFromTop = 296, kUprightLine = 58;

void AddHintLine(Object& card, const char* name, int fromBottom, SpritePtr icon, const char* what, const char* text) {
  constexpr float kLine = 30, kBottom = 10, kUprightBottom = 8;
  Object& line =
      ui::Group(card, name, {ui::kAlongBottom, {0, kBottom + fromBottom * (kLine + 2)}, {-2 * kHintPadding, kLine}});
  ui::Upright(
      line,
      {ui::kAlongBottom, {0, kUprightBottom + fromBottom * (kUprightLine + 2)}, {-2 * kHintPadding, kUprightLine}});
  ui::Picture(line, "Icon", {ui::kLeft, {0, 0}, {28, 28}}, std::move(icon), ui::colour::kAmber);
  ui::Label(line, "Label", ui::Inside({.left = 36}), fmt::format("<color=#FFB52E>{}</color>   {}", what, text),
            {.size = kHintType, .font = Font::kMedium, .align = ui::kAlignLeft, .wraps = true});
}

/// A card over the top of the view: the step, what to do, and how by keys and by touch.
Object& AddHint(Object& hud, const Step& step, int index) {
  Object& card = ui::Shape(hud, fmt::format("{}Hint", step.name), {ui::kTop, {0, -kHintFromTop}, kHintSize},
                           ui::shape::Plate(ui::colour::kGlass, ui::kRadius))
                     .Owner();
  const float fromTop = index <= kGetIn ? kUprightOnFootFromTop : kUprightInCarFromTop;
  ui::Upright(card, {ui::kAlongTop, {0, -fromTop}, {-2 * ui::kMargin, 76 + 2 * (kUprightLine + 2)}});
  ui::Label(card, "Step", {ui::kTopLeft, {kHintPadding, -8}, {240, 26}},
            fmt::format("STEP {} OF {}", index + 1, kStageCount - 1),
            {.size = kHintType, .colour = ui::colour::kAmber, .align = ui::kAlignLeft});
  ui::Title(card, "Title", {ui::kAlongTop, {0, -32}, {-2 * kHintPadding, 36}}, step.title, ui::type::kHeading,
            ui::kAlignLeft);
  AddHintLine(card, "Keys", 1, ui::icon::kKeyboard, "KEYS", step.keys);
  AddHintLine(card, "Touch", 0, ui::icon::kTouch, "TOUCH", step.touch);
  card.SetActive(false);
  ui::PopIn(card);
  return card;
}

/// The end: what was learnt, and the way on to the hub.
void AddFinishCard(Object& screen, TutorialStageManager& manager, Stage& stage) {
  const Vec2 size{560, 270};
  const ui::DialogParts dialog = ui::Dialog(screen, "TutorialFinished", "WELL DONE!", size);
  // Upright, it stands between the wallet and the controls.
  constexpr float kUprightFromTop = 236;
  ui::Upright(dialog.card, {ui::kTop, {0, -kUprightFromTop}, size});
  ui::Label(dialog.body, "Text", {ui::kAlongTop, {0, -4}, {0, 80}},
            "You can walk, drive, reverse, look around, hitch a trailer and tow it. The valley is waiting.",
            {.size = ui::type::kBody, .wraps = true});
  ui::Button(dialog.body, "Continue", {ui::kAlongBottom, {0, 0}, {0, 72}},
             {.text = "CONTINUE", .icon = ui::icon::kForward, .tone = ui::Tone::kPrimary, .sound = button_sound::kOpen})
      .clicked.Bind(manager, &TutorialStageManager::NextStage, int(kFinished));
  stage.StageStartEvent.Bind(dialog.root, &Object::SetActive, true);
  stage.StageFinishEvent.Bind(dialog.root, &Object::SetActive, false);
  stage.StageFinishEvent.Bind([] { Loading::Open(scene_name::kHub); });
}

// The steps

void AddStages(Scene& scene, const land::Map& map, MissionHelper_Arrow& arrow) {
  Object& root = scene.Add("Tutorial");
  auto& manager = root.Add<TutorialStageManager>();
  auto& watch = root.Add<TutorialCarWatch>();
  manager.tutorialStages.resize(kStageCount);
  for (int i = 0; i < kStageCount; ++i) {
    Stage& stage = manager.tutorialStages[i];
    stage.StageComment = kSteps[i].name;
    stage.StageStartTime = i == 0 ? kFirstDelay : i == kFinished ? kLastDelay : kStepDelay;
  }
  std::vector<Stage>& stages = manager.tutorialStages;
  const Ground at{scene, map, manager, arrow};

  Object& hud = ui::SafeArea(ui::Screen(scene.Add("TutorialHints"), ui::order::kHud + 1));
  for (int i = 0; i < kFinished; ++i) {
    Object& hint = AddHint(hud, kSteps[i], i);
    stages[i].StageStartEvent.Bind(hint, &Object::SetActive, true);
    stages[i].StageFinishEvent.Bind(hint, &Object::SetActive, false);
  }

  AddRingGoal(at, kWalk, "CarSide", kOnFoot);

  // Getting in: the steering wheel over the car is the mark.
  stages[kGetIn].StageStartEvent.Bind(arrow, &MissionHelper_Arrow::SetTarget, nullptr);
  stages[kGetIn].StageStartEvent.Bind(watch, &TutorialCarWatch::CheckGotIn);
  watch.gotIn.Bind(manager, &TutorialStageManager::NextStage, int(kGetIn));
  // One who gets in without stepping into the ring has walked to the car all the same; the next step then finishes as
  // it starts.
  watch.gotIn.Bind(manager, &TutorialStageManager::NextStage, int(kWalk));

  AddRingGoal(at, kDrive, "DriveMark", world_tag::kPlayer);

  Object& box =
      AddGoal(at, kBrake, "StopBox", mesh::Cached("tutorial stop box", [](Builder& b) { DrawBox(b, kStopBox); }));
  AddTrigger(box, {kStopBox.x - 1.5f, 3.f, kStopBox.y - 3.f});
  box.Add<TutorialStopBox>().stopped.Bind(manager, &TutorialStageManager::NextStage, int(kBrake));

  Object& look = root.AddChild("LookAround");
  look.SetActive(false);
  look.Add<TutorialLookAround>().lookedAround.Bind(manager, &TutorialStageManager::NextStage, int(kLook));
  stages[kLook].StageStartEvent.Bind(arrow, &MissionHelper_Arrow::SetTarget, nullptr);
  stages[kLook].StageStartEvent.Bind(look, &Object::SetActive, true);
  stages[kLook].StageFinishEvent.Bind(look, &Object::SetActive, false);

  Object& trailer = **std::ranges::find(scene.Roots(), "Trailer", &Object::Name);
  stages[kHitch].StageStartEvent.Bind(arrow, &MissionHelper_Arrow::SetTarget, &trailer);
  stages[kHitch].StageStartEvent.Bind(watch, &TutorialCarWatch::CheckHitched);
  watch.hitched.Bind(manager, &TutorialStageManager::NextStage, int(kHitch));

  Object& bay = AddGoal(at, kTow, "TowBay", mesh::Cached("tutorial tow bay", [](Builder& b) { DrawBox(b, kTowBay); }));
  AddTrigger(bay, {kTowBay.x - 2.f, 3.f, kTowBay.y - 4.f});
  auto& yard = bay.Add<TutorialTowYard>();
  yard.watch = watch;
  yard.reached.Bind(manager, &TutorialStageManager::NextStage, int(kTow));
  stages[kTow].StageFinishEvent.Bind(arrow, &MissionHelper_Arrow::SetTarget, nullptr);

  Object& panels = ui::Screen(scene.Add("TutorialPanels"), ui::order::kMenus + 1);
  AddFinishCard(panels, manager, stages[kFinished]);
}

/// What stands on the training ground. Components are created in the order of these lines.
void Furnish(Scene& scene, const land::Map& map) {
  const screens::Stage stage = screens::AddMapStage(scene, false);
  CharCont& character =
      characters::AddPlayerOnFoot(scene, map.Spot("CharacterStart"), stage.camera.Owner(), land::kWaterLevel);
  cameras::AddMapCamera(scene);
  vehicles::AddGameController(
      scene, map.AddAtSpot(scene, "StartPoint", "CarStart", {0, 0.5f, 0}).SetTag(Qz::GameController::kRespawnTag));
  vehicles::BedTrailer().build(map.AddAtSpot(scene, "Trailer", "BedTrailer"));
  AddStages(scene, map, screens::AddGuidanceArrow(stage.camera.Owner(), scene, character.Owner()));
}

}  // namespace

SceneBuild Build(Scene& scene) { return land::BuildMap(scene, kPlan, Furnish); }

}  // namespace content::tutorial
