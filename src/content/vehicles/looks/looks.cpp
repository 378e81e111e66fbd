#include <map>

#include "content/kit/mesh/palette.h"
#include "content/vehicles/look.h"
#include "content/vehicles/looks/motorbike.h"
#include "content/vehicles/looks/roster.h"
#include "content/vehicles/looks/trailer.h"

namespace content::vehicles {
using namespace engine;
namespace palette = mesh::palette;

namespace {

void DrawPlainCar(const Dimensions& size, Look& look) {
  const Bounds &body = size.body, &cab = size.cab;
  look.shell.paint.Box(body.Centre(), body.Size() - Vec3{0.3f, 0, 0}, 0.08f).Subdivide(kDentSpacing);
  look.shell.paint.Box({0, cab.max.y - 0.04f, cab.Centre().z}, {cab.Size().x, 0.08f, cab.Size().z}, 0.03f);
  look.AddPane().Box(cab.Centre(), cab.Size() - Vec3{0.06f});
  for (const float x : {body.min.x + 0.35f, body.max.x - 0.35f}) {
    look.AddLamp(LampKind::kHead).Box({x, body.max.y - 0.2f, body.max.z}, {0.22f, 0.16f, 0.04f});
    look.AddLamp(LampKind::kBrake).Box({x, body.max.y - 0.2f, body.min.z}, {0.2f, 0.14f, 0.04f});
  }
  look.steeringWheel.Paint(palette::kRubber).Torus({}, mesh::Axis::kZ, Look::kSteeringWheelRadius, 0.02f);
  look.exhausts = {{{0.5f, body.min.y, body.min.z}, Euler(0, 180, 0)}};
  look.flagMount = {body.min.x + 0.2f, body.max.y, body.min.z + 0.1f};
  look.airIntake = {0, body.max.y + 0.2f, body.max.z - 0.6f};
}

}  // namespace

DrawLook LookOf(const std::string& key) {
  static const std::map<std::string, DrawLook, std::less<>> kLooks{
      {"Vh_0", DrawOffRoader},     {"Vh_4", DrawPickup},
      {"Vh_2", DrawWagon},         {"Vh_5", DrawVan},
      {"Vh_1", DrawRockCrawler},   {"Vh_8", DrawTipper},
      {"Vh_10", DrawCraneTruck},   {"Vh_100", DrawExpeditionTruck},
      {"Trailer", DrawBedTrailer}, {"Motorbike", DrawMotorbike},
  };
  const auto found = kLooks.find(key);
  return found != kLooks.end() ? found->second : DrawPlainCar;
}

}  // namespace content::vehicles
