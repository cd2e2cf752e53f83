#include "events/banners/banner_progress.h"

#include <algorithm>

#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "engine/base/json_reader.h"

namespace peel {

float BannerProgressValue(int placed, const std::vector<int>& targets) {
  if (targets.empty()) return 0;
  const float share = 1.0f / static_cast<float>(targets.size());
  float value = 0;
  int previous = 0;
  for (const int target : targets) {
    if (placed >= target) {
      value += share;
    } else if (previous != target) {
      const float toward =
          static_cast<float>(placed - previous) / static_cast<float>(target - previous);
      value += share * std::clamp(toward, 0.0f, 1.0f);
    }
    previous = target;
  }
  return value > 0 ? std::max(value, MinProgressBarValue) : 0;
}

float CheckpointFraction(int index, int count, int stickerCount) {
  if (count <= 0 || stickerCount <= 0) return 0;
  return static_cast<float>(stickerCount / count * (index + 1)) / static_cast<float>(stickerCount);
}

void CheckBannerData(const LevelMetadata& book, std::size_t checkpointCount) {
  const LevelMode* mode = book.LevelMode();
  const std::string file = mode ? mode->MetadataFile(book.levelNumber) : book.title;
  if (book.stickerCount <= 0) {
    throw DataError(file + ": stickerCount must be above 0 for an event's banner");
  }
  if (checkpointCount == 0) {
    throw DataError(file + ": an event's banner needs its milestones' targets");
  }
}

}  // namespace peel
