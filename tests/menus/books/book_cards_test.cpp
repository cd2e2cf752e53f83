/*
 * Drives the book cards in the menu's two forms: the classic lists, and the chain, whose positions
 * count from 1 and run through books of different modes. Tests store records or a flag in
 * UserData, open the menu and read the cards. The chain translates between a position and a mode
 * with its level, and the two numbers need not agree. The flag that asks for an animation must be
 * back at 0 once the menu is done with it, with input and popups free again.
 */
#include "book_cards_fixture.h"
#include "collections/collection_controller.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

using Chain = LinearFtueBooksController;

// Needs an open menu that shows the chain. OpenMenu replaces the cards, so look a card up again
// after it instead of keeping the reference.
BookUI& CardAt(int64_t position) { return *Chain::Instance()->CardAt(position); }

TEST_F(BookCardsTest, ACardShowsItsProgressAndAnUnpaidWinIsNotComplete) {
  BootWith(Classic);
  const int total = LevelMode::Normal.LoadMetadata(2)->stickerCount;
  Win(LevelMode::Normal, 1);
  // All stickers of book 2 are placed, but without Level::Complete, which Win adds for book 1.
  // That difference is what IsComplete has to see.
  Fill(LevelMode::Normal, 2, total);
  Fill(LevelMode::Normal, 3, 3);
  OpenMenu();
  const auto card = [](int level) -> BookUI& {
    return Card(*Menu().contentNormal, LevelMode::Normal, level);
  };

  EXPECT_TRUE(Shows(card(1), "complete"));
  EXPECT_FALSE(Shows(card(1), "panelProgress"));
  EXPECT_FALSE(card(2).IsComplete());
  EXPECT_EQ(TextOf(card(2), "panelProgress"), fmt::format("{0}/{0}", total));
  EXPECT_EQ(TextOf(card(3), "panelProgress"), fmt::format("3/{}", card(3).MaxStickerCount()));
  EXPECT_TRUE(card(4).Interactable());
  EXPECT_TRUE(Shows(card(5), "imageLock"));
  EXPECT_FALSE(card(5).Interactable());
}

TEST_F(BookCardsTest, TheChainsCardsStandAtTheirPositionsAndAStartedOneIsOpenOutOfTurn) {
  BootWith("");
  Fill(LevelMode::Normal, 4, 1);
  OpenMenu();
  ASSERT_EQ(std::ssize(Chain::Instance()->BookUILinears()), Chain::GetTotalLinearLevels());
  for (int position = 1; position <= Chain::GetTotalLinearLevels(); ++position) {
    const auto [mode, level] = Chain::Chain().At(position);
    EXPECT_TRUE(CardAt(position).Shows(*mode, level)) << position;
    EXPECT_EQ(TextOf(CardAt(position), "textCaption"), fmt::format("Level {}", position));
    // Position 1 is open as the start of the chain and 4 because its book has one sticker placed.
    // Positions 2 and 3 stay locked between them.
    EXPECT_EQ(CardAt(position).IsLocked(), position != 1 && position != 4) << position;
  }
}

TEST_F(BookCardsTest, AVideoOpensItsOwnBookForGoodThoughPremiumBooksShiftTheChain) {
  constexpr int Book = 9;
  BootWith(NewOriginal);
  OpenMenu();
  const int64_t position = Chain::GetLinearLevel(LevelMode::Normal, Book);
  // The test proves something only if premium books have pushed book 9 to a later position; were
  // the two numbers equal, mixing them up would go unnoticed.
  ASSERT_GT(position, Book);
  WatchVideoOf(Part(CardAt(position), "buttonUnlock"));
  EXPECT_FALSE(CardAt(position).IsLocked());

  // The new menu can show the book open only if the unlocking was stored.
  OpenMenu();
  EXPECT_FALSE(CardAt(position).IsLocked());
  EXPECT_FALSE(Shows(CardAt(position), "buttonUnlock"));
  // Position 9 now holds a different book, which would be open if the book's number had been taken
  // for a position.
  EXPECT_TRUE(CardAt(Book).IsLocked());
}

TEST_F(BookCardsTest, TheGridStampsTheFlaggedBookWhateverWasLastSelectedThenUnlocksTheNext) {
  BootWith(NewOriginal);
  const int hard = Chain::HardLevels().front();
  // Wins the chain up to and including its first hard level, which leaves hard + 1 as the next
  // card to unlock.
  for (int position = 1; position <= hard; ++position) {
    const auto [mode, level] = Chain::Chain().At(position);
    Win(*mode, static_cast<int>(level));
  }
  RunSeconds(30);  // The books arrive.
  UserData::SetFlagAnimateNextLevel(hard);
  // This selection has nothing to do with the flagged card; the menu must follow the flag.
  Level::Select(LevelMode::Collection, 1);
  // Half a second instead of the usual one catches the stamp while it is still moving.
  OpenMenu(0.5);

  EXPECT_TRUE(CardAt(hard).IsAnimating());
  EXPECT_TRUE(IsVisibleOnScreen(CardAt(hard).GetNode()));
  EXPECT_FALSE(Shows(CardAt(hard), "complete"));
  EXPECT_TRUE(CardAt(hard + 1).IsLocked());
  EXPECT_FALSE(TibController::Instance()->IsInputEnabled());

  RunSeconds(5);
  EXPECT_TRUE(Shows(CardAt(hard), "complete"));
  EXPECT_FALSE(CardAt(hard + 1).IsLocked());
  EXPECT_EQ(UserData::FlagAnimateNextLevel(), 0);
  EXPECT_TRUE(TibController::Instance()->IsInputEnabled());
  EXPECT_TRUE(MainMenuUIController::CanShowPopupAtBeginning());
}

TEST_F(BookCardsTest, AFlagBeyondTheChainBlocksNothing) {
  BootWith(NewOriginal);
  // No card stands at this position, so no animation can end and clear the flag; the menu has to
  // drop it by itself.
  UserData::SetFlagAnimateNextLevel(999);
  OpenMenu();
  EXPECT_EQ(UserData::FlagAnimateNextLevel(), 0);
  EXPECT_TRUE(TibController::Instance()->IsInputEnabled());
  EXPECT_TRUE(MainMenuUIController::CanShowPopupAtBeginning());
}

TEST_F(BookCardsTest, ACollectionLeadsToItsMissingPhotoAndIsNewOnlyOnce) {
  BootWith(Classic);
  const CollectionController& collections = *CollectionController::Instance();
  const auto openPage = [this]() -> BookUI& {
    OpenMenu();
    Menu().tabController->SelectPage(Menu().collectionPageTabIndicator);
    RunSeconds(1);
    return Card(*Menu().contentCollection, LevelMode::Collection, 1);
  };
  EXPECT_FALSE(collections.IsCompleted(0));
  EXPECT_FALSE(collections.IsCompleted(99));

  Tap(openPage());
  Tap(Part(Popup("CollectionSetPopup"), "buttonFindPhotos"));
  EXPECT_EQ(RunUntilUncovered(), "Game");
  // The expected book is the one with the missing photo, but 2 at most: a photo in book 7 would
  // still lead to book 2.
  EXPECT_EQ(Level::GetSelected(LevelMode::Normal),
            std::min(2, collections.GetLockedCollectionPhotoLevel(1)));

  // Winning a level must bring its photo, so that the next call names another level; the loop ends
  // only when the collection is complete.
  while (!collections.IsCompleted(1))
    Win(LevelMode::Normal, collections.GetLockedCollectionPhotoLevel(1));
  EXPECT_EQ(collections.CurrentCollectibleCountOnLevel(1), 4);
  OpenMenu();
  EXPECT_TRUE(collections.IsNewCollectionAvailable(3)) << "its page has not been seen yet";
  EXPECT_TRUE(Shows(openPage(), "rectNotification"));
  // The call before this one opened the page, and seeing it once is what takes the mark away.
  EXPECT_FALSE(Shows(openPage(), "rectNotification"));

  RunSeconds(20);
  Tap(openPage());
  Tap(Part(Popup("CollectionSetPopup"), "buttonPlay"));
  EXPECT_EQ(RunUntilUncovered(), "Game");
  EXPECT_EQ(Level::SelectedType(), LevelMode::Collection.id);
}

}  // namespace
}  // namespace peel
