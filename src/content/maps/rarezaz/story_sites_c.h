#pragma once

#include <string_view>

namespace engine {
class Object;
class Scene;
}  // namespace engine
namespace KOV_Gorev_Sistem {
class KOV_GorevSistem;
}

namespace content::rarezaz {

/// The farm's own loader trailer, beside the yard, for the bales that the harvester leaves in the fields.
void AddFarmLoaderTrailer(engine::Scene& scene);

/// The script of a job worked with the loader trailer's crane, added to its root; none for another script's name.
KOV_Gorev_Sistem::KOV_GorevSistem* AddCraneScript(engine::Object& root, std::string_view name);

/// What such a job needs beside its drop-off point, below its root: the boat parts on the sawmill's deck, or the
/// field that the harvester cuts; and the machines it is worked with. After the work sites and the trailer above.
void AddCraneJobSites(engine::Scene& scene, engine::Object& root, KOV_Gorev_Sistem::KOV_GorevSistem& script);

}  // namespace content::rarezaz
