// Pieces of the vehicle framework that no scene of the game uses.
#include "engine/input/input_feed.h"
#include "engine/physics/wheel.h"
#include "engine/render/texture.h"
#include "game/devtools/wheel_test_drivers.h"
#include "game/foundation/scene_manager.h"
#include "game/vehicles/drivetrain/splat_map_reader.h"
#include "game/vehicles/effects/vhx/package_assets.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "proving_ground.h"

using namespace engine;

namespace {

using Prototypes = ProvingGround;

// Both components get the same wheel, so W should show in its torque and A in its angle. Start is
// not called, so no scripted driver is there to use the pedals or the steering as well.
TEST_F(Prototypes, TheKeyboardDriversWorkBareWheels) {
  Park("Vh_0");
  const Ref<WheelModel> wheel = car->_wheels[0].wheel;
  car->Owner().Add<GasControlExternalTest>().wheels = {wheel};
  car->Owner().Add<SteerControlExternalTest>().wheels = {wheel};
  InputFeed::Get().SetKey(Key::kW, true);
  InputFeed::Get().SetKey(Key::kA, true);
  RunFrames(50);
  EXPECT_NEAR(wheel->motorTorque, 1000.f, 40.f);
  EXPECT_EQ(wheel->steerAngle, -30.f);
}

// Two ways to the ground's number are tried. Tarmac is listed in the second group of the
// registered materials, which gives index 1. Soil is the terrain's own material, so the splat map
// decides: its pure green is the second channel, which picks 5 out of {4, 5, 6, 7}. The map has
// one colour throughout, so the car's place on it does not matter.
TEST_F(Prototypes, TheSplatReaderNamesTheGroundBySurfaceOrByColour) {
  const auto tarmac = std::make_shared<Surface>(), soil = std::make_shared<Surface>();
  Resources::Register<VHX_GroundMaterials>("VHX Assets/VHX_GroundMaterials", [=] {
    return VHX_GroundMaterials{{{std::make_shared<Surface>()}, {tarmac}}};
  });
  auto& terrain = ground->Add<KOV_TerrainData>();
  terrain.physicsMaterial = soil;
  terrain.Splatmaps = {{std::make_shared<Texture>(Bitmap({2, 2}, Rgb(0x00FF00))), {4, 5, 6, 7}}};
  auto& scene = NewObject("Scene").Add<KOV_SceneManager>();
  scene.terrains = {terrain};
  NewObject("Cars").Add<VHX_SceneManager>().activePlayerVehicle = NewObject("Car").Add<VHX_CarControllerV3>();
  NewObject("Reader").Add<KOV_SplatMapReader>();

  for (const auto& [surface, expected] : {std::pair(tarmac, 1), std::pair(soil, 5)}) {
    ground->Get<Collider>()->SetSurface(surface);
    RunFrames(3);
    EXPECT_EQ(scene.currentSplat, expected);
  }
}

}  // namespace
