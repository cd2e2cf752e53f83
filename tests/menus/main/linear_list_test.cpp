/*
 * Tests the vertical list that shows the chain of books as cards and comes to rest on one of them.
 * Wins and animation flags are saved first, then the menu opens, and the list must scroll, stamp
 * the finished card and settle on the current book with a button that can be pressed. The helpers
 * speak of positions from 1, whereas the list itself counts its items from 0.
 */
#include "engine/base/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/books/book_cards_fixture.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/linear/linear_level_progression_ui.h"
#include "menus/linear/scroll_snap.h"

namespace peel {
namespace {

class LinearListTest : public BookCardsTest {
 protected:
  // Booting in the constructor means that a test body can write to the save straight away and open
  // the menu afterwards.
  LinearListTest() { Boot(); }

  static LinearLevelProgressionUI& List() { return *LinearLevelProgressionUI::Instance(); }
  static ScrollSnap& Snap() { return *List().GetNode().FindInChildren<ScrollSnap>(); }
  static int SelectedPosition() { return Snap().CurrentItemIndex() + 1; }
  static BookUI& CardAt(int position) { return *List().GetBookUIAtIndex(position - 1); }
  static int Length() { return SaturateToInt(LinearFtueBooksController::GetTotalLinearLevels()); }

  static void WinUpTo(int last) {
    for (int position = 1; position <= last; ++position) {
      const auto [mode, level] = LinearFtueBooksController::Chain().At(position);
      Win(*mode, SaturateToInt(level));
    }
  }

  /// Drags the list by so many cards towards later positions, and lets it come to rest.
  void Drag(float cards) {
    constexpr int Steps = 10;
    const Vec2 from = Screen::Get().Area().PointAt({0.2f, 0.55f});
    // Turns cards into screen pixels. For 1.3 cards, a spacing of 200 and a scale of 2 the finger
    // travels 520 pixels, in ten steps of 52, one per frame.
    const float distance = cards * Snap().Spacing() * Canvas::ScaleFactor();
    Input::Get().QueuePress(from);
    for (int step = 1; step <= Steps; ++step) {
      RunFrames();
      Input::Get().QueueMove(from - Vec2(0, distance * static_cast<float>(step) / Steps));
    }
    // The finger rests before it lets go, so the release does not fling the list; the wait after
    // it is for the snapping.
    RunSeconds(1);
    Input::Get().QueueRelease();
    RunSeconds(1.5);
  }
};

TEST_F(LinearListTest, ItRestsOnACardAndTheArrowLeadsBackToTheCurrentOne) {
  WinUpTo(2);
  OpenMenu();
  EXPECT_EQ(SelectedPosition(), 3);
  EXPECT_TRUE(Shows(List(), "goPlay"));

  Drag(1.3f);
  // From index 2 a drag of 1.3 cards ends near 3.3, and the list settles exactly on index 3.
  EXPECT_EQ(Snap().GetNormalizedScrollYRelativeToItemOfIndex(3), 0);
  EXPECT_FALSE(Shows(List(), "buttonAction")) << "a locked book cannot be played";
  Tap(Part(List(), "buttonScrollDown"));
  EXPECT_EQ(SelectedPosition(), 3);
  EXPECT_FALSE(Shows(List(), "buttonScrollDown"));

  // From index 2 this ends near 1.1, so the finished book at position 2 is selected and offers a
  // preview in place of play.
  Drag(-0.9f);
  EXPECT_TRUE(Shows(List(), "buttonPreview") && Shows(List(), "buttonScrollUp"));
  Tap(Part(List(), "buttonAction"), 0.1);
  // Starting a finished book from here empties its board before the scene has changed.
  EXPECT_FALSE(UserData::HasLevelInfo(LevelMode::Normal, 2));
  EXPECT_EQ(RunUntilUncovered(), "Game");
  EXPECT_EQ(Level::GetSelected(LevelMode::Normal), 2);
}

TEST_F(LinearListTest, AfterARestartTheFlagSaysWhichCardIsStamped) {
  // A launch always finds a Normal book selected.
  const int hard = LinearFtueBooksController::HardLevels().front();
  WinUpTo(hard);
  Level::Select(LevelMode::Normal, hard - 1);
  // The flag names the finished position, so its card is stamped although another book is
  // selected.
  UserData::SetFlagAnimateNextLevel(hard);
  OpenMenu(0.5);
  EXPECT_EQ(SelectedPosition(), hard);
  // The next book is already open in the save, but its card stays locked until the stamping is
  // over.
  EXPECT_TRUE(CardAt(hard).IsAnimating() && CardAt(hard + 1).IsLocked());
  EXPECT_FALSE(List().IsScrollingEnded());

  RunSeconds(6);
  for (int position = 1; position <= Length(); ++position) {
    EXPECT_FALSE(CardAt(position).IsAnimating()) << position;
  }
  EXPECT_EQ(SelectedPosition(), hard + 1);
  EXPECT_TRUE(IsTappable(Part(List(), "buttonAction")));
  EXPECT_EQ(UserData::FlagAnimateNextLevel(), 0);
}

TEST_F(LinearListTest, EveryFlagEndsOnTheCurrentCardWithItsButton) {
  const struct {
    // The wins add up from case to case, so their numbers must not fall. The flags cover a value
    // far ahead of the wins, a replayed earlier book, and a chain that is already finished.
    int wins, next, replayed;
  } cases[]{{0, 999, 0}, {1, 0, 999}, {3, 0, 1}, {Length(), 2, 0}, {Length(), Length(), 0}};
  for (const auto& [wins, next, replayed] : cases) {
    SCOPED_TRACE(fmt::format("{} wins, flags {} and {}", wins, next, replayed));
    WinUpTo(wins);
    UserData::SetFlagAnimateNextLevel(next);
    UserData::SetFlagAnimateReplayedLevel(replayed);
    OpenMenu(5);
    EXPECT_TRUE(List().IsScrollingEnded());
    // After the last win there is no next card, so the list stays on the last one.
    EXPECT_EQ(SelectedPosition(), std::min(wins + 1, Length()));
    EXPECT_TRUE(IsTappable(Part(List(), "buttonAction")));
    EXPECT_EQ(UserData::FlagAnimateNextLevel(), 0);
  }
}

TEST_F(LinearListTest, AWinThatWasNeverPaidIsPlayedAndNotDeleted) {
  // The board is full but no win was recorded. Pressing the button must lead to that win, a score
  // of 1, and not to an empty board.
  Fill(LevelMode::Normal, 1, LevelMode::Normal.LoadMetadata(1)->stickerCount);
  OpenMenu();
  Tap(Part(List(), "buttonAction"), 4);
  EXPECT_EQ(Level::GetScore(LevelMode::Normal, 1), 1);
}

}  // namespace
}  // namespace peel
