// The tune yard: yards that the player owns, decorated with props that are bought, dragged from a tray into the yard,
// moved, turned, applied and removed, and the car shown among them. Each yard keeps its props in the save.
// Fiyat is a price, satin al "buy", hangi "which", kategori a category, alindi "bought", kirmizi alan "red zone".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine {
class Button;
}
class TuneYardManager;

/// One placed prop as the yard's list keeps it.
struct PropYard {
  int Prop_id = 0;  ///< Its template in TuneYardSelector::PropTemplates.
  engine::Vec3 Prop_position;
  engine::Vec3 Prop_rotation;  ///< World angles, degrees.

  engine::Json ToJson() const;
  static std::optional<PropYard> FromJson(const engine::Json& json);
};

namespace tune_yard {
inline constexpr char kSelectedYard[] = "SelectedTuneYard";  ///< The yard shown; followed by an index, 1 once bought.
inline constexpr char kPropBought[] = "PropAlindi";          ///< + category + prop: 1 once bought.
inline constexpr char kPropList[] = "PropYardList_";         ///< + yard id: the yard's props.
inline constexpr int kCategories = 4;
inline constexpr char kNoBuildTag[] = "Nones";       ///< Its children are the zones where no prop may stay.
inline constexpr char kRefusingSurface[] = "Nonee";  ///< A drop onto this collider's object is refused.
inline constexpr char kCameraMount[] = "CameraParent";
inline constexpr char kWalkerLayer[] = "Character_Layer";

std::string PropBoughtKey(int category, int prop);
}  // namespace tune_yard

/// The scene's controller: which yards are owned and shown, the prop shop, and where the camera stands.
class TuneYardSelector : public engine::Component {
 public:
  static constexpr int kWalkerView = 2, kYardView = 1, kStandView = 0;

  static inline engine::Ref<TuneYardSelector> instance;

  /// The yards by index. Each has the children "CameraParent" (the yard view), "Character_Layer" (its walker below
  /// child 0, whose child 0 carries the edit camera), and child 0 → child 2, where a car stands in a yard without a
  /// manager.
  std::vector<engine::Ref<engine::Object>> Yards;
  engine::Ref<engine::Object> yardCanvases[2];  ///< The yard menu, and the edit mode's controls.
  engine::Ref<engine::Object> m_Camera;
  engine::Ref<engine::Object> InitialCameraParent;  ///< The stand of the yard views; its child 0 carries the camera.
  engine::Ref<engine::Object> YardsParent;          ///< One entry a yard: child 1 its buy button, child 2 its select.
  /// The four categories of the tray: the props of category c are the children of child 0 → child 0 of entry c, each
  /// with its drag icon (child 0) and its price tag (child 1, whose child 0 is the text).
  engine::Ref<engine::Object> PropsParents;
  engine::Ref<engine::Object> YardMainMenu;  ///< Its child 1 is shown for every yard but the free one.
  int yardIndex = 0;
  int HangiKategori = 0, HangiProp = 0;         ///< The prop that the next purchase buys.
  std::vector<int> yardFiyat;                   ///< Gold, by yard.
  std::vector<int> propFiyat;                   ///< Gold, by prop over all categories in order.
  std::vector<engine::Template> PropTemplates;  ///< By PropYard::Prop_id.
  /// The car shown in the yards: the player's car once the scene's vehicle start has spawned it.
  engine::Ref<engine::Object> shownCar;

  void ActiveYard(int index);
  void SelectYard(int index);
  void YardSatinAl(int index);
  void PropCHangisi(int category) { HangiKategori = category; }
  void PropHangisi(int prop) { HangiProp = prop; }
  void PorpSatinAl(int priceIndex);
  void EnableEditMode(bool on);
  void ApplyProp();
  void RemoveProp();
  void ClearAllBindings();
  /// Shows and enables what is bought in the tray, and writes the prices of the rest.
  void PropKontrol();
  void SetCameraTransformations(int view);

  /// The manager of the yard shown; none for a yard without one. Showing a yard makes it TuneYardManager::instance.
  engine::Ref<TuneYardManager> ShownManager() const;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Begin()); }
  void OnDestroyed() override;
  engine::Routine Begin();

  engine::Ref<engine::Object> Yard() const;
  engine::Ref<engine::Button> YardButton(int yard, int child) const;
  engine::Ref<engine::Object> TrayProp(int category, int prop) const;
  void ShowOnly(int yard);
  void ShowYardMenuExtras();
  /// Puts the player's car where the yard shown keeps it.
  void ParkCar();
};

/// One yard: its props, stored under "PropYardList_" + YardId, and their editing.
class TuneYardManager : public engine::Component {
 public:
  static inline engine::Ref<TuneYardManager> instance;

  int YardId = 0;
  engine::Ref<engine::Object> SelectedObj;     ///< The prop being placed or edited.
  engine::Ref<engine::Object> PropsContainer;  ///< Every applied prop, in the order of PropList.
  int Index = 0;                               ///< The template of the prop being placed.
  bool IsEditing = false;                      ///< A dropped prop that has not been applied yet.
  std::vector<PropYard> PropList;
  bool KirmiziAlandami = false;              ///< The selected prop touches a no-build zone.
  engine::Ref<engine::Object> t_editCanvas;  ///< Its child 1 is the apply and remove bar.
  engine::Ref<engine::Object> _camera;
  engine::Ref<engine::Object> NormalPos, EditPos;
  engine::Ref<engine::Object> DontApplyZone;  ///< What shows the no-build zones in edit mode.
  engine::Ref<engine::Object> CarPosition;

  void SpawnProps(int index, engine::Vec3 position);
  void OpenApplyUI(engine::Object& prop);
  void ApplyProp();
  void RemoveProp();
  void EnableEditMode(bool on);
  /// What the selected prop's no-build contacts say, told by its controller whenever they change.
  void SetZoneContact(const engine::Object& prop, bool inside);

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override { LoadProps(); }
  void OnDestroyed() override;

  void LoadProps();
  engine::Object& Place(int propId, engine::Vec3 position, engine::Vec3 angles);
  void SaveList() const;
  /// Shows each applied prop's edit button, or hides all three of its controls.
  void ShowEditButtons(bool shown);
  static void ShowControls(engine::Object& prop, bool editButton, bool placing);
  bool IsApplied(const engine::Object& prop) const;
};
