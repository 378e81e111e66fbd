// The Garage's paint editor on a real car: saved decals live while it holds the car, baked when it lets go; a car
// change forgets the last car's choices; an offered colour shows its own swatch.
#include "content/vehicles/vehicle.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/bodywork/yard_test.h"
#include "game/customisation/paint.h"
#include "game/foundation/saving/list_preference.h"
#include "game/garage/decal_manager.h"
#include "game/garage/decal_slot.h"
#include "game/vehicles/facade/car_facade.h"

using namespace engine;

namespace {

// Decal_id doubles as the slot number: the first test finds this decal live in Slot(2) and deletes
// it through SelectSlot(2).
const Decal kBadge{
    .Decal_id = 2, .Decal_position = {0.86f, 1.f, -0.6f}, .Decal_rotation = {0, 270, 0}, .Decal_index = 8};

class PaintEditorTest : public YardTest {
 protected:
  /// In the yard, once arrived: a scene change would take it away.
  DecalManager& MakeEditor() {
    // Each colour costs kAdvert, so picking one that is not owned leads to an offer. Entry 7
    // differs from the other fifteen whites and the swatch starts black, so the two match later
    // only if the editor copied that very entry.
    return Build("Editor",
                 [](Object& root) {
                   auto& built = root.Add<DecalManager>();
                   built.DecalTextures = KOV_DecalTextures::Instance()->textures;
                   built.DecalFiyatList = std::vector<int>(built.DecalTextures.size(), 1000);
                   built.ColorFiyatList = std::vector<int>(16, DecalManager::kAdvert);
                   built.ColorList = std::vector<Colour>(16, kWhite);
                   built.ColorList[7] = Colour{0.2f, 0.4f, 0.6f, 1};
                   built.ColorUI.panel = root.AddChild("ColorUI");
                   built.ColorUI.image = root.AddChild("Swatch").Add<Image>();
                   built.ColorUI.image->colour = kBlack;
                 })
        .GetOrAdd<DecalManager>();
  }

  static PaintableBody& Body() { return Part<PaintableBody>(); }
  // A slot's number is its child index under the facade's live-decal parent, so the car must have
  // arrived first.
  static Object& Slot(int slot) { return Facade().liveDecalParent->Child(slot); }
};

TEST_F(PaintEditorTest, SavedDecalsAreLiveWhileTheCarIsHeldAndBakedWhenItIsLetGo) {
  // The save has to precede the arrival, because the stamp counted right after it is baked from
  // this list.
  ListPreference::Save<Decal>("Vh_0_DecalList", {kBadge});
  Arrive(1.2f);
  ASSERT_EQ(Body().StampCount(), 1) << "baked on arrival";
  DecalManager& editor = MakeEditor();

  editor.CarManager_OnCarChanged(Car().Owner());
  editor.Open(true);
  RunFrames(1);
  // The decal is in one form at a time: 1 stamp and 0 live before, 0 stamps and 1 live now. Both
  // at once would draw it twice.
  EXPECT_EQ(Body().StampCount(), 0) << "no baked copy under the live one";
  EXPECT_EQ(Body().LiveCount(), 1);
  EXPECT_TRUE(Slot(2).IsActiveSelf());
  EXPECT_TRUE(Near(Slot(2).LocalPosition(), kBadge.Decal_position));

  editor.Open(false);
  RunFrames(2);
  EXPECT_EQ(Body().LiveCount(), 0);
  EXPECT_EQ(Body().StampCount(), 1) << "what was saved is baked again";
  EXPECT_FALSE(Slot(2).IsActiveSelf());

  // Deleted in the editor, it is gone from the body and from the save.
  editor.Open(true);
  // LiveDecalDelete takes no slot, so the slot is selected first.
  editor.SelectSlot(2);
  editor.LiveDecalDelete();
  RunFrames(1);
  EXPECT_EQ(Body().LiveCount(), 0);
  EXPECT_TRUE(ListPreference::Load<Decal>("Vh_0_DecalList").empty());
  editor.Open(false);
  RunFrames(2);
  // Closing bakes what is saved. The list is now empty, so a count of 1 here would mean that a
  // stale decal came back.
  EXPECT_EQ(Body().StampCount(), 0);
}

TEST_F(PaintEditorTest, ACarChangeForgetsTheLastCarsChoicesAndAnOfferShowsItsSwatch) {
  Arrive();
  DecalManager& editor = MakeEditor();
  // Marks colour 5 as owned by Vh_0, so that SetColor applies it at once in spite of its advert
  // price.
  Preferences::SetInt("Vh_0_BodyColor_5", 1);
  editor.CarManager_OnCarChanged(Car().Owner());
  editor.SetColor(5);
  EXPECT_EQ(editor.appliedColorIndex, 5);
  editor.LiveDecalHangisi(3);

  Object& other = Instantiate(content::vehicles::Car("Vh_1"), {20, 0, 0}, {});
  other.SetName("Vh_1");
  editor.CarManager_OnCarChanged(other);
  EXPECT_EQ(editor.bodyColorIndex, -1);
  EXPECT_EQ(editor.selectedSlot, -1);
  EXPECT_EQ(editor.DecalHangisi, 0);
  // Nothing is chosen for Vh_1 yet. Had index 5 survived the change, this call would store 5 under
  // Vh_1_BodyColor and BuyColor would mark Vh_1_BodyColor_5. Reading with -1 as the default tells
  // an absent key from a stored colour 0.
  editor.SaveBodyColor();
  EXPECT_EQ(Preferences::GetInt("Vh_1_BodyColor", -1), -1) << "the other car's colour is not saved on this one";
  editor.BuyColor();
  EXPECT_EQ(Preferences::GetInt("Vh_1_BodyColor_5", 0), 0) << "nor bought for it";

  editor.SetColor(7);
  EXPECT_TRUE(editor.ColorUI.panel->IsActiveSelf());
  EXPECT_EQ(editor.ColorUI.image->colour, editor.ColorList[7]) << "an advert's offer shows the chosen swatch";
  EXPECT_EQ(Preferences::GetInt("Vh_1_BodyColor_0", 0), 1) << "any choice owns colour 0";
}

}  // namespace
