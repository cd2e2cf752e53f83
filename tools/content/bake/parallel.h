#pragma once

#include <cstddef>
#include <functional>

namespace peel::content {

/// Calls `work` for 0 … count - 1 on whichever cores are idle, and returns when all are done.
/// Calls may nest. When several throw, the exception of the lowest index is the one rethrown.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace peel::content
