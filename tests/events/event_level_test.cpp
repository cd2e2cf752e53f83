/*
 * Plays event books in their own scenes and checks milestones, reward popup, progress bar, rewards
 * list and saves together. A test usually prepares a saved board and milestone flags, opens the
 * event, and places the sticker that matters. Reaching a milestone opens the popup, and collecting
 * grants the prize and marks the claim, so reached and claimed are separate flags. The level's
 * year is shared static state that decides which board, score and flags are used. Saves and flags
 * must be prepared before the level opens.
 */
#include <gmock/gmock.h>

#include "core/kit/element.h"
#include "core/levels/level_metadata.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "core/util/time_format.h"
#include "core/widgets/progress_bar_ui.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "events/event_controller_helper.h"
#include "events/level/event_in_game_ui.h"
#include "events/level/event_popup_info_ui.h"
#include "events/level/event_progress_bar_ui.h"
#include "events/level/event_reward_popup_ui_controller.h"
#include "events/level/event_reward_rows.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/game_controller_event.h"
#include "events/seasonal/milestone.h"
#include "shell/tib_controller.h"
#include "support/screen_test.h"

namespace peel {
namespace {

using enum LevelEventType;

EventController& Event(LevelEventType type) {
  return *EventControllerHelper::Instance()->GetController(type);
}

EventRewardPopupUIController& RewardPopup() { return *EventRewardPopupUIController::Instance(); }

/// The summer book (30 stickers) in its own scene, while its window of 1 to 14 June 2026 runs.
/// Its milestones fall at 2, 4, 6, 9, 12, 15, 19, 23, 27 and 30 stickers.
class EventLevelTest : public ScreenTest {
 protected:
  // The level number that ends the summer keys, as in "level_custom_2026_6".
  static constexpr int SummerBook = 6;
  static constexpr int SummerStickers = 30;

  void SetUp() override {
    Boot();
    RemoteVars::ForceSet("tleSummerStart", DateTime::FromDate(2026, 6, 1).UnixSeconds());
    RemoteVars::ForceSet("tleSummerEnd", DateTime::FromDate(2026, 6, 14).UnixSeconds());
    // Has to follow the two variables, since it reads the window from them, and comes before any
    // level opens.
    Event(Summer).SetupEnabled();
  }
  // The year is static and would otherwise carry over into the next test's level.
  void TearDown() override { GameControllerEvent::SetLevelYear(""); }

  void OpenEvent(LevelEventType type, const std::string& year = "") {
    // A win that was left halfway holds the input, which no player could have done.
    TibController::Instance()->EnableInput();
    // Must be set before the scene opens. An empty year stands for the event's current one, so
    // summer then uses 2026.
    GameControllerEvent::SetLevelYear(year);
    Open(LevelMode::Custom, Event(type).LevelNumber(), {}, Event(type).GameSceneName());
  }
  static GameControllerEvent& EventLevel() { return *GameControllerEvent::Instance(); }
  static Milestone& Milestones() { return EventLevel().EventMilestone(); }
  static EventProgressBarUI& Bar() { return EventInGameUI::Instance()->EventProgressBar(); }
  static EventPopupInfoUI& Info() { return EventInGameUI::Instance()->EventPopupInfo(); }

  /// The summer board of this year with the first `count` stickers placed.
  static void SaveSummer(int count, const std::string& year = "2026") {
    // Placed stickers are saved by index, from 0 to count - 1; a count of 29 leaves one sticker in
    // the tray.
    std::vector<int> placed;
    for (int index = 0; index < count; ++index) placed.push_back(index);
    UserData::SaveLevelEvent(LevelMode::Custom, SummerBook, year, placed, {}, Vec3(0, 0, -20),
                             CameraController::DefaultZoomOutMax);
  }
  static void MarkSummer(std::string_view year, int reachedUpTo, int claimedUpTo) {
    // Both limits are indexes and inclusive, and -1 marks none. Limits of 8 and 7 leave milestone
    // 8 reached but unclaimed. The flags are written independently of the board, so a test may put
    // them ahead of its stickers.
    for (int i = 0; i <= reachedUpTo; ++i) {
      SecurePrefs::SetBool(fmt::format("milestone_summer_{}_{}", year, i), true);
      if (i <= claimedUpTo)
        SecurePrefs::SetBool(fmt::format("milestone_summer_{}_{}_claimed", year, i), true);
    }
  }
  /// Taps Collect, and runs the opening until the prize is granted.
  void Collect() {
    // Granting comes at the end of the opening animation, so the time has to run before the claim
    // or the prize can be checked.
    RewardPopup().CollectTransition();
    RunSeconds(3.5);
  }
};

TEST_F(EventLevelTest, EveryEventsBookOpensInItsOwnScene) {
  for (const Ref<EventController>& event : EventControllerHelper::Instance()->EventDataList()) {
    SCOPED_TRACE(event->GameSceneName());
    Open(LevelMode::Custom, event->LevelNumber(), {}, event->GameSceneName());
    ASSERT_TRUE(GameControllerEvent::Instance());
    EXPECT_EQ(EventLevel().EventType(), event->Type());
    EXPECT_EQ(EventLevel().CurrentLevel(), event->LevelNumber());
    // The rewards list counts down to the end of its own event; only summer runs.
    EventPopupInfoUI& info = EventInGameUI::Instance()->EventPopupInfo();
    info.Show();
    RunSeconds(1);
    Node& label = ui::PartOf(info.GetNode(), "textTime");
    EXPECT_TRUE(label.IsActiveInHierarchy());
    EXPECT_EQ(label.Get<Text>().GetText(),
              event->Type() == Summer
                  ? LongExtensions::ToCustomTimeFormat(event->GetEndsInSeconds(), false)
                  : "--");
    info.Hide();
    RunSeconds(1);
  }
}

TEST_F(EventLevelTest, TheStickerThatReachesAMilestoneOpensItsPouchAndPaysNoCityMoney) {
  OpenEvent(Summer);
  ASSERT_TRUE(EventLevel().CanGetRewardMilestone());
  EXPECT_EQ(Milestones().MilestoneId(), "summer_2026");
  const BigInteger money = UserData::Money();
  const int hints = UserData::Powerup(PowerupType::Hint);

  // The tray is asked again for each sticker, since placing one changes it. The first milestone
  // needs two stickers, so this one must not open the popup.
  Place(TrayStickers().front());
  EXPECT_FALSE(RewardPopup().IsShowing());
  Place(TrayStickers().front());
  ASSERT_TRUE(RewardPopup().IsShowing());
  EXPECT_EQ(RewardPopup().MileStoneIndex(), 0);
  EXPECT_FALSE(RewardPopup().IsGiftBox());
  EXPECT_TRUE(Milestones().HasReached(0));
  // Opening the popup records the milestone as reached; the claim waits for Collect().
  EXPECT_FALSE(Milestones().IsClaimed(0));
  EXPECT_EQ(UserData::Money(), money);

  Collect();
  EXPECT_TRUE(Milestones().IsClaimed(0));
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 1);
  EXPECT_EQ(SecurePrefs::GetInt("summer_mission_step2026"), 1);
  RewardPopup().Hide();
  RunSeconds(1);
  EXPECT_FALSE(RewardPopup().IsShowing());
  EXPECT_FALSE(Milestones().HasReached(1));
}

// The fourth reward is an hour without ads, whose claim saves the file at once.
TEST_F(EventLevelTest, TheSaveThatAnHourWithoutAdsMakesAlreadyHoldsItsMilestoneAsClaimed) {
  // Eight stickers have passed the targets 2, 4 and 6, whose milestones 0 to 2 are marked as
  // claimed. The ninth sticker reaches milestone 3.
  SaveSummer(8);
  MarkSummer("2026", 2, 2);
  OpenEvent(Summer);
  Place(TrayStickers().front());
  ASSERT_EQ(RewardPopup().MileStoneIndex(), 3);

  std::vector<bool> claimedAtEachSave;
  TibController::Instance()->onBeforeSaveProgress.Connect(&EventLevel(), [&claimedAtEachSave] {
    // Reads the claim at the moment of each save: if the prize were granted before the claim was
    // marked, a save in between could pay it again after a restart.
    claimedAtEachSave.push_back(Milestones().IsClaimed(3));
  });
  Collect();
  // Needed because Each() also matches an empty list, which would pass without a single save.
  ASSERT_FALSE(claimedAtEachSave.empty());
  EXPECT_THAT(claimedAtEachSave, testing::Each(true));
}

TEST_F(EventLevelTest, AMilestonesPrizeAndTheWinAreReportedOnlyOnceTheirSaveHoldsThem) {
  // With 29 stickers and milestone 8 still unclaimed, the popup is offered on opening, before
  // anything is placed.
  SaveSummer(SummerStickers - 1);
  MarkSummer("2026", 8, 7);
  OpenEvent(Summer);
  ASSERT_EQ(RewardPopup().MileStoneIndex(), 8);
  std::vector<size_t> reportsAtEachSave;
  TibController::Instance()->onBeforeSaveProgress.Connect(&EventLevel(), [&] {
    reportsAtEachSave.push_back(Journaled("analytics", "mission_step").size() +
                                Journaled("analytics", "mission_completed").size());
  });
  Collect();
  // One save, and no report yet when it happened: the prize is saved first and reported
  // afterwards.
  ASSERT_EQ(reportsAtEachSave.size(), 1u);
  EXPECT_EQ(reportsAtEachSave.back(), 0u) << "the prize was reported before its save";
  RewardPopup().Hide();
  RunSeconds(1);

  // A second list, for completions alone, because the step reported for the prize is in the
  // journal by now and would spoil the first count.
  std::vector<size_t> completionsAtEachSave;
  TibController::Instance()->onBeforeSaveProgress.Connect(&EventLevel(), [&] {
    completionsAtEachSave.push_back(Journaled("analytics", "mission_completed").size());
  });
  Place(TrayStickers().front());
  ASSERT_TRUE(EventLevel().IsFinished());
  ASSERT_FALSE(completionsAtEachSave.empty());
  EXPECT_THAT(completionsAtEachSave, testing::Each(0u)) << "the win was reported before its save";
  // The completion is in the journal right after the last sticker, without the gift box being
  // collected.
  EXPECT_EQ(Journaled("analytics", "mission_completed").size(), 1u);
}

TEST_F(EventLevelTest, ARequestWhileThePopupIsOpenIsRefusedAndTheOpenOneKeepsItsMilestone) {
  SaveSummer(1);
  OpenEvent(Summer);
  Place(TrayStickers().front());
  ASSERT_EQ(RewardPopup().MileStoneIndex(), 0);
  bool wasLaterClaimed = false;
  // Asks for milestone 5 while 0 is on show. The request must replace neither the index nor the
  // callback, or collecting would claim the wrong milestone.
  RewardPopup().ShowPopup(5, {}, {&EventLevel(), [&wasLaterClaimed] { wasLaterClaimed = true; }});
  EXPECT_EQ(RewardPopup().MileStoneIndex(), 0);
  Collect();
  EXPECT_TRUE(Milestones().IsClaimed(0));
  EXPECT_FALSE(wasLaterClaimed);
  EXPECT_FALSE(Milestones().IsClaimed(5));
}

TEST_F(EventLevelTest, AMilestoneLeftUnclaimedIsOfferedAgainAtTheNextStart) {
  SaveSummer(2);
  MarkSummer("2026", 0, -1);
  OpenEvent(Summer);
  // Nothing has been placed in this session, so the popup comes from the saved flags: milestone 0
  // is reached but has no claim.
  ASSERT_TRUE(RewardPopup().IsShowing());
  EXPECT_EQ(RewardPopup().MileStoneIndex(), 0);
}

// A level's year with the keys and names expected from it. The score and board keys are listed
// apart because they treat the first year differently.
struct YearCase {
  std::string levelYear;
  std::string scoreKey;
  std::string boardKey;
  std::string milestoneId;
  std::string reportedYear;
};

// Summer first ran in 2024; the server's clock says 2026.
TEST_F(EventLevelTest, TheLastStickerScoresAndSavesUnderTheLevelsOwnYear) {
  // The first year, 2024, has no year in its score key and reports an empty one, though its board
  // key and milestones do carry it. The board key joins level and year directly: 6 and 2026 end in
  // "62026".
  const YearCase cases[] = {
      {"", "level_custom_2026_6", "custom_world_info_62026", "summer_2026", "2026"},
      {"2025", "level_custom_2025_6", "custom_world_info_62025", "summer_2025", "2025"},
      {"2024", "level_custom_6", "custom_world_info_62024", "summer_2024", ""},
  };
  for (const YearCase& each : cases) {
    SCOPED_TRACE(each.scoreKey);
    // The save needs a real year, so the empty one is replaced by that of the running event.
    SaveSummer(SummerStickers - 1, each.levelYear.empty() ? "2026" : each.levelYear);
    OpenEvent(Summer, each.levelYear);
    EXPECT_EQ(Milestones().MilestoneId(), each.milestoneId);
    EXPECT_EQ(EventLevel().GetStartDateYear(), each.reportedYear);
    Place(TrayStickers().front());
    EXPECT_TRUE(EventLevel().IsFinished());
    EXPECT_EQ(SecurePrefs::GetString(each.scoreKey), "1");
    EXPECT_EQ(UserData::LoadLevelEvent(LevelMode::Custom, SummerBook,
                                       each.levelYear.empty() ? "2026" : each.levelYear)
                  .placedStickers.size(),
              static_cast<size_t>(SummerStickers));
    EXPECT_TRUE(SecurePrefs::HasKey(each.boardKey));
  }
}

// The first winter's board has no year in its key; every later winter has its own.
TEST_F(EventLevelTest, WinterPreviewsOnlyTheBoardOfItsOwnYear) {
  const int stickers = Event(Winter).EventMetadata().stickerCount;
  std::vector<int> all;
  for (int index = 0; index < stickers; ++index) all.push_back(index);
  // A full board for 2023. If the level of 2024 fell back to the key without a year, it would open
  // as a finished preview.
  UserData::SaveLevelWinter("2023", all, Vec3(0, 0, -20), CameraController::DefaultZoomOutMax);
  ASSERT_TRUE(SecurePrefs::HasKey("custom_world_info_2"));

  OpenEvent(Winter, "2024");
  EXPECT_FALSE(EventLevel().IsPreview());
  EXPECT_EQ(EventLevel().PlacedStickersCount(), 0);
  Place(TrayStickers().front());
  // Placing alone is not relied on to write the board; the save creates the key that carries the
  // year.
  TibController::Instance()->SaveProgress();
  EXPECT_TRUE(SecurePrefs::HasKey("custom_world_info_22024"));

  OpenEvent(Winter, "2023");
  EXPECT_TRUE(EventLevel().IsPreview());
}

TEST_F(EventLevelTest, AWinWithTheLastMilestoneReachedButUnclaimedOffersTheGiftBox) {
  SaveSummer(SummerStickers - 1);
  // Marks the last milestone, at 30 stickers, as reached while the board holds 29. The popup then
  // has to come from the win, not from the opening.
  MarkSummer("2026", 9, 8);
  OpenEvent(Summer);
  ASSERT_TRUE(EventLevel().CanGetRewardMilestone());
  EXPECT_FALSE(RewardPopup().IsShowing());
  Place(TrayStickers().front());
  // Waits in steps of a second, 30 at most, because the popup appears some time after the win, and
  // stops once it shows.
  for (int second = 0; second < 30 && !RewardPopup().IsShowing(); ++second) RunSeconds(1);
  ASSERT_TRUE(RewardPopup().IsShowing());
  EXPECT_EQ(RewardPopup().MileStoneIndex(), 9);
  EXPECT_TRUE(RewardPopup().IsGiftBox());
  Collect();
  EXPECT_TRUE(Milestones().IsClaimed(9));
  EXPECT_TRUE(Event(Summer).IsEventMissionCompleted());
}

TEST_F(EventLevelTest, WithoutARunningEventTheBookPlaysWithoutRewards) {
  // A start of zero disables the event, as the bar and the rewards must notice when the level
  // opens.
  RemoteVars::ForceSet("tleSummerStart", 0);
  Event(Summer).SetupEnabled();
  OpenEvent(Summer);
  EXPECT_FALSE(EventLevel().CanGetRewardMilestone());
  EXPECT_FALSE(EventInGameUI::Instance()->IsBarShowing());
  Place(TrayStickers().front());
  // The second sticker would reach the first milestone in a running event; here it leaves no flag
  // either.
  Place(TrayStickers().front());
  EXPECT_FALSE(RewardPopup().IsShowing());
  EXPECT_FALSE(Milestones().HasReached(0));
}

TEST_F(EventLevelTest, AVideoGrantsThePouchsPrizeOnceMoreAndThePopupClosesAndLetsPlayGoOn) {
  OpenEvent(Summer);
  const int hints = UserData::Powerup(PowerupType::Hint);
  Place(TrayStickers().front());
  Place(TrayStickers().front());
  ASSERT_TRUE(RewardPopup().IsShowing());
  EXPECT_TRUE(EventLevel().IsGamePaused());
  Collect();
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 1);

  RewardPopup().ButtonMultiplier_OnClick();
  // Covers the video, the second grant and the popup's closing; the test never calls Hide()
  // itself.
  RunSeconds(7);
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 2);
  EXPECT_FALSE(RewardPopup().IsShowing());
  EXPECT_FALSE(EventLevel().IsGamePaused());
  EXPECT_TRUE(Milestones().IsClaimed(0));
}

// The bar reads the placed total over the next target, and fills over the span since the last one.
TEST_F(EventLevelTest, TheBarFillsOverTheSpanToTheNextTargetAndIsFullAtIt) {
  OpenEvent(Summer);
  const ProgressBarUI& bar = ui::PartOf(Bar().GetNode(), "progressBarUI").Get<ProgressBarUI>();
  const struct {
    // The fill is (current - start) / (end - start), so 57 between 50 and 60 gives 0.7. Values
    // past the end, such as 60.4, stay at 1.
    float current, start, end, fill;
  } cases[] = {{57, 50, 60, 0.7f}, {60, 50, 60, 1}, {60.4f, 50, 60, 1}, {50, 50, 60, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.current);
    Bar().SetProgress(each.current, each.start, each.end);
    EXPECT_NEAR(bar.slider->NormalizedValue(), each.fill, 1e-4);
  }
  // The texts show the totals, 57 of 60, not the 7 of 10 that the fill is made from.
  Bar().SetProgress(57, 50, 60);
  EXPECT_EQ(TextOf(Bar(), "textCurrent"), "57");
  EXPECT_EQ(TextOf(Bar(), "textTarget"), "60");
}

TEST_F(EventLevelTest, TheStickerBeforeTheGiftBoxTicksItsPouchAndTurnsTheBarToTheGiftBox) {
  // The 27th sticker reaches milestone 8, the last pouch. The next target is then 30, which
  // belongs to the gift box.
  SaveSummer(26);
  MarkSummer("2026", 7, 7);
  OpenEvent(Summer);
  EXPECT_EQ(Bar().CurrentRewardType(), EventProgressBarUI::RewardType::Pouch);
  EXPECT_TRUE(Info().Pouches()[7]->IsChecked());
  EXPECT_FALSE(Info().Pouches()[8]->IsChecked());

  Place(TrayStickers().front());
  ASSERT_EQ(RewardPopup().MileStoneIndex(), 8);
  EXPECT_EQ(Bar().CurrentRewardType(), EventProgressBarUI::RewardType::GiftBox);
  EXPECT_EQ(TextOf(Bar(), "textTarget"), "30");
  EXPECT_TRUE(Info().Pouches()[8]->IsChecked());
  // The gift box has a list of its own, so milestone 9 is entry 0 there.
  EXPECT_TRUE(Info().GiftBoxes()[0]->IsActiveLook());
}

TEST_F(EventLevelTest, TheListTicksTheReachedRowsAndPausesTheLevelOnceWhileItShows) {
  OpenEvent(Summer);
  // The colour may be any six hex digits, so a change of palette does not break the text check.
  EXPECT_THAT(TextOf(Info().Pouches()[0], "textInfo"),
              testing::MatchesRegex("Place<br><color=#[0-9A-F]{6}>2</color> stickers"));
  EXPECT_THAT(TextOf(Info().GiftBoxes()[0], "textInfo"),
              testing::MatchesRegex("Place <color=#[0-9A-F]{6}>30</color> stickers"));
  // Labels count from one, so the pouch at index 8 is gift 9.
  EXPECT_EQ(TextOf(Info().Pouches()[8], "textGift"), "GIFT 9");

  // Takes the index of the last reached milestone. With 9, nothing remains to be aimed at, so no
  // row keeps its active look and the gift box has no particles.
  Info().SetMilestoneReached(9);
  RunSeconds(0.5);
  for (const Ref<EventRewardPouchUI>& pouch : Info().Pouches()) {
    EXPECT_TRUE(pouch->IsChecked());
    EXPECT_FALSE(pouch->IsActiveLook());
  }
  EXPECT_FALSE(Info().GiftBoxes()[0]->IsActiveLook());
  EXPECT_FALSE(Info().GiftBoxes()[0]->IsParticleShowing());

  // Going back to 0 unticks the later rows: the list follows the latest index and does not add up
  // earlier ones. The next pouch, 1, becomes the active one.
  Info().SetMilestoneReached(0);
  RunSeconds(0.5);
  EXPECT_TRUE(Info().Pouches()[0]->IsChecked());
  EXPECT_FALSE(Info().Pouches()[1]->IsChecked());
  EXPECT_TRUE(Info().Pouches()[1]->IsActiveLook());
  EXPECT_TRUE(Info().GiftBoxes()[0]->IsParticleShowing());

  Tap(ScreenRectOf(Bar().GetNode()).Center());
  ASSERT_TRUE(Info().IsShowing());
  EXPECT_TRUE(EventLevel().IsGamePaused());
  EXPECT_TRUE(EventLevel().IsShowingInGameUI());
  // Shown once more while open, and hidden once more after it has closed; the level must still end
  // up unpaused.
  Info().Show();
  RunSeconds(1);
  Info().Hide();
  RunSeconds(0.5);
  Info().Hide();
  RunSeconds(0.5);
  EXPECT_FALSE(Info().IsShowing());
  EXPECT_FALSE(EventLevel().IsGamePaused());
}

// The fade of a close that is cut short by opening the list again gives back nothing: the level
// stays paused until the list closes for good.
TEST_F(EventLevelTest, TheListOpenedAgainAsItClosesKeepsTheLevelPausedUntilItsLastClose) {
  OpenEvent(Summer);
  Info().Show();
  RunSeconds(1);
  Info().Hide();
  // Far shorter than the half second that the tests allow for a close, so the list is reopened in
  // the middle of its fade.
  RunSeconds(0.05);
  Info().Show();
  RunSeconds(1);
  // A full second is more than the first fade needed. Had its end still taken effect, the level
  // would now be running behind an open list.
  EXPECT_TRUE(EventLevel().IsGamePaused());
  EXPECT_TRUE(IsShown(ui::PartOf(Info().GetNode(), "buttonClose")));
  Info().Hide();
  RunSeconds(0.5);
  EXPECT_FALSE(EventLevel().IsGamePaused());
}

TEST_F(EventLevelTest, HomeSavesTheBoardUnderItsYearAndForgetsTheYearForTheNextLevel) {
  // A year other than the running 2026, so a board saved under the wrong one shows up in the last
  // check.
  OpenEvent(Summer, "2025");
  Place(TrayStickers().front());
  EventLevel().GoToMenu();
  EXPECT_EQ(RunUntilUncovered(), "Menu");
  // The year is cleared on the way out, so the next level opens with the event's current year
  // unless another is set.
  EXPECT_EQ(GameControllerEvent::LevelYear(), "");
  EXPECT_EQ(UserData::LoadLevelEvent(LevelMode::Custom, SummerBook, "2025").placedStickers.size(),
            1u);
  EXPECT_FALSE(UserData::HasLevelEventInfo(LevelMode::Custom, SummerBook, "2026"));
}

}  // namespace
}  // namespace peel
