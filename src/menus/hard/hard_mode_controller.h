#pragma once

#include <map>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"

namespace peel {

struct LevelMetadata;

/// Starts Hard books, and remembers which spans of ten the player has been told about.
class HardModeController : public SceneSingleton<HardModeController> {
 public:
  static constexpr int LevelSpan = 10;

  explicit HardModeController(RewardList rewards) : rewards(std::move(rewards)) {}

  static void Play(int levelNumber);
  /// A Hard book has no preview of its own.
  static void Preview(int levelNumber) { Play(levelNumber); }

  /// The last span that the Hard page has shown, and the highest one reached.
  static int LastNoticedIndex();
  static int SpanIndex();
  static int64_t UnlockedLevelCount() { return int64_t{SpanIndex()} * LevelSpan; }
  static bool IsUnlockedNewLevels() { return LastNoticedIndex() < SpanIndex(); }
  static void ActualizeLastIndex();
  /// Never lowers it.
  static void SetCurrentSpanIndex(int levelNumber);

  /// The Normal book that ends the span of that Hard book.
  static int GetRequiredLevelNumber(int levelNumber) {
    return (levelNumber - 1) / LevelSpan * LevelSpan + LevelSpan;
  }
  /// Normal books 10, 20, 30... as far as there are any.
  static std::map<int, const LevelMetadata*> UnlockLevelRequiredDict();

  /// The list repeats over the books.
  RewardPtr GetLevelReward(int levelNumber) const;

 private:
  RewardList rewards;
};

/// Clears the Hard page's notification dot once the page is seen.
class HardModeUIController : public SceneSingleton<HardModeUIController> {
 public:
  explicit HardModeUIController(Ref<Node> goNotificationHardMode)
      : goNotificationHardMode(goNotificationHardMode) {}

  void Page_OnVisible();

 private:
  Ref<Node> goNotificationHardMode;
};

}  // namespace peel
