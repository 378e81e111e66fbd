// Parts that a mission's scene may place: a row of the checklist that keeps itself, the delivery notice, the older
// checklist, a control that locks once its mission is done, and the pour gauge.
#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/ui/gauge.h"
#include "game/missions/cargo/cargo_triggers.h"
#include "game/missions/hud/checklist.h"
#include "game/missions/mission_controller.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

/// Rows named "Log" and "Stone" below `object`, hidden, with their counters and ticks.
std::vector<DeliveredItem> AddRows(Object& object) {
  // The order Log, Stone is fixed here, and the tests rely on it: index 0 is the log row and index
  // 1 the stone row.
  std::vector<DeliveredItem> rows;
  for (const char* name : {"Log", "Stone"}) {
    Object& row = AddHidden(object, name);
    rows.push_back({name, row, AddPart<Text>(row), AddHidden(row, "Tick")});
  }
  return rows;
}

class MissionParts : public EngineTest {
 protected:
  // Built as a member, so the list already exists when a test body adds the caller that writes to
  // it.
  DeliveryItems& list = *Build("Checklist", [](Object& object) {
                           object.Add<DeliveryItems>().items = AddRows(object);
                         }).Get<DeliveryItems>();
};

TEST_F(MissionParts, ACallerKeepsItsRowWhileEnabledAndClearsTheListWhenDisabled) {
  // The log row is opened without the caller, so that the loop at the end can show that disabling
  // the caller clears the whole list and not just its own stone row.
  list.AddDeliveredItems({"Log"});
  Object& caller = Build("Stones", [](Object& root) {
    auto& row = root.Add<DeliveryItemsCaller>();
    // Type and maximum are set inside the callback because the row is expected to be open and
    // filled as soon as Build returns.
    row._itemType = QuestType::Stone;
    row._maxCount = 4;
  });
  const DeliveredItem& stone = list.items[1];
  EXPECT_TRUE(stone.trans->IsActiveSelf());
  // The counter reads required before delivered: a maximum of 4 with nothing brought yet gives
  // "4/0".
  EXPECT_EQ(stone.text->Value(), "4/0");
  caller.Get<DeliveryItemsCaller>()->UpdateDeliveryItem(4);
  EXPECT_EQ(stone.text->Value(), "4/4");
  EXPECT_TRUE(stone._tick->IsActiveSelf());

  caller.SetActive(false);
  for (const DeliveredItem& row : list.items) {
    EXPECT_FALSE(row.trans->IsActiveSelf()) << row.name;
    EXPECT_EQ(row.text->Value(), "0/0");
  }
}

TEST_F(MissionParts, TheDeliveryNoticeSaysWhatInLowerCaseAndPlaysItsClip) {
  Object& notice = Build("Notice", [](Object& root) {
    auto& text = root.Add<DeliveredText>();
    text.deliveredText = AddPart<Text>(root);
    text._anim = root.Add<ClipPlayer>();
    // "Idle" stands first, so the last check needs the delivery clip itself to be playing, not
    // just the front one.
    text._anim->clips = {std::make_shared<AnimationClip>("Idle", 1.f),
                         std::make_shared<AnimationClip>("DeliveredText", 1.f)};
  });
  DeliveredText& text = *DeliveredText::instance;
  EXPECT_EQ(&text.Owner(), &notice);
  // Mixed case in the input shows that the whole name is lowered, while the sentence around it
  // keeps its capital.
  text.SetDeliveredText("LOGS of Oak");
  EXPECT_EQ(text.deliveredText->Value(), "You delivered logs of oak");
  EXPECT_TRUE(text._anim->IsPlaying("DeliveredText"));
}

TEST_F(MissionParts, TheOlderChecklistCountsWithoutTicksOrReordering) {
  Object& older = Build("Older", [](Object& root) {
    auto& items = root.Add<Delivered_Item>();
    items.items = AddRows(root);
    AddPart<Text>(root, "Title");
  });
  Delivered_Item& items = *Delivered_Item::instance;
  // "Hay" has no row and is passed over. The log row is opened by the next call, through the
  // single-item method.
  items.AddDeliveredItems({"Stone", "Hay"});
  items.SetDeliveredItem("Log");
  EXPECT_TRUE(items.items[0].trans->IsActiveSelf() && items.items[1].trans->IsActiveSelf());
  items.SetDeliveredItemText("Log", 3, 3);
  EXPECT_EQ(items.items[0].text->Value(), "3/3");
  // 3 of 3 is complete, yet this checklist leaves the tick hidden and, as the next check shows,
  // the row in its place.
  EXPECT_FALSE(items.items[0]._tick->IsActiveSelf());
  EXPECT_EQ(items.items[0].trans->SiblingIndex(), 0);

  items.SetText("Deliveries");
  EXPECT_EQ(older.GetBelow<Text>()->Value(), "Deliveries");
  items.ResetDeliverdItems();
  EXPECT_FALSE(items.items[0].trans->IsActiveSelf() || items.items[1].trans->IsActiveSelf());
}

TEST_F(MissionParts, AControlLocksOnceItsMissionIsDoneAndAnEmptySlotNeverLocks) {
  struct Case {
    const char* slot;
    int saved;
    bool shown;
  };
  // The third case stores 1 under "House" while the control has no slot, so a finished mission
  // elsewhere must not hide it.
  for (const Case& c : {Case{"House", 0, true}, Case{"House", 1, false}, Case{"", 1, true}}) {
    // Saved before the control is built, so the value is there whenever the locker reads it up to
    // the end of the one frame run below.
    Preferences::SetInt("House", c.saved);
    Object& control = Build("Control", [&](Object& root) { root.Add<MissionLocker>().SaveSlot = c.slot; });
    RunFrames(1);
    EXPECT_EQ(control.IsActiveSelf(), c.shown) << "slot '" << c.slot << "' saved " << c.saved;
  }
}

TEST_F(MissionParts, ThePourGaugeFillsInItsStepsAndSaysWhenItIsFullOrShort) {
  Ref<KumDokulmeKontrol> gauge;
  Build("Gauge", [&](Object& root) {
    gauge = root.Add<KumDokulmeKontrol>();
    gauge->slider = root.Add<KOV_Slider>();
    root.Add<Image>();
  });
  Tally steps(gauge->UpdateKumFilledEvent), full(gauge->AfterKumFilledEvent), failed(gauge->FailedEvent);
  // The test never sets this maximum; the gauge gives it to its slider.
  EXPECT_EQ(gauge->slider->maxValue, 10.f);

  // Half a minute without pouring must not be credited to the first pours, or the step count below
  // would go over its upper bound.
  RunSeconds(30);
  for (int frame = 0; frame < 60 * 10 && !full.count; ++frame) {
    gauge->KumDokmeKontrol();
    RunFrames(1);
  }
  // Finishing while the gauge is still short raises the failure event.
  gauge->KontrolFinished();
  EXPECT_EQ(failed.count, 1);
  // At most one step every 0.3 s: one every 18 or 19 frames.
  EXPECT_GE(steps.count, 32);
  EXPECT_LE(steps.count, 34);

  // At least 32 steps are done, so at most 168 remain. At 19 frames each they need 3192 frames,
  // within the 3600 allowed.
  for (int frame = 0; frame < 60 * 60 && !full.count; ++frame) {
    gauge->KumDokmeKontrol();
    RunFrames(1);
  }
  EXPECT_EQ(full.count, 1);
  // 200 steps for a gauge of 10 make 0.05 a step.
  EXPECT_EQ(steps.count, 200);
  EXPECT_NEAR(gauge->slider->GetFillAmount(), 10.f, 1e-3f);
  // Once the gauge is full, finishing is no failure, so the count stays at the 1 from before.
  gauge->KontrolFinished();
  EXPECT_EQ(failed.count, 1);
}

}  // namespace
