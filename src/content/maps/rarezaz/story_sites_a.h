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

/// The script of a job that raises a building, added to its root; none for another script's name.
KOV_Gorev_Sistem::KOV_GorevSistem* AddConstructionScript(engine::Object& root, std::string_view name);

/// The building site of such a job at its `<slot>Building` spot, with what stands there before, while it rises and
/// after; false, and nothing added, for another job's script.
bool AddConstructionSite(engine::Scene& scene, KOV_Gorev_Sistem::KOV_GorevSistem& script, std::string_view slot);

}  // namespace content::rarezaz
