// The half of LinearFtueBooksController that needs the menu: the chain's cards.

#include "core/player/user_data.h"
#include "core/widgets/tab_controller.h"
#include "menus/books/book_cards.h"
#include "menus/hard/hard_mode_controller.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/main/level_starter.h"

namespace peel {

// Rearranges the menu's Normal cards into the chain and starts the book behind a card.
// Initialization walks the positions from 1 and moves each card to the end of its parent, so after
// the last step the order on screen is the chain's; bookUILinears is filled in the same order, and
// CardAt indexes it. The play, replay and preview functions need no position, as they go by the
// card's own mode and number.
void LinearFtueBooksController::InitializeChallengeLinearFtueBooks(Node& normalLevelContent,
                                                                   Ref<TabContent> pageNormal) {
  // Collected before the loop adds cards of its own, so that Normal book n stays at index n - 1.
  const auto normalCards = normalLevelContent.FindAllInChildren<BookUI>(Search::IncludeInactive);
  bookUILinears.clear();
  for (int64_t position = 1; position <= GetTotalLinearLevels(); ++position) {
    const auto [mode, level] = Chain().At(position);
    const auto normalCard = [&, level = level] {
      return normalCards.at(static_cast<size_t>(level - 1));
    };
    // A Hard book has the number of the Normal book it replaces, so that number finds the card to
    // remove.
    if (*mode == LevelMode::Hard) normalCard()->GetNode().DestroyNow();

    const Ref<BookUI> card = *mode == LevelMode::Normal
                                 ? normalCard()
                                 : AddBookCard(normalLevelContent, *mode, MetadataOf(*mode, level));
    card->GetNode().SetAsLastSibling();
    card->SetMenuPage(pageNormal);
    if (*mode == LevelMode::Premium) {
      card->onSelect.Connect(this, [](int number) { LevelStarter::PlayPremium(number); });
      // It is not for sale here: it opens in its turn.
      card->SetInteractable(false);
    }
    bookUILinears.push_back(card);
  }
  hasInitialized = true;
}

// Position 1 is index 0. Before initialization the list is empty and every position gives an empty
// reference.
Ref<BookUI> LinearFtueBooksController::CardAt(int64_t position) const {
  if (position < 1 || position > std::ssize(bookUILinears)) return nullptr;
  return bookUILinears[static_cast<size_t>(position - 1)];
}

void LinearFtueBooksController::PlayLinearLevel(const BookUI& card) {
  if (card.GetLevelMode() == LevelMode::Premium) {
    LevelStarter::PlayPremium(card.LevelNumber());
  } else if (card.GetLevelMode() == LevelMode::Hard) {
    HardModeController::Play(card.LevelNumber());
  } else {
    LevelStarter::Play(card.LevelNumber());
  }
}

void LinearFtueBooksController::ReplayLinearLevel(const BookUI& card) {
  // The reset must precede Play, which would otherwise find the old board.
  UserData::ResetLevel(card.GetLevelMode(), card.LevelNumber());
  LevelStarter::Play(card.GetLevelMode(), card.LevelNumber());
}

void LinearFtueBooksController::PreviewLinearLevel(const BookUI& card) {
  LevelStarter::Preview(card.GetLevelMode(), card.LevelNumber(), false);
}

}  // namespace peel
