/*
 * Builds the fault text from the component's type, its object's path and `what`.
 */
#include "engine/physics/simulation/refusal.h"

namespace engine {

void ReportRefusal(const Component& component, std::string_view what) {
  ReportFault(
      fmt::format("{} on {} refused {} that is not finite", component.TypeName(), component.Owner().Path(), what));
}

}  // namespace engine
