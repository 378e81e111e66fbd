#include <map>

#include "content/vehicles/look.h"
#include "content/vehicles/looks/motorbike.h"
#include "content/vehicles/looks/roster.h"
#include "content/vehicles/looks/trailer.h"

namespace content::vehicles {

/// The stuck car in the bog is an old wagon left to rust.
DrawLook LookOf(const std::string& key) {
  static const std::map<std::string, DrawLook, std::less<>> kLooks{
      // clang-format off
      {"Vh_0", DrawOffRoader}, {"Vh_4", DrawPickup}, {"Vh_2", DrawWagon}, {"Vh_5", DrawVan},
      {"Vh_1", DrawRockCrawler}, {"Vh_8", DrawTipper}, {"Vh_10", DrawCraneTruck}, {"Vh_100", DrawExpeditionTruck},
      {"Trailer", DrawBedTrailer}, {"Motorbike", DrawMotorbike}, {"StuckCar", DrawWagon},
      // clang-format on
  };
  const auto found = kLooks.find(key);
  if (found == kLooks.end()) Row(key).Reject("has no look of its own");
  return found->second;
}

}  // namespace content::vehicles
