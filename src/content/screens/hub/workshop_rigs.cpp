#include "content/screens/hub/workshop_rigs.h"

#include "content/kit/mesh/library.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "game/garage/workshop.h"
#include "game/vehicles/facade/car_manager.h"
#include "game/vehicles/framework/car_controller.h"

using namespace engine;

namespace content::screens {
namespace {

using namespace mesh;
using namespace mesh::palette;

// In metres about the car's place at rest, on the stand's top.
constexpr float kPadHeight = 0.25f;  // Lifted three times over, a pad stands half a metre proud.
constexpr float kProud = 0.012f;     // Of a pad's plate above the stand at rest.
constexpr Vec3 kPadSize{0.72f, kPadHeight, 0.86f};
constexpr Vec2 kPadSpread{0.8f, 1.35f};  // Half the track and half the wheelbase of a small car, until the car's own.
constexpr Vec3 kBelt{2.3f, 0.016f, 6.2f};
constexpr float kBeltCentre = 0.3f;  // Ahead of the rest pose: the car runs up to 0.75 m forward.
constexpr float kBeltGrip = 0.2f;    // Its tyres spin on it, and the car hardly creeps.
constexpr float kRibPitch = 0.3f;    // Metres between the belt's ribs.

Vec3 PadPlace(int wheel) {
  return {(wheel % 2 ? 1.f : -1.f) * kPadSpread.x, kProud - kPadHeight, (wheel < 2 ? 1.f : -1.f) * kPadSpread.y};
}

MeshPtr PadMesh() {
  return Cached("WorkshopFlexPad", [](Builder& b) {
    b.Paint(kSteel.Shaded(0.7f)).Box({0, kPadHeight * 0.5f, 0}, kPadSize, 0.01f);
    b.Paint(kYellow).Box({0, kPadHeight - 0.004f, 0}, {kPadSize.x - 0.08f, 0.012f, kPadSize.z - 0.08f});
    b.Paint(kCharcoal);
    for (int i = 0; i < 5; ++i) {
      const float z = (float(i) - 2.f) * 0.15f;
      b.Box({0, kPadHeight + 0.004f, z}, {kPadSize.x - 0.16f, 0.01f, 0.05f});
    }
  });
}

Object& AddFlexPlatform(Object& stand, SuspTestManager& flex) {
  Object& platform = stand.AddChild("flexTesPlatform");
  for (int wheel = 0; wheel < 4; ++wheel) {
    Object& pad = platform.AddChild(fmt::format("SuspTools[{}]", wheel), PadPlace(wheel));
    Object& lift = AddPart(pad, "Lift", PadMesh(), Finish::kSatin);
    lift.Add<BoxCollider>(kPadSize, Vec3{0, kPadHeight * 0.5f, 0});
    flex.SuspTools.push_back(pad);
  }
  return platform;
}

std::shared_ptr<Texture> BeltTexture() {
  constexpr int kSize = 32;
  Bitmap belt({kSize, kSize}, kRubber);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const bool rib = x < 6;
      belt.Set(x, y, rib ? kRubber.Shaded(1.9f) : kRubber.Shaded(0.9f + 0.1f * float((x + y) % 3 == 0)));
    }
  }
  return std::make_shared<Texture>(std::move(belt), TextureOptions{.repeat = true, .mipmaps = true});
}

Object& AddDynoPlatform(Object& stand, QuorrCarAccelerator& dyno) {
  Object& platform = stand.AddChild("dynoTestPlatform", {0, 0, kBeltCentre});
  // The frame: rails along both sides, hazard-striped, and the drums at either end.
  AddPart(platform, "Frame", Make([](Builder& b) {
            for (const float side : {-1.f, 1.f}) {
              const float x = side * (kBelt.x * 0.5f + 0.1f);
              for (int i = 0; i < 10; ++i) {
                const float z = (float(i) - 4.5f) * kBelt.z / 10.f;
                b.Paint(i % 2 ? kCharcoal : kYellow).Box({x, 0.03f, z}, {0.2f, 0.06f, kBelt.z / 10.f}, 0.008f);
              }
            }
            for (const float end : {-1.f, 1.f}) {
              const float z = end * (kBelt.z * 0.5f + 0.08f);
              b.Paint(kSteel).Cylinder({-kBelt.x * 0.5f, 0.0f, z}, {kBelt.x * 0.5f, 0.0f, z}, 0.07f, 14);
            }
          }),
          Finish::kSatin);
  const auto ribs = [](Vec3 position, Vec3) { return Vec2{position.z / kRibPitch, position.x}; };
  Object& belt = platform.AddChild("beltMesh");
  MeshRenderer& shown = belt.Add<MeshRenderer>(Make(
                                                   [](Builder& b) {
                                                     b.Paint(kWhite).Box({0, kBelt.y * 0.5f, 0}, kBelt);
                                                   },
                                                   ribs),
                                               NewMaterial({.texture = BeltTexture(), .gloss = 0.2f}));
  shown.castsShadow = false;
  auto surface = std::make_shared<Surface>(Surface{.name = "DynoBelt", .tyreGrip = kBeltGrip});
  belt.Add<BoxCollider>(kBelt, Vec3{0, kBelt.y * 0.5f, 0}).SetSurface(std::move(surface));
  dyno.beltMesh = shown;
  return platform;
}

}  // namespace

WorkshopRigs AddWorkshopRigs(Scene& scene, Object& spawnPoint) {
  Object& stand = spawnPoint.Parent()->AddChild("Rigs");
  stand.SetPosition({spawnPoint.Position().x, stand.Position().y, spawnPoint.Position().z});

  QuorrinManager& manager = scene.Add("QuorrinManager").Add<QuorrinManager>();
  QuorrinCarManager& cars = scene.Add("QuorrinCarManager").Add<QuorrinCarManager>();
  cars.StartPositions.push_back({spawnPoint.Position(), spawnPoint.Rotation()});

  Object& dynoObject = scene.Add("dynoTestManager");
  QuorrCarAccelerator& dyno = dynoObject.Add<QuorrCarAccelerator>();
  Object& flexObject = scene.Add("flexTesManager");
  SuspTestManager& flex = flexObject.Add<SuspTestManager>();

  manager.flexTesPlatform = AddFlexPlatform(stand, flex);
  // At rest too the pads stand under the wheels of the car on show.
  CarManager::OnCarChanged.Bind(flex, [&flex](Object& car) {
    if (const Qz::CarController* controller = car.Get<Qz::CarController>()) flex.PlacePads(*controller);
  });
  manager.dynoTestPlatform = AddDynoPlatform(stand, dyno);
  manager.dynoTestManager = dynoObject;
  manager.flexTesManager = flexObject;
  manager.SetQuorrMode(QuorrinManager::kRest);
  return {manager, cars, dyno, flex};
}

}  // namespace content::screens
