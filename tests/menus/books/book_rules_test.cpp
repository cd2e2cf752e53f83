/*
 * Checks the arithmetic behind book progress and the hard-mode spans by calling the rules
 * directly, without a menu.
 */
#include "menus/books/book_rules.h"

#include <gtest/gtest.h>

#include "menus/hard/hard_mode_controller.h"
#include "support/empty_save.h"

namespace peel {
namespace {

TEST(BookRules, APartialTargetCountsOnlyThePlayersOwnStickers) {
  EXPECT_EQ(ProgressOf(12, 40, 0), (BookProgress{12, 40}));
  // With a target of 5, the first 35 of 40 stickers are left out, so 37 reads as 2 of 5. A count
  // of 20 lies below 35 and reads as 5 of 5, not as a negative number.
  EXPECT_EQ(ProgressOf(37, 40, 5), (BookProgress{2, 5}));
  EXPECT_EQ(ProgressOf(20, 40, 5), (BookProgress{5, 5}));

  // Levels 1 and 2 both hold 3 yet give 3 and 4, so the level number matters as well as the count.
  // A count of -1 and a missing level both give 0.
  const std::map<int, int> counts{{1, 3}, {2, 3}, {3, -1}, {4, 6}};
  for (const auto& [level, target] : std::map<int, int>{{1, 3}, {2, 4}, {3, 0}, {4, 6}, {5, 0}}) {
    EXPECT_EQ(PartialTargetOf(counts, level), target) << level;
  }
}

TEST(BookRules, HardSpansEndOnTensAndNeverGoBack) {
  EXPECT_EQ(HardModeController::GetRequiredLevelNumber(10), 10);
  EXPECT_EQ(HardModeController::GetRequiredLevelNumber(11), 20);

  const EmptySave save;
  HardModeController::SetCurrentSpanIndex(31);
  HardModeController::SetCurrentSpanIndex(25);
  EXPECT_EQ(HardModeController::UnlockedLevelCount(), 30);
  EXPECT_TRUE(HardModeController::IsUnlockedNewLevels());
  // The new levels stay reported until this call, which is what ends the report.
  HardModeController::ActualizeLastIndex();
  EXPECT_FALSE(HardModeController::IsUnlockedNewLevels());
}

}  // namespace
}  // namespace peel
