/*
 * Builds the two camera rigs used while driving and fills them from the tables in cameras.json.
 * AddFollowCamera hangs a chain of pivots under a vehicle's rig and turns each "follow" row into a
 * preset through ReadView. AddMapCamera makes a separate orbit rig for a scene, with a changer
 * that holds the same camera. Both treat the same layers as blocking the sight.
 */
#include "content/cameras/driving_cameras.h"

#include "engine/storage/table.h"
#include "game/foundation/layers.h"
#include "game/player/cameras/camera_points.h"
#include "game/player/cameras/follow_camera.h"
#include "game/player/cameras/my_camera.h"
#include "game/vehicles/framework/rig/car_controller_input.h"
#include "game/vehicles/framework/rig/player_controller.h"

namespace content::cameras {
using namespace engine;

namespace {

constexpr char kTable[] = "cameras.json";
constexpr Vec3 kStandView{0, 215, 0};  ///< Pitch and yaw, degrees.
constexpr float kNearClipRoom = 0.4f;  // Keeps a wall from cutting into the picture.
constexpr LayerMask kBlocksSight = MaskOf(layer::kDefault, layer::kGround, layer::kFoliage);

// Makes one preset from a row of "follow". Lens angles and vehicle sizes come from the top of the
// table, since the views share them. `markers` becomes the parent of the position markers, so they
// move with it.
Qz::CameraController::CameraPreset ReadView(const Table& row, Object& markers) {
  const Table cameras = Table::Load(kTable);
  Qz::CameraController::CameraPreset view;
  view.PresetName = row["name"].String();
  view.IsFirstPerson = row.Bool("firstPerson", false);
  view.IsTrailer = row.Bool("trailer", false);
  view.EnableRotation = true;
  view.StandardFOV = cameras["fieldOfView"]["standard"].Float();
  view.BoostFOV = cameras["fieldOfView"]["boost"].Float();
  view.SpeedFOVOffset = cameras["fieldOfView"]["atFullSpeed"].Float();
  // One chained assignment: all three are on for views from outside and off for first person.
  view.CheckObstacles = view.EnableGForceOffset = view.EnableShake = !view.IsFirstPerson;
  // A first-person row stops here, so it needs no "pitch", "small" or "large".
  if (view.IsFirstPerson) return view;

  const Vec3 angles{row["pitch"].Float(), 0, 0};
  // The camera's place for the smallest vehicle in followSizes; the next marker is for the
  // largest. Both have the row's pitch.
  view.MinCameraLocalPosition = markers.AddChild(view.PresetName + " (small)", row["small"].Vector3(), angles);
  view.MaxCameraLocalPosition = markers.AddChild(view.PresetName + " (large)", row["large"].Vector3(), angles);
  view.MinTargetVehicleSize = cameras["followSizes"][0].Float();
  view.MaxTargetVehicleSize = cameras["followSizes"][1].Float();
  return view;
}

}  // namespace

void AddFollowCamera(Qz::PlayerController& rig, Qz::CarControllerInput& input, bool isCustomisation) {
  auto& camera = rig.Owner().AddChild("CameraController").Add<Qz::CameraController>();
  camera.UserControl = input;
  camera.HorizontalRotation = camera.Owner().AddChild("HorizontalRotation");
  // Each pivot is a child of the one before, so yaw carries pitch and pitch carries the camera's
  // parent.
  camera.VerticalRotation = camera.HorizontalRotation->AddChild("VerticalRotation");
  camera.CameraParentTransform = camera.VerticalRotation->AddChild("CameraParentTransform");
  camera.ObstacleMask = kBlocksSight;
  camera.DistanceToObstacle = kNearClipRoom;
  camera.isCustomisation = isCustomisation;
  camera.minUpoffset = isCustomisation ? 0.f : -1.f;
  // On the customiser's stand the car is first seen from ahead and to its right, as in a showroom.
  if (isCustomisation) camera.TpsStartRot = kStandView;
  for (const Table& row : Table::Load(kTable)["follow"].Items()) {
    // Presets keep the order of the table's rows, so moving a row there moves its view here too.
    camera.CameraPresets.push_back(ReadView(row, *camera.VerticalRotation));
  }
  rig.InitializeObjects.emplace_back(camera);
}

void AddMapCamera(Scene& scene) {
  const Table row = Table::Load(kTable)["map"];
  Object& rig = scene.Add("MyCamera");
  // AddChild returns the new child, so `mount` is the innermost object, while the pitch sits on
  // "Orbit" at the top of the chain.
  Object& mount = rig.AddChild("Orbit", {}, {row["pitch"].Float(), 0, 0}).AddChild("Arm").AddChild("Mount");

  auto& camera = rig.Add<MyCamera>();
  camera._xRotorLimits = row["pitchLimits"].Vector2();
  camera._smoothTime = row["smoothTime"].Float();
  camera._smoothRotTime = row["turnTime"].Float();
  // Not the buildings and trees: passing a trunk would throw the camera onto its top.
  camera._collisionLayers = MaskOf(layer::kGround);
  // Wider than the collision mask: buildings and foliage count as hiding the car although they do
  // not push the camera.
  camera._sightBlockers = kBlocksSight;

  auto& changer = rig.Add<KOV_CameraChanger>();
  changer._camera = camera;
  changer._initalCameraTransform = mount;
  changer._sightBlockers = kBlocksSight;
}

}  // namespace content::cameras
