/*
 * Loads the chain once and measures the player's progress along it by the scores of its books.
 */
#include "menus/linear/linear_ftue_books_controller.h"

#include "core/levels/level.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

int64_t NormalLevelCount() { return LevelMode::Normal.Chapter().LevelCount(); }

}  // namespace

const LinearChain& LinearFtueBooksController::Chain() {
  // If reading throws, the static stays uninitialized and the next call tries again.
  static const LinearChain chain =
      LinearChain::Read(JsonReader::LoadContent(ChainFile), NormalLevelCount());
  return chain;
}

int64_t LinearFtueBooksController::GetTotalLinearLevels() {
  return Chain().Length(NormalLevelCount());
}

// Stops at the first book without a score: with positions 1, 2 and 4 scored it returns 2, and the
// current position is 3.
int LinearFtueBooksController::TotalCompletedLinearLevels() {
  const int64_t length = GetTotalLinearLevels();
  int completed = 0;
  for (; completed < length; ++completed) {
    const LinearChain::Entry next = Chain().At(completed + 1);
    if (!(Level::GetScore(*next.mode, next.level) > 0)) break;
  }
  return completed;
}

int LinearFtueBooksController::GetCurrentLinearLevel() {
  const int completed = TotalCompletedLinearLevels();
  return completed < GetTotalLinearLevels() ? completed + 1 : completed;
}

}  // namespace peel
