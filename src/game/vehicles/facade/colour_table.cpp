/*
 * Turns the table's hex strings into colours, singly or as a whole list, and loads the table from
 * resources.
 */
#include "game/vehicles/facade/colour_table.h"

#include "engine/scene/resources.h"
#include "game/customisation/paint.h"
#include "game/foundation/indexing.h"

using namespace engine;

std::optional<Colour> KOV_CustomColor::At(int index) const {
  return HasIndex(hexValues, index) ? ParseHtmlColour("#" + hexValues[index]) : std::nullopt;
}

std::vector<Colour> KOV_CustomColor::Colors() const {
  std::vector<Colour> colours;
  // White stands in for a bad entry, so position 3 of the list is still entry 3 of the table.
  for (int i = 0; HasIndex(hexValues, i); ++i) colours.push_back(At(i).value_or(kWhite));
  return colours;
}

std::shared_ptr<KOV_CustomColor> KOV_CustomColor::Instance() { return Resources::Load<KOV_CustomColor>(kResource); }
