#include "content/catalogue.h"

namespace content {

void RegisterAll() {}

}  // namespace content
