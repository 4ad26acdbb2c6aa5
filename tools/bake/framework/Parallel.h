#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// How many threads may work at once, over all loops together.
void SetThreadCount(int count);

/// Calls `work` with each index below `count`, on this thread and on whichever are idle. Loops may nest. The first
/// exception is raised again here once all running calls have ended.
void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
