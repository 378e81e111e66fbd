#pragma once

#include <functional>

namespace engine {

/// Calls `work` once for each number below `count`, spread over the processor's cores, and returns when all are done.
/// For generating content: the work must touch no scene. The same few threads serve every call, one call at a time;
/// work that calls this itself is done on its own thread, and a failure in `work` is thrown here.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace engine
