/*
 * Checks how scene objects are switched on and off by a saved slot that tells whether something
 * has been built. Each test starts with the slot unset, runs a frame so that the components
 * settle, then writes the slot and notifies them, by the shared event or by a direct call. The new
 * state is read without running another frame, so the switch has to happen inside the
 * notification.
 */
#include "game/progression/slot_objects.h"

#include "engine/storage/preferences.h"
#include "game/foundation/common.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

using SlotObjectsTest = EngineTest;

TEST_F(SlotObjectsTest, ASitesBuildingStandsTheMomentTheDeliveryWritesItsSlot) {
  Object& site = Build("Site", [](Object&) {});
  Object& built = Build("Built", [](Object&) {});
  // Both switches watch the same slot from opposite sides: TargetSlot hides its object once the
  // slot is set, and RequiredSlots shows its object only then.
  Build("Switches", [&](Object& root) {
    auto& siteSwitch = root.Add<LockedObjesDynamicRefresh>();
    siteSwitch.TargetSlot = "Mine";
    siteSwitch.TargetObject = site;
    auto& builtSwitch = root.Add<LockedObjesDynamicRefresh>();
    builtSwitch.RequiredSlots = {"Mine"};
    builtSwitch.TargetObject = built;
  });
  RunFrames(1);
  EXPECT_TRUE(site.IsActiveSelf());
  EXPECT_FALSE(built.IsActiveSelf());
  // The slot must be written before the event is raised, because the switches read it while they
  // handle the event.
  Preferences::SetInt("Mine", 1);
  Common::OnConstruct.Raise();
  EXPECT_FALSE(site.IsActiveSelf());
  EXPECT_TRUE(built.IsActiveSelf());
}

TEST_F(SlotObjectsTest, AMineOpenedLaterShowsItsLoadGroupOnceDoneAndItsUnlockGroupBefore) {
  Object& locked = Build("Locked", [](Object&) {});
  Object& open = Build("Open", [](Object&) {});
  Object& loaded = Build("Loaded", [](Object&) {});
  LockedObjectsController& controller = *Build("Controller", [&](Object& root) {
                                           auto& c = root.Add<LockedObjectsController>();
                                           c.SaveSlot = "Mine";
                                           c.Maden = c.SonradanAcilan = true;
                                           using enum LockedType::LockerType;
                                           // The Lock group stays hidden before and after, the
                                           // Unlock group shows only until the slot is set, and
                                           // the Load group shows once it is set.
                                           c.LockedTypes = {{{locked}, Lock}, {{open}, Unlock}, {{loaded}, Load}};
                                         }).Get<LockedObjectsController>();
  RunFrames(1);
  EXPECT_EQ((std::array{locked.IsActiveSelf(), open.IsActiveSelf()}), (std::array{false, true}));
  Preferences::SetInt("Mine", 1);
  controller.OnConstructed();
  EXPECT_EQ((std::array{locked.IsActiveSelf(), open.IsActiveSelf(), loaded.IsActiveSelf()}),
            (std::array{false, false, true}));
}

}  // namespace
