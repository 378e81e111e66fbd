// The customisation scene's rules without its screens: a save writes each car's own wheel items, the sticker menu buys,
// marks and shows stickers side by side, and the close-up camera glides only to a preset it has.
#include "game/garage/customiser.h"

#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "game/bodywork/yard_test.h"
#include "game/customisation/decal_setters.h"
#include "game/garage/sticker_menu.h"
#include "game/progression/balances.h"

using namespace engine;
using Store = VHX_Customization;

namespace {

class CustomiserTest : public YardTest {
 protected:
  static Qz::KOV_CarController& Spawn(const std::string& key) {
    Object& car = Instantiate(content::vehicles::Car(key), {10, 0, 0}, {});
    car.SetName(key);
    return *car.Get<Qz::KOV_CarController>();
  }
};

TEST_F(CustomiserTest, ASaveWritesTheCarsOwnWheelItemsAndNoOtherCars) {
  for (const auto& [key, index] : {std::pair{"Vh_0_Rim", 3}, {"Vh_0_Tire", 2}, {"Vh_0_TireWord", 1}}) {
    Preferences::SetInt(key, index);
  }
  Arrive();
  Qz::KOV_CarController& own = Facade();
  Qz::KOV_CarController& other = Spawn("Vh_4");
  RunFrames(2);

  // Another car's change, or none at all, leaves this car's saved items as they were.
  Store::ModifyWheel(other, 4, WheelPart::rim);
  Store::ModifyWheel(other, 0, WheelPart::tire);
  Store::SaveStats(own);
  // A change on this car is what its save writes, item by item.
  Store::ModifyWheel(own, 1, WheelPart::rim);
  Store::SaveStats(own);
  Store::SaveStats(other);
  const struct {
    const char* key;
    int saved;
  } expected[] = {{"Vh_0_Rim", 1}, {"Vh_0_Tire", 2}, {"Vh_0_TireWord", 1}, {"Vh_4_Rim", 4}, {"Vh_4_Tire", 0}};
  for (const auto& [key, saved] : expected) EXPECT_EQ(Preferences::GetInt(key, -1), saved) << key;
  EXPECT_FALSE(Preferences::Has("Vh_4_TireWord"));
  EXPECT_TRUE(Preferences::Has("Vh_0_FrontSuspensionsDistance"));
}

/// A menu of stickers 0 to 3 for the customised car, each with its five children.
class StickerMenuTest : public CustomiserTest {
 protected:
  void Open(std::vector<float> gold) {
    Arrive();
    NewObject("Customiser").Add<VHX_CustomizerExample>().Car = Facade();
    Build("Stickers", [&](Object& root) {
      decals = root.Add<KOV_DecalUI>();
      for (int i = 0; i < int(gold.size()); ++i) {
        Object& item = root.AddChild(fmt::format("Sticker{}", i));
        for (const char* child : {"Choose", "GoldBuy", "TokenBuy", "Owned", "Chosen"}) {
          item.AddChild(child).Add<Button>();
        }
        decals->Stickers.emplace_back(item);
      }
      decals->GoldFiyat = gold;
      decals->TokenFiyat.assign(gold.size(), 1.f);
    });
    RunFrames(2);
  }
  bool Marked(int i, int child) const { return decals->Stickers[size_t(i)]->Child(child).IsActiveSelf(); }
  void Tap(int i, int child) const { decals->Stickers[size_t(i)]->Child(child).Get<Button>()->clicked.Raise(); }
  int Shown(int side) const { return Facade().Owner().GetBelow<StickerSides>()->Shown(side); }

  static constexpr int kGold = 1, kTokens = 2, kChosen = 4;
  Ref<KOV_DecalUI> decals;
};

TEST_F(StickerMenuTest, ABoughtStickerGoesOnTheChosenSideAtOnceAndStaysThere) {
  balance::kGold.Set(300);
  Open({0, 99.5f, 100.5f, 1000});
  EXPECT_EQ(Preferences::GetInt("Sticker0"), 1);
  // No side yet: a choice does nothing.
  Tap(1, 0);
  EXPECT_EQ(Shown(0) + Shown(1), 0);

  decals->SelectSide(0);
  EXPECT_TRUE(Marked(0, kChosen)) << "a side never chosen shows none";
  EXPECT_FALSE(Marked(0, kGold) || Marked(0, kTokens)) << "sticker 0 is never for sale";
  Tap(1, kGold);
  Tap(2, kGold);
  Tap(3, kGold);  // Too dear: refused.
  EXPECT_EQ(balance::kGold.Get(), 100) << "prices round half to even";
  EXPECT_EQ(Preferences::GetInt("Sticker3"), 0);
  EXPECT_EQ(Preferences::GetInt(Store::StickerKey(Facade(), 0)), 2);
  EXPECT_EQ(Shown(0), 2);
  EXPECT_TRUE(Marked(2, kChosen) && !Marked(1, kChosen) && !Marked(1, kGold));

  decals->SelectSide(1);
  EXPECT_TRUE(Marked(0, kChosen) && !Marked(2, kChosen));
  Tap(1, 0);  // Owned: chosen by a tap.
  EXPECT_EQ(Shown(1), 1);
  EXPECT_EQ(Shown(0), 2);

  // The car shows them again wherever it arrives.
  Arrive();
  EXPECT_EQ(Shown(0), 2);
  EXPECT_EQ(Shown(1), 1);
}

TEST_F(CustomiserTest, TheCloseUpCameraGlidesOnlyToAPresetItHas) {
  Object& main = NewObject("Main Camera").SetTag(kMainCameraTag);
  main.SetPosition({0, 5, 0});
  main.Add<Camera>();
  Object& rig = NewObject("CloseUp");
  auto& closeUp = rig.Add<KOV_CustomCamera>();
  Object& eye = rig.AddChild("CustomCamera");
  eye.Add<Camera>();
  eye.SetActive(false);
  closeUp.CustomCamera = eye;
  for (const Vec3& at : {Vec3{0, 2, -7}, Vec3{-6, 1, 0}}) {
    closeUp.CameraTransforms.emplace_back(rig.AddChild("Preset", at, {0, 90, 0}));
  }
  RunFrames(1);

  for (const int outside : {-1, 2}) {
    closeUp.CustomCameraOpen(outside);
    EXPECT_FALSE(eye.IsActiveSelf()) << outside;
  }
  closeUp.CustomCameraOpen(1);
  EXPECT_TRUE(Near(eye.Position(), main.Position()));
  RunSeconds(KOV_CustomCamera::kGlideSeconds + 0.1f);
  EXPECT_TRUE(Near(eye.Position(), {-6, 1, 0}));
  EXPECT_GT(eye.Get<Camera>()->order, main.Get<Camera>()->order);

  closeUp.CustomCameraClose();
  EXPECT_FALSE(eye.IsActiveSelf());
  EXPECT_TRUE(Near(eye.Position(), {0, 2, -7}));
  EXPECT_TRUE(Near(eye.Forward(), kForward));
}

TEST(CustomiserNumbers, BalancesReadInWholesThousandsAndMillions) {
  for (const auto& [value, text] : {std::pair{999.f, "999"}, {2.5f, "2"}, {1000.f, "1.0K"}, {1500000.f, "1.5M"}}) {
    EXPECT_EQ(VHX_CustomizerExample::FormatNumber(value), text) << value;
  }
}

}  // namespace
