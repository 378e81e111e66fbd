// The vehicle generator: a row of assets/vehicles.json and a look become something that drives. A machine is built
// the same way from its own row, and then given what is special about it:
//
//     Template Forklift() {
//       return {"Forklift", [](Object& root) {
//         Vehicle truck = AssembleCar(root, "Forklift", DrawForklift);
//         truck.facade->UseForklift = true;
//         truck.Moving("Fork").Add<Lift>();
//       }};
//     }
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/vehicles/baked_look.h"
#include "engine/scene/template.h"

namespace engine {
class Body;
class MeshRenderer;
class SprungWheel;
}  // namespace engine

namespace Qz {
class CarController;
class KOV_CarController;
class LightObject;
class TrailerController;
class VehicleController;
}  // namespace Qz

namespace content::vehicles {

/// A vehicle on the assembly line: what there is of it so far, for whatever is fitted next. It is still dormant.
struct Vehicle {
  std::string key;
  engine::Table row;
  Dimensions size;
  const BakedLook& look;
  engine::Object& root;
  engine::Body& body;

  engine::Ref<Qz::VehicleController> controller;
  engine::Ref<Qz::CarController> car;  ///< With `facade`, none on a trailer.
  engine::Ref<Qz::KOV_CarController> facade;
  engine::Ref<Qz::TrailerController> trailer;
  /// What bears the load, in the order of Dimensions::Hub: wheel models, or on a trailer wheel colliders.
  std::vector<engine::Ref<engine::SprungWheel>> wheels;

  engine::Ref<engine::Object> bodywork;  ///< Everything of the look is below it.
  engine::Ref<engine::Object> shell;
  engine::Ref<engine::Object> interior;
  engine::Ref<engine::Object> steeringWheel;
  std::vector<engine::Ref<engine::MeshRenderer>> painted;  ///< Unwrapped over `size.Whole()`.
  std::vector<engine::Ref<engine::MeshRenderer>> panes;    ///< Those of doors too.
  std::vector<engine::Ref<Qz::LightObject>> lamps;
  std::vector<engine::Ref<engine::Object>> hinged;  ///< In step with `look.hinged`, each at its hinge.

  /// Whether the row lists it under "features".
  bool Has(std::string_view feature) const;
  /// A moving part of the look.
  engine::Object& Moving(std::string_view name) const { return *bodywork->FindBelow(name); }
  /// A new child that shows the panel. Its paint joins `painted`.
  engine::Object& AddPanel(engine::Object& parent, std::string name, const PanelMeshes& panel,
                           engine::Vec3 position = {});
};

/// Without a look, the one that LookOf gives for the key.
Vehicle AssembleCar(engine::Object& root, const std::string& key, DrawLook look = nullptr);
/// Its look needs a moving part "Supports".
Vehicle AssembleTrailer(engine::Object& root, const std::string& key, DrawLook look = nullptr);

/// A vehicle that floats: its hull, look, seat and camera points, with no wheels, hitch or drivetrain. The caller
/// adds the controller, which runs it all by itself.
Vehicle AssembleVessel(engine::Object& root, const std::string& key, DrawLook look,
                       const std::function<Qz::CarController&()>& addController);

/// A car of the roster, named by its key.
engine::Template Car(const std::string& key);
engine::Template Motorbike();
engine::Template BedTrailer();

}  // namespace content::vehicles
