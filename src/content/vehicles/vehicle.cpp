/*
 * Builds vehicles in stages on a root object. AssembleHull starts a Vehicle record from the key's
 * row and look; later stages read what is stored there and add their own parts. Cars and
 * motorbikes go through AssembleDriven, trailers through AssembleFrame, and vessels straight from
 * the hull. The order matters: the seat and the trailer's supports look up parts below the
 * bodywork, so that has to exist first.
 */
#include "content/vehicles/vehicle.h"

#include <map>
#include <mutex>

#include "content/characters/driver_seat.h"
#include "content/kit/mesh/library.h"
#include "content/vehicles/assembly/stations.h"
#include "content/vehicles/fittings/fittings.h"
#include "content/vehicles/looks/motorbike.h"
#include "content/vehicles/machines/machines.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "game/foundation/layers.h"
#include "game/vehicles/framework/bike_controller.h"
#include "game/vehicles/framework/trailer_controller.h"

namespace content::vehicles {
using namespace engine;

namespace {

constexpr float kHandlebarReach = 0.33f;  ///< From its middle to each hand.
constexpr float kGripAngle = 15.f;        ///< Of the hands on a wheel, above level.
constexpr float kSupportLift = 0.34f;
constexpr float kSupportFootRadius = 0.08f;

/// Coarser stand-ins for a piece of bodywork seen from afar: the share of its triangles, and metres from which.
struct Coarsening {
  float share, from;
};
// For a mesh of 1000 triangles this asks for about 400 from 30 m and 150 from 75 m.
constexpr Coarsening kCoarsenings[] = {{0.4f, 30.f}, {0.15f, 75.f}};
/// Smaller pieces gain too little.
constexpr int kLeastCoarsened = 150;

/// Made once for all vehicles of a kind, which share their looks.
std::vector<DetailLevel> FarLevels(const std::shared_ptr<Mesh>& mesh) {
  // The source is held weakly, so the cache doesn't keep a mesh alive. The coarser levels are held
  // strongly and stay until the entry is remade.
  struct Made {
    std::weak_ptr<Mesh> source;
    std::vector<DetailLevel> levels;
  };
  static std::mutex guard;
  static std::map<const Mesh*, Made> made;
  if (mesh->TriangleCount() < kLeastCoarsened) return {};
  // Held while simplifying too, so a second thread asking for the same mesh waits and then finds
  // the levels complete.
  const std::scoped_lock lock(guard);
  Made& found = made[mesh.get()];
  // The key is a bare address, which a new mesh can take over once the old one is freed. An
  // expired source locks to null and so differs from `mesh`, as does that of a new entry, and the
  // levels are made afresh.
  if (found.source.lock() != mesh) {
    found = {mesh, {}};
    for (const auto [share, from] : kCoarsenings) {
      found.levels.push_back({std::make_shared<Mesh>(Simplified(*mesh, share)), from});
    }
  }
  return found.levels;
}

/// The body, its controller and its colliders.
Vehicle AssembleHull(Object& root, const std::string& key, DrawLook draw,
                     const std::function<Qz::VehicleController&()>& addController) {
  root.SetLayer(layer::kVehicle);
  const Table row = Row(key);
  const Dimensions size = Dimensions::Read(row);
  Vehicle vehicle{key, row, size, BakedLook::Of(key, size, draw ? draw : LookOf(key)), root, root.Add<Body>()};
  vehicle.controller = addController();
  vehicle.controller->VehicleName = key;
  // Narrows the one controller to its kind. Later stages dereference `car` or `trailer` unchecked,
  // so they must suit the controller that was added.
  vehicle.car = vehicle.controller.As<Qz::CarController>();
  vehicle.trailer = vehicle.controller.As<Qz::TrailerController>();
  AddChassis(vehicle);
  return vehicle;
}

/// What every vehicle has, whether it drives or is towed.
template <class Controller>
Vehicle AssembleFrame(Object& root, const std::string& key, DrawLook draw) {
  // The return type is spelled out because a deduced one would drop the reference and return a
  // controller by value.
  Vehicle vehicle = AssembleHull(root, key, draw, [&]() -> Qz::VehicleController& { return root.Add<Controller>(); });
  AddWheels(vehicle);
  AddBodywork(vehicle);
  AddHitch(vehicle);
  return vehicle;
}

void AddSeat(Vehicle& vehicle) {
  const Vec3 hips = vehicle.size.seat;
  // Takes the higher of the body's top and the steering: 0.9 and 1.1 give 1.1.
  const Vec3 roof{0, std::max(vehicle.size.Whole().max.y, vehicle.size.steeringWheel.y), hips.z};
  Object* handlebar = vehicle.bodywork->FindBelow("Handlebar");
  // The grip is relative to the object held. A bar's is the steering point less the bar's own
  // position, then 0.33 to the right; on a wheel of radius 0.2 it is about 0.19 right and 0.05 up.
  const Vec3 grip = handlebar ? vehicle.size.steeringWheel - handlebar->LocalPosition() + kRight * kHandlebarReach
                              : Euler(0, 0, kGripAngle) * kRight * Look::kSteeringWheelRadius;
  characters::AddDriverSeat(*vehicle.car, {hips, roof, handlebar ? handlebar : vehicle.steeringWheel.Get(), grip});
}

template <class Controller>
Vehicle AssembleDriven(Object& root, const std::string& key, DrawLook draw) {
  Vehicle vehicle = AssembleFrame<Controller>(root, key, draw);
  AddDrivetrain(vehicle);
  AddCameraPoints(vehicle);
  AddSeat(vehicle);
  AddSounds(vehicle);
  AddParticles(vehicle);
  FitOut(vehicle);
  return vehicle;
}

void AddSupports(Vehicle& vehicle) {
  Object& supports = vehicle.Moving("Supports");
  const Vec3 down = supports.LocalPosition();
  // Cancels the part's own height so that the foot rests at its parent's height 0. With the part
  // at 0.5, the centre is at -0.42 and the sphere's bottom at -0.5.
  supports.Add<SphereCollider>(kSupportFootRadius, Vec3{0, kSupportFootRadius - down.y, 0});
  vehicle.trailer->TrailerSupportObject = supports;
  vehicle.trailer->DisconnectedSupportPosition = down;
  vehicle.trailer->ConnectedSupportPosition = down + kUp * kSupportLift;
}

void AssembleMotorbike(Object& root) {
  const Vehicle vehicle = AssembleDriven<Qz::BikeController>(root, "Motorbike", nullptr);
  const Table riding = vehicle.row["riding"];
  Qz::BikeController& bike = *vehicle.car.As<Qz::BikeController>();
  bike.Bike.SpeedRollAngle = riding["leanBySpeed"].Curve();
  bike.Bike.RollAngualrLimit = riding["rollRateByError"].Curve();
  const Vec3 weightShift = kForward * riding["weightShift"].Float();
  bike.FrontComPosition = root.AddChild("FrontComPosition", bike.COM->LocalPosition() + weightShift);
  bike.RearComPosition = root.AddChild("RearComPosition", bike.COM->LocalPosition() - weightShift);
  bike.Handlebar = vehicle.Moving("Handlebar");
  bike.FrontFork = vehicle.Moving("FrontFork");
  bike.RearFork = vehicle.Moving("RearFork");
  bike.Handlebar->SetLocalRotation(SteeringHeadTilt(vehicle.size));  // It steers about the raked head.
  bike.FrontFork->SetParent(bike.Handlebar);
  Object& stand = vehicle.Moving("KickStand");
  // Captures the stand itself and not `vehicle`, a local that is gone once this returns.
  bike.OnEnterExitAction.Bind(stand, [&stand](bool ridden) { stand.SetActive(!ridden); });
}

}  // namespace

bool Vehicle::Has(std::string_view feature) const {
  return row.Has("features") &&
         std::ranges::any_of(row["features"].Items(), [&](const Table& listed) { return listed.String() == feature; });
}

// Null meshes are skipped, so an empty panel still gives a bare child at the position. Only the
// paint takes the vehicle's tint.
Object& Vehicle::AddPanel(Object& parent, std::string name, const PanelMeshes& panel, Vec3 position) {
  Object& piece = parent.AddChild(std::move(name), position);
  if (panel.paint) {
    MeshRenderer& paint = mesh::Show(piece.AddChild("Paint"), panel.paint, mesh::Finish::kPaint);
    paint.properties.tint = size.paint;
    paint.detailLevels = FarLevels(panel.paint);
    painted.emplace_back(paint);
  }
  if (panel.trim)
    mesh::AddPart(piece, "Trim", panel.trim, mesh::Finish::kSatin).Get<MeshRenderer>()->detailLevels =
        FarLevels(panel.trim);
  if (panel.chrome)
    mesh::AddPart(piece, "Chrome", panel.chrome, mesh::Finish::kChrome).Get<MeshRenderer>()->detailLevels =
        FarLevels(panel.chrome);
  return piece;
}

Vehicle AssembleCar(Object& root, const std::string& key, DrawLook look) {
  return AssembleDriven<Qz::CarController>(root, key, look);
}

Vehicle AssembleTrailer(Object& root, const std::string& key, DrawLook look) {
  Vehicle vehicle = AssembleFrame<Qz::TrailerController>(root, key, look);
  AddSupports(vehicle);
  AddSounds(vehicle);
  AddParticles(vehicle);
  FitOut(vehicle);
  FitHitchGuide(vehicle);
  return vehicle;
}

// Asking for a CarController, not just any VehicleController, provides the `car` that AddSeat
// needs.
Vehicle AssembleVessel(Object& root, const std::string& key, DrawLook look,
                       const std::function<Qz::CarController&()>& addController) {
  Vehicle vehicle = AssembleHull(root, key, look, addController);
  AddBodywork(vehicle);
  AddCameraPoints(vehicle);
  AddSeat(vehicle);
  return vehicle;
}

// The key is captured by value because the template's function can outlive the caller's string.
Template Car(const std::string& key) {
  return {key, [key](Object& root) {
            Vehicle car = AssembleCar(root, key);
            FitMachines(car);
          }};
}

Template Motorbike() { return {"Motorbike", AssembleMotorbike}; }

Template BedTrailer() {
  return {"Trailer", [](Object& root) { AssembleTrailer(root, "Trailer"); }};
}

}  // namespace content::vehicles
