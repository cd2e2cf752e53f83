/*
 * Rewrites stored progress so that the linear chain looks played up to a chosen book. The chain's
 * modes are reset first, then the menu's cards are walked in order: those before the cut are
 * completed and the later ones lose any saved board. The cards come from
 * LinearFtueBooksController, so nothing can happen until it has initialized.
 */
#include "devtools/linear_books_cheat.h"

#include <algorithm>
#include <numeric>

#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "menus/books/book_ui.h"
#include "menus/linear/linear_ftue_books_controller.h"

namespace peel {
namespace {

bool HasCard(const std::vector<Ref<BookUI>>& cards, const LevelMode& mode, int64_t level) {
  return std::ranges::any_of(
      cards, [&](const Ref<BookUI>& card) { return card && card->Shows(mode, level); });
}

void ResetChainModes(const std::vector<Ref<BookUI>>& cards) {
  for (const LevelMode* mode : LevelMode::All) {
    if (!LinearFtueBooksController::IsLinearFtueLevelMode(*mode)) continue;
    Level::Reset(*mode);
    if (*mode != LevelMode::Premium) continue;
    const int64_t count = mode->Chapter().LevelCount();
    // Levels count from 1. Premium levels without a card in the chain keep their lock state.
    for (int64_t level = 1; level <= count; ++level) {
      if (HasCard(cards, *mode, level)) UserData::LockPremiumLevel(level);
    }
  }
}

void Complete(const BookUI& card) {
  const LevelMode& mode = card.GetLevelMode();
  const int64_t level = card.LevelNumber();
  Level::Complete(mode, level, 1, 0);
  const size_t stickers = static_cast<size_t>(std::max(0, card.Metadata().stickerCount));
  // A board that is already full stays as saved. With 12 stickers in the book and 5 placed, it is
  // replaced by one holding indices 0 to 11.
  if (UserData::HasLevelInfo(mode, level) &&
      UserData::LoadLevel(mode, level).placedStickers.size() >= stickers) {
    return;
  }
  LevelInfo info;
  info.placedStickers.resize(stickers);
  std::iota(info.placedStickers.begin(), info.placedStickers.end(), 0);
  UserData::SaveLevel(mode, level, info);
}

}  // namespace

bool CompleteLinearBooksUpTo(int count) {
  const Ref<LinearFtueBooksController> books = LinearFtueBooksController::Instance();
  if (count <= 0 || !books || !books->HasInitialized()) return false;
  const std::vector<Ref<BookUI>>& cards = books->BookUILinears();
  // A count beyond the chain is cut to its length: 20 asked of 8 cards gives 8. An empty card
  // still takes up a position.
  const size_t completed = std::min(static_cast<size_t>(count), cards.size());

  ResetChainModes(cards);
  for (size_t index = 0; index < cards.size(); ++index) {
    if (!cards[index]) continue;
    const BookUI& card = *cards[index];
    if (index < completed) {
      Complete(card);
    } else if (UserData::HasLevelInfo(card.GetLevelMode(), card.LevelNumber())) {
      UserData::ResetLevel(card.GetLevelMode(), card.LevelNumber());
    }
  }
  UserData::SetFlagAnimateNextLevel(0);
  UserData::SetFlagAnimateReplayedLevel(0);
  return true;
}

}  // namespace peel
