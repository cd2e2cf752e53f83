/*
 * Keeps the record a level was opened with apart from the one being built up for saving. Loaded
 * stickers are only looked up here; they enter the new record through RecordPlaced as they are
 * placed again.
 */
#include "puzzle/level/level_progress.h"

#include <algorithm>

namespace peel {
namespace {

constexpr int MaxRVPerLevel = 2;

/// Null for None.
int LevelInfo::*RVCountOf(PowerupType type) {
  switch (type) {
    case PowerupType::Compass:
      return &LevelInfo::compassRVCount;
    case PowerupType::Hint:
      return &LevelInfo::hintRVCount;
    case PowerupType::Bookmark:
      return &LevelInfo::bookmarkRVCount;
    case PowerupType::None:
      break;
  }
  return nullptr;
}

}  // namespace

void LevelProgress::SetLoaded(std::optional<LevelInfo> record) {
  loaded = std::move(record);
  // Without a record the counts go back to 0, so none carry over from an earlier call.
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
  // Does not check for duplicates or touch placedStickersCount, so the caller records each sticker
  // once and moves the counter itself.
  current.placedStickers.push_back(stickerIndex);
  std::erase(current.bookmarkedStickers, stickerIndex);
}

void LevelProgress::AddBoosterRVCount(PowerupType type) {
  // None has no counter, so it is ignored. The limit is not applied here: a third video still
  // counts as 3.
  if (const auto count = RVCountOf(type)) current.*count = SaturatingAdd(current.*count, 1);
}

int LevelProgress::GetBoosterRVCount(PowerupType type) const {
  const auto count = RVCountOf(type);
  return count ? current.*count : 0;
}

int LevelProgress::GetBoosterMaxRVCount(PowerupType type) {
  return RVCountOf(type) ? MaxRVPerLevel : 0;
}

}  // namespace peel
