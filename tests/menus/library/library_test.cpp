/*
 * Checks which books the library lists, how it shows them and what a tap on a finished one does.
 * Boards and wins are written to the save first, then the content functions sort them into books
 * in progress and complete ones, once for the popup and once for the home pages. The two follow
 * different rules, so the same save is read through both. Later tests open the real page or popup
 * and follow a card through replay into its scene.
 */
#include <numeric>

#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/game_controller_event.h"
#include "menus/books/book_cards_fixture.h"
#include "menus/library/library_content.h"
#include "menus/library/library_page_mode_ui_controller.h"
#include "menus/library/library_ui_controller.h"
#include "menus/library/replay_ui_controller.h"
#include "menus/main/remembered_pages.h"
#include "menus/tabs/menu_page.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

class LibraryTest : public BookCardsTest {
 protected:
  static constexpr int Winter = 2, Lunar = 3;

  static std::string Describe(const std::vector<InstantiatedLevel>& entries) {
    std::string text;
    for (const auto& [mode, book, year] : entries) {
      // Gives mode id, book number and, if there is one, a slash and the year, with a space after
      // each entry. Winter's 2025 board reads "custom2/2025 ", so order and trailing space matter
      // in the comparisons.
      text += fmt::format("{}{}{}{} ", mode->id, book->levelNumber, year.empty() ? "" : "/", year);
    }
    return text;
  }

  /// The first `count` stickers, each once, as a board records them.
  static std::vector<int> Stickers(int count) {
    std::vector<int> stickers(static_cast<size_t>(count));
    std::iota(stickers.begin(), stickers.end(), 0);
    return stickers;
  }
  static int SizeOfEvent(int level) { return LevelMode::Custom.LoadMetadata(level)->stickerCount; }
  static void FillEvent(int level, std::string_view year, int count) {
    UserData::SaveLevelEvent(LevelMode::Custom, level, year, Stickers(count), {}, Vec3(0), 1);
  }
};

TEST_F(LibraryTest, ThePopupListsWhatIsUnlockedAndThePagesWhatWasPlayed) {
  BootWith(Classic);
  Win(LevelMode::Normal, 1);
  // Books 2, 3 and 15 tell the cases apart. Three stickers put book 2 in progress, none keeps book
  // 3 out, and book 15 has three as well but is listed nowhere, so stickers alone are not enough.
  Fill(LevelMode::Normal, 2, 3);
  Fill(LevelMode::Normal, 3, 0);
  Fill(LevelMode::Normal, 15, 3);
  Fill(LevelMode::Premium, 1, 3);
  Win(LevelMode::Collection, 1);
  Win(LevelMode::Member, 1);
  UserData::SaveLevelTree(Stickers(23), {}, {}, Vec3(0), 1);
  // Recalculated after the saves, so that the unlocked levels match the wins just written.
  AppController::Instance()->CalculateLevelsUnlock();

  EXPECT_EQ(Describe(CalculateLibraryPopupContent().progress), "main2 ");
  EXPECT_EQ(Describe(CalculateLibraryPopupContent().complete), "main1 ");
  EXPECT_EQ(Describe(CalculateLibraryPageContent().progress), "main2 premium1 ");
  EXPECT_EQ(Describe(CalculateLibraryPageContent().complete), "main1 collection1 ");

  // At 23 stickers the tree was in neither list; the 24th makes it complete, as custom1. Member
  // book 1 was won before but joins the popup only now that it is unlocked.
  UserData::SaveLevelTree(Stickers(24), {}, {}, Vec3(0), 1);
  UserData::UnlockMemberOnlyLevel(1);
  EXPECT_EQ(Describe(CalculateLibraryPopupContent().complete), "custom1 main1 member1 ");
}

TEST_F(LibraryTest, AnEventIsListedForEachFullYearAndInProgressOnlyForABoughtFirstYear) {
  BootWith(Classic);
  // Unix seconds on 22 December 2025, which puts the event's current year at 2025.
  constexpr int64_t December2025 = 1766400000;
  EventControllerHelper::Instance()
      ->GetController(LevelEventType::Winter)
      ->ChangeStartDate(December2025);
  UserData::SaveLevelWinter("2025", Stickers(SizeOfEvent(Winter)), Vec3(0), 1);
  UserData::SaveLevelWinter("2023", Stickers(2), Vec3(0), 1);
  EXPECT_EQ(Describe(CalculateLibraryPageContent().complete), "custom2/2025 ");
  // The page names the year of the full board, while the popup lists the book once without a year.
  EXPECT_EQ(Describe(CalculateLibraryPopupContent().complete), "custom2 ");
  // The two stickers of 2023 do not count as progress while the book is not bought.
  EXPECT_EQ(Describe(CalculateLibraryPageContent().progress), "");

  UserData::UnlockEventLevel(Winter);
  // Replaces the full 2025 board with a partial one. Both years are now unfinished, but just 2023,
  // the first, is listed as in progress.
  UserData::SaveLevelWinter("2025", Stickers(2), Vec3(0), 1);
  EXPECT_EQ(Describe(CalculateLibraryPageContent().progress), "custom2/2023 ");
  EXPECT_EQ(Describe(CalculateLibraryPopupContent().progress), "");
}

TEST_F(LibraryTest, AnEventBookOffersAReplayOnceItIsBought) {
  BootWith(Classic);
  World::Get().DefineScene("GameLunar", [](Node&) {});
  FillEvent(Lunar, "2024", SizeOfEvent(Lunar));
  OpenMenu(4);
  OpenHomePage(Menu().completeModePageTabIndicator);
  UserData::UnlockEventLevel(Lunar);
  // The book is bought while the menu is already open, so the page is told to read the purchase
  // again before its card is tapped.
  LibraryPageModeUIController::Instance()->RefreshTLE1000BookSettings();

  Tap(Card(*Menu().contentComplete, LevelMode::Custom, Lunar));
  Tap(Part(Popup("ReplayPopup"), "buttonReplay"));
  EXPECT_EQ(RunUntilUncovered(), "GameLunar");
  EXPECT_EQ(GameControllerEvent::LevelYear(), "2024");
  // The replay removes the board of the year it opens, so the level starts empty.
  EXPECT_FALSE(UserData::HasLevelEventInfo(LevelMode::Custom, Lunar, "2024"));
}

TEST_F(LibraryTest, ThePagesLockWhenEmptyAndReturnToTheLastCard) {
  BootWith(Classic);
  for (int level = 1; level <= 12; ++level) Win(LevelMode::Normal, level);
  AppController::Instance()->CalculateLevelsUnlock();
  HomePageMenuUI::SetLastOpenedHomePageMenu(HomePageMenuUI::PageMenu::Complete);
  // The remembered progress index points at a page without books. It must fall back to 0, while
  // the index for the complete page is kept.
  HomePageMenuUI::SetLastProgressBookSiblingIndex(4);
  HomePageMenuUI::SetLastCompleteBookSiblingIndex(10);
  OpenMenu(2);

  EXPECT_TRUE(Menu().pageProgressMode->isLocked);
  EXPECT_EQ(HomePageMenuUI::LastProgressBookSiblingIndex(), 0);
  EXPECT_EQ(Menu().contentComplete->ChildCount(), 12);
  // Indices start at 0, so 10 is the eleventh of twelve cards; the first one being out of view
  // proves that the list really scrolled.
  EXPECT_TRUE(IsVisibleOnScreen(Menu().contentComplete->Child(10)));
  EXPECT_FALSE(IsVisibleOnScreen(Menu().contentComplete->Child(0)));
}

TEST_F(LibraryTest, APopupClosedWhileItFillsFinishesUnseenAndIsNotFilledTwice) {
  BootWith("");
  for (int level = 1; level <= 4; ++level) Win(LevelMode::Normal, level);
  AppController::Instance()->CalculateLevelsUnlock();
  OpenMenu();
  LibraryUIController& library = *LibraryUIController::Instance();
  Node& popup = Popup("LibraryPopup");

  library.ShowPopup();
  // Short enough to catch the popup halfway through its four books; the ASSERT below stops the
  // test if the filling was already over.
  RunSeconds(0.18);
  library.HidePopup();
  ASSERT_FALSE(library.HasFinishedSpawnedAllBooks());
  // The closing popup must give the menu its input back at once, even though it is still filling.
  EXPECT_TRUE(IsTappable(Menu().buttonSettings->GetNode()));
  RunSeconds(1);
  EXPECT_FALSE(popup.IsActive());

  library.ShowPopup();
  RunSeconds(1);
  // Four cards, not eight: the second opening uses the books that the first one finished placing.
  EXPECT_EQ(popup.FindAllInChildren<BookUI>(Search::IncludeInactive).size(), 4u);
  EXPECT_TRUE(IsTappable(Part(popup, "buttonClose")));
}

TEST_F(LibraryTest, ReplayEmptiesAFinishedBookButAnUnpaidWinIsOpenedAsItIs) {
  BootWith(Classic);
  Win(LevelMode::Normal, 1);
  // Book 2 gets a full board without a win, whereas book 1 has been won; that is the sole
  // difference between the two taps.
  Fill(LevelMode::Normal, 2, LevelMode::Normal.LoadMetadata(2)->stickerCount);
  OpenMenu();
  Tap(Card(*Menu().contentNormal, LevelMode::Normal, 1));
  EXPECT_FALSE(Shows(Popup("ReplayPopup"), "buttonTournament"));
  Tap(Part(Popup("ReplayPopup"), "buttonReplay"), 0.1);
  EXPECT_EQ(RunUntilUncovered(), "Game");
  EXPECT_TRUE(UserData::LoadLevel(LevelMode::Normal, 1).placedStickers.empty());

  OpenMenu();
  Tap(Card(*Menu().contentNormal, LevelMode::Normal, 2), 0.1);
  EXPECT_EQ(RunUntilUncovered(), "Game");
  // No replay popup is answered here: the tap leads straight into the level and the stickers stay.
  EXPECT_FALSE(UserData::LoadLevel(LevelMode::Normal, 2).placedStickers.empty());
}

TEST_F(LibraryTest, ACallersDownloadActionOutlastsAPress) {
  BootWith(Classic);
  OpenMenu();
  int downloads = 0;
  ReplayUIController::Instance()->Show(LevelMode::Normal, 1, {}, {},
                                       Callback<>::Unowned([&downloads] { ++downloads; }));
  RunSeconds(0.5);
  for (int press = 0; press < 2; ++press) Tap(Part(Popup("ReplayPopup"), "buttonDownload"));
  // Two presses give two calls, so the action is not used up by the first.
  EXPECT_EQ(downloads, 2);
}

TEST(LibraryRules, ABoardThatWasNeverSavedIsNotFullEvenInABookWithoutStickers) {
  LevelMetadata book;
  LevelInfo board;
  // With no stickers in the book and none on the board, comparing the counts alone would give 0 of
  // 0 and call it full.
  EXPECT_FALSE(IsBoardFull(book, board));
  book.stickerCount = 2;
  board.placedStickers = {0, 1};
  EXPECT_TRUE(IsBoardFull(book, board));
}

}  // namespace
}  // namespace peel
