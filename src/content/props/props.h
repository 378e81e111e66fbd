// The things that a map's table can place, by name. Each stands on its origin, faces +z and marks its solid shapes.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "content/kit/mesh/builder.h"

namespace content::props {

using Prop = std::function<void(mesh::Builder&)>;
using PropList = std::map<std::string, Prop, std::less<>>;

/// Empty for an unknown name. "Signpost:< QUARRY|SAWMILL >" and "Sign:HARBOUR" carry their own text.
Prop FindProp(std::string_view name);

// The lists that it searches, one to a file.
PropList Houses();
PropList FarmProps();
PropList IndustrialProps();
PropList RailwayProps();
PropList WatersideProps();
PropList YardProps();
PropList StreetProps();

}  // namespace content::props
