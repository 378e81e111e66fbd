/*
 * Checks how a character takes a car seat and leaves it, first offline with two cars in a yard,
 * then in a local room with a peer. Offline tests tap a car's entry button and get out through the
 * player controller, then look at the character, the camera and the buttons. Online tests also
 * send the peer's messages by hand and read what other links hear. Both fixtures listen to the
 * same static event to record when the local player gets in and out.
 */
#include "content/characters/figure.h"
#include "content/vehicles/vehicle.h"
#include "engine/animation/clip_player.h"
#include "engine/net/local_room.h"
#include "engine/net/net_view.h"
#include "engine/physics/character_mover.h"
#include "engine/scene/resources.h"
#include "engine/scene/search.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/online/emoji_data.h"
#include "game/online/rpc_view.h"
#include "game/player/hud/control_panel.h"
#include "game/player/hud/service_buttons.h"
#include "game/player/on_foot/steering_hands.h"
#include "game/player/on_foot/vehicle_seat.h"
#include "game/player/on_foot/walk_input.h"
#include "game/progression/balances.h"
#include "game/vehicles/drivetrain/fuel_module.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/rig/player_controller.h"
#include "on_foot_fixture.h"

using namespace engine;
namespace characters = content::characters;

namespace {

constexpr char kCarKey[] = "Vh_2";

KOV_VehicleChangeControl& SeatOf(const Object& car) { return *car.GetBelow<KOV_VehicleChangeControl>(); }
// The search includes inactive objects because the buttons are switched off while the player is
// seated, and a second tap must still find its target.
void TapSprite(const Object& car) { car.GetBelow<KOV_VehicleChanger>(Include::kInactiveToo)->SetEnterCar(); }
void GetOut() { Qz::PlayerController::Instance->ExitFromCar(); }

class SeatingTest : public YardTest {
 protected:
  // The members below are initialised before this body runs, so both cars and the character are
  // already there for the second that passes.
  SeatingTest() {
    Common::OnEnterInCar.Bind([this](bool entered) { notices.push_back(entered); });
    RunSeconds(1);
  }

  Object& car = Instantiate(content::vehicles::Car(kCarKey), {10, 0.1f, 0}, Euler(0, 90, 0));
  Object& otherCar = Instantiate(content::vehicles::Car(kCarKey), {-10, 0.1f, 0}, {});
  Object& body = Build("Character", [](Object& root) { characters::BuildWalker(root, kWaterLevel); });
  CharCont& character = *body.Get<CharCont>();
  std::vector<bool> notices;
};

TEST_F(SeatingTest, TheDriverSitsWithHandsOnTheirOwnWheelAndGetsOutAwayFromIt) {
  TapSprite(car);
  RunSeconds(0.5f);
  EXPECT_EQ(body.Parent(), SeatOf(car).Seat);
  EXPECT_FALSE(body.Get<CharacterMover>()->IsEnabled());
  // Sitting down hides the other car's button too, not just that of the car being driven.
  EXPECT_FALSE(SeatOf(otherCar).Button->IsActive());
  EXPECT_FALSE(camera.IsWithin(body));
  const SteeringHands& hands = *SeatOf(car).SteerHands;
  EXPECT_TRUE(Near(body.Child(characters::bone::kHand[0]).Position(), hands.LeftTarget->Position(), 0.02f));
  EXPECT_TRUE(Near(body.Child(characters::bone::kHand[1]).Position(), hands.RightTarget->Position(), 0.02f));

  // Tilted by 20 degrees to show that the driver still gets out level: the offset and the facing
  // checked below have no trace of the slope.
  car.SetAngles({20, 90, 0});
  GetOut();
  // A fixed 0.28 plus two thirds of the bounds' x size; a size of 1.8 would give 0.28 + 1.2 =
  // 1.48. The car is turned by 90 degrees, so its sideways axis lies along world z.
  const float aside = 0.28f + car.Get<Qz::CarController>()->Bounds().Size().x * 2.f / 3.f;
  EXPECT_TRUE(Near(body.Position() - car.Position(), {0, 0.9f, -aside}));
  EXPECT_TRUE(Near(body.Forward(), kRight));
  EXPECT_EQ(camera.Parent(), character.CameraParentGO);
  EXPECT_TRUE(camera.IsActive());
  EXPECT_TRUE(SeatOf(car).Button->IsActive() && SeatOf(otherCar).Button->IsActive());
  EXPECT_EQ(notices, (std::vector{true, false}));
}

TEST_F(SeatingTest, ARefusedEntryLeavesTheCharacterAlone) {
  car.Get<Qz::CarController>()->ExternalControl = true;
  TapSprite(car);
  // External control is still on, so this covers the refusal for a car without steering hands as
  // well. The other car is then refused only because it has no seat.
  SeatOf(car).SteerHands = nullptr;
  TapSprite(car);
  SeatOf(otherCar).Seat = nullptr;
  TapSprite(otherCar);

  EXPECT_TRUE(body.IsActive());
  EXPECT_FALSE(body.Parent());
  EXPECT_FALSE(character.inCar);
  EXPECT_TRUE(notices.empty());
}

TEST_F(SeatingTest, WithoutSteeringHandsTheDriverIsHiddenForTheDrive) {
  SeatOf(car).SteerHands = nullptr;
  TapSprite(car);
  RunFrames(2);
  EXPECT_FALSE(body.IsActive());
  // The camera must not go dark along with the hidden driver.
  EXPECT_TRUE(camera.IsActive());
  GetOut();
  EXPECT_TRUE(body.IsActive());
  EXPECT_TRUE(camera.IsActive());
}

TEST_F(SeatingTest, EnteringTwiceLeavesOnce) {
  TapSprite(car);
  // The second tap is announced again, but getting out once is enough and is announced once.
  TapSprite(car);
  GetOut();
  EXPECT_EQ(notices, (std::vector{true, true, false}));
}

TEST_F(SeatingTest, GettingOutWhileAimingTheWinchLeavesItsButtonsIdle) {
  car.GetBelow<Qz::KOV_CarController>()->UseVinch = true;
  TapSprite(car);
  KOV_InteractManager& panel = *KOV_InteractManager::Instance;
  panel.ToggleVinch(true);
  RunFrames(2);
  // Makes sure that aiming is really under way; otherwise the checks after getting out would pass
  // without proving anything.
  ASSERT_TRUE(panel.VinchIsReceiving());
  ASSERT_TRUE(panel.VinchConfig.CancelVinch->Owner().IsActive());

  GetOut();
  RunFrames(2);
  // Getting in again shows the panel afresh: it must offer to enable the winch, with nothing left
  // of the interrupted aiming.
  TapSprite(car);
  EXPECT_FALSE(panel.VinchIsReceiving());
  EXPECT_FALSE(panel.VinchIsAttached());
  EXPECT_FALSE(panel.VinchConfig.CancelVinch->Owner().IsActive());
  EXPECT_FALSE(panel.VinchConfig.RCWorldTouchAnim->Owner().IsActive());
  EXPECT_TRUE(panel.VinchConfig.EnableVinch->Owner().IsActive());
}

TEST_F(SeatingTest, ACarWithoutATankTakesNoCan) {
  balance::kFuelCans.Set(2);
  car.GetBelow<KOV_FuelModule>()->Destroy();
  RunFrames(1);
  TapSprite(car);
  ASSERT_TRUE(KOV_FuelManager::instance);
  // Refuel answers true even without a tank, so its result doesn't tell whether a can was used.
  // The balance does.
  EXPECT_TRUE(KOV_FuelManager::instance->Refuel());
  EXPECT_EQ(balance::kFuelCans.Get(), 2);

  GetOut();
  // An empty tank has room for a can, so here the same call takes one: 2 becomes 1.
  otherCar.GetBelow<KOV_FuelModule>()->FuelAmount = 0.f;
  TapSprite(otherCar);
  KOV_FuelManager::instance->Refuel();
  EXPECT_EQ(balance::kFuelCans.Get(), 1);
}

/// The peer, player 1, is in the room with a character and a car before this client joins.
class OnlineSeatingTest : public YardTest {
 protected:
  using Kind = NetMessage::Kind;
  // Both ids begin with 1, the peer's player number; the second number tells the character from
  // the car.
  static constexpr ViewId kPeersCharacter{1, 1}, kPeersCar{1, 2};

  OnlineSeatingTest() : YardTest(true) {
    Resources::Register<Template>("Walker", [] {
      return Template{"Walker", [](Object& root) { characters::BuildOnlineWalker(root, kWaterLevel); }};
    });
    Resources::Register<Template>("Car", [] {
      return Template{"Car", [](Object& root) {
                        root.Add<NetView>();
                        content::vehicles::AssembleCar(root, kCarKey);
                      }};
    });
    Net::ShareTemplate("Walker");
    Net::ShareTemplate("Car");
    Common::OnEnterInCar.Bind([this](bool) { ++notices; });
    // The markup in the nickname is deliberate: a test expects it to appear as plain text.
    peer->Send({Kind::kNickname, "<b>Ada"});
    peer->Send({Kind::kSpawn, "Walker", kPeersCharacter, At({20, 0, 0})});
    peer->Send({Kind::kSpawn, "Car", kPeersCar, At({30, 0.1f, 0})});
  }

  static Json At(Vec3 position) { return Json::Record({{"position", position}, {"angles", Vec3{}}}); }
  // The id must belong to a view in the scene, since the result of the search is dereferenced
  // unchecked.
  static Object& Copy(ViewId id) {
    const auto views = FindAll<NetView>();
    return (*std::ranges::find(views, id, [](const NetView* view) { return view->id; }))->Owner();
  }
  // The outer array holds the call's arguments and the inner one is the message, with its name
  // first. It goes to the car's view, whereas leaving goes to the character's.
  static void Sit(RoomLink& link) {
    const Json message = Json::Array({Json::Array({"OnlineSetCharInCar"})});
    link.Send({Kind::kCall, "KOV_GenericRPC", kPeersCar, message, CallTarget::kAllBuffered});
  }
  static void Leave(RoomLink& link) {
    link.Send({Kind::kCall, "ExitFromCarRPC", kPeersCharacter, {}, CallTarget::kOthersBuffered});
  }
  // Empties the link, so a second call returns only what came in since. Each entry is the name
  // followed by its arguments as JSON, such as SetEmojiRPC[3].
  static std::vector<std::string> CallsHeardBy(RoomLink& link) {
    std::vector<std::string> calls;
    while (const auto message = link.Receive()) {
      if (message->kind == Kind::kCall) calls.push_back(message->name + message->data.Write());
    }
    return calls;
  }

  // Not part of the constructor, so that a test can first send calls which this client then
  // receives only as a late joiner.
  void Join() {
    Net::SetNickname("Me");
    Net::Join(room.Connect("me"));
    RunFrames(1);
    me = Net::Spawn("Walker", {}, {})->Get<CharCont>();
    myCar = Net::Spawn("Car", {10, 0.1f, 0}, {});
    RunSeconds(1);
  }

  // Declared before the link it hands out, so it is destroyed after it.
  LocalRoom room;
  std::unique_ptr<RoomLink> peer = room.Connect("peer");
  Ref<CharCont> me;
  Ref<Object> myCar;
  int notices = 0;
};

TEST_F(OnlineSeatingTest, ALateJoinerSeesTheDriverSeatedAndNamedAndThenLeave) {
  peer->Send({Kind::kCall, "OnlineSetCharacterName", kPeersCharacter, {}, CallTarget::kAllBuffered});
  // Sit, leave and sit again are all buffered. Replayed in order they end with the driver seated;
  // losing or swapping one would leave the wrong state.
  Sit(*peer);
  Leave(*peer);
  Sit(*peer);
  Join();
  Object& driver = Copy(kPeersCharacter);
  EXPECT_EQ(driver.Parent(), SeatOf(Copy(kPeersCar)).Seat);
  EXPECT_EQ(driver.GetBelow<Text>()->PlainValue(), "<b>Ada");
  // While seated the driver moves with the car, so poses from the network must not pull at the
  // character.
  EXPECT_FALSE(driver.Get<NetPose>()->IsEnabled());
  EXPECT_FALSE(SeatOf(Copy(kPeersCar)).Button->IsActive());
  EXPECT_FALSE(Copy(kPeersCar).Get<KOV_RPCView>()->onCallRPC.HasHandler());

  Leave(*peer);
  // Arrives after leaving, and the character follows it, so poses are applied again.
  peer->Send({Kind::kPose, "", kPeersCharacter, At({33, 0, 0})});
  RunSeconds(1);
  EXPECT_FALSE(driver.Parent());
  EXPECT_TRUE(Near(driver.Position(), {33, 0, 0}, 0.1f));
  // What the peer does in the car is not announced as the local player's own entry or exit.
  EXPECT_EQ(notices, 0);
  EXPECT_FALSE(me->inCar);
}

TEST_F(OnlineSeatingTest, MySeatGoesRoundTheRoomAndALateJoinerGetsTheBufferedCalls) {
  Join();
  EXPECT_TRUE(SeatOf(*myCar).Button->IsActive());
  // The peer's car can't be taken: no call for it appears in the lists below.
  TapSprite(Copy(kPeersCar));
  TapSprite(*myCar);
  // The tap only sends the call. The character sits down when it comes back from the room during
  // the next frame.
  EXPECT_FALSE(me->inCar);
  RunFrames(1);
  EXPECT_EQ(me->Owner().Parent(), SeatOf(*myCar).Seat);
  GetOut();
  me->Owner().Get<Pedway::PedwayInputs>()->MyEmojiInput(3);
  // There is no emoji 99, so nothing is sent and the peer hears only the 3.
  me->SetEmoji(99);

  std::vector<std::string> calls{"OnlineSetCharacterName[]", "KOV_GenericRPC[[\"OnlineSetCharInCar\"]]",
                                 "ExitFromCarRPC[]"};
  EXPECT_EQ(CallsHeardBy(*room.Connect("late")), calls);
  // The emoji isn't buffered, so the peer, present at the time, hears it while the late joiner
  // doesn't.
  calls.push_back("SetEmojiRPC[3]");
  EXPECT_EQ(CallsHeardBy(*peer), calls);
  EXPECT_EQ(notices, 2);
}

TEST_F(OnlineSeatingTest, OnlyWellFormedCallsFromTheOwnerCount) {
  Join();
  const auto stranger = room.Connect("stranger");
  const auto emoji = [](RoomLink& link, Json arguments) {
    link.Send({Kind::kCall, "SetEmojiRPC", kPeersCharacter, std::move(arguments), CallTarget::kAll});
  };
  // A well-formed call, but from a link that doesn't own the car.
  Sit(*stranger);
  emoji(*stranger, Json::Array({1}));
  // No arguments, a string in place of a number, an index out of range, and a nested array without
  // a message name. Each goes to both the emoji call and the generic one.
  for (const Json& bad : {Json(), Json::Array({"one"}), Json::Array({99}), Json::Array({Json::Array({7})})}) {
    emoji(*peer, bad);
    peer->Send({Kind::kCall, "KOV_GenericRPC", kPeersCar, bad, CallTarget::kAll});
  }
  RunFrames(2);
  const CharCont& copy = *Copy(kPeersCharacter).Get<CharCont>();
  EXPECT_FALSE(copy.inCar);
  EXPECT_FALSE(copy.emojiBaloncuk->IsActive());

  // A valid call from the owner gets through, which shows that the silence above came from
  // refusing the others.
  emoji(*peer, Json::Array({1}));
  RunFrames(1);
  EXPECT_EQ(copy.emojiBaloncuk->Child(0).Get<Image>()->sprite, copy.emojiData->GetEmoji(1));
}

}  // namespace

TEST_F(OnlineSeatingTest, TheOnScreenControlsDriveMyCharacterAndNotTheOthers) {
  // Created before any character exists, so it has to find its input later, and it must pick the
  // local character's although the peer's is in the scene as well.
  auto& controls = NewObject("Controls").Add<Pedway::UICanvasControllerInput>();
  Join();
  ASSERT_EQ(controls.inputs.Get(), me->Owner().Get<Pedway::PedwayInputs>().Get());
  controls.VirtualMoveInput({0, 1});
  RunSeconds(0.5f);
  EXPECT_GT(me->Owner().Position().z, 0.5f);
  EXPECT_TRUE(Near(Copy(kPeersCharacter).Position(), {20, 0, 0}, 0.1f));
}
