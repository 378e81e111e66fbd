// The buildings that the construction jobs raise in Rarezaz: the broken bridge's new span, the hotel over the bay,
// and Selin's house, for which the harbour's gantry loads a container trailer.
#include "content/maps/rarezaz/story_sites_a.h"

#include <memory>

#include "content/kit/mesh/library.h"
#include "content/maps/rarezaz/layout.h"
#include "content/props/props.h"
#include "content/vehicles/machines/machines.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/storage/table.h"
#include "game/foundation/layers.h"
#include "game/machines/tags.h"
#include "game/missions/cargo/building_site.h"
#include "game/missions/cargo/cargo_bed.h"
#include "game/missions/cargo/cargo_triggers.h"
#include "game/missions/cargo/container_site.h"
#include "game/missions/cargo/drop_off_point.h"
#include "game/missions/steps/construction_missions.h"

namespace content::rarezaz {

using namespace engine;
using namespace mesh::palette;
using mesh::Builder;

namespace {

/// A part of a building that rises from below the ground into place, from `start` for `seconds`.
struct RisingPart {
  const char* name;
  mesh::MeshPtr mesh;
  float start, seconds;
};

/// How far below its place each part starts, in metres.
constexpr float kRiseFrom = 9.f;
/// After the last part is up, before the building is called finished.
constexpr float kSettleSeconds = 0.6f;

Motion RiseOf(const RisingPart& part) {
  return [part](float time) {
    const float t = Clamp((time - part.start) / part.seconds, 0.f, 1.f);
    const float eased = t * t * (3.f - 2.f * t);
    return Vec3{0, -kRiseFrom * (1.f - eased), 0};
  };
}

/// Where the camera is carried while a building rises, in the site's space: it looks at `target` all the way.
struct CameraPath {
  Vec3 from, to, target;
};

void AddCamera(Object& root, Object& rising, const CameraPath& path, float seconds) {
  Object& slide = root.AddChild("CameraSlide", path.from);
  slide.SetLocalRotation(LookRotation(path.target - path.from));
  slide.AddChild("Mount");
  auto& camera = rising.AddChild("Camera").Add<ConstructionCamera>();
  camera.slide = slide;
  camera.EndPos = root.AddChild("CameraEnd", path.to);
  camera.animationTime = seconds;
}

/// The site's three states: `Built` and `Rising` show the same parts, the first solid, the second as a clip whose
/// last cue finishes the building, watched from a camera on its path. `Bottom` is what stands on the empty site.
Home_Construction& AddSite(Scene& scene, std::string_view slot, const std::vector<RisingPart>& parts,
                           const CameraPath& camera) {
  const Pose spot = Spot(std::string(slot) + "Building");
  Object& root = scene.Add(std::string(slot) + "Construction", spot.position, ToEuler(spot.rotation));
  auto& site = root.Add<Home_Construction>();
  site.saveSlot = std::string(slot);
  site.bottom = root.AddChild("Bottom");
  site.staticHome = root.AddChild("Built");
  Object& rising = root.AddChild("Rising");
  site.animatedHome = rising;
  float end = 0.f;
  for (const RisingPart& part : parts) {
    mesh::AddPart(*site.staticHome, part.name, part.mesh, mesh::Finish::kSatin);
    mesh::AddPart(rising, part.name, part.mesh, mesh::Finish::kSatin).SetLocalPosition({0, -kRiseFrom, 0});
    end = std::max(end, part.start + part.seconds);
  }
  auto clip = std::make_shared<AnimationClip>(std::string(slot) + " rising", end + kSettleSeconds);
  for (const RisingPart& part : parts) clip->Position(part.name, RiseOf(part));
  clip->Call(end + kSettleSeconds, [finish = Ref<Home_Construction>(site)](Object&, const ClipEvent&) {
    if (finish) finish->AnimationFinish();
  });
  rising.Add<ClipPlayer>().clips = {clip};
  AddCamera(root, rising, camera, end + kSettleSeconds);
  for (Object* state : {site.bottom.Get(), site.staticHome.Get(), &rising}) state->SetActive(false);
  return site;
}

/// Solid, shown as one merged model.
void AddSolidModel(Object& parent, std::string name, const std::function<void(Builder&)>& draw) {
  Builder b;
  draw(b);
  Object& object = parent.AddChild(std::move(name));
  mesh::Show(object, b.Build());
  for (mesh::Path& hull : b.Hulls()) object.AddChild("Solid").Add<ConvexCollider>(std::move(hull));
}

// The bridge. Its span runs along z over the gap between the stumps, whose tops are at the origin's height; the road
// between their kerbs is 8.5 metres wide.

constexpr float kSpanHalfLength = 7.6f, kSpanHalfWidth = 4.6f, kKerb = 4.5f;
/// The planks stand this much proud of the stumps' tops, so that the two never draw in one plane.
constexpr float kDeckTop = 0.04f;

void DrawGirders(Builder& b) {
  b.Paint(kIron);
  b.Mirrored([&] {
    b.Box({2.8f, -0.9f, 0}, {0.5f, 0.08f, 2 * kSpanHalfLength});
    b.Box({2.8f, -0.55f, 0}, {0.08f, 0.7f, 2 * kSpanHalfLength});
    b.Box({2.8f, -0.2f, 0}, {0.5f, 0.08f, 2 * kSpanHalfLength});
  });
  b.Paint(kRust).Row(5, {0, 0, 3.4f}, [&] { b.Beam({-2.8f, -0.7f, -6.8f}, {2.8f, -0.7f, -6.8f}, Vec2{0.16f}); });
}

void DrawDeck(Builder& b) {
  b.Paint(kTimber).Box({0, kDeckTop - 0.25f, 0}, {2 * kSpanHalfWidth, 0.3f, 2 * kSpanHalfLength});
  b.Row(19, {0, 0, 0.8f}, [&] { b.Paint(kPlank).Box({0, kDeckTop - 0.04f, -7.2f}, {2 * kKerb - 0.6f, 0.08f, 0.74f}); });
}

void DrawRails(Builder& b) {
  b.Mirrored([&] {
    b.Paint(kLimestone).Box({kKerb, 0.45f, 0}, {0.5f, 0.9f, 2 * kSpanHalfLength}, 0.04f);
    b.Paint(kRed).Row(5, {0, 0, 3.6f}, [&] { b.Box({kKerb, 1.15f, -7.2f}, {0.3f, 0.5f, 0.3f}, 0.04f); });
    b.Paint(kChalk).Box({kKerb, 1.3f, 0}, {0.12f, 0.12f, 2 * kSpanHalfLength});
  });
}

void AddSpanColliders(Object& built) {
  built.Add<BoxCollider>(Vec3{2 * kSpanHalfWidth, 0.3f, 2 * kSpanHalfLength}, Vec3{0, kDeckTop - 0.15f, 0});
  for (const float x : {-kKerb, kKerb})
    built.Add<BoxCollider>(Vec3{0.5f, 0.9f, 2 * kSpanHalfLength}, Vec3{x, 0.45f, 0});
}

/// The barriers across both roads where they end at the gap, in the bridge's own space.
void DrawBarriers(Builder& b) {
  const props::Prop barrier = props::FindProp("Barrier");
  for (const float z : {-21.f, 21.f}) {
    for (const float x : {-2.f, 2.f}) {
      const auto at = b.At({x, 0, z});
      barrier(b);
    }
  }
}

void AddBridgeSite(Scene& scene, GarageBridgeRepair& script, std::string_view slot) {
  Home_Construction& site = AddSite(scene, slot,
                                    {{"Girders", mesh::Cached("bridge span girders", DrawGirders), 0.f, 2.f},
                                     {"Deck", mesh::Cached("bridge span deck", DrawDeck), 1.4f, 2.f},
                                     {"Rails", mesh::Cached("bridge span rails", DrawRails), 2.8f, 1.8f}},
                                    {.from = {-17, 6, 20}, .to = {-13, 3.5f, 9}, .target = {0, -1, 0}});
  AddSpanColliders(*site.staticHome);
  AddSolidModel(*site.bottom, "Barriers", DrawBarriers);
  script._insaOlanEv = site;
  script.etaplar = {{site.staticHome}};
}

// The hotel: a block of two storeys under a tiled roof, facing the bay along its z axis.

constexpr Vec3 kHotelSize{16.f, 3.2f, 10.f};  ///< Its footprint, and the height of a storey.
constexpr Colour kHotelWall = Rgb(0xF2E6D0), kHotelGlass = Rgb(0x4F7F9C), kHotelRoof = Rgb(0xB5553A);

void DrawStorey(Builder& b, float base) {
  const Vec3 size = kHotelSize;
  b.Paint(kHotelWall).Box({0, base + size.y / 2, 0}, {size.x, size.y, size.z}, 0.06f);
  b.Paint(kChalk).Box({0, base + 0.1f, 0}, {size.x + 0.2f, 0.2f, size.z + 0.2f});
  for (const float side : {-1.f, 1.f}) {
    b.Paint(kHotelGlass).Row(5, {3.f, 0, 0}, [&] {
      b.Box({-6.f, base + 1.7f, side * (size.z / 2 + 0.02f)}, {1.5f, 1.4f, 0.08f});
    });
  }
}

void DrawGround(Builder& b) {
  DrawStorey(b, 0.f);
  b.Paint(kTimber).Box({0, 1.2f, kHotelSize.z / 2 + 0.05f}, {2.2f, 2.4f, 0.12f});
}

void DrawUpper(Builder& b) {
  DrawStorey(b, kHotelSize.y);
  b.Paint(kChalk).Box({0, kHotelSize.y + 0.15f, kHotelSize.z / 2 + 0.7f}, {kHotelSize.x - 2.f, 0.15f, 1.4f});
}

void DrawRoof(Builder& b) {
  const float eaves = 2 * kHotelSize.y;
  b.Paint(kHotelRoof)
      .TaperedBox({0, eaves, 0}, {kHotelSize.x + 1.f, kHotelSize.z + 1.f}, {kHotelSize.x - 3.f, 0.f}, 2.6f);
  b.Paint(kChalk).Box({4.f, eaves + 1.8f, 0}, {0.8f, 1.6f, 0.8f});
}

/// The foundation slab with its starter bars.
void DrawFoundation(Builder& b) {
  b.Paint(kConcrete).Box({0, 0.12f, 0}, {kHotelSize.x, 0.24f, kHotelSize.z});
  b.Paint(kRust).Row(6, {3.f, 0, 0}, [&] {
    b.Mirrored([&] { b.Cylinder({-7.5f, 0.2f, 4.5f}, {-7.5f, 1.4f, 4.5f}, 0.04f, 4); }, mesh::Axis::kZ);
  });
}

/// A place of the job that its arrow leads to, at a spot, below the job's root.
Object& AddPlace(Object& root, std::string name, std::string_view spot) {
  const Pose pose = Spot(spot);
  return root.AddChild(std::move(name), pose.position, ToEuler(pose.rotation));
}

void AddHotelSite(Scene& scene, Object& root, HotelCostruct& script, const Table& entry) {
  const std::string slot = entry["saveSlot"].String();
  Home_Construction& site = AddSite(scene, slot,
                                    {{"Ground", mesh::Cached("hotel ground floor", DrawGround), 0.f, 2.2f},
                                     {"Upper", mesh::Cached("hotel upper floor", DrawUpper), 1.8f, 2.2f},
                                     {"Roof", mesh::Cached("hotel roof", DrawRoof), 3.6f, 2.f}},
                                    {.from = {20, 9, 24}, .to = {14, 6, 17}, .target = {0, 3, 0}});
  site.staticHome->Add<BoxCollider>(Vec3{kHotelSize.x, 2 * kHotelSize.y, kHotelSize.z}, Vec3{0, kHotelSize.y, 0});
  mesh::AddPart(*site.bottom, "Foundation", mesh::Cached("hotel foundation", DrawFoundation));
  script._insaOlanEv = site;
  // The sand's stage: the dump trailer, the hopper that fills it, and the tipping place, which tells the job of a
  // car that comes to it.
  Object& tipping = AddPlace(root, "TippingPlace", "SandDropOff");
  Object& zone = tipping.AddChild("Arrival").SetLayer(layer::kTrigger);
  constexpr Vec3 kTippingZone{9.f, 6.f, 9.f};
  zone.Add<BoxCollider>(kTippingZone, Vec3{0, kTippingZone.y / 2, 0}).SetTrigger(true);
  // The dump trailer is backed onto it: the car is there as soon as it touches.
  zone.Add<SugarCaneTrigger>().byCentre = false;
  script.etaplar = {{*std::ranges::find(scene.Roots(), "DumpTrailer", &Object::Name)},
                    {AddPlace(root, "SandHopper", "SandSource")},
                    {tipping}};
  script.istenilenSayisi = entry["sandLoads"].Int();
}

// Selin's house: a cottage of one storey under a pitched roof, with a porch.

constexpr Vec3 kHouseSize{9.f, 3.f, 7.f};
constexpr Colour kHouseWall = Rgb(0xD9C7A7), kHouseRoof = Rgb(0x5E6B73);

void DrawHouseWalls(Builder& b) {
  const Vec3 size = kHouseSize;
  b.Paint(kHouseWall).Box({0, size.y / 2, 0}, size, 0.05f);
  b.Paint(kHotelGlass).Mirrored([&] { b.Box({2.6f, 1.7f, size.z / 2 + 0.02f}, {1.4f, 1.2f, 0.08f}); });
  b.Paint(kHotelGlass).Mirrored([&] { b.Box({2.2f, 1.7f, -size.z / 2 - 0.02f}, {1.4f, 1.2f, 0.08f}); });
  b.Paint(kTimber).Box({0, 1.1f, size.z / 2 + 0.05f}, {1.1f, 2.2f, 0.1f});
}

void DrawHouseRoof(Builder& b) {
  b.Paint(kHouseRoof)
      .TaperedBox({0, kHouseSize.y, 0}, {kHouseSize.x + 0.8f, kHouseSize.z + 0.8f}, {kHouseSize.x + 0.8f, 0.f}, 2.4f);
  b.Paint(kBrick).Box({-2.5f, kHouseSize.y + 2.f, -1.2f}, {0.7f, 1.8f, 0.7f});
}

void DrawPorch(Builder& b) {
  b.Paint(kTimber).Box({0, 0.15f, kHouseSize.z / 2 + 1.f}, {3.4f, 0.3f, 2.f});
  b.Mirrored([&] {
    b.Beam({1.5f, 0.3f, kHouseSize.z / 2 + 1.8f}, {1.5f, 2.6f, kHouseSize.z / 2 + 1.8f}, Vec2{0.14f});
  });
  b.Paint(kHouseRoof).Box({0, 2.7f, kHouseSize.z / 2 + 1.f}, {3.8f, 0.12f, 2.4f});
}

void DrawHouseFoundation(Builder& b) {
  b.Paint(kConcrete).Box({0, 0.12f, 0}, {kHouseSize.x, 0.24f, kHouseSize.z});
  b.Paint(kTimber).Mirrored([&] { b.Beam({4.5f, 0, 3.5f}, {4.5f, 1.2f, 3.5f}, Vec2{0.1f}); });
}

/// A plain twenty-foot container, its doors at +z, for the trailer's deck and the plot.
void DrawPlainContainer(Builder& b) {
  constexpr Vec3 kSize{2.44f, 2.59f, 6.06f};
  b.Paint(Rgb(0x2F6690)).Box({0, kSize.y / 2, 0}, kSize - Vec3{0.1f});
  b.Paint(kIron).Mirrored([&] { b.Box({0, kSize.y / 2, 2.98f}, {kSize.x, kSize.y, 0.12f}); }, mesh::Axis::kZ);
}

/// The container trailer at the harbour, with a bed that takes a container set down on its deck.
Object& AddContainerTrailer(Scene& scene) {
  Object& trailer = AddAtSpot(scene, "ContainerTrailer", "ContainerTrailer", {0, 0.25f, 0});
  vehicles::ContainerTrailer().build(trailer);
  const Table body = Table::Load("vehicles.json")["ContainerTrailer"]["size"]["body"];
  const Vec3 low = body[0].Vector3(), high = body[1].Vector3();
  Object& deck = trailer.AddChild("ContainerBed", {(low.x + high.x) / 2, high.y, (low.z + high.z) / 2});
  deck.SetTag(tag::kTrailerBed).SetLayer(layer::kTrigger);
  deck.Add<BoxCollider>(Vec3{high.x - low.x, 1.2f, high.z - low.z}, Vec3{0, 0.6f, 0}).SetTrigger(true);
  auto& bed = deck.Add<DenemeGorev>();
  bed.myQuestType = QuestType::Container;
  bed.LogParent = mesh::AddPart(deck, "Container", mesh::Cached("plain container", DrawPlainContainer));
  bed.LogParent->SetActive(false);
  deck.Add<ContainerBedLoader>().bed = bed;
  return trailer;
}

/// Where the trailer leaves its containers at the plot: a marked bay below the job's root, and beside it the containers
/// that stand there, kept apart from the job so that they stand whether or not it runs.
PlacedContainers& AddContainerSite(Scene& scene, Object& root, std::string_view slot, int count) {
  Object& bay = AddPlace(root, "ContainerBay", std::string(slot) + "ContainerBay");
  constexpr Vec3 kBay{9.f, 4.f, 9.f};
  bay.SetLayer(layer::kTrigger).Add<BoxCollider>(kBay, Vec3{0, kBay.y / 2, 0}).SetTrigger(true);
  const Pose spot = Spot(std::string(slot) + "Containers");
  Object& standing = scene.Add(std::string(slot) + "Containers", spot.position, ToEuler(spot.rotation));
  auto& placed = standing.Add<PlacedContainers>();
  placed.saveKey = std::string(slot) + "Containers";
  for (int i = 0; i < count; ++i) {
    Object& container =
        mesh::AddPart(standing, "Container" + std::to_string(i), mesh::Cached("plain container", DrawPlainContainer));
    container.SetLocalPosition({3.f * float(i), 0, 0});
    container.SetActive(false);
    placed.containers.emplace_back(container);
  }
  bay.Add<TarvekDedecteds::tarvekDedected>().OpeningCont = placed;
  return placed;
}

void AddHouseSite(Scene& scene, Object& root, TarvekHome_1& script, const Table& entry) {
  const std::string slot = entry["saveSlot"].String();
  Home_Construction& house = AddSite(scene, slot,
                                     {{"Walls", mesh::Cached("house walls", DrawHouseWalls), 0.f, 2.2f},
                                      {"Porch", mesh::Cached("house porch", DrawPorch), 1.2f, 1.8f},
                                      {"Roof", mesh::Cached("house roof", DrawHouseRoof), 2.4f, 2.f}},
                                     {.from = {-14, 7, 16}, .to = {-10, 4.5f, 11}, .target = {0, 2, 0}});
  house.staticHome->Add<BoxCollider>(kHouseSize, Vec3{0, kHouseSize.y / 2, 0});
  mesh::AddPart(*house.bottom, "Foundation", mesh::Cached("house foundation", DrawHouseFoundation));
  script._insaOlanEv = house;
  const int containers = entry["containers"].Int();
  script.site = AddContainerSite(scene, root, slot, containers);
  // The script counts the container just left once more than those standing: it asks for one more.
  script.istenenContainerSayisi = containers + 1;
  Object& trailer = AddContainerTrailer(scene);
  script.Trailers = {trailer};
  const auto rootNamed = [&scene](std::string_view name) -> Object& {
    return **std::ranges::find(scene.Roots(), name, &Object::Name);
  };
  script.etaplar = {{trailer},
                    {rootNamed("GantryRails")},
                    {root.Child("ContainerBay")},
                    {rootNamed("Forklift")},
                    {&script._takeControllers.at(0)->Owner()},
                    {AddPlace(root, "Pallets", "Pallets")}};
}

}  // namespace

KOV_Gorev_Sistem::KOV_GorevSistem* AddConstructionScript(Object& root, std::string_view name) {
  KOV_Gorev_Sistem::KOV_GorevSistem* script = nullptr;
  if (name == "GarageBridgeRepair") script = &root.Add<GarageBridgeRepair>();
  if (name == "TarvekHome_1") script = &root.Add<TarvekHome_1>();
  if (name == "HotelCostruct") {
    script = &root.Add<HotelCostruct>();
    script->seker_kamisi_tarlasi = true;
  }
  if (script) script->ev_insa_etme = true;
  return script;
}

bool AddConstructionSite(Scene& scene, Object& root, KOV_Gorev_Sistem::KOV_GorevSistem& script, const Table& entry) {
  if (auto* bridge = dynamic_cast<GarageBridgeRepair*>(&script)) {
    AddBridgeSite(scene, *bridge, entry["saveSlot"].String());
    return true;
  }
  if (auto* house = dynamic_cast<TarvekHome_1*>(&script)) {
    AddHouseSite(scene, root, *house, entry);
    return true;
  }
  if (auto* hotel = dynamic_cast<HotelCostruct*>(&script)) {
    AddHotelSite(scene, root, *hotel, entry);
    return true;
  }
  return false;
}

}  // namespace content::rarezaz
