// Tyres, treads, rims and covers. They are modelled at a wheel look's scale of 1, with the outer face towards +x.
#pragma once

#include <memory>
#include <string>

#include "game/customisation/changable_wheel.h"

namespace content::vehicles {

/// Item 0 of each list is the stock one: plain walls, no cover, and the commonest tread and rim.
ChangableWheelData MakeWheelCatalogue();
/// The catalogue with the stock tread and rim of that vehicle.
std::shared_ptr<const ChangableWheelData> WheelCatalogueFor(const std::string& key);
/// The disc that shows a cover's picture.
std::shared_ptr<engine::Mesh> CoverDisc();

}  // namespace content::vehicles
