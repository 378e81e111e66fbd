// Tyres, treads, rims and covers. They are modelled at a wheel look's scale of 1, with the outer face towards +x.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/customisation/changable_wheel.h"
#include "game/vehicles/drivetrain/ground_type.h"

namespace content::vehicles {

/// Item 0 of each list is the stock one: plain walls, no cover, and the commonest tread and rim.
ChangableWheelData MakeWheelCatalogue();
/// The catalogue with the stock tread and rim of that vehicle.
std::shared_ptr<const ChangableWheelData> WheelCatalogueFor(const std::string& key);
/// Per tread of that vehicle's catalogue, the share of each ground's grip that it keeps, by Qz::GroundType.
std::vector<std::array<float, Qz::kGroundTypeCount>> TreadGrips(const std::string& key);
/// The disc that shows a cover's picture.
std::shared_ptr<engine::Mesh> CoverDisc();

}  // namespace content::vehicles
