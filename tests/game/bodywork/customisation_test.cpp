/*
 * Checks how saved customisation reaches a car: paint, decals, wheels, flags and upgrade levels go
 * from Preferences through the store's LoadStats onto the car, or over the network as player
 * properties. Most tests write records under the car's key, arrive in the yard, and then read the
 * facade, the wheel models and the painted pixels. Timing matters for the paint, because stamping
 * is tied to a timer, so several tests let it run out or reset it before they look. The last two
 * tests cover exchangeable parts and the decal slot on small scenes of their own.
 */
#include "content/vehicles/dimensions.h"
#include "engine/input/input_feed.h"
#include "engine/net/local_room.h"
#include "engine/net/net_view.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/scene/search.h"
#include "game/bodywork/yard_test.h"
#include "game/customisation/changable_wheel.h"
#include "game/customisation/customiser_module.h"
#include "game/customisation/customization_store.h"
#include "game/customisation/flag_setter.h"
#include "game/customisation/paint.h"
#include "game/foundation/scene_manager.h"
#include "game/garage/decal_slot.h"
#include "game/vehicles/drivetrain/gearbox_module.h"
#include "game/vehicles/facade/changable_parts.h"
#include "game/vehicles/facade/colour_table.h"

using namespace engine;
using Store = VHX_Customization;

namespace {

/// A round badge on the right side, behind the door.
const Decal kBadge{.Decal_position = {0.86f, 1.f, -0.6f}, .Decal_rotation = {0, 270, 0}, .Decal_index = 8};
// An index into the KOV_CustomColor table, used both as the saved value and for the expected
// colour.
constexpr int kBlue = 9;

class CustomisationTest : public YardTest {
 protected:
  // Puts a second car 10 units to the side of the yard's car. Its name is set to the key, which is
  // also the prefix of the preferences the tests write.
  static Qz::KOV_CarController& Spawn(const std::string& key) {
    Object& car = Instantiate(content::vehicles::Car(key), {10, 0, 0}, {});
    car.SetName(key);
    return *car.Get<Qz::KOV_CarController>();
  }
  // Takes the corner texel as the base colour, which holds as long as no decal covers that corner.
  static Pixel BaseOf(const Qz::KOV_CarController& car) { return ToPixel(car.paintableMeshTexture->ColourAt({0, 0})); }
  static Pixel TableColour(int index) { return ToPixel(*KOV_CustomColor::Instance()->At(index)); }
  // Counts the pixels that still have the base colour. More than 100 others must exist: with
  // exactly 100 the answer is still false, which leaves room for a few stray pixels.
  static bool ShowsDecals(const Qz::KOV_CarController& car) {
    const Bitmap& paint = car.paintableMeshTexture->renderers[0]->properties.textures.at("Main")->Pixels();
    return std::count(paint.Data(), paint.Data() + paint.Width() * paint.Height(), BaseOf(car)) <
           paint.Width() * paint.Height() - 100;
  }
};

TEST_F(CustomisationTest, TheSavedLookIsThereOnEveryArrival) {
  Preferences::SetInt("Vh_0_BodyColor", kBlue);
  for (const char* key : {"Rim", "Tire", "Cover", "_StickFlag", "_ClothFlag", "Tork"})
    Preferences::SetInt(std::string("Vh_0") + key, 2);
  Preferences::SetInt("Vh_0Engine", 1);
  // The values from here on are partly out of range on purpose. Width 10 arrives as 0.8, radius
  // 1.5 as 0.5 and suspension distance -1 as a spring length of 0.05.
  Preferences::SetFloat("Vh_0_FrontWheelWidth", 10.f);
  Preferences::SetFloat("Vh_0_RearWheelRadius", 1.5f);
  Preferences::SetFloat("Vh_0_FrontCamber", 9.f);
  // The front wheels end up with this 3, not with the 9 saved as _FrontCamber.
  Preferences::SetFloat("Vh_0_FrontWheelCamber", 3.f);
  Preferences::SetFloat("Vh_0_RearSuspensionsDistance", -1.f);
  ListPreference::Save<Decal>("Vh_0_DecalList", {kBadge});

  // The second visit shows that loading and leaving did not alter the saved records.
  for (int visit = 0; visit < 2; ++visit) {
    Arrive();
    const auto& look = Part<ChangableWheelParameters>();
    const WheelModel &front = *Car()._wheels[1].wheel, &rear = *Car()._wheels[3].wheel;
    EXPECT_EQ(BaseOf(Facade()), TableColour(kBlue));
    EXPECT_TRUE(ShowsDecals(Facade()));
    EXPECT_EQ(look.TreadRenderer->mesh, look.wheelData->tireTreads[2]);
    EXPECT_EQ(look.Rims->Child(0).Get<MeshRenderer>()->mesh, look.wheelData->rimMeshes[2]);
    EXPECT_TRUE(look.RimCover->IsActive() && Part<FlagSetter>()._flag->IsRunning() &&
                Part<FlagSetter>()._stick->IsRunning());
    // Only the width and the camber were saved for the front, so the radius of 0.42 is the car's
    // own. At the rear the width of 0.3 is.
    EXPECT_TRUE(Near({front.width, front.radius, front.camber}, {0.8f, 0.42f, 3.f}));
    EXPECT_TRUE(Near({rear.width, rear.radius, rear.springLength}, {0.3f, 0.5f, 0.05f}));
    EXPECT_EQ(Part<KOV_GearBoxModule>()._maxMotorTorque, Facade().MaxMotorTorques[2]);
    EXPECT_FLOAT_EQ(Car().Engine.MaxRPM, 7000.f * Facade().EnginePowers[1]);
    RunSeconds(1.5f);  // The paint timer runs out.
  }

  // The paint timer has run out by now, so this load has to bring the decals back within one
  // frame.
  Store::LoadStats(Facade());
  RunFrames(1);
  EXPECT_TRUE(ShowsDecals(Facade())) << "after a later load";
  Facade().ResetDecalsAndColor();
  EXPECT_FALSE(ShowsDecals(Facade()));
}

TEST_F(CustomisationTest, WithNothingSavedEveryCarKeepsTheWheelsItWasBuiltWith) {
  for (int index = 0; index < int(KOV_Vehicles::kRoster.size()); ++index) {
    Preferences::SetInt("SelectedKOVVehicle", index);
    Arrive();
    const std::string key(KOV_Vehicles::kRoster[index].key);
    // The expected sizes come from the same data row that describes the car, so a changed row
    // needs no change here.
    const auto size = content::vehicles::Dimensions::Read(content::vehicles::Row(key));
    for (const int wheel : {0, 3}) {
      const WheelModel& model = *Car()._wheels[wheel].wheel;
      EXPECT_NEAR(model.width, size.wheelWidth, 0.01f) << key;
      EXPECT_NEAR(model.radius, size.wheelRadius, 0.01f) << key;
    }
  }
}

TEST_F(CustomisationTest, ADamagedRecordIsSkippedEntryByEntry) {
  for (const char* key : {"Rim", "Tire", "Worded", "Cover", "ROOF", "_StickFlag", "_ClothFlag", "Brake", "Tork",
                          "Engine", "_BodyColor"}) {
    // Worded, Cover and Tork have a lower-case o as their second letter and get -5; the others,
    // ROOF included, get 9999. Both ends of the range are covered in one pass.
    Preferences::SetInt(std::string("Vh_0") + key, key[1] == 'o' ? -5 : 9999);
  }
  for (const char* key : {"_FrontRimRadius", "_FrontWheelCamber", "_FrontSuspensionsDistance", "_FrontSpringStiffness",
                          "_RearSuspensionsDamper"}) {
    // 3e38 is still finite but close to the largest float, so further arithmetic on it can
    // overflow.
    Preferences::SetFloat(std::string("Vh_0") + key, 3e38f);
  }
  Decal unknown = kBadge, huge = kBadge;
  unknown.Decal_index = 500;
  huge.Decal_position.x = 1e30f;
  Preferences::SetString("Vh_0_DecalList",
                         ListPreference::WriteItems({"junk", unknown.ToJson(), huge.ToJson(), kBadge.ToJson()}));

  Arrive(2.f);
  // Of the four entries, the junk text, the unknown index 500 and the huge position are dropped,
  // and the badge after them is still stamped.
  EXPECT_EQ(Part<PaintableBody>().StampCount(), 1);
  // The colour 9999 is brought down to the last entry of the table, while the three upgrade levels
  // fall back to 0.
  EXPECT_EQ(BaseOf(Facade()), TableColour(int(KOV_CustomColor::Instance()->hexValues.size()) - 1));
  EXPECT_EQ(Facade().e + Facade().t + Facade().b, 0);
  // Extreme suspension values must not throw the car off its place.
  EXPECT_TRUE(Near(Car().Owner().Position(), {}, 0.1f));
}

TEST_F(CustomisationTest, OnlyARepeatForTheSameCarIsDropped) {
  Arrive();
  Preferences::SetInt("Vh_0Brake", 1);
  Preferences::SetInt("Vh_0_BodyColor", kBlue);
  // Arrive has already loaded this car, so this repeat is dropped and the new brake level does not
  // show.
  Store::LoadStats(Facade());
  EXPECT_EQ(Facade().b, 0);

  const Pixel factory = BaseOf(Facade());
  // The twin has the same key but is another object, so its load goes through. Its paint must not
  // spill onto the first car.
  Qz::KOV_CarController& twin = Spawn("Vh_0");
  Store::LoadStats(twin);
  EXPECT_EQ(twin.b, 1);
  EXPECT_EQ(BaseOf(twin), TableColour(kBlue));
  EXPECT_EQ(BaseOf(Facade()), factory);

  Preferences::SetInt("Vh_0Brake", 3);
  twin.Owner().Get<KOV_Customisation::CustomiserModuleManager>()->Destroy();
  // Puts time between the twin's two loads; the second one takes effect although the module
  // manager was destroyed.
  RunSeconds(0.6f);
  Store::LoadStats(twin);
  EXPECT_EQ(twin.b, 3) << "without a module";
  // With this flag set, SetMaxBrake leaves the level as it was.
  twin.DontUseCustom = true;
  twin.SetMaxBrake(0);
  EXPECT_EQ(twin.b, 3);
}

TEST_F(CustomisationTest, TheLastSlotIsSparedAndAStampWaitsForTheTimerInItsPlace) {
  ListPreference::Save("Vh_0_DecalList", std::vector(20, kBadge));
  Arrive();
  PaintableBody& paint = Part<PaintableBody>();
  Facade().LoadCarTextures();
  RunSeconds(1.2f);
  // Twenty saved badges are stamped into all slots but one.
  EXPECT_EQ(paint.StampCount(), Facade().liveDecalParent->ChildCount() - 1);

  paint.Replace();
  Part<PaintDecal>().Stamp();
  // The car moves after the stamp was requested. A place held in world space would now miss the
  // body, so the mark can only appear if it travels with the car.
  Car().Owner().SetPose({30, 0, 0}, Euler(0, 90, 0));
  RunFrames(5);
  EXPECT_FALSE(ShowsDecals(Facade()));
  PaintManager::ResetTimer();
  RunFrames(1);
  EXPECT_TRUE(ShowsDecals(Facade()));
}

TEST_F(CustomisationTest, OnlineTheOwnerPublishesAndACopyWearsWhatIsSound) {
  Arrive();
  Resources::Register<Template>("NetCar", [] { return content::vehicles::Car("Vh_0"); });
  Net::ShareTemplate("NetCar");
  LocalRoom room;
  const std::unique_ptr<RoomLink> peer = room.Connect("peer");
  const std::string decals = Store::ConvertListToString(std::vector(30, kBadge));
  // The peer sends its look and its car before this client joins, so both have to reach a
  // latecomer. The text for _Rim and the engine level 77 are unsound; the other values are good.
  peer->Send({.kind = NetMessage::Kind::kProperties,
              .data = Json::Record(
                  {{"_Rim", "x"}, {"Tork", 2}, {"Engine", 77}, {"_BodyColor", kBlue}, {"_DecalList", decals}})});
  peer->Send(
      {NetMessage::Kind::kSpawn, "NetCar", {1, 1}, Json::Record({{"position", Vec3{10, 0, 0}}, {"angles", Vec3{}}})});
  RunSeconds(1.5f);
  Net::Join(room.Connect("me"));
  RunFrames(3);
  // Entry 0 is the yard's own car, so the peer's copy is entry 1.
  const Qz::KOV_CarController& copy = *FindAll<Qz::KOV_CarController>().at(1);
  EXPECT_EQ(std::pair(copy.t, copy.e), std::pair(2, 0));
  EXPECT_EQ(BaseOf(copy), TableColour(kBlue));
  EXPECT_TRUE(ShowsDecals(copy));

  // Saved before the spawn, so that the new car loads it and the local player publishes it.
  Preferences::SetInt("Vh_0Brake", 3);
  Object& own = *Net::Spawn("NetCar", {-10, 0, 0}, {});
  own.SetName("Vh_0");
  RunFrames(2);
  EXPECT_EQ(own.Get<Qz::KOV_CarController>()->b, 3);
  EXPECT_EQ(Net::LocalPlayer().Property("Brake").AsInt(), 3);
  EXPECT_EQ(Net::LocalPlayer().Property("_DecalList").AsString(), R"({"list":[]})");
}

TEST_F(CustomisationTest, OtherPartsAreKeptOnlyInTheCustomisationScene) {
  auto& parts = Build("Car", [](Object& root) {
                  root.Add<KOV_ChangableParts>().carParts = {
                      {.Parts = {root.AddChild("A"), root.AddChild("B"), root.AddChild("C")}}};
                }).GetOrAdd<KOV_ChangableParts>();
  auto& scene = NewObject("SceneManager").Add<KOV_SceneManager>();
  scene._isCustomisation = true;
  parts.ChangePart(0, 1);
  // There are three parts, 0 to 2, so index 3 is out of range and B stays chosen.
  parts.ChangePart(0, 3);
  RunFrames(1);
  EXPECT_EQ(parts.Owner().ChildCount(), 3);
  // All three children still exist, so FindNamed failing for A and C means that they are switched
  // off, not destroyed.
  EXPECT_TRUE(FindNamed("B") && !FindNamed("A") && !FindNamed("C"));

  scene._isCustomisation = false;
  parts.ChangePart(0, 2);
  RunFrames(1);
  EXPECT_EQ(parts.Owner().ChildCount(), 1);
  EXPECT_TRUE(FindNamed("C"));
}

TEST_F(CustomisationTest, ASlotRecordsItsMovesTwistsAndSize) {
  Camera& camera = NewObject("Camera").SetTag(kMainCameraTag).Add<Camera>();
  // Turned by 90 degrees the camera looks along x, so the slot at {5, 0, 0} lies straight ahead.
  camera.Owner().SetAngles({0, 90, 0});
  auto& slot = Build("Slot", [](Object& root) {
                 root.Add<PaintDecal>().radius = 0.4f;
                 root.Add<OBJControllerDecal>();
               }).GetOrAdd<OBJControllerDecal>();
  slot.MoveObj({5, 0, 0});
  EXPECT_TRUE(Near(slot.DecalData.Decal_rotation, {})) << "the turn lags one move";

  const Vec2 centre = camera.WorldToScreen({5, 0, 0});
  // Moves the mouse to an offset from the slot's place on the screen, and lets a frame take in the
  // input before the slot reads it.
  const auto pointAt = [&](Vec2 offset) {
    InputFeed::Get().MoveMouse(centre + offset);
    RunFrames(1);
    slot.RotateAndScaleObj();
  };
  InputFeed::Get().MoveMouse(centre + Vec2{100, 0});
  InputFeed::Get().SetKey(Key::kMouseLeft, true);
  pointAt({100, 0});
  // From {100, 0} to {0, 300} the pointer makes a quarter turn round the slot, which gives the 90
  // degrees about z.
  pointAt({0, 300});
  EXPECT_TRUE(Near(slot.DecalData.Decal_rotation, {0, 90, 90}, 0.1f));
  EXPECT_NEAR(slot.DecalData.Decal_scale, 0.8f, 0.01f);
  // This point is about 424 pixels from the centre, farther than the 300 before, yet the size
  // drops to minScale: it does not follow distance alone.
  pointAt({-300, -300});
  EXPECT_EQ(slot.DecalData.Decal_scale, slot.minScale);
}

}  // namespace
