// The map of the area around the player: a camera high above that looks straight down and draws into a texture,
// shown on the HUD, with icons for the player and the parked car, a drag that springs back, a pinch that zooms and a
// waypoint that a long press puts on the ground.
//
// The icons are objects of the world on a layer that only the map's camera draws. Fields that hold "a transform" are
// objects whose pose is read or written.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace engine {
class Camera;
class Widget;
struct Touch;
}  // namespace engine

/// What an icon of the map does when the player gets in or out, and when the map's size changes.
class IIconInitializable {
 public:
  virtual void InitializeIcon(bool inCar) = 0;
  virtual void SetMiniMapSize(float size) = 0;

 protected:
  ~IIconInitializable() = default;
};

/// Tells the icons below it how large the map is.
template <class T>
class IMiniMapSizeChecker {
 public:
  virtual T MiniMapSizeCheck() const = 0;

 protected:
  ~IMiniMapSizeChecker() = default;
};

/// Keeps the map's camera over the player, on foot or in the car, less the player's drag of the map, which springs
/// back a while after the last drag.
class MiniMap : public engine::Component {
 public:
  static constexpr std::string_view kCameraName = "MiniMapCamera";
  static constexpr std::string_view kPlaneName = "MiniMapPlane";
  static constexpr float kDragHold = 5.f;  ///< Seconds after a drag before it springs back.

  static inline engine::Ref<MiniMap> Instance;  ///< The newest.

  engine::Ref<engine::Object> mapPlane;       ///< Its height, plus `offset`, is the camera's.
  engine::Ref<engine::Object> miniMapCamera;  ///< Found by name when the scene starts.
  float offset = 50.f;                        ///< Metres.
  engine::Vec2 DragOffset;                    ///< Metres along world x (first) and world z (second).
  float _time = kDragHold;                    ///< Seconds left before the drag springs back.
  engine::Ref<engine::Object> vehicle, character;
  engine::Ref<engine::Object> Target;  ///< What the camera follows.
  engine::Ref<engine::Object> CharIcon, VehicleIcon;

  void SetDragDelta(engine::Vec2 delta);
  void EnterInCar(bool inCar);
  /// Follows the second kind of car when the scene has one, else the character. Nothing calls them.
  void VehicleChanged();
  void KarakterIndi() { VehicleChanged(); }  ///< Karakter indi: the character got out.

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  engine::Routine FindPlayer();
  void Follow() const;
  void SpringBack();
};

/// On the root of the map's icons: tells them when the player gets in or out, and shows the parked car's icon on foot.
/// Once the scene has the player's car and character, it sets the icons up for where the player is.
class MiniMapManager : public engine::Component, public IMiniMapSizeChecker<float> {
 public:
  std::vector<engine::Ref<IIconInitializable>> Icons;  ///< Those below it, inactive ones too, gathered at creation.
  engine::Ref<engine::Object> VehicleIcon;
  engine::Ref<engine::Object> PlayerIcon;  ///< Not read.
  engine::Ref<engine::Camera> MiniMapCamera;

  void EnterInCar(bool inCar);
  void MiniMapSizeChanged(float size);
  /// The map camera's orthographic size: half the height of its view, in metres.
  float MiniMapSizeCheck() const override;

 private:
  void OnCreate() override;
  void OnStart() override;
  engine::Routine SetUpIcons();
};

class StayInside2;

/// Puts its object over its target at a fixed height; the player's icon also turns with the target.
class PlayerIcon : public engine::Component, public IIconInitializable {
 public:
  enum Type { kPlayer = 0, kPlayersCar = 1 };

  engine::Ref<engine::Object> Target;
  float offset = 0.f;         ///< The icon's height in the world, in metres.
  bool isPlayerIcon = false;  ///< Not read.
  int IconType = kPlayer;
  engine::Ref<StayInside2> sty2;  ///< The one on the same object, taken at creation.

  void InitializeIcon(bool inCar) override;
  void SetMiniMapSize(float) override {}

 private:
  void OnCreate() override;
  void OnLateFrame() override;
};

/// Keeps the visible part of an icon inside the square that the map's camera sees, at its edge when the icon's own
/// place is out of view.
class StayInside2 : public engine::Component, public IIconInitializable {
 public:
  static constexpr int kFramesPerClamp = 5;

  engine::Ref<engine::Object> MinimapCam;
  float MinimapSize = 0.f;  ///< Metres from the camera to the square's edge.
  float boundFactor = 1.f;
  engine::Ref<engine::Object> _transform;  ///< The child that is moved.
  bool isEnable = false;
  engine::Vec3 _originalPosition;
  engine::Ref<IMiniMapSizeChecker<float>> GetMiniMapSize;  ///< Found among its parents at creation.
  engine::Ref<PlayerIcon> playerIcon;

  void InitializeIcon(bool inCar) override;
  void SetMiniMapSize(float size) override { MinimapSize = boundFactor * size; }

 private:
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override;
  void ValidatePos();
};

/// On the map's view: two fingers zoom the map's camera, one drags the map. Only the fingers that went down on this
/// view count, however many others are on the screen.
class PinchToZoom : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  static constexpr float kMinSize = 40.f, kMaxSize = 100.f;  ///< Of the orthographic size, in metres.
  static constexpr float kDragGain = 0.1f;                   ///< Metres of drag a pixel.

  engine::Vec2 touchStartPos;
  float initialPinchDistance = 0.f;  ///< Pixels.
  float zoomSpeed = 0.1f;            ///< Metres a pixel of spread.
  engine::Ref<engine::Camera> _miniMapCamera;
  float zoomAmount = 40.f;  ///< Metres; the last pinch step's.
  engine::Ref<MiniMap> _miniMap;

 private:
  static constexpr int kMaxFingers = 4;
  static constexpr int kNoFinger = -1000;

  void OnDisabled() override;
  void OnLateFrame() override;
  void OnPointerDown(const engine::PointerEvent& pointer) override;
  void OnPointerUp(const engine::PointerEvent& pointer) override;
  bool IsHeldHere(int finger) const;
  void LetGo(int finger);
  void Pinch(const engine::Touch& first, const engine::Touch& second);

  std::array<int, kMaxFingers> fingers_{kNoFinger, kNoFinger, kNoFinger, kNoFinger};
};

class MinimapIconPos;

/// On the map's image: a press held half a second without moving puts the waypoint where it points, on the ground;
/// on a waypoint that is shown, it takes it away.
class PinchToZoomAndShrink : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::DragHandler {
 public:
  static constexpr std::string_view kPlaceCall = "SetIconLocation";
  static constexpr float kHoldTime = 0.5f;  ///< Seconds.

  engine::Ref<engine::Object> icon;  ///< The waypoint.
  engine::Ref<engine::Camera> _camera;
  engine::Vec2 pointerStart;  ///< Not read.
  engine::Vec2 curosr;        ///< The pressed point, in the image's own units.
  engine::Vec2 lastCursor;
  engine::Vec3 initialScale{1};  ///< The waypoint's, taken at start.
  engine::Ref<MinimapIconPos> _minimapIconPos;

  void SetIconLocation();

 private:
  void OnStart() override;
  void OnPointerDown(const engine::PointerEvent& pointer) override;
  void OnPointerUp(const engine::PointerEvent& pointer) override;
  void OnDragBegin(const engine::PointerEvent& pointer) override;
  void OnDrag(const engine::PointerEvent&) override {}
  void PlaceIcon();

  int pressed_ = 0;  ///< Fingers down on the image.
};

/// Settles the waypoint onto the ground below it.
class MinimapIconPos : public engine::Component {
 public:
  engine::LayerMask mask = 0;  ///< The ground's layers.
  engine::Vec3 rayOffset;      ///< Its y is overwritten with `allowOffset`.
  float allowOffset = 1.f;     ///< Metres above and below the waypoint that the ground is looked for.
  float addOffset = 0.f;       ///< Metres above the ground.

  void SetIconYOffset();

 private:
  engine::Routine SetPos();
};

/// A place on the map that a pointer stands for. It does nothing by itself.
class MapIcons : public engine::Component {
 public:
  engine::Ref<engine::Object> targetPosition;
  engine::Ref<engine::Widget> pointerRectTransform;
  float extrude = 0.f;
};

/// A scroll view that two fingers, or the mouse wheel, zoom about the point between them.
class PinchableScrollRect : public engine::ScrollView {
 public:
  float _minZoom = 1.f, _maxZoom = 5.f;
  float _zoomLerpSpeed = 10.f;  ///< Per second.
  float _currentZoom = 1.f;
  bool _isPinching = false;
  float _startPinchDist = 0.f;
  float _startPinchZoom = 1.f;
  engine::Vec2 _startPinchCenterPosition;  ///< In the content's own units.
  engine::Vec2 _startPinchScreenPosition;  ///< Pixels.
  float _mouseWheelSensitivity = 1.f;
  bool blockPan = false;

 protected:
  void SetContentAnchoredPosition(engine::Vec2 position) override;

 private:
  void OnFrame() override;
  void StartPinch(engine::Vec2 first, engine::Vec2 second);
  void StepPinch(engine::Vec2 first, engine::Vec2 second);
  void WheelZoom(float input);
  void MovePivot(engine::Vec2 localPoint);
  float ContentScale() const;
};
