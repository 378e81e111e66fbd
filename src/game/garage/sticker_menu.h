// The customisation scene's sticker menu, and its close-up camera.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class ClipPlayer;
}

/// Stickers for the sides of the car. A sticker is bought once, with gold or with tokens, and is then owned for every
/// car; each side of each car shows one sticker, 0 being none. The menu needs a side chosen each time it opens.
///
/// Keys: "Sticker" + i holds 1 once sticker i is owned (sticker 0 is owned from the start); the car's name +
/// "StickerSide" + side holds the sticker chosen for that side. A sticker item has five children: 0 the choose button,
/// 1 the gold buy button and 2 the token buy button (each with its price text), 3 the owned mark, 4 the chosen mark.
/// A side button's first child is its highlight.
class KOV_DecalUI : public engine::Component {
 public:
  static constexpr char kOpenClip[] = "StickerMenu1";  ///< Played when a side is chosen.

  int selectedSide = -1;      ///< -1 while none is chosen.
  bool isConfigured = false;  ///< The buttons were wired.
  std::vector<engine::Ref<engine::Object>> Stickers;
  std::vector<engine::Ref<engine::Object>> Sides;
  std::vector<float> GoldFiyat, TokenFiyat;  ///< Each sticker's prices.
  engine::Ref<engine::ClipPlayer> anim;

  void SelectSide(int side);
  /// Shows the sticker on the chosen side; an owned one is also chosen for it. Nothing while no side is chosen.
  void SelectSticker(int i);
  /// Too little is refused with its sound; a purchase puts the sticker on the chosen side at once.
  void BuyWithGold(int i);
  void BuyWithToken(int i);
  /// The marks and buy buttons of every sticker.
  void BuyControl();
  /// Wires the choose buttons once, and the buy buttons of stickers still for sale; an owned one's lose their actions.
  void BuyControlInStart();
  void TGGRKontrol() const;
  static std::string FormatNumber(float value);
  static std::string OwnedKey(int i) { return "Sticker" + std::to_string(i); }

 private:
  void OnStart() override;
  void OnDisabled() override;

  void Buy(int i, bool inTokens);
  /// The key of the chosen side of the customised car; empty without a car.
  std::string SideKey(int side) const;
};

/// A second camera for close-ups: it starts where the main camera is and glides to one of its presets, drawing in the
/// main camera's place while it is shown.
class KOV_CustomCamera : public engine::Component {
 public:
  static constexpr float kGlideSeconds = 0.5f;
  static inline engine::Ref<KOV_CustomCamera> Instance;  ///< The newest.

  engine::Ref<engine::Object> CustomCamera;                   ///< The close-up camera's object.
  std::vector<engine::Ref<engine::Object>> CameraTransforms;  ///< Preset 0 is where it rests.

  /// A preset outside the list does nothing.
  void CustomCameraOpen(int i);
  void CustomCameraClose();

 private:
  void OnCreate() override;
  void OnDestroyed() override;
};
