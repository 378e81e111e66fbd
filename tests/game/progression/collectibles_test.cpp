/*
 * Checks the collecting side of progression: hidden boxes by level, picked-up cards, map progress,
 * the completion widget, side jobs and the profile bar. Most of these pass their state on through
 * preferences, so the tests write and read the saved keys literally, and a renamed key fails here.
 * A card goes from the spawner into saved counts, from there to the board's slots, and is paid
 * when it is turned. Several tests set a maximum or a need of zero, where a plain division would
 * have no usable result.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progression/map_progress.h"
#include "game/progression/pickups.h"
#include "game/progression/profile.h"
#include "game/progression/question_cards.h"
#include "support/scene_fixtures.h"

using namespace engine;

namespace {

using CollectiblesTest = EngineTest;

TEST_F(CollectiblesTest, TheLevelTableOpensTheBoxesOfTheFirstRowTheLevelIsBelow) {
  const std::vector<Hİdden_Objects_Controller::HiddenObjesLevelBased> rarezaz = {{3, 1}, {6, 2}, {51, 4}};
  const std::vector<Hİdden_Objects_Controller::HiddenObjesLevelBased> other = {{5, 1}, {10, 2}, {12, 0}};
  // Level 3 is not below the row of 3, so it takes the 2 boxes of the row of 6. Past the last row,
  // as with 51 or with 50 in the other table, one box opens.
  const int cases[][3] = {{0, 1, 1}, {2, 1, 1}, {3, 2, 1}, {5, 2, 2}, {6, 4, 2}, {50, 4, 1}, {51, 1, 1}};
  for (const auto& [level, inRarezaz, inOther] : cases) {
    EXPECT_EQ(Hİdden_Objects_Controller::OpenCount(rarezaz, level), inRarezaz) << level;
    EXPECT_EQ(Hİdden_Objects_Controller::OpenCount(other, level), inOther) << level;
  }
  // A row may say zero, and that is not replaced by the one box given past the table.
  EXPECT_EQ(Hİdden_Objects_Controller::OpenCount(other, 11), 0);
}

class CardBoardTest : public EngineTest {
 protected:
  CardBoardTest() {
    Build("Board", [this](Object& root) {
      board = root.Add<PickupCardsUI>();
      board->ItemName = "SoruCard";
      // Two slots only, so that the test can save more cards than the board can show.
      for (int slot = 0; slot < 2; ++slot) {
        Object& card = AddHidden(root, "Card");
        auto& gui = card.Add<PickupCardGUI>();
        card.Add<Button>();
        Object& turning = AddWidget(card, "Turn").Owner();
        AddWidget(turning, "Back");
        Object& faces = AddWidget(turning, "Faces").Owner();
        gui.CardVariations = {AddWidget(faces, "Gold").Owner()};
        gui.cardsUI = *board;
        gui.CardSide = slot;
        board->Cards.push_back(card);
      }
    });
    spawner = Build("Spawner", [](Object& root) { root.Add<PickupableItemActiver>(); }).Get<PickupableItemActiver>();
    spawner->Prefix_ID = "0";
    spawner->ItemName = "SoruCard";
    spawner->cardsUI = board;
  }

  Ref<PickupCardsUI> board;
  Ref<PickupableItemActiver> spawner;
};

TEST_F(CardBoardTest, ACardIsCountedOnceAndPaysOnceWhenTurned) {
  spawner->PickupItem(4);
  spawner->PickupItem(4);
  spawner->PickupItem(7);
  // The first key counts the cards waiting to be turned, the second all ever found, and the third
  // marks card 4 as taken, which is why its second pickup adds nothing.
  EXPECT_EQ(Preferences::GetInt("0\\SoruCard"), 2);
  EXPECT_EQ(Preferences::GetInt("0\\All\\SoruCard"), 2);
  EXPECT_EQ(Preferences::GetInt("0\\SoruCard\\4"), 1);

  Preferences::SetInt("0\\SoruCard", 3);  // More cards than the board has slots.
  board->OpenCards();
  EXPECT_TRUE(board->Cards[0]->IsActiveSelf());
  EXPECT_TRUE(board->Cards[1]->IsActiveSelf());
  // The third card has no slot, but it still gets its saved mark.
  EXPECT_EQ(Preferences::GetInt("SoruCard_2"), 1);

  Preferences::SetInt("GoldText", 0);
  PickupCardGUI& card = *board->Cards[0]->Get<PickupCardGUI>();
  // Only the first tap counts: 250 gold once, and the waiting cards go from 3 to 2. The button is
  // then disabled and the card's mark cleared.
  for (int tap = 0; tap < 3; ++tap) card.OpenCard();
  EXPECT_EQ(Preferences::GetInt("GoldText"), 250);
  EXPECT_EQ(Preferences::GetInt("0\\SoruCard"), 2);
  EXPECT_FALSE(board->Cards[0]->Get<Button>()->interactable);
  EXPECT_EQ(Preferences::GetInt("SoruCard_0"), 0);

  Preferences::SetInt("0\\SoruCard", 0);
  board->RollCard(1);
  // With no card waiting, the count stays at zero instead of going negative.
  EXPECT_EQ(Preferences::GetInt("0\\SoruCard"), 0);
}

TEST_F(CollectiblesTest, MapProgressPaysOnlyTheBandItIsInOnceAndNothingWithoutMaxima) {
  MapProgression& progress = *Build("Progress", [](Object& root) {
                                auto& map = root.Add<MapProgression>();
                                map._mapName = "M";
                                map._progressionItems = {{"A", {}, 10}, {"B", {}, 10}};
                              }).Get<MapProgression>();
  // 4 of 20 is 20 percent, and the second update in the same band pays nothing more.
  Preferences::SetInt("MA", 2);
  Preferences::SetInt("MB", 2);
  progress.UpdateUI();
  progress.UpdateUI();
  EXPECT_EQ(Preferences::GetInt("PlayerGiftBox"), 1);
  // 19 of 20 is 95 percent. The jump passes over the band of the mystery box, which stays unpaid.
  Preferences::SetInt("MA", 10);
  Preferences::SetInt("MB", 9);
  progress.SetPogressionSave(5);  // Past the list: ignored.
  progress.UpdateUI();
  EXPECT_EQ(Preferences::GetInt("TokenText"), 1);
  EXPECT_EQ(Preferences::GetInt("PlayerMysteryBox"), 0);

  MapProgression& empty = *Build("Empty", [](Object& root) {
                             auto& map = root.Add<MapProgression>();
                             map._mapName = "E";
                             map._progressionItems = {{"A", {}, 0}};
                           }).Get<MapProgression>();
  // A count of 3 against a maximum of 0 must read as no progress and leave the gift marks unset.
  Preferences::SetInt("EA", 3);
  empty.UpdateUI();
  EXPECT_EQ(empty.Progress(), 0.f);
  EXPECT_EQ(Preferences::GetInt("EGift0") + Preferences::GetInt("EGift2"), 0);
}

TEST_F(CollectiblesTest, TheCompletionWidgetShowsNoPercentWithoutMaxima) {
  Preferences::SetInt("0\\All\\SoruCard", 3);
  Object& widget = Build("Completion", [](Object& root) {
    auto& visuals = root.Add<KOV_UIVisuals>();
    visuals.FillText = AddPart<Text>(root);
    visuals.SoruCardText = AddPart<Text>(root);
  });
  RunFrames(1);
  const KOV_UIVisuals& visuals = *widget.Get<KOV_UIVisuals>();
  EXPECT_EQ(visuals.FillText->Value(), "0%");
  // The raw count is still shown, though no share can be worked out from it.
  EXPECT_EQ(visuals.SoruCardText->Value(), "3/0");
  EXPECT_EQ(visuals.fillPercent, 0.f);
}

TEST_F(CollectiblesTest, TheSideJobDetectorCountsTheDoneSlotsAMomentAfterTheStartForTheCompletionWidget) {
  // Only a value of exactly 1 means done: JobB with 2 and JobD, never saved, don't count, which
  // leaves 2 of 4.
  for (const auto& [slot, value] : {std::pair{"JobA", 1}, {"JobB", 2}, {"JobC", 1}}) Preferences::SetInt(slot, value);
  Build("Detector", [](Object& root) {
    root.Add<DetectSideMissionToVisual>().SideMissionSlots = {"JobA", "JobB", "JobC", "JobD"};
  });
  Object& widget = Build("Completion", [](Object& root) {
    auto& visuals = root.Add<KOV_UIVisuals>();
    visuals.SideMisMaxCount = 4;
    visuals.SideMisText = AddPart<Text>(root);
  });
  RunSeconds(1.f);
  // The count is written between one and two seconds after the start, and the widget built before
  // that must pick it up by itself.
  EXPECT_FALSE(Preferences::Has("0\\CompletedSideMisCount"));
  EXPECT_EQ(widget.Get<KOV_UIVisuals>()->SideMisText->Value(), "0/4");
  RunSeconds(1.f);
  EXPECT_EQ(Preferences::GetInt("0\\CompletedSideMisCount"), 2);
  EXPECT_EQ(widget.Get<KOV_UIVisuals>()->SideMisText->Value(), "2/4");
}

TEST_F(CollectiblesTest, TheProfileBarFillsByItsOwnCurveAndIsEmptyWhenNothingIsNeeded) {
  KOV_CharacterCustom profile;
  profile.level = 1;
  // Level 1 needs 39; level 0 needs nothing, and the bar stays empty rather than dividing by zero.
  EXPECT_FLOAT_EQ(profile.Fill(20.f), 20.f / 39.f);
  profile.level = 0;
  EXPECT_EQ(profile.Fill(20.f), 0.f);
}

}  // namespace
