#pragma once

#include <functional>
#include <optional>

// Which stickers the tray gets next, when it is dealt in groups.
namespace peel::Dealing {

inline constexpr int GroupSize = 3;

/// Going up from `from` a group at a time, the start of the first group with an empty slot.
inline std::optional<int> FirstOpenGroup(int from, int stickerCount,
                                         const std::function<bool(int)>& isFilled) {
  for (int index = from; index < stickerCount; ++index) {
    if (!isFilled(index)) return index - (index - from) % GroupSize;
  }
  return std::nullopt;
}

}  // namespace peel::Dealing
