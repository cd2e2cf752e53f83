/*
 * Plays the Daily tab by taps and reads the outcome from the day cells, the day's card and the
 * saved progress. The fixture moves the device clock to 14 July 2026 before the menu opens, so the
 * tests can name days by fixed numbers around that date. Selecting a day changes cell states and
 * the card together, which is why a cell is tapped first and both are asked afterwards. The last
 * test follows the introduction popup instead, where the tick and the acceptance are separate
 * results.
 */
#include "core/player/progress_flags.h"
#include "core/save/secure_prefs.h"
#include "engine/base/clock.h"
#include "events/daily/button_date_ui.h"
#include "events/daily/daily_challenge_pop_up_ui.h"
#include "events/daily/daily_challenge_ui_controller.h"
#include "events/daily/daily_challenges_controller.h"
#include "menus/books/book_cards_fixture.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"
#include "support/overlay_taps.h"

namespace peel {
namespace {

using State = ButtonDateUI::State;

/// The Daily tab on 14 July 2026, some weeks after the game first started.
class DailyCalendarTest : public BookCardsTest {
 protected:
  const int Today = DateTime::FromDate(2026, 7, 14).UnixDays();

  void SetUp() override {
    BootWith(Classic);
    // The shift is the distance from the clock's present reading to noon, so the result does not
    // depend on when the boot left it. It must precede OpenCalendar() for the first page to show
    // July.
    Clock::Get().ShiftDeviceClock(DateTime::FromDate(2026, 7, 14, 12) - Clock::Get().UtcNow());
    OpenCalendar();
  }

  void OpenCalendar() {
    OpenMenu();
    Tap(Menu().dailyPageTabIndicator);
  }

  static DailyChallengeUIController& Calendar() { return *DailyChallengeUIController::Instance(); }
  // The number is a day of the month on show, so after an arrow is tapped the same number means a
  // cell of another month.
  static ButtonDateUI& Cell(int day) { return *Calendar().CellOfDay(day); }
  static Node& Page() { return Calendar().GetNode(); }
  /// Whether the day's card asks for a video first.
  static bool AsksForVideo() { return Shows(Page(), "goButtonActionIconAds"); }
};

TEST_F(DailyCalendarTest, TodayIsFreeOnceAndEarlierDaysCostAVideo) {
  EXPECT_EQ(Part(Page(), "textMonth").Get<Text>().GetText(), "July");
  EXPECT_EQ(Cell(14).CurrentState(), State::Active);
  EXPECT_EQ(Cell(15).CurrentState(), State::NonActive);
  EXPECT_FALSE(AsksForVideo());

  Tap(Cell(13).GetNode());
  EXPECT_EQ(DailyChallengesController::Instance()->SelectedUnixDays(), Today - 1);
  EXPECT_TRUE(AsksForVideo());
  // Active marks the selected day, not today: once the 13th is selected, the 14th falls back to
  // Idle.
  EXPECT_EQ(Cell(14).CurrentState(), State::Idle);

  Tap(Cell(14).GetNode());
  Tap(Part(Page(), "buttonAction"));
  EXPECT_TRUE(UserData::HasOpenDailyChallenge(Today));
  // The index counts from zero and the selected level from one, hence the + 1.
  EXPECT_EQ(Level::GetSelected(LevelMode::Daily),
            DailyChallengesController::GetLevelIndex(Today) + 1);

  OpenCalendar();
  EXPECT_TRUE(AsksForVideo()) << "a second try costs a video";
}

TEST_F(DailyCalendarTest, ABoughtMonthOpensItsFutureDaysWithoutAVideo) {
  // An earlier day is selected first so that the card does ask for a video; otherwise its absence
  // after the purchase would prove nothing.
  Tap(Cell(13).GetNode());
  ASSERT_TRUE(AsksForVideo());
  IAPManager::Instance()->Purchase(ProductIdOf("unlock.daily"), "menu_shop");
  // The purchase waits for the test store's own overlay to be confirmed, and the unlock is read
  // after the time run below.
  TapOverlay("TestStore", "buttonBuy");
  RunSeconds(1.5);
  EXPECT_TRUE(DailyChallengesController::IsThisMonthUnlocked());
  EXPECT_EQ(Cell(15).CurrentState(), State::Idle);
  EXPECT_FALSE(AsksForVideo());
  EXPECT_FALSE(Shows(Part(Page(), "iapPackUnlockAllDaily"), "buttonBuy"));
}

TEST_F(DailyCalendarTest, TheArrowsShowOnlyThisMonthAndTheLast) {
  Tap(Part(Page(), "buttonPrevMonth"));
  EXPECT_TRUE(DailyChallengeUIController::IsOpeningPrevMonth());
  EXPECT_EQ(Part(Page(), "textMonth").Get<Text>().GetText(), "June");
  // Changing the month moves the selection to its first day; coming back selects today again.
  EXPECT_EQ(Cell(1).CurrentState(), State::Active);
  EXPECT_EQ(Cell(30).CurrentState(), State::Idle) << "no day of last month lies ahead";
  EXPECT_TRUE(AsksForVideo());

  Tap(Part(Page(), "buttonNextMonth"));
  EXPECT_FALSE(DailyChallengeUIController::IsOpeningPrevMonth());
  EXPECT_EQ(Cell(14).CurrentState(), State::Active);
}

TEST_F(DailyCalendarTest, TheIntroductionKeepsItsTickAndHandsOnItsAcceptance) {
  DailyChallengePopUpUI& intro = *DailyChallengePopUpUI::Instance();
  int accepted = 0;
  intro.onAccept = {&intro, [&accepted] { ++accepted; }};
  intro.Show();
  RunSeconds(1);
  Node& popup = Popup("DailyChallengePopUp");
  EXPECT_FALSE(Shows(popup, "goCheckMark"));

  Tap(Part(popup, "buttonCheckBox"));
  EXPECT_TRUE(Shows(popup, "goCheckMark"));
  EXPECT_TRUE(ProgressFlags::HasAcceptDailyChallengePopUp());
  Tap(Part(popup, "buttonCheckBox"));
  EXPECT_FALSE(Shows(popup, "goCheckMark"));
  EXPECT_FALSE(ProgressFlags::HasAcceptDailyChallengePopUp()) << "unticking is kept too";

  Tap(Part(popup, "buttonClose"));
  EXPECT_FALSE(intro.IsShowing());
  EXPECT_EQ(accepted, 0) << "closing is no acceptance";
  intro.Show();
  RunSeconds(1);
  Tap(Part(popup, "buttonAccept"));
  EXPECT_FALSE(intro.IsShowing());
  EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace peel
