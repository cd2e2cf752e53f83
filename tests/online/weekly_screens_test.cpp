/*
 * Drives the weekly rewards popup, the tournament board and the weekly result screen through
 * running scenes. The first fixture boots the game with the weekly flag on, moves from Game to
 * Menu and remembers the metadata of level 1. Its tests call the controllers or queue taps, let
 * seconds of game time pass, and then look up scene nodes by name. The second fixture opens a
 * level and shows the result screen directly, so the score and the best so far can be chosen
 * freely.
 */
#include <gmock/gmock.h>

#include "core/kit/element.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "economy/reward_library.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "menus/library/replay_ui_controller.h"
#include "online/leaderboards/view/leaderboard_view.h"
#include "online/server_manager.h"
#include "online/tournaments/tournament_level_ui_controller.h"
#include "online/weekly/weekly_introduction_popup_ui_controller.h"
#include "online/weekly/weekly_result_ui_controller.h"
#include "shell/application/feature_flags.h"
#include "shell/loading/loading_controller.h"
#include "support/contrast.h"
#include "support/game_test.h"
#include "support/level_test.h"

namespace peel {
namespace {

using testing::ElementsAre;

// The thresholds are inclusive upper ends: 5 closes the first range, so the second starts at 6,
// and 10 makes the third start at 11. Three thresholds give four texts, the last being open from
// 21 upwards.
TEST(WeeklyIntroduction, EachTierStartsOneCrownAboveTheLast) {
  EXPECT_THAT(WeeklyIntroductionPopupUIController::RequiredCrownTexts({5, 10, 20}),
              ElementsAre("1 - 5", "6 - 10", "11 - 20", "21++"));
}

class WeeklyScreensTest : public GameTest {
 protected:
  // The flag goes on before Boot, so start-up already runs with the feature enabled. The menu must
  // be uncovered before a test taps or shows anything.
  WeeklyScreensTest() {
    FeatureFlags::weeklyLeaderboardSwitch = true;
    Boot();
    LoadingController::Instance()->SceneTransition("Game", "Menu");
    EXPECT_EQ(RunUntilUncovered(), "Menu");
    RunSeconds(1);
    book = LevelMode::Normal.LoadMetadata(1);
  }
  // The flag is static and outlives the fixture, so leaving it on would leak the feature into
  // tests that run later in the same process.
  ~WeeklyScreensTest() override { FeatureFlags::weeklyLeaderboardSwitch = false; }

  // Looks up in two steps, because the second name is only searched for inside the first part.
  static Node& Widget(std::string_view parent, std::string_view name) {
    return ui::PartOf(ui::PartOf(World::Get().ActiveScene(), parent), name);
  }
  // A text counts only if its node and all the nodes above it are active. A match with
  // ElementsAre("Play") therefore proves that no second label shows on the button.
  static std::vector<std::string> ShownTexts(Node& root) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : root.FindAllInChildren<Text>()) {
      if (text->GetNode().IsActiveInHierarchy()) texts.push_back(text->PlainText());
    }
    return texts;
  }
  static TournamentLevelUIController& Board() { return *TournamentLevelUIController::Instance(); }

  const LevelMetadata* book = nullptr;
};

TEST_F(WeeklyScreensTest, TheRewardsPopupListsEveryTierWithARowForEachReward) {
  auto& popup = *WeeklyIntroductionPopupUIController::Instance();
  popup.Show();
  RunSeconds(3);
  ASSERT_TRUE(popup.IsShowing());
  const ServerManager& hub = *ServerManager::Instance();
  // The expected texts come from the hub's own thresholds, so changing the tier amounts does not
  // break this test.
  const auto crowns = WeeklyIntroductionPopupUIController::RequiredCrownTexts(
      {hub.Tier1Treshold(), hub.Tier2Treshold(), hub.Tier3Treshold()});
  const std::vector<std::string> texts = ShownTexts(Widget("WeeklyIntroductionPopup", "window"));
  for (const std::string& text : crowns) EXPECT_THAT(texts, testing::Contains(text));

  // A bundle of three gets three rows of its own, and the row it was built from hides.
  Node& tier = Widget("WeeklyIntroductionPopup", "WeeklyRewardTierUI1");
  const auto* bundle = hub.RewardTournamentTier1()->As<RewardBundleSO>();
  ASSERT_TRUE(bundle);
  int shown = 0;
  for (const Ref<WeeklyRewardItemUI>& item : tier.FindAllInChildren<WeeklyRewardItemUI>()) {
    // The bool adds 0 or 1. The contrast checks below do not skip the hidden row, so its colours
    // have to pass too.
    shown += item->GetNode().IsActive();
    const Color amount = ui::PartOf(item->GetNode(), "textRewardAmount").Get<Text>().GetColor();
    const Color ground = ui::PartOf(tier, "ground").Get<Image>().GetColor();
    EXPECT_GE(ContrastRatio(amount, ground), 4.5f) << "read on its tier";
  }
  EXPECT_EQ(shown, static_cast<int>(bundle->rewards.size()));

  // value() throws when the button offers no tap point, which fails the test here instead of
  // pressing somewhere else. The queued press and release take effect while the next frames run.
  Input::Get().QueuePress(TapPointOf(Widget("WeeklyIntroductionPopup", "buttonContinue")).value());
  Input::Get().QueueRelease();
  RunSeconds(1);
  EXPECT_FALSE(popup.IsShowing());
}

TEST_F(WeeklyScreensTest, TheBoardOpensOnceOffersPlayAgainAfterARecordAndGoesToTheHallOfFame) {
  Board().Show(*book, false);
  RunSeconds(2);
  ASSERT_TRUE(Board().IsOpened());
  EXPECT_EQ(Board().LeaderboardUI()->LeaderboardId(), ServerManager::GetTournamentId(book->title));
  EXPECT_EQ(Widget("TournamentLevelUIController", "textTitle").Get<Text>().GetText(), book->title);
  EXPECT_THAT(ShownTexts(Widget("rectBoard", "buttonPlay")), ElementsAre("Play"));

  ServerManager::Instance()->SubmitWLScore(book->title, 40);
  RunSeconds(1);
  Board().Hide();
  RunSeconds(1);
  EXPECT_FALSE(Board().IsOpened());
  Board().Show(*book, false);
  RunSeconds(2);
  // This Show arrives while the board is still open from the call before, with no Hide between
  // them. Only the second argument differs, and the button must now read "Play Again".
  Board().Show(*book, true);
  RunSeconds(1);
  EXPECT_FALSE(ui::PartOf(World::Get().ActiveScene(), "leaderboardHorizontalUI").IsActive());
  EXPECT_THAT(ShownTexts(Widget("rectBoard", "buttonPlay")), ElementsAre("Play Again"));

  Board().ShowHallOfFame();
  RunSeconds(2);
  EXPECT_TRUE(Board().IsShowingHoF());
  EXPECT_EQ(
      Widget("TournamentLevelUIController", "hallOfFameUI").Get<LeaderboardView>().LeaderboardId(),
      "HOF_WEEKLY_TOURNAMENT__All Time");
  // Rivals have crowns, so the hall of fame is not empty.
  EXPECT_FALSE(Widget("TournamentLevelUIController", "rectEmptyGroup").IsActiveInHierarchy());
  // The same call closed the board earlier, when the weekly list was up. What Hide does therefore
  // depends on the view that is showing.
  Board().Hide();
  RunSeconds(2);
  EXPECT_TRUE(Board().IsOpened()) << "from the hall of fame it goes back to the weekly list";
  EXPECT_TRUE(Board().IsShowingWl());

  // Saves progress first, since otherwise the check after the click would hold even if nothing
  // were deleted. That check runs before another frame does, so the click itself must remove the
  // save.
  UserData::SaveLevel(LevelMode::Normal, book->levelNumber, {.orthoSize = 12});
  Board().ButtonPlay_OnClick();
  EXPECT_FALSE(UserData::HasLevelInfo(LevelMode::Normal, book->levelNumber));
  EXPECT_EQ(RunUntilUncovered(), "Game");
}

TEST_F(WeeklyScreensTest, TheBoardAlongTheBottomRisesOverTheCompletedBooksPopup) {
  ReplayUIController::Instance()->Show(LevelMode::Normal, book->levelNumber);
  RunSeconds(1);
  Input::Get().QueuePress(TapPointOf(Widget("ReplayPopup", "buttonTournament")).value());
  Input::Get().QueueRelease();
  RunSeconds(2);
  ASSERT_TRUE(Board().IsOpened());
  EXPECT_TRUE(TapPointOf(ui::PartOf(World::Get().ActiveScene(), "leaderboardHorizontalUI")));
  // The popup's own close button closes both.
  EXPECT_FALSE(Widget("TournamentLevelUIController", "buttonClose").IsActiveInHierarchy());
  // Only the popup's button is tapped, yet the board has to close along with it.
  Input::Get().QueuePress(TapPointOf(Widget("ReplayPopup", "buttonClose")).value());
  Input::Get().QueueRelease();
  RunSeconds(1);
  EXPECT_FALSE(Board().IsOpened());
}

TEST_F(WeeklyScreensTest, AnEndedWindowThatTheServerStillReportsReloadsTheBoardOnce) {
  Board().Show(*book, false);
  RunSeconds(2);
  // Counts the requests for records journaled so far. The total only means something when compared
  // with an earlier one.
  const auto loads = [this] {
    return std::ranges::count_if(Journaled("server", "rpc"), [](const JsonReader& call) {
      return call["id"].Text() == "KT_ListLeaderboardRecords";
    });
  };
  const auto opened = loads();
  // The event is raised by hand and the server clock stays put, so the server goes on reporting
  // the same window.
  Board().LeaderboardUI()->onDurationEnded.Raise();
  RunSeconds(2);
  const auto reloaded = loads();
  EXPECT_GT(reloaded, opened);
  // Each further end gets two seconds to send a request, and the total must not move. Otherwise a
  // window that keeps ending would cost a request every time.
  for (int again = 0; again < 3; ++again) {
    Board().LeaderboardUI()->onDurationEnded.Raise();
    RunSeconds(2);
  }
  EXPECT_EQ(loads(), reloaded);
}

class WeeklyResultTest : public LevelTest {
 protected:
  /// Opens a fresh level, and shows its weekly result with that score against that best.
  void ShowResult(int score, int oldScore) {
    Open(LevelMode::Normal, 1);
    WeeklyResultUIController::Instance()->Show(score, oldScore, 500, {});
    RunSeconds(3);
  }
  static Node& Widget(std::string_view name) {
    return ui::PartOf(ui::PartOf(Game().GetNode().Root(), "WeeklyResultUIController"), name);
  }
};

TEST_F(WeeklyResultTest, OnlyABetterScoreThanTheBestSoFarIsANewHighScore) {
  Boot();
  struct Case {
    int score, oldScore;
    bool isNewHighScore;
  };
  // The comparison is strict: 50 beats 40, but 40 only equals 40. INT32_MAX is a best that no int
  // score can beat, so 50 against it is no record either.
  const Case cases[] = {{50, 40, true}, {40, 40, false}, {50, INT32_MAX, false}};
  for (const Case& shown : cases) {
    // Each case opens its level anew, so panels left active by the case before cannot decide this
    // one.
    ShowResult(shown.score, shown.oldScore);
    EXPECT_EQ(Widget("rectNewHighScore").IsActiveInHierarchy(), shown.isNewHighScore)
        << shown.oldScore;
    EXPECT_EQ(Widget("rectScoreInformation").IsActiveInHierarchy(), !shown.isNewHighScore);
    EXPECT_TRUE(TournamentLevelUIController::Instance()->IsOpened());
    EXPECT_TRUE(TapPointOf(Widget("buttonMenu")));
  }
}

TEST_F(WeeklyResultTest, WithoutTheBoardTheScoreAndTheWayToTheMenuStillShow) {
  // The setting is handed to Boot, so it is in place before the result screen is shown.
  Boot(R"({"app": {"hideResultUIBoard": true}})");
  ShowResult(50, 40);
  EXPECT_FALSE(TournamentLevelUIController::Instance()->IsOpened());
  EXPECT_TRUE(Widget("scoreText").IsActiveInHierarchy());
  EXPECT_FALSE(Widget("rectBoardSlot").IsActiveInHierarchy());
  EXPECT_FALSE(Widget("buttonDownload").IsActiveInHierarchy());
  EXPECT_TRUE(TapPointOf(Widget("buttonMenu")));
}

}  // namespace
}  // namespace peel
