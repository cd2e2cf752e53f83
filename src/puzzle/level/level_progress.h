#pragma once

#include <optional>
#include <vector>

#include "core/enums.h"
#include "core/player/records.h"

namespace peel {

/// What the player has done in this level: the record that it opened with, and all since.
class LevelProgress {
 public:
  /// The record as it was loaded, if there was one.
  const std::optional<LevelInfo>& Loaded() const { return loaded; }
  /// Takes over its counts of rewarded videos. Its stickers are placed anew, one by one.
  void SetLoaded(std::optional<LevelInfo> record);
  /// Forgets the loaded stickers that the page does not place, so that the record counts only the
  /// stickers that go back on it.
  template <class IsPlacedOnPage>
  void KeepLoadedStickers(IsPlacedOnPage isPlacedOnPage) {
    if (loaded) std::erase_if(loaded->placedStickers, [&](int s) { return !isPlacedOnPage(s); });
  }
  bool WasPlaced(int stickerIndex) const;
  bool WasBookmarked(int stickerIndex) const;
  int LoadedPlacedCount() const;

  /// The record to save, but for the camera and the weekly tournament, which add their own.
  LevelInfo current;
  /// The counter; in the Reverse mechanic it trails the record by the length of a peel.
  int placedStickersCount = 0;
  int maxPlacedStickersCount = 0;
  bool isAllowedToSave = true;

  /// Adds the sticker to the record, and drops its bookmark.
  void RecordPlaced(int stickerIndex);
  bool IsComplete() const { return placedStickersCount >= maxPlacedStickersCount; }

  /// The rewarded videos watched in this level for a power-up, and how many linear play allows.
  void AddBoosterRVCount(PowerupType type);
  int GetBoosterRVCount(PowerupType type) const;
  static int GetBoosterMaxRVCount(PowerupType type);

 private:
  std::optional<LevelInfo> loaded;
};

}  // namespace peel
