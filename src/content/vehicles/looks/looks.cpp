#include <map>

#include "content/vehicles/look.h"
#include "content/vehicles/looks/motorbike.h"
#include "content/vehicles/looks/roster.h"
#include "content/vehicles/looks/trailer.h"
#include "engine/core/log.h"

namespace content::vehicles {
using namespace engine;

DrawLook LookOf(const std::string& key) {
  static const std::map<std::string, DrawLook, std::less<>> kLooks{
      {"Vh_0", DrawOffRoader},     {"Vh_4", DrawPickup},
      {"Vh_2", DrawWagon},         {"Vh_5", DrawVan},
      {"Vh_1", DrawRockCrawler},   {"Vh_8", DrawTipper},
      {"Vh_10", DrawCraneTruck},   {"Vh_100", DrawExpeditionTruck},
      {"Trailer", DrawBedTrailer}, {"Motorbike", DrawMotorbike},
  };
  const auto found = kLooks.find(key);
  if (found == kLooks.end()) throw Fault(fmt::format("vehicle \"{}\" has no look", key));
  return found->second;
}

}  // namespace content::vehicles
