/*
 * Works out what a book card needs to know before it draws itself: which metadata the level has,
 * what count to print and whether the book is still locked. The functions keep no state and read
 * scores, saved stickers and unlock counts afresh on each call.
 */
#include "menus/books/book_rules.h"

#include <algorithm>
#include <stdexcept>

#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "shell/app_controller.h"

namespace peel {

const LevelMetadata& MetadataOf(const LevelMode& mode, int64_t level) {
  if (const LevelMetadata* metadata = mode.LoadMetadata(level)) return *metadata;
  throw std::runtime_error(mode.MetadataFile(level) + " is missing");
}

BookProgress ProgressOf(int placed, int total, int partialTarget) {
  if (partialTarget <= 0) return {placed, total};
  const int preplaced = total - partialTarget;
  // With 20 stickers and a target of 5, 15 were preplaced, so 17 placed prints 2/5. A count below
  // 15 is taken as the player's own, and the next line caps it at 5.
  const int own = placed >= preplaced ? placed - preplaced : placed;
  return {std::min(own, partialTarget), partialTarget};
}

int PartialTargetOf(const std::map<int, int>& ftueCounts, int level) {
  constexpr int LeastOnTeachingLevels = 4;
  const auto found = ftueCounts.find(level);
  if (found == ftueCounts.end() || found->second <= 0) return 0;
  // A configured 2 becomes 4 on level 2 but stays 2 on level 3.
  return level == 2 || level == 4 ? std::max(found->second, LeastOnTeachingLevels) : found->second;
}

bool HasPlayedBook(const LevelMode& mode, int64_t level) {
  if (Level::GetScore(mode, level) > 0) return true;
  const LevelMetadata* book = mode.LoadMetadata(level);
  return book && book->CountPlacedStickers(UserData::LoadLevel(mode, level).placedStickers) > 0;
}

bool IsLockedByLinearProgression(const LevelMode& mode, int64_t level) {
  // With 3 chain levels completed, position 4 is open and position 5 stays locked unless it was
  // played.
  const int64_t next = int64_t{LinearFtueBooksController::TotalCompletedLinearLevels()} + 1;
  return next < LinearFtueBooksController::GetLinearLevel(mode, level) &&
         !HasPlayedBook(mode, level);
}

bool IsLockedByNonLinearProgression(int64_t level) {
  return AppController::Instance()->LevelsUnlocked() < level;
}

}  // namespace peel
