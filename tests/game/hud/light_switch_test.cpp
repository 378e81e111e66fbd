// The light switches for a car of the second car package.
#include "engine/physics/body.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer.h"
#include "game/player/hud/service_buttons.h"
#include "game/vehicles/effects/vhx/package_car.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

// Pairs a scene manager with one player truck, on which the switches act. The truck's name
// matters: its saved headlight state is stored under "TruckHeadlight", the object's name followed
// by the setting.
class LightSwitch : public EngineTest {
 protected:
  LightSwitch() {
    manager = NewObject("Manager").Add<VHX_SceneManager>();
    car = Build("Truck", [](Object& root) {
            // There is no ground in the scene, so gravity is off to keep the truck from falling.
            root.Add<Body>(1000.f).SetUsesGravity(false);
            root.Add<VHX_CarControllerV3>();
          }).Get<VHX_CarControllerV3>();
    manager->activePlayerVehicle = car;
    RunFrames(1);
  }

  // Both icons start hidden, so a switch that has not yet shown a state can be told from one that
  // shows off.
  KOV_LightSwitch& Switch(KOV_LightSwitch::KOV_LightType type) {
    return *Build("Switch", [&](Object& root) {
              auto& light = root.Add<KOV_LightSwitch>();
              light.lightType = type;
              light.On = AddHidden(root, "On");
              light.Off = AddHidden(root, "Off");
            }).Get<KOV_LightSwitch>();
  }
  // Gives "on" or "off" for a single visible icon, an empty string for neither and "onoff" for
  // both, so a comparison also catches two icons shown together.
  static std::string Icons(const KOV_LightSwitch& light) {
    return std::string(light.On->IsActiveSelf() ? "on" : "") + (light.Off->IsActiveSelf() ? "off" : "");
  }

  Ref<VHX_SceneManager> manager;
  Ref<VHX_CarControllerV3> car;
};

TEST_F(LightSwitch, AClickFlipsItsOwnBeamOfThePlayersCarAndItsIcon) {
  KOV_LightSwitch& low = Switch(KOV_LightSwitch::KOV_LightType::LowerLight);
  KOV_LightSwitch& high = Switch(KOV_LightSwitch::KOV_LightType::Headlight);
  low.OnPointerClick({});
  EXPECT_TRUE(car->lowBeamHeadLightsOn);
  EXPECT_FALSE(car->highBeamHeadLightsOn);
  EXPECT_EQ(Icons(low), "on");
  high.OnPointerClick({});
  low.OnPointerClick({});
  EXPECT_FALSE(car->lowBeamHeadLightsOn);
  EXPECT_TRUE(car->highBeamHeadLightsOn);
  EXPECT_EQ(Icons(low), "off");
  EXPECT_EQ(Icons(high), "on");
  // A click changes the car and the icon but writes no preference.
  EXPECT_FALSE(Preferences::Has("TruckHeadlight"));

  // Without a player car the click still flips the switch's own icon, here from on to off.
  manager->activePlayerVehicle = nullptr;
  high.OnPointerClick({});
  EXPECT_EQ(Icons(high), "off");
}

TEST_F(LightSwitch, ASpawnedPlayerCarShowsItsSavedHeadlightsOnTheHeadlightSwitchOnly) {
  KOV_LightSwitch& low = Switch(KOV_LightSwitch::KOV_LightType::LowerLight);
  KOV_LightSwitch& high = Switch(KOV_LightSwitch::KOV_LightType::Headlight);
  Preferences::SetInt("TruckHeadlight", 1);
  VHX_CarControllerV3::OnVHXPlayerSpawned.Raise(*car);
  EXPECT_EQ(Icons(high), "on");
  // The icon follows the saved value of 1 while Toggle stays false, so the two must not be taken
  // for the same state.
  EXPECT_FALSE(high.Toggle);
  EXPECT_EQ(Icons(low), "");

  VHX_CarControllerV3& other = *Build("Other", [](Object& root) {
                                  root.Add<Body>(1000.f).SetUsesGravity(false);
                                  root.Add<VHX_CarControllerV3>();
                                }).Get<VHX_CarControllerV3>();
  // The saved value now disagrees with the icon. If another car's spawn were heeded by mistake,
  // the icon could change; it must wait for the player's own car.
  Preferences::SetInt("TruckHeadlight", 0);
  VHX_CarControllerV3::OnVHXPlayerSpawned.Raise(other);
  EXPECT_EQ(Icons(high), "on");
  VHX_CarControllerV3::OnVHXPlayerSpawned.Raise(*car);
  EXPECT_EQ(Icons(high), "off");

  // A hidden switch does not answer the spawn, so its icon stays off although 1 is saved.
  high.Owner().SetActive(false);
  Preferences::SetInt("TruckHeadlight", 1);
  VHX_CarControllerV3::OnVHXPlayerSpawned.Raise(*car);
  EXPECT_EQ(Icons(high), "off");
}

}  // namespace
