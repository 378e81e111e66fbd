#include "content/screens/hub/workshop.h"

#include "content/kit/mesh/library.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"

using namespace engine;

namespace content::screens {

Object& AddWorkshop(Scene& scene) {
  scene.Add("Sun", {}, {38, 200, 0}).Add<Light>(Light::Kind::kSun);
  Object& workshop = scene.Add("Workshop");
  workshop.Add<BoxCollider>(Vec3{60, 1, 60}, Vec3{0, -0.5f, 0});
  mesh::Show(workshop, mesh::Make([](mesh::Builder& b) {
               b.Paint(mesh::palette::kConcrete).Box({0, -0.6f, 0}, {400, 1, 400});
               b.Paint(mesh::palette::kIron).Cylinder({0, -0.1f, 0}, {0, 0, 0}, 5.f, 48);
             }));
  return workshop.AddChild("_spawnPoint", {0, 0.2f, 0});
}

}  // namespace content::screens
