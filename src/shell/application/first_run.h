#pragma once

#include <cstdint>

namespace peel {

/// Writes the flags that tell a new player from one whose save is older than a feature.
void WriteFirstRunFlags(int64_t sessionCount);

}  // namespace peel
