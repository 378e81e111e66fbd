// What an owner can change on a car: its parts, its paint and its tuning.
#include "content/kit/ui/item_icons.h"
#include "content/vehicles/fittings/fittings.h"
#include "content/vehicles/items/paint_items.h"
#include "game/customisation/changable_wheel.h"
#include "game/customisation/customiser_module.h"
#include "game/customisation/customization_store.h"
#include "game/customisation/decal_setters.h"
#include "game/customisation/paint.h"
#include "game/garage/decal_slot.h"
#include "game/progression/buy_helpers.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/car_information.h"
#include "game/vehicles/facade/changable_parts.h"
#include "game/vehicles/facade/roster.h"

namespace content::vehicles {
using namespace engine;
using namespace KOV_Customisation;

namespace {

constexpr int kDecalSlots = 9;  ///< The last is never used.

// What fills a bar of the showroom card.
constexpr float kMostTorque = 9000.f;
constexpr float kMostBrakePerKilogram = 2.f;
constexpr float kMostTorquePerKilogram = 1.f;
constexpr float kHighestSpeed = 32.f;
constexpr float kMostAgility = 1.6f;

// Index 0 is the part that the car comes with: it is the default and costs no tokens. An index
// past the end of a list takes its last entry, so with four prices part 6 costs what part 3 does.
// An empty list makes at() throw.
UIItemData ShopEntry(int index) {
  const Table bodywork = Table::Load("bodywork.json");
  const std::vector<int> prices = bodywork["partPrices"].Ints();
  const std::vector<int> levels = bodywork["partLevels"].Ints();
  const int gold = prices.at(std::min<std::size_t>(index, prices.size() - 1));
  return {.GoldFiyat = gold,
          .TokenFiyat = index == 0 ? 0 : BuyHelpers::ConvertToToken(gold),
          .isDefault = index == 0,
          .requiredLevel = levels.at(std::min<std::size_t>(index, levels.size() - 1))};
}

// A sticker on each flank, midway between the axles, just proud of the body's side.
constexpr float kStickerProud = 0.012f;
constexpr float kStickerWidth = 0.9f, kStickerHeightShare = 0.55f, kStickerLengthShare = 0.3f;

/// A square facing out of the car's right side, or, `mirrored`, its left; the picture reads from outside.
std::shared_ptr<Mesh> StickerQuad(const Bounds& body, bool mirrored) {
  // The tightest of the three limits decides, so the square fits the flank. A body 4 m long and
  // 0.7 m high allows 0.9, 1.2 and 0.385, which gives a side of 0.385 m.
  const float half =
      std::min({kStickerWidth, body.Size().z * kStickerLengthShare, body.Size().y * kStickerHeightShare}) / 2;
  const Vec3 centre = body.Centre();
  const float x = mirrored ? body.min.x - kStickerProud : body.max.x + kStickerProud;
  auto quad = std::make_shared<Mesh>();
  const float back = centre.z - half, front = centre.z + half, low = centre.y - half, high = centre.y + half;
  // The corners run back low, back high, front high, front low. The picture coordinates and the
  // triangles below rely on this order.
  quad->positions = {{x, low, back}, {x, high, back}, {x, high, front}, {x, low, front}};
  // Seen from outside the right flank the car's front is to the right; from outside the left it is to the left.
  quad->uvs =
      mirrored ? std::vector<Vec2>{{1, 0}, {1, 1}, {0, 1}, {0, 0}} : std::vector<Vec2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  const Vec3 out{mirrored ? -1.f : 1.f, 0, 0};
  quad->normals.assign(4, out);
  // The left side reverses the winding: the cross product of the edges points to +x for 0, 1, 2
  // and to -x for 0, 2, 1, in agreement with the normals.
  quad->indices =
      mirrored ? std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2} : std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3};
  return quad;
}

void AddStickers(Vehicle& vehicle) {
  Object& holder = vehicle.bodywork->AddChild("Stickers");
  auto& stickers = holder.Add<StickerSides>();
  stickers.sheet = DecalImages();
  stickers.sheet.insert(stickers.sheet.begin(), nullptr);  // Sticker 0 is none.
  // Entry 1 is the first real picture now that the null sits in front, so there must be at least
  // one decal image. Both sides share this material.
  const auto surface =
      NewMaterial({.texture = stickers.sheet[1], .gloss = 0.6f, .blend = Blend::kCutOut, .decal = true});
  for (const auto& [name, mirrored] : {std::pair{"StickerLeft", true}, {"StickerRight", false}}) {
    Object& side = holder.AddChild(name);
    auto& renderer = side.Add<MeshRenderer>(StickerQuad(vehicle.size.body, mirrored), surface);
    renderer.castsShadow = false;
    // Hidden at first, as a car starts without a sticker.
    side.SetActive(false);
    stickers.sides.emplace_back(renderer);
  }
}

// Needs the paintable body that FitPaint stores in the facade. The slots start inactive, numbered
// from 0 in the order of the children.
void AddDecalSlots(Vehicle& vehicle) {
  Object& slots = vehicle.root.AddChild("LiveDecals");
  for (int id = 0; id < kDecalSlots; ++id) {
    Object& slot = slots.AddChild("Decal");
    slot.Add<PaintDecal>().body = vehicle.facade->paintableMeshTexture;
    slot.Add<OBJControllerDecal>().DecalData.Decal_id = id;
    slot.SetActive(false);
  }
  vehicle.facade->liveDecalParent = slots;
}

void AddFinishes(Vehicle& vehicle) {
  Qz::KOV_CarController& facade = *vehicle.facade;
  const auto finishes = std::make_shared<BodyTextureData>();
  facade.BodyTextures = finishes->_bodyTextures = BodyFinishes(vehicle.size.paint);
  // The finishes are made from the factory paint, so the base colour changes from that paint to
  // white; otherwise the colour would count twice.
  facade.paintableMeshTexture->baseColour = kWhite;
  facade.paintableMeshTexture->baseTexture = facade.BodyTextures[0];
  auto& colour = vehicle.root.Add<ChangableBodyColor>();
  colour._paintable = facade.paintableMeshTexture;
  colour._changableBodyColor = finishes;
}

std::vector<SliderCustom> ReadSliders() {
  const Table table = Table::Load("bodywork.json")["sliders"];
  std::vector<SliderCustom> sliders;
  for (const std::string& name : table.Keys()) {
    const Table low = table[name][0], high = table[name][1];
    // An entry is a pair of lists, low and high. Their first numbers serve as the slider's plain
    // ends, and the full lists go along: [0.9, 1] and [1.1, 1.3] give 0.9 and 1.1 plus both lists.
    // An empty list has no first number to read.
    sliders.push_back({name, low[0].Float(), high[0].Float(), low.Floats(), high.Floats()});
  }
  return sliders;
}

void AddShowroomCard(const Vehicle& vehicle) {
  // The result is dereferenced at once, so the vehicle's key must be in the roster.
  const auto& entry = *std::ranges::find(KOV_Vehicles::kRoster, vehicle.key, &KOV_Vehicles::Entry::key);
  const Table drive = vehicle.row["drive"], chassis = vehicle.row["chassis"];
  const float mass = chassis["mass"].Float(), torque = drive["torque"].Float();
  const Bounds whole = vehicle.size.Whole();
  auto& card = vehicle.root.Add<KOV_CarInformation>();
  card.CarName = entry.name;
  card.CarCost = KOV_Vehicles::Price(entry.key);
  card.CarCostToken = BuyHelpers::ConvertToToken(card.CarCost);
  // Every car on sale takes the customiser's parts, wheels, paint and stickers.
  card.isCustom = vehicle.facade->UseCustomiserModules;
  // The square root lifts the weaker cars: a torque of 2250 is a quarter of kMostTorque but fills
  // half the bar. The other bars are linear.
  card.Torque = KOV_CarInformation::kFullTorque * std::sqrt(Clamp01(torque / kMostTorque));
  // Brake and power are judged per kilogram, so a heavy car needs more for the same bar. A brake
  // of 1500 on 1000 kg gives 1.5 of 2, three quarters of the bar.
  card.Brake = KOV_CarInformation::kFullBrake * Clamp01(drive["brake"].Float() / mass / kMostBrakePerKilogram);
  card.PowerToWeight = KOV_CarInformation::kFullPowerToWeight * Clamp01(torque / mass / kMostTorquePerKilogram);
  // The speed limit of the last gear stands for top speed: 24 fills three quarters of the bar.
  card.Engine = KOV_CarInformation::kFullEngine * Clamp01(drive["gearSpeeds"].Floats().back() / kHighestSpeed);
  card.Handling = KOV_CarInformation::kFullHandling *
                  Clamp01(chassis["grip"].Float() * chassis["steerRate"].Float() / kMostAgility);
  // The camera's place follows from the vehicle's bounds: one that is 4.5 m long gets a distance
  // of -5.5.
  card.CameraDistance = -(whole.Size().z + 1.f);
  card.CameraHeight = whole.max.y + 1.f;
  card.CameraLookY = whole.max.y / 2;
  card.ArrowUpOffsett = whole.max.y + 0.3f;
}

}  // namespace

void FitPartGroups(Vehicle& vehicle) {
  auto& parts = vehicle.root.Add<KOV_ChangableParts>();
  for (int group = 0; group < kPartGroupCount; ++group) {
    // The name is looked up by group number, so VHX_Customization::carParts must keep the order of
    // PartGroup. The reference holds through the inner loop because carParts grows only in the
    // outer one.
    CarParts& alternatives = parts.carParts.emplace_back(CarParts{.name = VHX_Customization::carParts[group]});
    for (int index = 0; index < vehicle.look.PartCount(PartGroup(group)); ++index) {
      Object& part = vehicle.AddPanel(*vehicle.bodywork, fmt::format("{}_{}", alternatives.name, index),
                                      vehicle.look.Part(PartGroup(group), index));
      // The first alternative is the one shown; the rest are built too but wait inactive. Parts
      // and UIData are filled in step, so an index means the same part in both.
      part.SetActive(index == 0);
      alternatives.Parts.emplace_back(part);
      alternatives.UIData.push_back(ShopEntry(index));
      // The picture is made from the part's own object in the factory paint, so the panel must be
      // built first.
      alternatives.UIData.back().Resimler = ui::picture::OfMeshes(ui::picture::PiecesOf(part, vehicle.size.paint));
    }
  }
}

// Run this once the painted renderers are all collected: one that joins vehicle.painted later
// misses the white tint. The colour now comes from the PaintableBody, and white keeps the tint
// from colouring it again.
void FitPaint(Vehicle& vehicle) {
  auto& paint = vehicle.bodywork->Add<PaintableBody>();
  paint.renderers = vehicle.painted;
  paint.baseColour = vehicle.size.paint;
  for (const Ref<MeshRenderer>& renderer : vehicle.painted) renderer->properties.tint = kWhite;
  vehicle.facade->paintableMeshTexture = paint;
}

// Needs vehicle.facade from AddDrivetrain, the parts from FitPartGroups and the paintable body
// from FitPaint. The flags are set first because AddShowroomCard copies UseCustomiserModules into
// the card.
void FitCustomiser(Vehicle& vehicle) {
  Qz::KOV_CarController& facade = *vehicle.facade;
  facade.UseCustomiserModules = facade.UseChangableWheel = facade.UseChangablePart = true;
  facade.changable_wheel = vehicle.root.Add<ChangableWheel>();
  facade.changable_part = vehicle.root.Get<KOV_ChangableParts>();
  facade.SliderConfig = ReadSliders();
  AddFinishes(vehicle);
  AddDecalSlots(vehicle);
  AddStickers(vehicle);
  AddShowroomCard(vehicle);

  auto& module = vehicle.root.Add<KOV_CustomiserModule>();
  module._templateRoot = vehicle.root;
  module._customiserModules = {CustomiserModules::ChangableParts, CustomiserModules::ChangableWheels,
                               CustomiserModules::FlagSetter, CustomiserModules::ChangableBodyColor};
  // Suspension tuning is offered only to vehicles with tunableSprings; the other four modules go
  // to every car that is fitted here.
  if (vehicle.Has("tunableSprings")) module._customiserModules.push_back(CustomiserModules::ChangableSuspensions);
}

}  // namespace content::vehicles
