// The paint scene: the selected car alone on a stand, seen in three views, with its own paint and decal editor and
// its own part, wheel and flag shops.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/customisation/cart_shop.h"
#include "game/garage/decal_manager.h"

namespace engine {
class Camera;
}

/// Loads the selected car onto the stand and announces it.
class CustomCarManager : public engine::Component {
 public:
  engine::Ref<engine::Object> _spawnPoint;  ///< The stand.
  /// The car, once it stands there. Its listeners read SpawnedCar() as still empty.
  static inline engine::Event<engine::Object&> onCarSpawned;

  /// None until the car has spawned.
  static engine::Ref<engine::Object> SpawnedCar() { return _car; }
  void SpawnPlayerCar(engine::Object& car);
  /// The car back on the stand's pose.
  void ResetCarPosition();

 private:
  void OnStart() override;
  void OnDestroyed() override;

  static inline engine::Ref<engine::Object> _car;
};

/// The scene's three views: each has a pose for the car and a place for the camera. A switch flashes the loading
/// screen. The scene draws through one camera, which goes to the view's mount.
class Paint : public engine::Component {
 public:
  static constexpr float kFlash = 0.1f;  ///< Seconds of the loading screen at a switch.
  enum View { kDefault, kPaint, kDecal };

  engine::Pose defaultPoint, paintPoint, decalPoint;                    ///< The car's, in the world.
  engine::Ref<engine::Object> defaultCamera, paintCamera, decalCamera;  ///< The mounts.
  engine::Ref<engine::Camera> sceneCamera;
  engine::Event<int> OnViewChanged;  ///< The view now on show.

  void DefaultMode() { Show(kDefault); }
  void PaintMode() { Show(kPaint); }
  void DecalMode() { Show(kDecal); }
  void DeactiveLoadingScreen();
  int CurrentView() const { return view_; }

 private:
  void OnCreate() override;
  void Show(View view);

  int view_ = kDefault;
};

/// The paint scene's editor: the hub's, on the spawned car, which moves its own decal camera toward the chosen decal
/// and back to where it started.
class Decal_PaintManager : public DecalManager {
 public:
  engine::Ref<engine::Camera> _decalCamera;
  engine::Ref<engine::Object> _decalCamRoot;  ///< What carries the camera.
  engine::Vec3 _decalCamStartPos;
  engine::Quat _decalCamStartRot{1, 0, 0, 0};

  void SelectSlot(int slot) override;
  void ApplyDecal() override;

 protected:
  void FollowCar() override;
  engine::Ref<engine::Camera> RayCamera() const override;
  void LookAtSlot(engine::Vec3 point) override;
  void LookAtRest() override;
  void ResetLook() override;
  void SlotsLoaded() override;

 private:
  void Take(engine::Object& car);
};

/// The three shops of the paint scene follow its spawned car instead of the browser's.
/// The part and wheel shops rebuild their lists only when left; after paying or clearing they put the saved look back.
/// The flag shop rebuilds after each of the three. Back with an empty cart only closes them.
class PartManager : public CustomManager {
 public:
  void CustomCarManager_onCarSpawned(engine::Object& car) { CarManager_OnCarChanged(car); }

 protected:
  void FollowCar() override;
  bool RefreshesWithCar(Action action) const override { return action == Action::kLeave; }
};

class WheelManager : public WheelCustomManager {
 public:
  std::vector<std::string> _itemNames;  ///< The lists, when the scene names them; else the garage twin's.
  engine::Ref<engine::Button> _menuButton;

  void CustomCarManager_onCarSpawned(engine::Object& car) { CarManager_OnCarChanged(car); }

 protected:
  void OnCreate() override;
  void FollowCar() override;
  engine::Ref<engine::Button>* MenuButton() override { return &_menuButton; }
  bool RefreshesWithCar(Action action) const override { return action == Action::kLeave; }
};

class FlagManager : public FlagCustomManager {
 public:
  std::vector<std::string> _itemNames;  ///< The lists, when the scene names them; else the garage twin's.
  engine::Ref<engine::Button> _menuButton;

  void CustomCarManager_onCarSpawned(engine::Object& car) { CarManager_OnCarChanged(car); }

 protected:
  void OnCreate() override;
  void FollowCar() override;
  engine::Ref<engine::Button>* MenuButton() override { return &_menuButton; }
  bool RefreshesWithCar(Action action) const override { return action != Action::kBack; }
};
