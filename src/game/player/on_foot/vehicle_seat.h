// Getting into a vehicle: the sprite that floats over it, and the seat behind that.
#pragma once

#include <vector>

#include "engine/core/colour.h"
#include "engine/ui/pointer.h"

namespace engine {
class Graphic;
class NetView;
}  // namespace engine
namespace Qz {
class CarController;
}
class CharCont;
class KOV_RPCView;
class SteeringHands;

/// The enter sprite, somewhere below a KOV_VehicleChangeControl.
class KOV_VehicleChanger : public engine::Component,
                           public engine::PointerClickHandler,
                           public engine::PointerEnterHandler,
                           public engine::PointerExitHandler {
 public:
  std::vector<engine::Ref<engine::Graphic>> ButtonCentres;
  engine::Colour NormalColor;
  engine::Colour PressedColor;

  /// Seats the local character. It works while the sprite is hidden, too.
  void SetEnterCar();

  void OnPointerClick(const engine::PointerEvent&) override { SetEnterCar(); }
  void OnPointerEnter(const engine::PointerEvent&) override { Paint(PressedColor); }
  void OnPointerExit(const engine::PointerEvent&) override { Paint(NormalColor); }

 private:
  void OnDisabled() override { Paint(NormalColor); }
  void Paint(engine::Colour colour);
};

/// Seats characters in the car above it, and shows its enter sprite while the player is on foot and may use it.
class KOV_VehicleChangeControl : public engine::Component {
 public:
  /// The message of the vehicle's KOV_RPCView that content binds to OnlineSetCharInCar.
  static constexpr char kSeatMessage[] = "OnlineSetCharInCar";

  engine::Ref<engine::Object> Button;     ///< The enter sprite.
  engine::Ref<engine::Object> Seat;       ///< Without one the vehicle cannot be entered.
  engine::Ref<SteeringHands> SteerHands;  ///< Found when unset. Without any, the driver is hidden.
  engine::Event<> VehicleChangedEvent;    ///< After every entry and exit in the scene.
  engine::Ref<KOV_RPCView> RPCView;

  /// Seats the local character; in a room, by a message to everyone.
  void SetCharInCar();
  /// Seats the character of the vehicle's owner.
  void OnlineSetCharInCar();

 private:
  void OnStart() override;
  engine::Routine WaitForCharacter();
  engine::Routine SeatOwner();
  void OnArabaEnterExit(Qz::CarController* car);
  bool Enter(CharCont& character);
  void FindHands();
  bool IsMine() const;
};

/// A seat on a car of the second car package.
class CarInOut : public engine::Component {
 public:
  engine::Ref<engine::Object> BinmeYeri;  ///< The seat.
  engine::Ref<engine::Object> CikisYeri;  ///< Where the character gets out.

  /// Seats the scene's character, or sets it down.
  void KarakterBinme(bool seated);

 private:
  void OnStart() override;
  engine::Routine SeatWhenActive();
};
