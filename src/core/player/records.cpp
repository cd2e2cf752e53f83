/*
 * Removes negative and repeated sticker indices from lists in place, keeping the order of the
 * rest.
 */
#include "core/player/records.h"

#include <unordered_set>

namespace peel {

void KeepDistinctStickers(std::vector<int>& stickers) { KeepDistinctStickers(stickers, {}); }

void KeepDistinctStickers(std::vector<int>& stickers, const std::vector<int>& placed) {
  std::unordered_set<int> seen(placed.begin(), placed.end());
  // With `placed` {4}, the list {7, -1, 4, 7, 2} becomes {7, 2}.
  std::erase_if(stickers, [&](int sticker) { return sticker < 0 || !seen.insert(sticker).second; });
}

}  // namespace peel
