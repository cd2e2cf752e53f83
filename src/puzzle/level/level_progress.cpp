#include "puzzle/level/level_progress.h"

#include <algorithm>

namespace peel {

void LevelProgress::SetLoaded(std::optional<LevelInfo> record) {
  loaded = std::move(record);
  current.hintRVCount = loaded ? loaded->hintRVCount : 0;
  current.compassRVCount = loaded ? loaded->compassRVCount : 0;
  current.bookmarkRVCount = loaded ? loaded->bookmarkRVCount : 0;
}

bool LevelProgress::WasPlaced(int stickerIndex) const {
  return loaded && std::ranges::count(loaded->placedStickers, stickerIndex) > 0;
}

bool LevelProgress::WasBookmarked(int stickerIndex) const {
  return loaded && std::ranges::count(loaded->bookmarkedStickers, stickerIndex) > 0;
}

int LevelProgress::LoadedPlacedCount() const {
  return loaded ? static_cast<int>(loaded->placedStickers.size()) : 0;
}

void LevelProgress::RecordPlaced(int stickerIndex) {
  current.placedStickers.push_back(stickerIndex);
  std::erase(current.bookmarkedStickers, stickerIndex);
}

}  // namespace peel
