// The paint editor's panels, which the Garage and the paint scene share.
#pragma once

#include "engine/scene/object.h"

class DecalManager;

namespace content::screens {

/// Fills `editor`'s catalogues and builds its panels: the colours and their offer on `colours`, the decals, their
/// actions, slots, handle and offer on `decals` (both may be one screen).
void AddPaintEditorPanels(engine::Object& colours, engine::Object& decals, DecalManager& editor);
/// Upright, the catalogues stand where the camera brings the chosen decal: while its handle is out they step aside,
/// and the decal's buttons stay.
void StepAsideUpright(engine::Object& colours, engine::Object& decals, DecalManager& editor);

}  // namespace content::screens
