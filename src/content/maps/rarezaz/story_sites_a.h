#pragma once

#include <string_view>

namespace engine {
class Object;
class Scene;
class Table;
}  // namespace engine
namespace KOV_Gorev_Sistem {
class KOV_GorevSistem;
}

namespace content::rarezaz {

/// The script of a job that raises a building, added to its root; none for another script's name.
KOV_Gorev_Sistem::KOV_GorevSistem* AddConstructionScript(engine::Object& root, std::string_view name);

/// The building site of such a job, from its entry of missions.json, at its `<slot>Building` spot: what stands there
/// before, while it rises and after, and the places its steps lead to; false, and nothing added, for another job's
/// script. After the work sites and the job's drop-off point.
bool AddConstructionSite(engine::Scene& scene, engine::Object& root, KOV_Gorev_Sistem::KOV_GorevSistem& script,
                         const engine::Table& entry);

}  // namespace content::rarezaz
