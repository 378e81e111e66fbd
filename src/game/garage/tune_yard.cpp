/*
 * Shows the player's yards, sells yards and props, and lets props be placed, moved and removed.
 * The selector holds the current yard and makes that yard's manager the active one, to which its
 * apply and remove calls are passed. A manager keeps a list of records beside the children of its
 * container, child i standing for record i; a new prop stays outside both until it is applied.
 * Loading, applying and removing all have to preserve that pairing, and changes to the list are
 * saved at once.
 */
#include "game/garage/tune_yard.h"

#include "engine/scene/search.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/printer.h"
#include "game/foundation/saving/list_preference.h"
#include "game/foundation/ui/ui_sounds.h"
#include "game/garage/tune_yard_tools.h"
#include "game/progression/balances.h"
#include "game/progression/currency_panel.h"
#include "game/vehicles/framework/car_controller.h"
#include "game/vehicles/framework/feedback/vehicle_sfx.h"
#include "game/vehicles/framework/game_controller.h"

using namespace engine;

namespace {

constexpr float kFurthest = 10000.f;  // Metres; a record placed farther is unreadable.

/// A placed prop's small canvas: its edit button, then its two placement handles, moving and turning.
constexpr int kEditButton = 0, kTurnHandle = 2;

// Gives the object the mount's exact pose by clearing its local position and rotation after the
// reparenting.
void Mount(Object& object, Object& mount) {
  object.SetParent(&mount, Keep::kLocalPose);
  object.SetLocalPose({}, Quat{1, 0, 0, 0});
}

/// The object down a path of child indices; none where a child is missing.
Ref<Object> ChildAt(Ref<Object> from, std::initializer_list<int> path) {
  // The path {0, 2} leads to the third child of the first child.
  for (const int index : path) {
    if (!from || index >= from->ChildCount()) return nullptr;
    from = from->Child(index);
  }
  return from;
}

void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

Json PropYard::ToJson() const {
  return Json::Record({{"Prop_id", Prop_id}, {"Prop_position", Prop_position}, {"Prop_rotation", Prop_rotation}});
}

std::optional<PropYard> PropYard::FromJson(const Json& json) {
  const auto id = json["Prop_id"].AsInt();
  const auto position = json["Prop_position"].AsVec3();
  const auto rotation = json["Prop_rotation"].AsVec3();
  // A record is refused as a whole when one of its fields cannot be read, or when it lies more
  // than kFurthest from the origin.
  if (!id || !position || !rotation || glm::length(*position) > kFurthest) return std::nullopt;
  return PropYard{*id, *position, *rotation};
}

// Joins the two numbers without a separator: category 2, prop 13 ends in "213". Purchases are
// stored under these keys, so another form would lose them.
std::string tune_yard::PropBoughtKey(int category, int prop) {
  return kPropBought + std::to_string(category) + std::to_string(prop);
}

// The controller

void TuneYardSelector::OnCreate() { instance = this; }

void TuneYardSelector::OnDestroyed() {
  if (instance == this) instance = nullptr;
}

Routine TuneYardSelector::Begin() {
  instance = this;
  yardIndex = Preferences::GetInt(tune_yard::kSelectedYard);
  // The yard and the tray are set up before the wait below, so they do not depend on the car.
  // Parking does nothing in this call if no car is known yet, which is why it is repeated at the
  // end.
  ActiveYard(yardIndex);
  PropKontrol();
  // Ends at once when a car was assigned beforehand; otherwise it lasts until the game controller
  // has the player's car, without a time limit.
  while (!shownCar && (!Qz::GameController::Instance || !Qz::GameController::Instance->PlayerCar1))
    co_await NextFrame();
  if (!shownCar) {
    Qz::CarController& car = *Qz::GameController::Instance->PlayerCar1;
    shownCar = car.Owner();
    // Shown, not driven: the engine stays quiet.
    if (const Ref<Qz::VehicleSFX> sound = car.VehicleSFX()) sound->Owner().SetActive(false);
  }
  ParkCar();
}

Ref<Object> TuneYardSelector::Yard() const {
  if (yardIndex < 0 || yardIndex >= int(Yards.size())) return nullptr;
  return Yards[size_t(yardIndex)];
}

Ref<TuneYardManager> TuneYardSelector::ShownManager() const {
  const Ref<Object> yard = Yard();
  return yard ? yard->Get<TuneYardManager>() : nullptr;
}

// Child 1 of a yard's entry is its buy button and child 2 its select button. A missing entry or
// child gives none, which the callers test for.
Ref<Button> TuneYardSelector::YardButton(int yard, int child) const {
  if (!YardsParent || yard >= YardsParent->ChildCount()) return nullptr;
  Object& entry = YardsParent->Child(yard);
  return child < entry.ChildCount() ? entry.Child(child).Get<Button>() : nullptr;
}

// Hides all yards before showing one, and disables the select button of the yard in view. Callers
// check the index first.
void TuneYardSelector::ShowOnly(int yard) {
  for (int i = 0; i < int(Yards.size()); ++i) {
    SetShown(Yards[size_t(i)], false);
    if (const Ref<Button> select = YardButton(i, 2)) select->interactable = true;
  }
  // Has to come before the calls to Yard and ShownManager, which look up the yard by this field.
  yardIndex = yard;
  SetShown(Yard(), true);
  if (const Ref<Button> select = YardButton(yardIndex, 2)) select->interactable = false;
  // Only the yard in view takes props: a drop in one yard never lands in another's list.
  TuneYardManager::instance = ShownManager();
}

void TuneYardSelector::ShowYardMenuExtras() {
  // The free yard, index 0, does without the menu's second child.
  if (YardMainMenu && YardMainMenu->ChildCount() > 1) YardMainMenu->Child(1).SetActive(yardIndex != 0);
}

void TuneYardSelector::ActiveYard(int index) {
  // A stored yard that the scene does not have is the free one.
  if (index < 0 || index >= int(Yards.size())) index = 0;
  for (int i = 0; i < int(Yards.size()); ++i) {
    // The key with a number appended marks a yard as bought, while the bare key holds the index of
    // the yard selected.
    if (Preferences::GetInt(tune_yard::kSelectedYard + std::to_string(i)) != 1) continue;
    if (const Ref<Button> buy = YardButton(i, 1)) buy->Owner().SetActive(false);
    if (const Ref<Button> select = YardButton(i, 2)) select->Owner().SetActive(true);
  }
  ShowOnly(index);
  SetCameraTransformations(kYardView);
  ShowYardMenuExtras();
  ParkCar();
}

// Stores the choice, unlike ActiveYard, and takes the player to the walker's view instead of the
// yard view.
void TuneYardSelector::SelectYard(int index) {
  if (index < 0 || index >= int(Yards.size())) return;
  Preferences::SetInt(tune_yard::kSelectedYard, index);
  ShowOnly(index);
  SetCameraTransformations(kWalkerView);
  ShowYardMenuExtras();
  Common::OnPlayUIButtonSound.Raise(button_sound::kOpen);
  if (const Ref<TuneYardManager> manager = ShownManager()) SetShown(manager->DontApplyZone, true);
  ParkCar();
}

void TuneYardSelector::YardSatinAl(int index) {
  if (index < 0 || index >= int(yardFiyat.size())) return;
  // Buying marks the yard as owned and swaps its buttons but does not move the player there; that
  // takes SelectYard.
  if (!balance::kGold.TrySpend(yardFiyat[size_t(index)])) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return;
  }
  if (const Ref<Button> buy = YardButton(index, 1)) buy->Owner().SetActive(false);
  if (const Ref<Button> select = YardButton(index, 2)) select->Owner().SetActive(true);
  Preferences::SetInt(tune_yard::kSelectedYard + std::to_string(index), 1);
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
}

// Finds a prop's entry in the list two levels below its category. An index past the end gives
// none, which PropKontrol uses to end its loop.
Ref<Object> TuneYardSelector::TrayProp(int category, int prop) const {
  if (!PropsParents || category >= PropsParents->ChildCount()) return nullptr;
  const Ref<Object> list = ChildAt(PropsParents->Child(category), {0, 0});
  if (!list) return nullptr;
  Ref<Object> found;
  if (prop >= 0 && prop < list->ChildCount()) found = list->Child(prop);
  return found;
}

void TuneYardSelector::PropKontrol() {
  int running = 0;
  for (int category = 0; category < tune_yard::kCategories; ++category) {
    // Prices lie in one flat list across the categories, so running carries on from one to the
    // next. If category 0 has 4 props, prop 2 of category 1 has price 6. An entry with fewer than
    // two children ends its category.
    for (int prop = 0;; ++prop, ++running) {
      const Ref<Object> entry = TrayProp(category, prop);
      if (!entry || entry->ChildCount() < 2) break;
      Object& tag = entry->Child(1);
      if (Preferences::GetInt(tune_yard::PropBoughtKey(category, prop)) == 1) {
        if (const Ref<DragUIItem> icon = entry->Child(0).Get<DragUIItem>()) icon->ActiveDragItems(true);
        tag.SetActive(false);
      } else if (running < int(propFiyat.size()) && tag.ChildCount() > 0) {
        if (const Ref<Text> price = tag.Child(0).Get<Text>())
          price->SetValue(std::to_string(propFiyat[size_t(running)]));
      }
    }
  }
}

// Buys the prop named by HangiKategori and HangiProp. The price index comes from the caller and
// must be that prop's running number as counted in PropKontrol; the two are not compared here.
void TuneYardSelector::PorpSatinAl(int priceIndex) {
  if (priceIndex < 0 || priceIndex >= int(propFiyat.size())) return;
  const Ref<Object> entry = TrayProp(HangiKategori, HangiProp);
  // The entry is tested first, so no gold is spent when the tray has no such prop.
  if (!entry || !balance::kGold.TrySpend(propFiyat[size_t(priceIndex)])) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return;
  }
  Preferences::SetInt(tune_yard::PropBoughtKey(HangiKategori, HangiProp), 1);
  if (const Ref<DragUIItem> icon = entry->Child(0).Get<DragUIItem>()) icon->ActiveDragItems(true);
  if (entry->ChildCount() > 1) entry->Child(1).SetActive(false);
  Common::OnPlayUIButtonSound.Raise(button_sound::kBought);
  KOV_TGGR::OnTGGRKontrolEvent.Raise();
}

// Swaps the two canvases and passes the mode on to the yard's manager. The car is hidden while
// editing and the camera goes to the walker.
void TuneYardSelector::EnableEditMode(bool on) {
  SetShown(yardCanvases[0], !on);
  SetShown(yardCanvases[1], on);
  const Ref<TuneYardManager> manager = ShownManager();
  if (manager) manager->EnableEditMode(on);
  const Ref<Object> car = shownCar;
  if (on) {
    SetShown(car, false);
    SetCameraTransformations(kWalkerView);
    return;
  }
  // Parked while still hidden, so that the car does not appear at its old place for a moment.
  ParkCar();
  SetShown(car, true);
  SetCameraTransformations(kYardView);
}

// Uses the manager's car position, or else the third child of the yard's first child. It does
// nothing until both a car and a yard are there, so it may be called early.
void TuneYardSelector::ParkCar() {
  const Ref<Object> car = shownCar;
  const Ref<Object> yard = Yard();
  if (!car || !yard) return;
  Ref<Object> place;
  if (const Ref<TuneYardManager> manager = ShownManager()) place = manager->CarPosition;
  if (!place) place = ChildAt(yard, {0, 2});
  if (place) car->SetPose(place->Position(), place->Rotation());
}

void TuneYardSelector::ApplyProp() {
  if (TuneYardManager::instance) TuneYardManager::instance->ApplyProp();
}

void TuneYardSelector::RemoveProp() {
  if (TuneYardManager::instance) TuneYardManager::instance->RemoveProp();
}

void TuneYardSelector::ClearAllBindings() { Common::ClearAllBindings(); }

// The walker's view mounts the camera on the walker itself. The yard view first moves the camera's
// stand to the yard's mount. If the object looked for is missing, the camera still ends up on the
// stand, wherever that is.
void TuneYardSelector::SetCameraTransformations(int view) {
  if (!m_Camera || !InitialCameraParent || InitialCameraParent->ChildCount() == 0) return;
  const Ref<Object> yard = Yard();
  Object& stand = InitialCameraParent->Child(0);
  if (view == kWalkerView && yard) {
    if (const Ref<Object> walker = ChildAt(yard->FindChild(tune_yard::kWalkerLayer), {0, 0}))
      return Mount(*m_Camera, *walker);
  }
  if (view == kYardView && yard) {
    if (const Ref<Object> mount = yard->FindChild(tune_yard::kCameraMount))
      InitialCameraParent->SetPose(mount->Position(), mount->Rotation());
  }
  Mount(*m_Camera, stand);
}

// One yard

void TuneYardManager::OnDestroyed() {
  // The active manager may belong to another yard by now, and that one has to stay.
  if (instance == this) instance = nullptr;
}

Object& TuneYardManager::Place(int propId, Vec3 position, Vec3 angles) {
  const Ref<TuneYardSelector> selector = TuneYardSelector::instance;
  if (selector && propId >= 0 && propId < int(selector->PropTemplates.size())) {
    const Template& source = selector->PropTemplates[size_t(propId)];
    Object& prop = Instantiate(source, position, Euler(angles));
    prop.SetName(source.name);
    return prop;
  }
  // A record that names no template keeps its place, so that the props and the records stay side by side.
  Printer::PrintWithDebugMode(fmt::format("No prop template {} in yard {}", propId, YardId));
  Object& placeholder = NewObject("EmptyProp");
  placeholder.SetPose(position, Euler(angles));
  return placeholder;
}

void TuneYardManager::LoadProps() {
  PropList = ListPreference::Load<PropYard>(tune_yard::kPropList + std::to_string(YardId));
  // The records are loaded even without a container, so a later save does not replace them with an
  // empty list.
  if (!PropsContainer) return;
  // Children are added in the order of the records. This sets up the pairing by index that
  // ApplyProp and RemoveProp rely on.
  for (const PropYard& record : PropList) {
    Place(record.Prop_id, record.Prop_position, record.Prop_rotation).SetParent(PropsContainer.Get());
  }
  ShowEditButtons(false);
}

void TuneYardManager::SaveList() const {
  ListPreference::Save(tune_yard::kPropList + std::to_string(YardId), PropList);
}

// Sets a prop's edit button and its two placement handles. An object without a controller or
// handles, such as the placeholder from Place, is left alone.
void TuneYardManager::ShowControls(Object& prop, bool editButton, bool placing) {
  const Ref<OBJController> controller = prop.Get<OBJController>();
  if (!controller || !controller->handles) return;
  Object& handles = *controller->handles;
  // Indexed by child: 0 the edit button, 1 and 2 the handles for moving and turning, which go
  // together.
  const bool shown[] = {editButton, placing, placing};
  for (int child = kEditButton; child <= kTurnHandle && child < handles.ChildCount(); ++child)
    handles.Child(child).SetActive(shown[child]);
}

void TuneYardManager::ShowEditButtons(bool shown) {
  if (!PropsContainer) return;
  // Passing false for placing also puts away the handles of a prop that has just been applied.
  for (Object* prop : PropsContainer->Children()) ShowControls(*prop, shown, false);
}

bool TuneYardManager::IsApplied(const Object& prop) const { return PropsContainer && prop.Parent() == PropsContainer; }

void TuneYardManager::EnableEditMode(bool on) {
  const Ref<Object> mount = on ? EditPos : NormalPos;
  if (_camera && mount) Mount(*_camera, *mount);
  ShowEditButtons(on);
  SetShown(DontApplyZone, on);
}

// Puts a new prop into the yard as the selected one. It is not yet in the container and has no
// record, so leaving without ApplyProp stores nothing.
void TuneYardManager::SpawnProps(int index, Vec3 position) {
  if (t_editCanvas && t_editCanvas->ChildCount() > 1) t_editCanvas->Child(1).SetActive(true);
  Index = index;
  Object& prop = Place(index, position, {});
  SelectedObj = prop;
  KirmiziAlandami = false;
  // Turned off while a prop awaits its placement; ApplyProp and RemoveProp turn it on again.
  Common::OnActiveDragItems.Raise(false);
  if (PropsContainer) {
    for (Object* applied : PropsContainer->Children()) ShowControls(*applied, false, false);
  }
  ShowControls(prop, false, true);
  // Tells ApplyProp to add a record, whereas OpenApplyUI clears it so that the existing record is
  // updated.
  IsEditing = true;
}

void TuneYardManager::OpenApplyUI(Object& prop) {
  Common::OnPlayUIButtonSound.Raise(button_sound::kOpen);
  Common::OnActiveDragItems.Raise(false);
  if (PropsContainer) {
    for (Object* applied : PropsContainer->Children()) {
      if (applied != &prop) ShowControls(*applied, false, false);
    }
  }
  if (t_editCanvas && t_editCanvas->ChildCount() > 1) t_editCanvas->Child(1).SetActive(true);
  SelectedObj = prop;
  const Ref<OBJController> controller = prop.Get<OBJController>();
  // Asked of the controller again, because SetZoneContact ignores contacts reported while this
  // prop was not selected.
  KirmiziAlandami = controller && controller->IsInNoBuildZone();
  ShowControls(prop, false, true);
  IsEditing = false;
}

void TuneYardManager::SetZoneContact(const Object& prop, bool inside) {
  // Other props may report contacts too; only the selected one decides whether it can be applied.
  if (SelectedObj == &prop) KirmiziAlandami = inside;
}

// Stores the selected prop's pose, as a new record for a spawned prop or in the existing record
// for an applied one. In the forbidden zone it refuses and changes nothing, so the prop stays
// selected and can be moved on.
void TuneYardManager::ApplyProp() {
  if (!SelectedObj) return;
  if (KirmiziAlandami) {
    Common::OnPlayUIInteractSound.Raise(interact_sound::kRefused);
    return;
  }
  Common::OnPlayUIButtonSound.Raise(button_sound::kSelect);
  Object& prop = *SelectedObj;
  // The id of 0 is a filler; only the position and rotation are taken from this.
  const PropYard placed{0, prop.Position(), prop.Angles()};
  if (IsEditing && PropsContainer) {
    // Joins the container just as its record joins the end of the list: after three props, the new
    // one is child 3 and record 3.
    prop.SetParent(PropsContainer.Get());
    const Ref<OBJController> controller = prop.Get<OBJController>();
    // The controller's own data supplies the id; without a controller the index given to
    // SpawnProps is used.
    PropYard record = controller ? controller->PropData : PropYard{Index};
    record.Prop_position = placed.Prop_position;
    record.Prop_rotation = placed.Prop_rotation;
    PropList.push_back(record);
  } else if (IsApplied(prop)) {
    // The place among the container's children is also the place in PropList.
    const int at = prop.SiblingIndex();
    if (at < int(PropList.size())) {
      PropList[size_t(at)].Prop_position = placed.Prop_position;
      PropList[size_t(at)].Prop_rotation = placed.Prop_rotation;
    }
  }
  // The prop stays selected, so a second call finds it in the container and updates its record
  // instead of adding a duplicate.
  IsEditing = false;
  Common::OnActiveDragItems.Raise(true);
  ShowEditButtons(true);
  if (t_editCanvas && t_editCanvas->ChildCount() > 1) t_editCanvas->Child(1).SetActive(false);
  SaveList();
}

// Removes the selected prop, with its record if it was applied. A spawned prop that was not
// applied has none and is just destroyed, without a save. The edit state is reset even when
// nothing is selected.
void TuneYardManager::RemoveProp() {
  KirmiziAlandami = false;
  Common::OnPlayUIButtonSound.Raise(button_sound::kRemove);
  if (SelectedObj) {
    if (IsApplied(*SelectedObj)) {
      // Read before the prop leaves the container, since the index is lost with the parent.
      // Removing child 1 of A, B, C erases B, and A and C then match children 0 and 1.
      const int at = SelectedObj->SiblingIndex();
      if (at < int(PropList.size())) PropList.erase(PropList.begin() + at);
      // Out of the container now, so that the children left match the records left before the end of the frame.
      SelectedObj->SetParent(nullptr);
      SaveList();
    }
    SelectedObj->Destroy();
    SelectedObj = nullptr;
  }
  if (t_editCanvas && t_editCanvas->ChildCount() > 1) t_editCanvas->Child(1).SetActive(false);
  IsEditing = false;
  Common::OnActiveDragItems.Raise(true);
  ShowEditButtons(true);
}
