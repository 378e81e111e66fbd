/*
 * Runs the sticker shop of the customisation scene and moves its close-up camera. Choosing a side
 * picks the preference that the menu reads and writes; choosing a sticker puts it on the car and
 * stores it if it is owned, while buying records the ownership first and then goes through the
 * same choice. The item marks are redrawn from the preferences after each of these steps. The
 * camera class keeps no link to the menu: it borrows the main camera's pose and target when it
 * opens and glides from there.
 */
#include "game/garage/sticker_menu.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/customisation/customization_store.h"
#include "game/foundation/common.h"
#include "game/foundation/indexing.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/customiser.h"
#include "game/progression/balances.h"
#include "game/progression/currency_panel.h"
#include "game/vehicles/facade/car_facade.h"

using namespace engine;

namespace {

// The values are child indices, so their order must match the order of the children in each
// sticker item.
enum ItemChild { kChoose, kGoldBuy, kTokenBuy, kOwned, kChosen };

void Show(Object& item, ItemChild child, bool shown) {
  if (item.ChildCount() > child) item.Child(child).SetActive(shown);
}

Ref<Button> ButtonOf(Object& item, ItemChild child) {
  return item.ChildCount() > child ? item.Child(child).Get<Button>() : nullptr;
}

void SetPrice(Object& item, ItemChild child, float price) {
  if (item.ChildCount() <= child) return;
  // The search takes in inactive objects, so a price is also written where its text is hidden.
  if (const Ref<Text> text = item.Child(child).GetBelow<Text>(Include::kInactiveToo)) text->SetValue(ToText(price));
}

Ref<Qz::KOV_CarController> CustomisedCar() {
  const Ref<VHX_CustomizerExample> customiser = VHX_CustomizerExample::Instance;
  return customiser ? customiser->Car : nullptr;
}

}  // namespace

// KOV_DecalUI

void KOV_DecalUI::OnStart() {
  // Written before the first refresh, so that sticker 0 is already treated as owned when the items
  // are drawn.
  if (Preferences::GetInt(OwnedKey(0)) == 0) Preferences::SetInt(OwnedKey(0), 1);
  BuyControl();
  BuyControlInStart();
}

void KOV_DecalUI::OnDisabled() {
  selectedSide = -1;
  for (const Ref<Object>& side : Sides) {
    if (side && side->ChildCount() > 0) side->Child(0).SetActive(false);
  }
}

std::string KOV_DecalUI::SideKey(int side) const {
  const Ref<Qz::KOV_CarController> car = CustomisedCar();
  return car ? VHX_Customization::StickerKey(*car, side) : std::string();
}

// The side is stored before BuyControl, which reads the sticker chosen for the current side.
void KOV_DecalUI::SelectSide(int side) {
  selectedSide = side;
  if (anim) anim->CrossFade(kOpenClip, 0.f);
  BuyControl();
  for (int i = 0; i < int(Sides.size()); ++i) {
    if (Sides[size_t(i)] && Sides[size_t(i)]->ChildCount() > 0) Sides[size_t(i)]->Child(0).SetActive(i == side);
  }
}

void KOV_DecalUI::SelectSticker(int i) {
  const Ref<Qz::KOV_CarController> car = CustomisedCar();
  if (selectedSide < 0 || !car) return;
  // Comes before the ownership test, so a sticker still for sale can be seen on the car. Its
  // choice is not stored.
  VHX_Customization::ModifySticker(*car, selectedSide, i);
  if (Preferences::GetInt(OwnedKey(i)) != 1) return;
  Preferences::SetInt(SideKey(selectedSide), i);
  BuyControlInStart();
  BuyControl();
}

void KOV_DecalUI::BuyWithGold(int i) { Buy(i, false); }
void KOV_DecalUI::BuyWithToken(int i) { Buy(i, true); }

void KOV_DecalUI::Buy(int i, bool inTokens) {
  const std::vector<float>& prices = inTokens ? TokenFiyat : GoldFiyat;
  // A sticker without a price in the chosen currency cannot be bought with it.
  if (!HasIndex(prices, i)) return;
  const Balance& wallet = inTokens ? balance::kTokens : balance::kGold;
  const float price = prices[size_t(i)];
  // Only a price above the balance is refused: 250 against a balance of 250 goes through and
  // leaves 0.
  if (price > float(wallet.Get())) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return;
  }
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  wallet.Add(-std::int64_t{RoundToInt(price)});
  // Must be written before SelectSticker below, which stores the choice for owned stickers alone.
  Preferences::SetInt(OwnedKey(i), 1);
  // Bought with no side chosen, the sticker is still owned; the side key of -1 is written, as it always was.
  if (CustomisedCar()) Preferences::SetInt(SideKey(selectedSide), i);
  BuyControl();
  SelectSticker(i);
}

void KOV_DecalUI::BuyControl() {
  TGGRKontrol();
  const std::string sideKey = SideKey(selectedSide);
  // Without a customised car there is no key to read, and sticker 0 counts as the one chosen.
  const int chosen = sideKey.empty() ? 0 : Preferences::GetInt(sideKey);
  for (int i = 0; i < int(Stickers.size()); ++i) {
    if (!Stickers[size_t(i)]) continue;
    Object& item = *Stickers[size_t(i)];
    const int owned = Preferences::GetInt(OwnedKey(i));
    if (owned == 1 && chosen == i) {
      Show(item, kGoldBuy, false);
      Show(item, kTokenBuy, false);
      Show(item, kOwned, false);
      Show(item, kChosen, true);
    } else if (owned == 1) {
      Show(item, kTokenBuy, false);
      Show(item, kOwned, true);
      Show(item, kChosen, false);
    } else if (owned == 0) {
      Show(item, kGoldBuy, true);
      Show(item, kTokenBuy, true);
      Show(item, kOwned, false);
      Show(item, kChosen, false);
    }
  }
}

// Wires the items on the first pass and afterwards only removes purchase actions from stickers
// that have become owned. Running it again is therefore harmless to the choose buttons, which
// isConfigured keeps from being bound twice.
void KOV_DecalUI::BuyControlInStart() {
  for (int i = 0; i < int(Stickers.size()); ++i) {
    if (!Stickers[size_t(i)]) continue;
    Object& item = *Stickers[size_t(i)];
    const Ref<Button> choose = ButtonOf(item, kChoose), gold = ButtonOf(item, kGoldBuy),
                      tokens = ButtonOf(item, kTokenBuy);
    if (!isConfigured && choose) choose->clicked.Bind(this, &KOV_DecalUI::SelectSticker, i);
    // Sticker 0 means no sticker, so it is treated as owned here whatever its preference holds.
    if (Preferences::GetInt(OwnedKey(i)) != 0 || i == 0) {
      if (gold) gold->clicked.Clear();
      if (tokens) tokens->clicked.Clear();
    } else if (!isConfigured) {
      if (gold) gold->clicked.Bind(this, &KOV_DecalUI::BuyWithGold, i);
      if (tokens) tokens->clicked.Bind(this, &KOV_DecalUI::BuyWithToken, i);
      if (HasIndex(GoldFiyat, i)) SetPrice(item, kGoldBuy, GoldFiyat[size_t(i)]);
      if (HasIndex(TokenFiyat, i)) SetPrice(item, kTokenBuy, TokenFiyat[size_t(i)]);
    }
  }
  // Set after the loop, because each item of the first pass still has to find it false.
  isConfigured = true;
}

void KOV_DecalUI::TGGRKontrol() const {
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
  for (const Balance& shown : {balance::kTokens, balance::kGold}) {
    // A balance is shown on the object whose tag equals that balance's key; one without such an
    // object is passed over.
    if (const Ref<Object> object = FindTagged(shown.key)) {
      if (const Ref<Text> text = object->Get<Text>()) text->SetValue(FormatNumber(float(shown.Get())));
    }
  }
}

std::string KOV_DecalUI::FormatNumber(float value) { return VHX_CustomizerExample::FormatNumber(value); }

// KOV_CustomCamera

void KOV_CustomCamera::OnCreate() { Instance = this; }

void KOV_CustomCamera::OnDestroyed() {
  // A newer camera may have taken the place already, and destroying the older one must not clear
  // it.
  if (Instance == this) Instance = nullptr;
}

void KOV_CustomCamera::CustomCameraOpen(int i) {
  if (!CustomCamera || !HasIndex(CameraTransforms, i) || !CameraTransforms[size_t(i)]) return;
  Object& camera = *CustomCamera;
  // An already open close-up skips this block and glides on from where it stands, for instance
  // from preset 1 to preset 2, without jumping back to the main camera.
  if (!camera.IsActiveSelf()) {
    camera.SetActive(true);
    // The close-up is active by now and could itself be the main camera; copying its own pose and
    // raising its own order would be pointless.
    if (const Ref<Camera> main = Camera::Main(); main && &main->Owner() != &camera) {
      camera.SetPose(main->Owner().Position(), main->Owner().Rotation());
      // It draws where the main camera draws, and over it.
      if (const Ref<Camera> closeUp = camera.Get<Camera>()) {
        closeUp->target = main->target;
        closeUp->order = main->order + 1;
      }
    }
  }
  const Object& preset = *CameraTransforms[size_t(i)];
  TweenPosition(camera, preset.Position(), kGlideSeconds);
  TweenRotation(camera, preset.Rotation(), kGlideSeconds);
}

void KOV_CustomCamera::CustomCameraClose() {
  if (!CustomCamera) return;
  if (!CameraTransforms.empty() && CameraTransforms.front()) {
    // Only the position of preset 0 is used here; the rotation becomes the identity.
    CustomCamera->SetPose(CameraTransforms.front()->Position(), Quat{1, 0, 0, 0});
  }
  CustomCamera->SetActive(false);
}
