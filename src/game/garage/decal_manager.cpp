/*
 * Edits the paint of one car at a time. A car change lets the old car go and, if the screen is
 * open, reads the new car's saved list onto its slot objects; gestures then change only those live
 * slots. Saving rebuilds the list from the slots that are active, and letting go hides the slots
 * and has the car bake what was saved, so unsaved moves are lost. Ownership, the saved mark of
 * each slot and the body colour are preferences keyed by the car's name. While updating_ is set, a
 * routine steers the view and the held handle once a frame.
 */
#include "game/garage/decal_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widget.h"
#include "game/customisation/customiser_module.h"
#include "game/customisation/paint.h"
#include "game/foundation/common.h"
#include "game/foundation/number_helpers.h"
#include "game/foundation/printer.h"
#include "game/foundation/saving/list_preference.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/decal_slot.h"
#include "game/garage/workshop.h"
#include "game/progression/adverts.h"
#include "game/progression/buy_helpers.h"
#include "game/progression/currency_panel.h"
#include "game/vehicles/facade/car_facade.h"
#include "game/vehicles/facade/car_manager.h"

using namespace engine;
using KOV_Customisation::CustomiserModuleManager;
using KOV_Customisation::CustomiserModules;
using KOV_Customisation::KOV_CustomiserModule;

namespace {

constexpr float kResetRadius = 0.4f;

void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void Offer(const PaintOffer& offer, int price) {
  SetShown(offer.panel, true);
  SetShown(offer.purchase, true);
  SetShown(offer.advert, price == DecalManager::kAdvert);
  SetShown(offer.gold, price != DecalManager::kAdvert);
  if (offer.price) offer.price->SetValue(MoneyText::Amount(price));
}

}  // namespace

void DecalManager::OnCreate() { FollowCar(); }

void DecalManager::FollowCar() { CarManager::OnCarChanged.Bind(this, &DecalManager::CarManager_OnCarChanged); }

Ref<Camera> DecalManager::RayCamera() const { return Camera::Main(); }

void DecalManager::LookAtSlot(Vec3 point) { QuorrinCameraManager::SetCameraLookAtSmoothPosition(point); }

void DecalManager::LookAtRest() { QuorrinCameraManager::CameraLookAtRestPosition(); }

void DecalManager::ResetLook() { QuorrinCameraManager::ResetCameraLookAtPosition(); }

// Clearing the flag ends the loop in Follow at its next check; ToggleUpdate(true) starts a new
// one.
void DecalManager::OnDisabled() { updating_ = false; }

// For a car named X, "_Decal_" and 3 give "X_Decal_3". It reads _car without a test, so callers
// check that first.
std::string DecalManager::Key(std::string_view suffix, int index) const {
  return fmt::format("{}{}{}", _car->CarName(), suffix, index);
}

// The last entry is never a usable slot: with 5 entries, 0 to 3 pass and 4 fails. An empty
// reference fails too, so a loop that runs while this holds stops at the first gap.
bool DecalManager::IsSlot(int slot) const { return slot >= 0 && slot + 1 < int(liveDecals.size()) && liveDecals[slot]; }

// The price is read only when the preference is not 1. An index beyond DecalFiyatList makes at()
// throw, so callers bound it by that list.
bool DecalManager::OwnsDecal(int decal) const {
  return Preferences::GetInt(Key("_Decal_", decal)) == 1 || DecalFiyatList.at(decal) == kFree;
}

void DecalManager::Open(bool open) {
  // A second Open(true) would otherwise reload the slots from the save, dropping unsaved changes,
  // and start another Follow.
  if (open == open_) return;
  open_ = open;
  if (!open) return Leave();
  DecalsKontrol();
  ToggleUpdate(true);
}

void DecalManager::CarManager_OnCarChanged(Object& car) {
  // Leave works on _car, so it has to run before _car is replaced; afterwards the old car could no
  // longer be hidden, baked and repainted.
  Leave();
  _car = car.GetBelow<Qz::KOV_CarController>(Include::kInactiveToo);
  _paintableMeshTexture = _car ? _car->paintableMeshTexture : nullptr;
  // What was chosen on the last car is no choice on this one.
  bodyColorIndex = appliedColorIndex = selectedSlot = -1;
  // Unlike selectedSlot this starts at 0, not -1: LiveDecalKontrol ignores pictures at -1, and so
  // the first picture tapped goes to slot 0.
  DecalHangisi = 0;
  DecalEdit = false;
  if (open_) DecalsKontrol();
  Ref<KOV_CustomiserModule> module;
  const bool paintable = _car && CustomiserModuleManager::TryGetModule(car, module) &&
                         module->ContainsModule(CustomiserModules::ChangableBodyColor);
  for (const Ref<Button>& button : _thisMenuButtons) {
    if (button) button->interactable = paintable;
  }
}

void DecalManager::ResetSlot(OBJControllerDecal& slot) {
  slot.Owner().SetActive(false);
  PaintDecal& projector = *slot.Owner().Get<PaintDecal>();
  projector.texture = nullptr;
  projector.radius = kResetRadius;
  slot.Owner().SetLocalPose({}, {});
  // The id is kept because a saved record finds its slot by it; the rest of the record returns to
  // its defaults.
  const int id = slot.DecalData.Decal_id;
  slot.DecalData = {.Decal_id = id, .Decal_scale = kResetRadius};
}

// A decal of -1 stands for an empty slot and hides the button's parent. A picture that has no
// sprite still shows its button, only without an image. Slots past the end of the button list are
// ignored, as the last slot has no button.
void DecalManager::ShowSlotButton(int slot, int decal) {
  if (slot >= int(LiveDecalEditBtn.size()) || !LiveDecalEditBtn[slot]) return;
  Image& picture = *LiveDecalEditBtn[slot];
  picture.sprite = decal >= 0 && decal < int(DecalSprites.size()) ? DecalSprites[decal] : nullptr;
  picture.Owner().Parent()->SetActive(decal >= 0);
}

void DecalManager::DecalsKontrol() {
  // Returning before taken_ is set means that a car without slots is not held, and Leave has
  // nothing to undo for it.
  if (!_car || !_car->liveDecalParent) return;
  DecalList = ListPreference::Load<Decal>(_car->CarName() + kDecalListKey);
  liveDecals = _car->liveDecalParent->GetAllBelow<OBJControllerDecal>(Include::kInactiveToo);
  // The body shows its base: the saved decals are drawn live on their slots instead of baked.
  if (_paintableMeshTexture) _paintableMeshTexture->ShowBaseOnly();
  taken_ = true;
  // The last slot is cleared as well, although IsSlot keeps saved decals off it.
  for (int slot = 0; slot < int(liveDecals.size()); ++slot) {
    ResetSlot(*liveDecals[slot]);
    ShowSlotButton(slot, -1);
  }
  for (const Decal& decal : DecalList) {
    const int slot = decal.Decal_id;
    // With 5 slots a record for slot 4 is skipped, as is one whose picture is not in the list. It
    // stays in DecalList until the next save rebuilds that list without it. Of two records for one
    // slot, the later wins.
    if (!IsSlot(slot) || decal.Decal_index < 0 || decal.Decal_index >= int(DecalTextures.size())) continue;
    OBJControllerDecal& controller = *liveDecals[slot];
    PaintDecal& projector = *controller.Owner().Get<PaintDecal>();
    projector.texture = DecalTextures[decal.Decal_index];
    projector.radius = decal.Decal_scale;
    controller.Owner().SetLocalPose(decal.Decal_position, Euler(decal.Decal_rotation));
    controller.Owner().SetActive(true);
    // The slot's OnEnabled copies pose and radius from the object, so both are set before it is
    // activated. The saved record goes in last and also brings the picture index, which OnEnabled
    // does not fill.
    controller.DecalData = decal;
    ShowSlotButton(slot, decal.Decal_index);
  }
  SlotsLoaded();
  ShowLocks();
  PaintManager::ResetTimer();
}

void DecalManager::ShowLocks() {
  for (int decal = 0; decal < int(contentDecal.size()) && decal < int(DecalFiyatList.size()); ++decal)
    SetShown(contentDecal[decal], !OwnsDecal(decal));
  for (int colour = 0; colour < int(contentColor.size()); ++colour)
    SetShown(contentColor[colour], Preferences::GetInt(Key("_BodyColor_", colour)) != 1);
}

void DecalManager::Leave() {
  // The exchange clears taken_ as it reads it, so closing the screen and then changing the car
  // bakes only once.
  if (!_car || !std::exchange(taken_, false)) return;
  for (const Ref<OBJControllerDecal>& slot : liveDecals) {
    if (slot) slot->Owner().SetActive(false);
  }
  ToggleUpdate(false);
  _car->BakeSavedDecals();
  const int saved = Preferences::GetInt(_car->CarName() + "_BodyColor");
  // A colour tried but not saved is painted over: with 3 applied and 0 saved, 0 is painted again.
  // At -1 nothing was applied to this car, and it is left as it is.
  if (appliedColorIndex != -1 && appliedColorIndex != saved) PaintColour(saved);
}

void DecalManager::ToggleUpdate(bool on) {
  if (on) {
    updating_ = true;
    if (Owner().IsActive()) StartRoutine(Follow());
    return;
  }
  updating_ = false;
  ResetLook();
  SetActiveTransformer(false);
  // With DecalHangisi at -1, LiveDecalKontrol ignores pictures until a slot is chosen again.
  selectedSlot = DecalHangisi = -1;
}

// Runs one pass a frame until updating_ drops. MoveObj and RotateAndScaleObj raise pressed, and
// the end of the pass clears it, so with a slot chosen the view holds still just for the frames
// that have a gesture.
Routine DecalManager::Follow() {
  while (updating_) {
    if (handleHeld_) RotateAndScaleObj();
    const bool chosen = IsSlot(selectedSlot);
    if (!chosen) {
      LookAtRest();
    } else if (!pressed) {
      // The camera brings the chosen decal to the middle of the view, and the handle goes there with it.
      LookAtSlot(liveDecals[selectedSlot]->Owner().Position());
      // At 10 a second and a frame of 0.02 s the handle covers 0.2 of the remaining way. The clamp
      // keeps a frame longer than 0.1 s from carrying it past the middle.
      if (const Ref<Widget> handle = decalTransformer ? decalTransformer->Get<Widget>() : nullptr) {
        handle->SetAnchoredPosition(Lerp(handle->AnchoredPosition(), Vec2{}, Clamp01(kHandleReturn * Time::Delta())));
      }
    }
    pressed = false;
    co_await NextFrame();
  }
}

void DecalManager::SelectSlot(int slot) {
  selectedSlot = slot;
  SetActiveTransformer(true);
}

void DecalManager::SetActiveTransformer(bool shown) {
  SetShown(decalTransformer, shown);
  SetShown(dragArea, shown);
  // The handle can be hidden while a finger still holds it; without this Follow would go on
  // twisting.
  if (!shown) handleHeld_ = false;
  OnHandleShown.Raise(shown);
}

void DecalManager::HoldHandle(bool held) {
  handleHeld_ = held;
  // The first step is taken at once, so that the slot sees the button go down in that same frame
  // and notes its starting values. Follow takes the later steps.
  if (held) RotateAndScaleObj();
}

// Only puts the handle away: the slot stays selected and nothing is saved here.
void DecalManager::ApplyDecal() { SetActiveTransformer(false); }

void DecalManager::MoveObj() {
  // Raised before the checks, so the view also holds still while the finger is off the body.
  pressed = true;
  const Ref<Camera> camera = RayCamera();
  if (!IsSlot(selectedSlot) || !camera || !_paintableMeshTexture) return;
  // Handle and ray share the shifted point, so the decal lands under the handle: a finger at (300,
  // 200) aims at (380, 200). When the ray misses, the handle still moves and the decal keeps its
  // last place.
  const Vec2 point = Input::MousePosition() + kDragOffset;
  if (decalTransformer) decalTransformer->SetPosition({point, 0});
  if (const auto hit = _paintableMeshTexture->Raycast(camera->ScreenRay(point), kRayMetres)) {
    liveDecals[selectedSlot]->MoveObj(hit->point);
    PaintManager::ResetTimer();
  }
}

void DecalManager::RotateAndScaleObj() {
  if (!IsSlot(selectedSlot)) return;
  liveDecals[selectedSlot]->RotateAndScaleObj();
  PaintManager::ResetTimer();
  pressed = true;
}

void DecalManager::LiveDecalHangisi(int slot) {
  if (!_car) return;
  DecalHangisi = slot;
  DecalEdit = true;
  // A mark of 0 lets LiveDecalKontrol put a priced picture over the one shown here. The saved list
  // does not change until the next save.
  Preferences::SetInt(Key("_LiveDecal", slot), 0);
}

void DecalManager::LiveDecalHangisiSpawn() {
  if (!_car) return;
  for (int slot = 0; IsSlot(slot); ++slot) {
    // Only a slot that is both shown and marked as saved counts as taken; a shown but unsaved one
    // is chosen again. If all are taken, DecalHangisi keeps its value.
    if (liveDecals[slot]->Owner().IsActiveSelf() && Preferences::GetInt(Key("_LiveDecal", slot)) != 0) continue;
    DecalHangisi = slot;
    const Ref<Camera> camera = RayCamera();
    if (!camera || !_paintableMeshTexture) return;
    const Ray view{camera->Owner().Position(), camera->Owner().Forward()};
    if (const auto hit = _paintableMeshTexture->Raycast(view, kRayMetres)) {
      liveDecals[slot]->MoveObj(hit->point);
      PaintManager::ResetTimer();
    }
    return;
  }
}

void DecalManager::LiveDecalKontrol(int decal) {
  if (DecalHangisi == -1 || !_car || decal < 0 || decal >= int(DecalFiyatList.size())) return;
  if (!OwnsDecal(decal)) {
    // From here DecalHangisi holds the picture's number instead of a slot, because BuyDecal and
    // OdulVerDecal read from it what to sell.
    DecalHangisi = decal;
    if (DecalUI.image && decal < int(DecalSprites.size())) DecalUI.image->sprite = DecalSprites[decal];
    Offer(DecalUI, DecalFiyatList[decal]);
    return;
  }
  const int slot = DecalHangisi;
  if (!IsSlot(slot) || decal >= int(DecalTextures.size())) return;
  const bool saved = liveDecals[slot]->Owner().IsActiveSelf() && Preferences::GetInt(Key("_LiveDecal", slot)) != 0;
  // A priced picture does not replace a saved decal unless LiveDecalHangisi has cleared the slot's
  // mark first; a free picture does.
  if (DecalFiyatList[decal] != kFree && saved) return;
  OBJControllerDecal& controller = *liveDecals[slot];
  controller.Owner().Get<PaintDecal>()->texture = DecalTextures[decal];
  controller.Owner().SetActive(true);
  controller.DecalData.Decal_index = decal;
  ShowSlotButton(slot, decal);
  Preferences::SetInt(Key("_LiveDecal", slot), 0);
  SelectSlot(slot);
}

void DecalManager::GiveDecal() {
  Preferences::SetInt(Key("_Decal_", DecalHangisi), 1);
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  SetShown(DecalUI.panel, false);
  ShowLocks();
}

void DecalManager::BuyDecal() {
  if (!_car || DecalHangisi < 0 || DecalHangisi >= int(DecalFiyatList.size())) return;
  const int price = DecalFiyatList[DecalHangisi];
  // An advert gives nothing here: the picture is handed over by the callback, in OdulVerDecal.
  if (price == kAdvert) {
    if (AdsManager::Instance) AdsManager::Instance->OdulluReklamiCagir([this] { OdulVerDecal(); });
  } else if (BuyHelpers::BuyWithCash(price)) {
    GiveDecal();
    KOV_TGGR::OnTGGRKontrolEvent.Raise();
  } else {
    KOV_TGGR::OnOpenTGGR.Raise(KOV_TGGR::kCashPage);
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
  }
}

void DecalManager::OdulVerDecal() {
  // The car or the choice may differ by the time the callback runs, so both are tested again
  // before GiveDecal uses them.
  if (_car && DecalHangisi >= 0 && DecalHangisi < int(DecalFiyatList.size())) GiveDecal();
}

// Rebuilds the list from what is on the car: with slots 0 and 2 shown and 1 hidden, two records
// are saved. It also ends the edit, so callers must use selectedSlot before calling it.
void DecalManager::WriteShownSlots() {
  DecalList.clear();
  for (int slot = 0; IsSlot(slot); ++slot) {
    if (!liveDecals[slot]->Owner().IsActiveSelf()) continue;
    Preferences::SetInt(Key("_LiveDecal", slot), 1);
    DecalList.push_back(liveDecals[slot]->DecalData);
  }
  ListPreference::Save(_car->CarName() + kDecalListKey, DecalList);
  DecalEdit = false;
  selectedSlot = DecalHangisi = -1;
  SetActiveTransformer(false);
}

void DecalManager::LiveDecalSave(int) {
  if (!_car) return;
  Printer::PrintWithDebugMode("LiveDecalSave " + _car->CarName());
  WriteShownSlots();
}

void DecalManager::LiveDecalDelete(int) {
  if (!_car || !IsSlot(selectedSlot)) return;
  Preferences::SetInt(Key("_LiveDecal", selectedSlot), 0);
  // Hidden before the write, since WriteShownSlots saves whatever is active. Unsaved changes on
  // the other slots are saved along with the deletion.
  liveDecals[selectedSlot]->Owner().SetActive(false);
  ShowSlotButton(selectedSlot, -1);
  WriteShownSlots();
  PaintManager::ResetTimer();
}

void DecalManager::PaintColour(int colour) {
  if (const Ref<KOV_CustomiserModule> module = CustomiserModuleManager::GetModule(_car->Owner()))
    module->ModifyBodyColor(colour);
}

void DecalManager::SetColor(int colour) {
  if (!_car || !_paintableMeshTexture || colour < 0 || colour >= int(ColorFiyatList.size())) return;
  // Colour 0 comes with each car: it is marked as owned before the test below, so it is painted
  // and not offered.
  Preferences::SetInt(Key("_BodyColor_", 0), 1);
  // Set for an unowned colour too, because the purchase reads it; appliedColorIndex changes only
  // when a colour is really painted.
  bodyColorIndex = colour;
  if (Preferences::GetInt(Key("_BodyColor_", colour)) != 0) {
    appliedColorIndex = colour;
    PaintColour(colour);
  } else {
    Offer(ColorUI, ColorFiyatList[colour]);
    // The chosen swatch, whatever the price.
    if (ColorUI.image && colour < int(ColorList.size())) ColorUI.image->colour = ColorList[colour];
  }
  PaintManager::ResetTimer();
}

void DecalManager::GiveColour() {
  Preferences::SetInt(Key("_BodyColor_", bodyColorIndex), 1);
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  SetShown(ColorUI.panel, false);
  // The bought colour is worn but not yet saved. Without SaveBodyColor, Leave paints the earlier
  // one again, while the purchase remains.
  appliedColorIndex = bodyColorIndex;
  PaintColour(bodyColorIndex);
  PaintManager::ResetTimer();
  ShowLocks();
}

void DecalManager::BuyColor() {
  if (!_car || bodyColorIndex < 0 || bodyColorIndex >= int(ColorFiyatList.size())) return;
  const int price = ColorFiyatList[bodyColorIndex];
  if (price == kAdvert) {
    if (AdsManager::Instance) AdsManager::Instance->OdulluReklamiCagir([this] { OdulVerRenk(); });
  } else if (BuyHelpers::BuyWithCash(price)) {
    GiveColour();
    KOV_TGGR::OnTGGRKontrolEvent.Raise();
  } else {
    KOV_TGGR::OnOpenTGGR.Raise(KOV_TGGR::kCashPage);
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
  }
}

void DecalManager::OdulVerRenk() {
  if (_car && bodyColorIndex >= 0 && bodyColorIndex < int(ColorFiyatList.size())) GiveColour();
}

void DecalManager::SaveBodyColor() {
  Printer::PrintWithDebugMode("SaveBodyColor");
  // Saves the colour last painted, not the one last chosen, so a colour that was merely offered is
  // not stored.
  if (_car && appliedColorIndex != -1) Preferences::SetInt(_car->CarName() + "_BodyColor", appliedColorIndex);
}

void DecalManager::LoadCarVisualData() {
  // Going through SetColor means that a saved colour not marked as owned is offered instead of
  // painted.
  if (_car) SetColor(Preferences::GetInt(_car->CarName() + "_BodyColor"));
}
