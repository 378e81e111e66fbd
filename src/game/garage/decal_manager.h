// The hub's paint editor: the body colours and the live decals of the car on the stand. Hangisi is "which one", fiyat
// a price, renk a colour, odul a reward and kontrol a check.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/colour.h"
#include "engine/scene/component.h"
#include "engine/ui/sprite.h"
#include "game/garage/decal.h"

namespace engine {
class Button;
class Camera;
class Image;
class Text;
class Texture;
}  // namespace engine
namespace Qz {
class KOV_CarController;
}
class OBJControllerDecal;
class PaintableBody;

/// A purchase panel: the item's picture, and one of the two ways to pay.
struct PaintOffer {
  engine::Ref<engine::Object> panel;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Object> purchase;  ///< The group of the two buttons.
  engine::Ref<engine::Object> gold, advert;
  engine::Ref<engine::Text> price;  ///< On the gold button.
};

/// Follows the car that the browser shows. It sells colours and decal pictures for that car, paints a colour through
/// the car's customiser module, puts decals on the car's slots, drags, twists and sizes the chosen one, and saves the
/// shown slots as the car's decal list. While it holds a car the saved decals are shown live, so that moving or
/// deleting one leaves no copy behind; letting the car go bakes what was saved.
class DecalManager : public engine::Component {
 public:
  /// Prices: gold, kAdvert for a rewarded advert, kFree for owned by everyone.
  static constexpr int kAdvert = -1;
  static constexpr int kFree = -2;
  static constexpr float kRayMetres = 100.f;
  static constexpr engine::Vec2 kDragOffset{80, 0};  ///< Pixels: the decal sits right of the finger, in sight.
  static constexpr float kHandleReturn = 10.f;       ///< Share a second of the handle's way back to the middle.

  std::vector<engine::Ref<OBJControllerDecal>> liveDecals;  ///< The car's slots, by number, the last one too.
  int selectedSlot = -1;
  /// The handle over the chosen decal, for twisting and sizing, anchored in the middle of the screen: there the
  /// workshop camera brings the chosen decal while no finger moves it.
  engine::Ref<engine::Object> decalTransformer;
  engine::Ref<engine::Object> dragArea;  ///< Over the car, shown with the handle: a finger there drags.
  bool pressed = false;                  ///< A drag or twist this frame.
  engine::Event<bool> OnHandleShown;     ///< The handle comes out (true) or goes away.
  std::vector<engine::Ref<engine::Image>> LiveDecalEditBtn;  ///< A button for each slot but the last, with its picture.
  /// The slot that the next chosen picture goes to; while the purchase panel is open, the picture on offer.
  int DecalHangisi = 0;
  bool DecalEdit = false;
  PaintOffer DecalUI;
  std::vector<engine::Ref<engine::Object>> contentDecal;  ///< Each picture's lock in the catalogue.
  std::vector<Decal> DecalList;
  std::vector<std::shared_ptr<engine::Texture>> DecalTextures;  ///< As KOV_DecalTextures holds them.
  std::vector<engine::SpritePtr> DecalSprites;                  ///< The same, for the buttons.
  std::vector<int> DecalFiyatList;
  engine::Ref<Qz::KOV_CarController> _car;
  engine::Ref<PaintableBody> _paintableMeshTexture;
  PaintOffer ColorUI;
  std::vector<engine::Ref<engine::Object>> contentColor;      ///< Each colour's lock.
  std::vector<engine::Colour> ColorList;                      ///< The swatches.
  std::vector<int> ColorFiyatList;                            ///< Gold, or kAdvert.
  int bodyColorIndex = -1;                                    ///< Chosen last.
  int appliedColorIndex = -1;                                 ///< Painted last.
  std::vector<engine::Ref<engine::Button>> _thisMenuButtons;  ///< Usable on a car whose colour can change.

  bool bIsUpdating() const { return updating_; }

  void CarManager_OnCarChanged(engine::Object& car);
  /// Reads the car's saved decals onto its slots, and the locks of the catalogues.
  void DecalsKontrol();
  /// While on, the chosen decal's handle follows it. Off, the handle hides and nothing is chosen.
  void ToggleUpdate(bool on);
  virtual void SelectSlot(int slot);
  void SetActiveTransformer(bool shown);
  virtual void ApplyDecal();
  /// A drag step: the chosen decal goes where the ray through the finger meets the body.
  void MoveObj();
  /// A twist and pinch step on the handle.
  void RotateAndScaleObj();
  /// While the handle is held, every frame is a twist and pinch step.
  void HoldHandle(bool held);
  /// Chooses a slot to put the next picture on.
  void LiveDecalHangisi(int slot);
  /// Chooses the first free slot and puts it where the camera looks at the body.
  void LiveDecalHangisiSpawn();
  /// A picture of the catalogue: offered for sale, or put on the chosen slot.
  void LiveDecalKontrol(int decal);
  void BuyDecal();
  void OdulVerDecal();
  void LiveDecalSave(int unused = 0);
  /// Takes the chosen decal off and saves the rest.
  void LiveDecalDelete(int unused = 0);
  /// Paints an owned colour, or offers it.
  void SetColor(int colour);
  void BuyColor();
  void OdulVerRenk();
  void SaveBodyColor();
  void LoadCarVisualData();
  /// The editor's screen opens (the shown car is taken: its body shows its base and its saved decals live) or closes
  /// (the car is let go: its slots hide, what was saved is baked onto it and it wears its saved colour again).
  void Open(bool open);
  bool HoldsCar() const { return taken_; }

 protected:
  /// Listens for the car to edit: by default the browser's.
  virtual void FollowCar();
  /// Whose rays place and drag the decals.
  virtual engine::Ref<engine::Camera> RayCamera() const;
  /// A frame's step of the view toward a chosen decal at `point`, or back to its rest; and straight back to rest.
  virtual void LookAtSlot(engine::Vec3 point);
  virtual void LookAtRest();
  virtual void ResetLook();
  /// After the car's decals are on its slots.
  virtual void SlotsLoaded() {}

 private:
  void OnCreate() override;
  void OnDisabled() override;
  engine::Routine Follow();

  std::string Key(std::string_view suffix, int index) const;
  bool IsSlot(int slot) const;
  bool OwnsDecal(int decal) const;
  void ShowSlotButton(int slot, int decal);
  void ShowLocks();
  void GiveDecal();
  void GiveColour();
  void PaintColour(int colour);
  void WriteShownSlots();
  void ResetSlot(OBJControllerDecal& slot);
  void Leave();

  bool updating_ = false;
  bool open_ = false, taken_ = false, handleHeld_ = false;
};
