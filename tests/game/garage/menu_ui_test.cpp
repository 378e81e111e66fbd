/*
 * Drives the menu's gift boxes and its radio through direct calls, then reads back both the stored
 * preferences and the widgets. The fixture builds a bare menu from plain objects and runs two
 * frames before a test starts. Stock, gold and owned tracks are put in Preferences, and
 * GiftKontrol or MusicKontrol is called where the menu has to pick them up. Opening a box takes
 * time, so the gift test advances the clock between its checks.
 */
#include "game/garage/menu_ui.h"

#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class MenuUITest : public EngineTest {
 protected:
  MenuUITest() {
    Object& root = Build("MenuUI", [](Object& object) {
      MenuUI& built = object.Add<MenuUI>();
      const auto part = [&object](const std::string& name) -> Object& { return object.AddChild(name); };
      built.NotiGift = part("NotiGift");
      built.GiftsBG = part("GiftsBG");
      built.rewardPanel = part("RewardPanel");
      built.rewardCard = part("RewardCard");
      for (int i = 0; i < MenuUI::kRewardKinds; ++i) {
        built.rewardIcons[size_t(i)] = part(fmt::format("Reward{}", i));
        built.rewardTexts[size_t(i)] = built.rewardIcons[size_t(i)]->Add<Text>();
      }
      for (GiftEntry& entry : built.Gifts) {
        entry.counter = part("Counter").Add<Text>();
        entry.emptyCover = part("Cover");
        entry.openButton = part("Open").Add<Button>();
        entry.emptyIcon = part("Empty");
        entry.closedBox = part("Box");
      }
      built.musicStageText = part("Stage").Add<Text>();
      built.musicPriceText = part("Price").Add<Text>();
      built.musicPriceButton = part("Buy");
      built.musicSlider = part("Slider").Add<Slider>();
      built.musicMaxMarker = part("Max");
      for (TrackItem& track : built.musicTracks) track = {part("Track"), {part("Frame"), part("Tick")}};
    });
    menu = *root.Get<MenuUI>();
    RunFrames(2);
  }

  // Reads the first mark of each track, its Frame; the Tick beside it is not checked. Comparing
  // the whole list also catches a mark left behind on another track.
  std::vector<bool> Marked() const {
    std::vector<bool> marked;
    for (const TrackItem& track : menu->musicTracks) marked.push_back(track.marks[0]->IsActiveSelf());
    return marked;
  }

  Ref<MenuUI> menu;
};

TEST_F(MenuUITest, OneBoxOpensAtATimeAndPaysItsOwnKind) {
  Preferences::SetInt("PlayerChest", 1);
  Preferences::SetInt("PlayerGiftBox", 1);
  menu->GiftKontrol();
  EXPECT_TRUE(menu->NotiGift->IsActiveSelf());
  // Kinds 4, 5 and 6 stand at Gifts[0], [1] and [2], the kind less 4: this chest is Gifts[2] and
  // the gift box tapped next is Gifts[0].
  menu->GiftsAnim(6);
  // A second box tapped while the chest opens would take over its reward.
  menu->GiftsAnim(4);
  EXPECT_EQ(Preferences::GetInt("PlayerGiftBox"), 1);
  // Late enough for the reward to be paid and shown, yet before the opening ends, so the gift
  // box's button is still blocked.
  RunSeconds(2.5f);
  const int gear = Preferences::GetInt("GearText");
  EXPECT_GE(gear, 1);
  EXPECT_LE(gear, 10);
  EXPECT_EQ(menu->rewardTexts[1]->Value(), "+ " + std::to_string(gear));
  EXPECT_FALSE(menu->Gifts[0].openButton->interactable);
  RunSeconds(5.f);
  EXPECT_FALSE(menu->IsOpeningGift());
  EXPECT_FALSE(menu->GiftsBG->IsActiveSelf());
  EXPECT_EQ(Preferences::GetInt("PlayerChest"), 0);
  // The refused tap spent nothing, so one gift box is left and its button works again, while the
  // chest, now at 0, gets its cover.
  EXPECT_TRUE(menu->Gifts[0].openButton->interactable);
  EXPECT_TRUE(menu->Gifts[2].emptyCover->IsActiveSelf());

  menu->GiftsAnim(4);
  RunSeconds(7.5f);
  EXPECT_EQ(Preferences::GetInt("PlayerGiftBox"), 0);
  // A gift box pays gold, gear or repair kits.
  EXPECT_TRUE(Preferences::GetInt("GoldText") >= 250 || Preferences::GetInt("GearText") > gear ||
              Preferences::GetInt("RepairKit") > 0);
  EXPECT_FALSE(menu->NotiGift->IsActiveSelf());
}

TEST_F(MenuUITest, TheFreeBoxAndGoldAddToTheirEntryAndBalance) {
  menu->AdsGift(5);
  EXPECT_EQ(Preferences::GetInt("PlayerMysteryBox"), 1);
  EXPECT_EQ(menu->Gifts[1].counter->Value(), "1");
  EXPECT_TRUE(menu->Gifts[1].openButton->interactable);
  EXPECT_TRUE(menu->NotiGift->IsActiveSelf());
  menu->AdsGift(7);  // No such entry.
  // Kind 7 would be index 3, past the entries; it must not be taken for the chest, the nearest
  // valid kind.
  EXPECT_EQ(Preferences::GetInt("PlayerChest"), 0);
  const int gold = Preferences::GetInt("GoldText");
  menu->CashGift();
  EXPECT_EQ(Preferences::GetInt("GoldText"), gold + MenuUI::kCashGift);
}

TEST_F(MenuUITest, TheRadioOffersOwnedTracksAndMarksOnlyTheChosen) {
  Preferences::SetInt("Music1", 1);
  Preferences::SetInt("Music3", 1);
  Preferences::SetInt("Music4", 1);
  Preferences::SetString("MusicHangileri", "1");
  menu->MusicKontrol();
  EXPECT_EQ(Preferences::GetInt("MusicCount"), 1);
  EXPECT_TRUE(menu->musicTracks[3].item->IsActiveSelf());
  EXPECT_FALSE(menu->musicTracks[5].item->IsActiveSelf());

  // The first choice replaces the first-run list, and the old track loses its marks.
  menu->MusicSwitch("3");
  EXPECT_EQ(Preferences::GetString("MusicHangileri"), "3");
  std::vector<bool> expected(MenuUI::kTrackCount, false);
  expected[3] = true;
  EXPECT_EQ(Marked(), expected);
  // At capacity a new track is refused; an unowned one always is.
  menu->MusicSwitch("4");
  EXPECT_EQ(Preferences::GetString("MusicHangileri"), "3");

  Preferences::SetInt("GoldText", 5000);
  menu->MusicUpgrade();
  // The stored stage goes from 0 to 1, which the label counts from one and shows as 2, and the
  // capacity grows from 1 to 3.
  EXPECT_EQ(Preferences::GetInt("Music"), 1);
  EXPECT_EQ(Preferences::GetInt("MusicCount"), 3);
  EXPECT_EQ(menu->musicStageText->Value(), "Etap : 2");
  EXPECT_EQ(menu->musicPriceText->Value(), "7K");
  // Track 5 is not owned and is refused although there is room. Tracks 4 and 1 are appended in the
  // order tapped, and a second tap on 3 takes it out again.
  menu->MusicSwitch("5");
  menu->MusicSwitch("4");
  menu->MusicSwitch("1");
  EXPECT_EQ(Preferences::GetString("MusicHangileri"), "3,4,1");
  menu->MusicSwitch("3");
  EXPECT_EQ(Preferences::GetString("MusicHangileri"), "4,1");
  EXPECT_EQ(Preferences::GetInt("MusicKacTane"), 2);
  expected[3] = false, expected[4] = expected[1] = true;
  EXPECT_EQ(Marked(), expected);

  // The last stages, then nothing more to buy.
  Preferences::SetInt("GoldText", 16000);
  // 16000 less the 7K on the label leaves 9000 for what follows, and the balance must land on
  // exactly 0.
  menu->MusicUpgrade();
  menu->MusicUpgrade();
  menu->MusicUpgrade();
  EXPECT_EQ(Preferences::GetInt("GoldText"), 0);
  EXPECT_EQ(menu->musicStageText->Value(), "Etap : FULL");
  EXPECT_TRUE(menu->musicMaxMarker->IsActiveSelf());
  EXPECT_FALSE(menu->musicPriceButton->IsActiveSelf());
}

}  // namespace
