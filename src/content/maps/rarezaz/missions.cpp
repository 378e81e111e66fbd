#include "content/maps/rarezaz/missions.h"

#include "content/kit/mesh/library.h"
#include "content/kit/sound/interface_sounds.h"
#include "content/kit/ui/widgets.h"
#include "content/maps/rarezaz/layout.h"
#include "content/maps/rarezaz/story_sites_a.h"
#include "content/maps/rarezaz/story_sites_b.h"
#include "content/maps/rarezaz/story_sites_c.h"
#include "content/props/mission_sites.h"
#include "content/screens/phone/mission_screens.h"
#include "content/screens/phone/phone_screen.h"
#include "content/screens/stage.h"
#include "content/vehicles/fittings/markers.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/storage/table.h"
#include "engine/ui/canvas.h"
#include "game/foundation/layers.h"
#include "game/foundation/ui/fades.h"
#include "game/machines/tags.h"
#include "game/missions/cargo/cargo_bed.h"
#include "game/missions/cargo/drop_off_point.h"
#include "game/missions/cargo/loader_station.h"
#include "game/missions/mission_controller.h"
#include "game/missions/phone/phone.h"
#include "game/missions/steps/haul_missions.h"
#include "game/missions/steps/rescue_missions.h"
#include "game/world/indicators.h"
#include "game/world/world_signs.h"

namespace content::rarezaz {

using namespace engine;

namespace {

constexpr const char* kFile = "missions.json";
constexpr float kLoadHeight = 0.62f;
/// Of the board of a drop-off point's first requirement, and between the boards of the others.
constexpr float kCounterHeight = 7.f, kCounterSpacing = 1.6f;
/// A bed's stack rises a fifteenth of this per unit, as it does by a 75th in its parent's space.
constexpr float kRise = kLoadHeight * 75.f / 15.f;
/// Over a bay or a pad: a sign above a loaded trailer, and the marker above that.
constexpr float kSignHeight = 3.6f, kMarkerHeight = 5.f;

QuestType CargoNamed(const Table& entry) {
  for (int type = 0; type <= int(QuestType::Sand); ++type) {
    if (NameOf(QuestType(type)) == entry.String()) return QuestType(type);
  }
  entry.Reject("is no kind of cargo");
}

ERewardType RewardNamed(const Table& entry) {
  constexpr const char* kNames[] = {"GOLD", "TOKEN", "GEAR", "KIT", "MYSTERYBOX", "CHEST", "GIFTBOX"};
  for (int type = 0; type < std::ssize(kNames); ++type) {
    if (entry.String() == kNames[type]) return ERewardType(type);
  }
  entry.Reject("is no kind of reward");
}

/// A static model with solid parts, as a child.
Object& AddModel(Object& parent, std::string name, const mesh::Model& model) {
  Object& object = parent.AddChild(std::move(name));
  mesh::Builder b;
  model(b);
  mesh::Show(object, b.Build());
  for (mesh::Path& hull : b.Hulls()) object.AddChild("Solid").Add<ConvexCollider>(std::move(hull));
  return object;
}

Object& AddTrigger(Object& parent, std::string name, Vec3 size) {
  Object& zone = parent.AddChild(std::move(name), {0, size.y * 0.5f, 0}).SetLayer(layer::kTrigger);
  zone.Add<BoxCollider>(size).SetTrigger(true);
  return zone;
}

/// Shown between 25 m and `range` while the player has no goal, at any distance while the arrow leads to `goal`, and
/// not at all while it leads elsewhere.
void AddMarker(Object& parent, float height, const SpritePtr& icon, Colour colour, float range, Object& goal) {
  auto& marker = parent.AddChild("MarkerPoint", {0, height, 0}).Add<IndicatorManagement::ObjectIndicator>();
  marker.indicator = {"MissionMarker",
                      [build = vehicles::Marker("MissionMarker", icon, colour, {25, range}).build](Object& root) {
                        build(root);
                        root.Get<IndicatorManagement::Indicator>()->onlyAsGoal = true;
                      }};
  marker.goal = goal;
}

/// Over the drop-off point's figures, which read as the checklist's do: required, then delivered.
constexpr std::string_view kCounterCaption = "NEEDED / DONE";

/// A board high over a station or a drop-off point, where the camera of a car below does not meet it, that turns to
/// the camera: a caption over a figure.
Text& AddBoard(Object& parent, std::string name, QuestType type, Vec3 place, std::string_view caption) {
  constexpr float kMetresPerUnit = 0.014f;
  Object& board = parent.AddChild(std::move(name), place);
  board.Add<Canvas>(Canvas::Space::kWorld).facesCamera = true;
  board.SetLocalScale(Vec3{kMetresPerUnit});
  Object& plate = ui::Shape(board, "Plate", ui::Sized(260, 96), ui::shape::Plate(ui::colour::kGlass, 48)).Owner();
  auto& read = board.Add<WorldSign>();
  read.plate = plate.Get<Widget>();
  read.underOrder = ui::order::kMarkers;
  ui::Picture(plate, "Icon", {ui::kLeft, {10, 0}, {76, 76}}, screens::CargoIcon(type));
  ui::Label(plate, "Caption", {ui::kTopLeft, {96, -10}, {150, 24}}, caption,
            {.size = ui::type::kCaption, .colour = ui::colour::kMuted, .font = Font::kBlack, .align = ui::kAlignLeft});
  return ui::Label(
      plate, "Figure", {ui::kBottomLeft, {96, 8}, {150, 52}}, "0",
      {.size = ui::type::kTitle, .colour = ui::colour::kAmber, .font = Font::kBlack, .align = ui::kAlignLeft});
}

/// A sign that turns to the camera, low over a bay or a pad, where a driver arriving sees it: the cargo's icon and
/// what to do there.
void AddSign(Object& parent, const SpritePtr& icon, Colour colour, float height, std::string_view words) {
  constexpr float kMetresPerUnit = 0.012f;
  Object& sign = parent.AddChild("Sign", {0, height, 0});
  sign.Add<Canvas>(Canvas::Space::kWorld).facesCamera = true;
  sign.Add<WidgetGroup>();
  sign.Add<FadeNearCamera>();
  sign.SetLocalScale(Vec3{kMetresPerUnit});
  Object& plate = ui::Shape(sign, "Plate", ui::Sized(300, 84), ui::shape::Plate(colour, 42)).Owner();
  auto& read = sign.Add<WorldSign>();
  read.plate = plate.Get<Widget>();
  read.group = sign.Get<WidgetGroup>();
  read.underOrder = ui::order::kMarkers;
  ui::Picture(plate, "Icon", {ui::kLeft, {12, 0}, {64, 64}}, icon);
  ui::Label(plate, "Words", {ui::kRight, {-14, 0}, {206, 48}}, words,
            {.size = ui::type::kTitle, .colour = ui::colour::kText, .font = Font::kBlack, .align = ui::kAlignLeft});
}

struct StationKind {
  const char* model;
  void (*draw)(mesh::Builder&);
  Vec3 board;  ///< Above the model.
};

constexpr StationKind kStationKinds[] = {{"LogYard", props::LogYard, {0, 7.6f, 0}},
                                         {"StoneChute", props::StoneChute, {0, 8.6f, 0}},
                                         {"OreHopper", props::OreHopper, {0, 11.f, 0}}};

std::map<QuestType, Ref<Deneme>> AddStations(Scene& scene, const Table& table) {
  std::map<QuestType, Ref<Deneme>> stations;
  for (const Table& entry : table.Items()) {
    const QuestType type = CargoNamed(entry["type"]);
    const auto kind = std::ranges::find(kStationKinds, entry["model"].String(), &StationKind::model);
    if (kind == std::end(kStationKinds)) entry["model"].Reject("is no station's model");
    Object& station = AddAtSpot(scene, entry["spot"].String(), entry["spot"].String());
    AddModel(station, kind->model, kind->draw);
    Deneme& loader = AddTrigger(station, "Bay", {2 * props::kBayHalfWidth, 4, props::kBayLength}).Add<Deneme>();
    loader.missionInfo = {entry["stockKey"].String(), type};
    loader.questType = type;
    loader.text = AddBoard(station, "StockBoard", type, kind->board, "IN STOCK");
    AddSign(station, screens::CargoIcon(type), ui::colour::kAmber, kSignHeight, "LOAD HERE");
    // Over the middle of the bay, where the bed must go; the arrow leads there from afar.
    AddMarker(station, kMarkerHeight, screens::CargoIcon(type), ui::colour::kAmber, 160.f, loader.Owner());
    stations[type] = loader;
  }
  return stations;
}

/// The top of a trailer's body, from vehicles.json.
struct Deck {
  Vec3 centre;  ///< On top, in the trailer's space.
  Vec2 size;    ///< Across and along.
};

Deck DeckOf(const std::string& trailer) {
  const Table body = Table::Load("vehicles.json")[trailer]["size"]["body"];
  const Vec3 low = body[0].Vector3(), high = body[1].Vector3();
  return {{(low.x + high.x) * 0.5f, high.y, (low.z + high.z) * 0.5f}, {high.x - low.x, high.z - low.z}};
}

/// The bed is a trigger over the trailer's deck; its stacks rise from below the deck, hidden by its boards.
DenemeGorev& AddBed(Object& trailer, const screens::MissionScreens& screens) {
  const Deck deck = DeckOf(trailer.Name());
  Object& bed = trailer.AddChild("CargoBed", deck.centre).SetTag(tag::kTrailerBed).SetLayer(layer::kTrigger);
  bed.Add<BoxCollider>(Vec3{deck.size.x, 1.2f, deck.size.y}, Vec3{0, 0.6f, 0}).SetTrigger(true);
  const Vec2 size = deck.size;
  mesh::AddPart(bed, "Sides", mesh::Cached("bed sides", [size](mesh::Builder& b) { props::BedSides(b, size); }));
  // Each load stands on its origin, so at rest its top is at the deck, and a full load stands all above it.
  Object& rise = bed.AddChild("Rise", {0, -kLoadHeight, 0});
  rise.SetLocalScale({1, kRise, 1});
  const auto stack = [&](std::string name, const mesh::Model& load) -> Object& {
    const auto model = mesh::Cached("bed " + name, load);  // Before the name is moved away.
    Object& object = mesh::AddPart(rise, std::move(name), model);
    object.SetLocalScale({1, 1.f / kRise, 1});
    object.SetActive(false);
    return object;
  };
  DenemeGorev& cargo = bed.Add<DenemeGorev>();
  cargo.LogParent = stack("LogParent", [size](mesh::Builder& b) { props::LogLoad(b, size, kLoadHeight); });
  cargo.StoneParent = stack("StoneParent", [size](mesh::Builder& b) { props::StoneLoad(b, size, kLoadHeight); });
  cargo.IronParent = stack("IronParent", [size](mesh::Builder& b) { props::IronLoad(b, size, kLoadHeight); });
  cargo._itemIcon = screens.bedIcon;
  cargo._iconImage = screens.bedPicture;
  cargo.text = screens.bedCount;
  for (const QuestType type : {QuestType::Log, QuestType::Stone, QuestType::Iron})
    cargo.sprites[type] = screens::CargoIcon(type);
  cargo.CargoSource = bed.Add<SoundSource>();
  cargo.CargoSource->spatialBlend = 1.f;
  cargo.cargoClips.fill(sound::InterfaceSound(sound::Cue::kPickup));
  return cargo;
}

/// What finishes a step: "hitched", "loaded" or "delivered".
StepEnd StepEndNamed(const Table& name) {
  const std::string word = name.String();
  if (word == "hitched") return StepEnd::kHitched;
  if (word == "loaded") return StepEnd::kLoaded;
  if (word == "delivered") return StepEnd::kDelivered;
  if (word == "reached") return StepEnd::kReached;
  if (word == "tied") return StepEnd::kTied;
  if (word == "cut") return StepEnd::kCut;
  name.Reject("is no step's end: hitched, loaded, delivered, reached, tied or cut");
}

MissionConfig ReadMission(const Table& entry, const screens::Looks& looks) {
  MissionConfig mission;
  mission.saveSlot = entry["saveSlot"].String();
  mission.description = entry["description"].String();
  mission.missionXp = entry["xp"].Float();
  mission.missionGold = entry["gold"].Int();
  if (entry.Has("cargo")) {
    for (const Table& cargo : entry["cargo"].Items())
      mission.delivredItems.emplace_back(NameOf(CargoNamed(cargo["type"])));
  }
  for (const Table& slot : entry["requires"].Items()) mission.Requirements.push_back(slot.String());
  MissionCanvasConfig& panels = mission._canvasConfig;
  panels._characterSpite = screens::Portrait(looks);
  panels._characterPassedSpite = screens::Portrait(looks, true);
  panels.progressionType = entry["progressionType"].Int();
  for (const Table& line : entry["introductions"].Items()) {
    panels.introuctions.push_back(line["text"].String());
    panels.stepEnds.push_back(line.Has("done") ? StepEndNamed(line["done"]) : StepEnd::kNone);
  }
  panels.passedIntrouction = entry["passed"].String();
  for (const Table& reward : entry["rewards"].Items())
    panels.MissionRewards.push_back({RewardNamed(reward["type"]), reward["count"].Float()});
  return mission;
}

screens::Looks ReadLooks(const Table& entry) {
  screens::Looks looks{entry["skin"].Colour(), entry["hair"].Colour(), entry["shirt"].Colour(),
                       entry["backdrop"].Colour()};
  if (!entry["hat"].String().empty()) looks.hat = entry["hat"].Colour();
  looks.beard = entry["beard"].Bool();
  looks.longHair = entry.Bool("longHair", false);
  return looks;
}

KOV_Gorev_Sistem::KOV_GorevSistem& AddScript(Object& root, const Table& name) {
  if (name.String() == "TasMadeniOlusturma") return root.Add<TasMadeniOlusturma>();
  if (name.String() == "DemirMadeniOlusturma") return root.Add<DemirMadeniOlusturma>();
  if (name.String() == "HarvesterOlusturma") return root.Add<HarvesterOlusturma>();
  if (name.String() == "KaraniDuzelt") return root.Add<KaraniDuzelt>();
  if (name.String() == "StuckedCar_1") return root.Add<StuckedCar_1>();
  if (auto* script = AddCraneScript(root, name.String())) return *script;
  if (auto* script = AddConstructionScript(root, name.String())) return *script;
  name.Reject("is no mission's script");
}

/// The mission's root, inactive until it is tracked, with its script and drop-off point; and its building site.
Object& AddMission(Scene& scene, const Table& entry, const std::map<QuestType, Ref<Deneme>>& stations,
                   DenemeGorev& bed) {
  const std::string slot = entry["saveSlot"].String();
  Object& root = scene.Add(slot);
  auto& script = AddScript(root, entry["script"]);
  script.kargo_yuklenme = script.romork_takilma = true;
  script._denemeGorevs = {bed};
  // A job without cargo has no drop-off point: its own sites are built with it.
  if (!entry.Has("cargo")) {
    root.SetActive(false);
    return root;
  }

  const Pose drop = Spot(slot + "DropOff");
  Object& point = root.AddChild("DropOff", drop.position, ToEuler(drop.rotation));
  AddModel(point, "Pad " + slot, [title = entry["title"].String()](mesh::Builder& b) { props::DropOffPad(b, title); });
  // A little wider than the pad, so that a trailer that rolls to a stop just past its edge is still offered the unload.
  constexpr float kZoneHalfSide = props::kPadHalfSide + 3.f;
  TakeController& dropOff = AddTrigger(point, "Zone", {2 * kZoneHalfSide, 4, 2 * kZoneHalfSide}).Add<TakeController>();
  AddSign(point, ui::icon::kUnload, ui::colour::kGreen, kSignHeight, "UNLOAD HERE");
  dropOff.info.saveSlot = slot;
  for (const Table& cargo : entry["cargo"].Items()) {
    const QuestType type = CargoNamed(cargo["type"]);
    const float height = kCounterHeight + kCounterSpacing * float(dropOff.info.Requirements.size());
    dropOff.info.Requirements.push_back(
        {.type = type,
         .required = cargo["count"].Int(),
         .text = AddBoard(point, std::string(NameOf(type)) + "Counter", type, {0, height, 0}, kCounterCaption)});
    script.istenilenSayisi += cargo["count"].Int();
    if (stations.contains(type))
      script._loaders.push_back(stations.at(type));
    else if (!entry.Has("lifted") && !entry.Has("forklifted"))
      cargo["type"].Reject("has no station");
  }
  script._takeControllers = {dropOff};
  AddMarker(point, kMarkerHeight, ui::icon::kUnload, ui::colour::kGreen, 600.f, dropOff.Owner());
  root.SetActive(false);
  if (entry.Has("lifted")) {
    AddCraneJobSites(scene, root, script);
    return root;
  }

  if (AddConstructionSite(scene, root, script, entry)) return root;
  const Pose site = Spot(slot + "Building");
  Object& building = scene.Add(slot + "Site", site.position, ToEuler(site.rotation));
  AddModel(building, "Site " + slot,
           [title = entry["title"].String()](mesh::Builder& b) { props::BuildingSite(b, title); });
  return root;
}

}  // namespace

void AddMissions(Scene& scene, const screens::Stage& stage) {
  const Table table = Table::Load(kFile);
  const screens::MissionScreens screens = screens::AddMissionScreens(
      scene,
      {QuestType::Log, QuestType::Stone, QuestType::Iron, QuestType::Hay, QuestType::SugarCane, QuestType::BoatParts});
  screens::AddGuidanceArrow(stage.camera.Owner(), scene,
                            **std::ranges::find(scene.Roots(), "Character", &Object::Name));

  Object& trailer = **std::ranges::find(scene.Roots(), "Trailer", &Object::Name);
  DenemeGorev& bed = AddBed(trailer, screens);
  const std::map<QuestType, Ref<Deneme>> stations = AddStations(scene, table["stations"]);

  KOV_MissionController& controller = scene.Add("Missions").Add<KOV_MissionController>();
  controller.Owner().Add<KOV_MissionManager>();
  screens::PhoneBook book;
  for (const Table& entry : table["contacts"].Items()) {
    screens::Contact& contact = book.contacts.emplace_back();
    contact.name = entry["name"].String();
    contact.role = entry["role"].String();
    contact.looks = ReadLooks(entry["looks"]);
    for (const Table& line : entry["story"].Items()) contact.story.push_back(line.String());
    for (const Table& mission : entry["missions"].Items()) {
      contact.missions.push_back(ReadMission(mission, contact.looks));
      // A record without a script is a side mission's, which its own site starts.
      if (mission["script"].String().empty()) continue;
      controller.ControlConfig.push_back({contact.missions.back().saveSlot, AddMission(scene, mission, stations, bed)});
    }
  }
  book.callMinutes = table["callMinutes"].Floats();
  book.musicPrices = table["musicPrices"].Ints();
  Telefon& phone = screens::AddPhone(scene, *stage.phone, book, screens.canvas, screens.passed);
  screens.claim.clicked.Bind(phone, &Telefon::SetMissionCompleted, false);
  phone.JobButton = screens.jobCard.Owner();
  phone.NextStep = screens.nextStep;
  phone.NoJobHint = "Tap the phone, top left, for a job.";
  screens.jobCard.clicked.Bind(phone, &Telefon::ShowJobCard);
  AddStorySitesB(scene, controller);
}

}  // namespace content::rarezaz
