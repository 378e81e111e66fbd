// The cars of the roster, each drawn in its own file.
#pragma once

#include "content/vehicles/look.h"

namespace content::vehicles {

void DrawOffRoader(const Dimensions& size, Look& look);        ///< "Vh_0": short, boxy, spare wheel on the back.
void DrawPickup(const Dimensions& size, Look& look);           ///< "Vh_4": crew cab and an open bed.
void DrawWagon(const Dimensions& size, Look& look);            ///< "Vh_2": low, with a long roof.
void DrawVan(const Dimensions& size, Look& look);              ///< "Vh_5": tall, with a sliding door.
void DrawRockCrawler(const Dimensions& size, Look& look);      ///< "Vh_1": a tube frame on big tyres.
void DrawTipper(const Dimensions& size, Look& look);           ///< "Vh_8": cab and frame; the bed is a machine's.
void DrawCraneTruck(const Dimensions& size, Look& look);       ///< "Vh_10": cab and deck; the crane is a machine's.
void DrawExpeditionTruck(const Dimensions& size, Look& look);  ///< "Vh_100": a tall box on big tyres.

}  // namespace content::vehicles
