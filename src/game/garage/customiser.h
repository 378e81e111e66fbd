// The customisation scene: the selected car on a stand, its menus, its parts shop and its wheel and tuning controls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/customisation/customization_store.h"

namespace engine {
class Slider;
}
namespace Qz {
class CameraController;
}

/// One of the scene's named menus.
struct UIMenus {
  std::string name;
  std::string backMenuName;  ///< What "back" opens from this one.
  std::string categoryName;
  int cameraIndex = 0;
  engine::Ref<engine::Object> menu;
};

/// The scene's controller. It holds the car on its stand with the handbrake on, opens the menus by name, builds and
/// runs the parts shop, and carries the handlers of the wheel and tuning controls.
///
/// The parts shop has a menu for each of the thirteen part groups, named as `VHX_Customization::customiserParts`
/// (the group's index is its place there). Its keys, with n the car's name and M the menu's: n + M the selected item,
/// n + M + index 1 once the item is owned. An item whose required level is above "PlayerLevel" shows its level and
/// no prices. A shop row has six children: 0 the item button with its picture, 1 the gold price button, 2 the token
/// price button (each with its price text), 3 the owned mark, 4 the selected mark, 5 the level lock with its text. A
/// menu's rows are built below its root's child 0 → child 0 → child 0.
class VHX_CustomizerExample : public engine::Component {
 public:
  static constexpr char kRootMenu[] = "MainMenu";
  static constexpr char kBack[] = "back";
  static constexpr char kGoldsMenu[] = "Golds";    ///< Opened when the gold is short.
  static constexpr char kTokensMenu[] = "Tokens";  ///< When the tokens are.
  static constexpr float kMenuOffset = -1.3f;      ///< The camera's sideways offset with a second-level menu open.
  static constexpr float kDamperLeast = 1000.f, kDamperMost = 10000.f;

  /// Whether the scene is the customisation scene.
  static inline bool IsCustom = false;
  /// The newest controller.
  static inline engine::Ref<VHX_CustomizerExample> Instance;

  std::vector<UIMenus> customMenus;
  std::string backMenu = kRootMenu;
  std::string menuName = kRootMenu;    ///< The one open now.
  bool IsCustomisation = true;         ///< Builds the parts shop.
  engine::Template BuyButton;          ///< One shop row.
  std::vector<std::string> ItemMenus;  ///< Menus whose rows are still to be built, in order.
  std::vector<engine::Ref<Qz::KOV_CarController>> Cars;
  engine::Ref<Qz::KOV_CarController> Car;
  engine::Ref<Qz::CameraController> MCamera;
  engine::Vec3 CarDefPos;  ///< The car's place on the stand; its x and z count.

  // The wheel and tuning controls. The read-back needs the four suspension sliders.
  engine::Ref<engine::Object> wheelsMenu, configurationMenu, steeringAssistancesMenu, colorsMenu;
  engine::Ref<engine::Slider> frontCamber, rearCamber;
  engine::Ref<engine::Slider> frontSuspensionDistances, rearSuspensionDistances;
  engine::Ref<engine::Slider> frontSuspensionDampers, rearSuspensionDampers;
  engine::Ref<engine::Slider> frontWheelWidth, rearWheelWidth, frontWheelRadius, rearWheelRadius;
  engine::Ref<engine::Slider> frontRimRadius, rearRimRadius;

  /// From the scene's vehicles, with the cars that take customisation.
  void InitializeCars(std::vector<engine::Ref<Qz::KOV_CarController>> cars);
  /// "back" opens the back menu, or leaves the scene from a first-level menu.
  void OpenMenuByName(std::string name);
  /// Goes back to the remembered scene; with none, stays.
  static void OpenLevel();

  // The parts shop

  /// Builds the first pending menu met, and asks again a second later while any is pending.
  void SpawnItems();
  /// Shows the item; an owned one is also selected.
  void ChangePart(int index);
  void BuyWithGold(int index, int price);
  void BuyWithToken(int index, int price);
  /// Refreshes the rows of the menu at that place in `customMenus`.
  void BuyControl(int menuPosition);
  /// The balances on the texts tagged "GoldText" and "TokenText".
  void TGGRKontrol() const;
  /// Below 1000 the whole number (halves to even), then thousands and "K", from a million millions and "M".
  static std::string FormatNumber(float value);
  /// The part group of a menu's name; -1 for none.
  static int PartGroupOf(std::string_view menu);

  // Wheels and tuning, on the car at once; nothing is saved but by SaveStats.

  void SetFrontWheelWidth(float value);
  void SetRearWheelWidth(float value);
  void SetFrontWheeRadius(float value);
  void SetRearWheeRadius(float value);
  void SetFrontRimSize(float value);
  void SetRearRimSize(float value);
  void SetFrontCamber(float value);
  void SetRearCamber(float value);
  /// Clamped to kDamperLeast .. kDamperMost.
  void SetFrontSuspensionsSpringDamperBySlider(float value);
  void SetRearSuspensionsSpringDamperBySlider(float value);
  void SetFrontSuspensionsSpringForceBySlider(float value);
  void SetRearSuspensionsSpringForceBySlider(float value);
  void SetFrontSuspensionDistancesBySlider(float value);
  void SetRearSuspensionDistancesBySlider(float value);
  void ChangeTire(int index);
  void ChangeRim(int index);
  void ChangeTireWord(int index);
  void ChangeCover(int index);
  void SaveStats();
  void SetMaximumTorque(int level);
  /// Sets the sliders from the car's saved keys, or its current sizes.
  void CheckUIs();
  void ResetStats() { CheckUIs(); }
  /// Shows a hidden sub-panel alone; hides a shown one.
  void OpenMenu(engine::Object& panel);
  void CloseAllMenus();

  // For a car of the VHX package, which this game never makes: without one they only write to the log.

  /// The wheel at that index of the scene's wheel catalogue; none without a catalogue or for an index outside it.
  void ChangeWheelsBySlider(float value);
  void SetCambersBySlider(float value);
  void SetFrontCambersBySlider(float value);
  void SetRearCambersBySlider(float value);
  void SetGearShiftingThresholdBySlider(float value);
  void SetClutchThresholdBySlider(float value);

 private:
  void OnCreate() override;
  void OnDestroyed() override;

  engine::Routine CheckVehivle();
  engine::Routine SetCarDefPos();
  void BuildRows(const UIMenus& menu, int group);
  void Buy(int index, int price, bool inTokens);
  /// The open part menu's keys: n + M, and n + M + index.
  std::string SelectionKey() const;
  std::string OwnedKey(int index) const;
};
