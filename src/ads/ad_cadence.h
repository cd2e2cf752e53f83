#pragma once

#include <cstdint>

namespace peel {

/// Whether the `count`th time gets an ad, when the `first` does and every `interval`th after it.
/// An interval below 2 means every time.
constexpr bool IsAdDue(int64_t count, int first, int interval) {
  return count >= first && (interval < 2 || (count % interval - first % interval) % interval == 0);
}

}  // namespace peel
