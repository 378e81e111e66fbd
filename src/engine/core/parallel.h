#pragma once

#include <functional>

namespace engine {

/// Calls `work` once for each number below `count`, spread over the processor's cores, and returns when all are done.
/// For generating content: the work must touch no scene.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace engine
