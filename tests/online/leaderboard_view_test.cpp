/*
 * Tests the leaderboard view by binding it to a board and reading the rows, texts and nodes that
 * follow, and also checks the timer text, the ranking of subgroups and a single row. The usual
 * path is RankPlayer for a score, Board for a view, then SetLeaderboardId or ChangeMode to start a
 * load, whose rows arrive only as frames run. The fixture collects the view's signals in failures
 * and loaded, so a test can tell how often something happened as well as what is shown. The row
 * tests build on the same fixture with one row in place of a board.
 */
#include "online/leaderboards/view/leaderboard_view.h"

#include <gmock/gmock.h>

#include "core/theme/art.h"
#include "core/widgets/layout/recycling_list_view.h"
#include "engine/base/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/leaderboards/leaderboards_followed_user_manager.h"
#include "online/leaderboards/leaderboards_manager.h"
#include "online/leaderboards/tournaments_manager.h"
#include "online/leaderboards/view/score_record_view.h"
#include "support/online_test.h"

namespace peel {
namespace {

using Mode = LeaderboardView::Mode;

class LeaderboardViewTest : public OnlineTest {
 protected:
  LeaderboardViewTest() {
    // Clears the followed users, so a test does not start with those that another one followed.
    LeaderboardsFollowedUserManager::Reset();
    Screen::Get().Resize(540, 960);
    // The canvas was made before this body ran, so it is fitted again once the screen has its new
    // size.
    canvas.Fit();
    RunSeconds(0.5);
  }

  LeaderboardView& Board(LeaderboardViewSettings settings = {}) {
    Ref<LeaderboardView> view;
    LeaderboardBoard("board", std::move(settings)).Into(view).Size(1000, 1900).Build(root);
    // Connected before the first frames run, so no early signal is missed. The counters belong to
    // the fixture and add up over all boards a test builds.
    view->onConnectFailed.Connect(&scene, [this] { ++failures; });
    view->onLeaderboardLoaded.Connect(
        &scene, [this](int32_t rows, bool hasOwn) { loaded.emplace_back(rows, hasOwn); });
    RunFrames();
    return *view;
  }

  /// Gives the player the score that ranks them `rank` on the world's board of 120 rivals.
  void RankPlayer(int rank) {
    // For rank 80 the rival at index 78 is the 79th, and one point less than its score puts the
    // player just below it. The rank must lie between 2 and 121, as at() throws outside that, and
    // the player must have no record yet, or they would be among the loaded rows.
    const auto rivals = Await(LeaderboardsManager::LoadLeaderboardRecords("GLOBAL", "", 120));
    const int32_t above = rivals.records.value().at(static_cast<size_t>(rank - 2)).score;
    ASSERT_TRUE(Await(TournamentsManager::RecordScore("GLOBAL", above - 1)));
  }

  static std::string Self() { return GameServer::Get().Session().value().userId; }
  static bool IsShown(const Ref<Node>& node) { return node->IsActiveInHierarchy(); }

  /// The text on each list item that shows, top first.
  static std::vector<std::string> ShownNames(const LeaderboardView& view) {
    std::vector<std::string> names;
    const RecyclingListView& list = *view.Parts().recyclingListView;
    for (int row = 0; row < list.RowCount(); ++row) {
      const Ref<Node> item = list.GetRowItem(row);
      // A row without an item at present is left out, so the names cover only what the list has
      // built.
      if (!item) continue;
      const ScoreRecordView& record = item->Get<LeaderboardEntry>().RecordView();
      // An item whose record view is inactive is showing the separator in its place.
      names.push_back(record.GetNode().IsActive() ? record.GetParts().userNameText->GetText()
                                                  : "separator");
    }
    return names;
  }

  Canvas& canvas = Canvas::Create(scene, "canvas");
  // Refers to the canvas's node, so it must stay declared after canvas.
  Node& root = canvas.GetNode();
  int failures = 0;
  std::vector<std::pair<int32_t, bool>> loaded;
};

TEST_F(LeaderboardViewTest, ASummaryEndsWithThePlayerBelowTheTopAndThenTheSeparator) {
  RankPlayer(80);
  LeaderboardView& view = Board();
  view.SetLeaderboardId("GLOBAL", false, true);
  RunSeconds(1);

  const auto& rows = view.Records();
  // The 50 top rows, then the player from further down, then the separator.
  ASSERT_EQ(rows.size(), 52u);
  for (size_t i = 0; i < 50; ++i) EXPECT_EQ(rows[i].rank, static_cast<int>(i) + 1);
  EXPECT_EQ(rows[50].ownerId, Self());
  // A loose bound, because rivals with equal scores could shift the player a little from 80.
  EXPECT_GT(rows[50].rank, 70);
  EXPECT_TRUE(rows[51].isSeparator);
  EXPECT_EQ(view.PlayerRecord().ownerId, Self());
  // One signal for the whole summary: its count includes the player's row and the separator, and
  // the flag says the player's record was found.
  EXPECT_EQ(loaded, (std::vector<std::pair<int32_t, bool>>{{52, true}}));
  EXPECT_FALSE(IsShown(view.Parts().loadingText));
  EXPECT_TRUE(IsShown(view.Parts().playerRecordView->GetNode()));
  EXPECT_EQ(view.Parts().playerRecordView->GetParts().rankText->GetText(),
            std::to_string(rows[50].rank));
  // The pinned row wakes only once it is set up, and must keep what it was given.
  EXPECT_TRUE(view.Parts().playerRecordView->GetParts().editImage->IsEnabled());

  // The last row has to be scrolled to, since a row out of view may have no item to look at.
  view.Parts().recyclingListView->ScrollToRow(51);
  RunFrames(3);
  const Ref<Node> last = view.Parts().recyclingListView->GetRowItem(51);
  ASSERT_TRUE(last);
  EXPECT_EQ(ui::PartOf(*last, "topText").Get<Text>().GetText(), "TOP 50");
  // No rival's row has been left with the player's name.
  const std::string ownName = view.Parts().playerRecordView->GetParts().userNameText->GetText();
  const std::vector<std::string> names = ShownNames(view);
  // The pinned row lies outside the list and is not counted, so the name appears once and not
  // twice.
  EXPECT_EQ(std::count(names.begin(), names.end(), ownName), 1) << ownName;
}

TEST_F(LeaderboardViewTest, TheSeparatorFollowsOnlyAListOfMoreThanSixRows) {
  RankPlayer(80);
  // A batch of 5 plus the player makes 6 rows, which is not more than six, so no separator. A
  // batch of 6 plus the player makes 7, and the separator brings it to 8.
  for (const auto& [batch, rows, separated] : {std::tuple{5, 6u, false}, {6, 8u, true}}) {
    LeaderboardView& view = Board({.loadBatchSize = batch});
    view.SetLeaderboardId("GLOBAL", false, true);
    RunSeconds(1);
    ASSERT_EQ(view.Records().size(), rows) << batch;
    EXPECT_EQ(view.Records().back().isSeparator, separated) << batch;
    // Destroyed at once, so the next board is not built beside this one under the same root.
    view.GetNode().DestroyNow();
  }
}

TEST_F(LeaderboardViewTest, AroundThePlayerShowsItsNeighboursOrElseTheTopTen) {
  LeaderboardView& view = Board();
  // With no record the server answers no rows at all, and the top ten stand in.
  view.SetLeaderboardId("GLOBAL", true, true);
  RunSeconds(1);
  ASSERT_EQ(view.Records().size(), 10u);
  EXPECT_EQ(view.Records()[9].rank, 10);
  EXPECT_FALSE(IsShown(view.Parts().playerRecordView->GetNode()));

  RankPlayer(80);
  // The same id and flag as before must still load again, because the player has a record now.
  view.SetLeaderboardId("GLOBAL", true, true);
  RunSeconds(1);
  // Five rows above, the player at index 5 and five below. A player ranked 80 would have rank 75
  // in the first row.
  ASSERT_EQ(view.Records().size(), 11u);
  EXPECT_EQ(view.Records()[5].ownerId, Self());
  EXPECT_EQ(view.Records().front().rank, view.Records()[5].rank - 5);
  // The player's row has an item although the test never scrolled to it.
  EXPECT_TRUE(view.Parts().recyclingListView->GetRowItem(5));
}

TEST_F(LeaderboardViewTest, TheTopListLoadsTheNextPageAtThreeQuartersOneAtATime) {
  RankPlayer(80);
  LeaderboardView& view = Board();
  // The summary comes first because it finds the player's record, which the top list then keeps
  // pinned.
  view.SetLeaderboardId("GLOBAL", false, true);
  RunSeconds(1);
  view.ChangeMode(Mode::Scrollable);
  RunSeconds(1);
  ASSERT_EQ(view.Records().size(), 50u);
  // The player found by the summary stays pinned below the top list.
  EXPECT_TRUE(IsShown(view.Parts().playerRecordView->GetNode()));

  // Three quarters of 50 rows is 37.5. Row 30 is well short of that and loads nothing, while
  // scrolling to row 37 starts the next page.
  view.Parts().recyclingListView->ScrollToRow(30);
  RunSeconds(1);
  EXPECT_EQ(view.Records().size(), 50u);
  view.Parts().recyclingListView->ScrollToRow(37);
  // Only a few frames, so the status is seen while the page is still on its way; a full second
  // would let it finish.
  RunFrames(3);
  EXPECT_EQ(view.NextLoadStatus(), LeaderboardView::NextRecordLoadStatus::InProgress);
  RunSeconds(1);
  EXPECT_EQ(view.Records().size(), 100u);
  view.Parts().recyclingListView->ScrollToRow(80);
  RunSeconds(1);
  // 120 rivals and the player make 121, so the third page adds only 21 rows. The unbroken ranks
  // below show that no row is doubled or lost where the pages meet.
  ASSERT_EQ(view.Records().size(), 121u);
  for (size_t i = 0; i < view.Records().size(); ++i) {
    EXPECT_EQ(view.Records()[i].rank, static_cast<int>(i) + 1);
  }
}

TEST_F(LeaderboardViewTest, OnlyTheLastOfQuickSwitchesFillsTheList) {
  RankPlayer(80);
  LeaderboardView& view = Board();
  const std::string local = Await(TournamentsManager::GetClosestTournament("")).value().id;
  // Fetched directly as the reference for what the view must end up with.
  const auto localRows = Await(LeaderboardsManager::LoadLeaderboardRecords(local, "", 50));
  view.SetLeaderboardId("GLOBAL", false, true);
  // So few frames pass between the switches that the earlier loads are overtaken. Their late
  // answers must neither add rows nor raise a signal, hence the single entry in loaded at the end.
  RunFrames(2);
  view.SetLeaderboardId(local, false, true);
  RunFrames(1);
  view.ChangeMode(Mode::Scrollable);
  RunSeconds(2);
  EXPECT_EQ(view.LeaderboardId(), local);
  ASSERT_EQ(view.Records().size(), localRows.records.value().size());
  for (size_t i = 0; i < view.Records().size(); ++i) {
    EXPECT_EQ(view.Records()[i].ownerId, (*localRows.records)[i].ownerId);
  }
  EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(LeaderboardViewTest, AModeChosenBeforeTheTournamentAnswersKeepsItsTitleAndTimeLeft) {
  RankPlayer(80);
  LeaderboardView& view = Board();
  view.SetLeaderboardId("GLOBAL", false, true);
  // Follows the binding with no frame between, so the tournament cannot have answered yet. The new
  // list must not cost the board its title or timer.
  view.ChangeMode(Mode::Scrollable);
  RunSeconds(1);
  const LeaderboardViewParts& parts = view.Parts();
  EXPECT_EQ(parts.titleText->GetText(), "Global");
  EXPECT_TRUE(IsShown(parts.timer));
  // ToTimer ends in minutes only when at least a day is left; below that it ends in seconds.
  EXPECT_THAT(parts.durationText->GetText(), ::testing::EndsWith("m"));
  EXPECT_EQ(view.Records().size(), 50u);
  EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(LeaderboardViewTest, OfflineTheFailedTextShowsInsteadOfLoadingForEver) {
  LeaderboardView& view = Board();
  services->SetMode("network", "fail");
  RunSeconds(0.5);
  view.SetLeaderboardId("GLOBAL", false, true);
  RunSeconds(1);
  // One failed binding must be reported once.
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(IsShown(view.Parts().failedText));
  EXPECT_FALSE(IsShown(view.Parts().loadingText));

  services->SetMode("network", "ok");
  RunSeconds(1);
  view.SetLeaderboardId("GLOBAL", false, true);
  RunSeconds(1);
  EXPECT_FALSE(IsShown(view.Parts().failedText));
  services->SetMode("network", "fail");
  RunSeconds(0.5);
  // A reload while offline must not leave "loading" up.
  view.ChangeMode(Mode::Scrollable);
  RunSeconds(1);
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(IsShown(view.Parts().failedText));
  EXPECT_FALSE(IsShown(view.Parts().loadingText));
  // The rows loaded while online must go too, or they would stay under the failure text.
  EXPECT_TRUE(view.Records().empty());
}

TEST_F(LeaderboardViewTest, AListModeAfterAFailedBindingAsksForTheBoardAgain) {
  LeaderboardView& view = Board();
  // Offline before the badge boards were known, the popup has no id to bind.
  view.SetLeaderboardId("", false, true);
  RunSeconds(1);
  ASSERT_EQ(failures, 1);
  view.ChangeMode(Mode::Scrollable);
  RunSeconds(1);
  EXPECT_EQ(failures, 2) << "a list of no board must say so again";
  EXPECT_TRUE(IsShown(view.Parts().failedText));
  EXPECT_FALSE(IsShown(view.Parts().loadingText));

  // The board itself failed, and the list is chosen once the server is back.
  services->SetMode("network", "fail");
  RunSeconds(0.5);
  view.SetLeaderboardId("GLOBAL", false, true);
  RunSeconds(1);
  ASSERT_EQ(failures, 3);
  services->SetMode("network", "ok");
  RunSeconds(1);
  // Choosing a mode has to repeat the whole binding here, not just the list: the title and the
  // timer come from the board, which never arrived.
  view.ChangeMode(Mode::Summary);
  RunSeconds(1);
  EXPECT_EQ(view.Parts().titleText->GetText(), "Global");
  EXPECT_TRUE(IsShown(view.Parts().timer));
  EXPECT_FALSE(IsShown(view.Parts().failedText));
  EXPECT_EQ(view.CurrentMode(), Mode::Summary);
  EXPECT_FALSE(view.Records().empty());
  // Still the two from the empty id and the one from the lost network; the recovery adds none.
  EXPECT_EQ(failures, 3);
}

TEST_F(LeaderboardViewTest, AnUnknownBoardFails) {
  LeaderboardView& view = Board();
  view.SetLeaderboardId("NO_SUCH_BOARD", false, false);
  RunSeconds(1);
  // The network is up in this test, so the failure comes from the id alone.
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(IsShown(view.Parts().failedText));
  EXPECT_TRUE(view.Records().empty());
}

TEST_F(LeaderboardViewTest, ThePodiumTakesTheFirstRowsOutOfTheList) {
  // Two followed rivals for a podium of three places, so one place has to stay empty.
  for (const char* rival : {"rival-003", "rival-009"}) {
    ASSERT_TRUE(Await(LeaderboardsFollowedUserManager::FollowUser(rival)));
  }
  LeaderboardView& view = Board({.mode = Mode::Followed, .showSpecialTopThree = true});
  view.SetLeaderboardId("GLOBAL", false, true);
  RunSeconds(1);
  const LeaderboardViewParts& parts = view.Parts();
  // Both rows went to the podium, which leaves the list empty and its viewport hidden.
  EXPECT_TRUE(view.Records().empty());
  EXPECT_TRUE(IsShown(parts.specialTopThreeParent));
  EXPECT_FALSE(IsShown(parts.viewport));
  for (size_t place = 0; place < 3; ++place) {
    const Node& podium = parts.rankedRecordViews[place]->GetNode();
    EXPECT_EQ(podium.IsActive(), place < 2);
    // With two on the podium they stand at the positions meant for two.
    if (place < 2) EXPECT_EQ(podium.AnchoredPosition(), parts.rankedRecordTwoPosition[place]);
  }
}

TEST(LeaderboardView, ToTimerShowsDaysOrElseSeconds) {
  // From one day on the text drops the seconds: 86400 + 3600 + 60 + 1 is "1d 1h 1m". Below a day
  // it drops the days instead, and 3725 is 3600 + 120 + 5, "1h 2m 5s". 86400 and 86399 stand on
  // either side of the switch.
  const std::pair<int64_t, const char*> cases[] = {
      {86400 + 3600 + 60 + 1, "1d 1h 1m"},
      {3725, "1h 2m 5s"},
      {86400, "1d 0h 0m"},
      {86399, "23h 59m 59s"},
      {0, "0h 0m 0s"},
      {10 * 86400 + 59, "10d 0h 0m"},
  };
  for (const auto& [seconds, text] : cases) {
    // The extra half second must be cut off, not rounded up: 86399.5 seconds is still "23h 59m
    // 59s" and not a full day.
    EXPECT_EQ(LeaderboardView::ToTimer(TimeSpan::FromSeconds(static_cast<double>(seconds)) +
                                       TimeSpan::FromTicks(TimeSpan::TicksPerSecond / 2)),
              text);
  }
}

TEST(LeaderboardView, SubGroupsAreRankedByScoreAndAreOnePage) {
  // The ranks that come in do not fit the scores, so they have to be written anew from 1. Rows a
  // and c tie at 10 and still get separate ranks, 3 and 4, with a first as in the input. The
  // cursor is emptied so that no further page is asked for.
  LeaderboardRecordList page{
      .records = std::vector<LeaderboardRecord>{{.ownerId = "a", .rank = 7, .score = 10},
                                                {.ownerId = "b", .rank = 3, .score = 30},
                                                {.ownerId = "c", .rank = 9, .score = 10},
                                                {.ownerId = "d", .rank = 1, .score = 20}},
      .nextCursor = "more"};
  LeaderboardView::ProcessLeaderboardRecordsForSubGroups(page);
  std::vector<std::pair<std::string, int>> ranked;
  for (const auto& row : *page.records) ranked.emplace_back(row.ownerId, row.rank);
  EXPECT_EQ(ranked,
            (std::vector<std::pair<std::string, int>>{{"b", 1}, {"d", 2}, {"a", 3}, {"c", 4}}));
  EXPECT_TRUE(page.nextCursor.empty());
}

class ScoreRecordViewTest : public LeaderboardViewTest {
 protected:
  // Builds one row under the fixture's root and runs frames before handing it out, so the tests
  // set up a row that is already live.
  ScoreRecordView& Row() {
    Ref<ScoreRecordView> row;
    ui::ScoreRecord("row").Into(row).Width(1000).Build(root);
    RunFrames();
    return *row;
  }
};

TEST_F(ScoreRecordViewTest, ARowShowsItsOwnPlayerWhateverItShowedBefore) {
  ScoreRecordView& row = Row();
  const ScoreRecordView::Parts& parts = row.GetParts();
  // The third argument marks the player's own row. Starting with the player at rank 1 leaves a
  // medal, a colour and an edit button that the rivals below must not inherit.
  row.Setup({.ownerId = "me", .rank = 1, .username = "me1", .score = 900},
            {.ownerId = "me", .displayname = "Player1234"}, true, true);
  row.SetDisplayName("Renamed");
  EXPECT_EQ(parts.userNameText->GetText(), "Renamed");
  // The gold medal on the player's own colour, and the edit button.
  EXPECT_TRUE(parts.rankImage->IsEnabled());
  EXPECT_FALSE(parts.rankText->IsEnabled());
  EXPECT_EQ(parts.rankImage->GetSprite(), ui::IconSprite("1st-place-medal"));
  EXPECT_EQ(parts.backgroundImage->GetColor(), ScoreRecordView::OwnerColor);
  EXPECT_TRUE(parts.editImage->IsEnabled());
  EXPECT_TRUE(parts.editButton->IsInteractable());

  // Recycled for rivals: one whose profile came, one whose did not, one with tags in its name.
  const std::tuple<UserProfileData, std::string> rivals[] = {
      {{.ownerId = "r1", .username = "rival1", .displayname = "SunnyOtter"}, "SunnyOtter"},
      {{}, "rival2"},
      {{.ownerId = "r3", .displayname = "<b>Bold</b>"}, "<b>Bold</b>"},
  };
  // The same row and the same record are used each time and only the profile changes. With an
  // empty profile the name falls back to the record's "rival2"; tags in a name appear as plain
  // characters because rich text is off.
  for (const auto& [profile, name] : rivals) {
    row.Setup({.ownerId = "r", .rank = 12, .username = "rival2", .score = 40}, profile, false,
              true);
    EXPECT_EQ(parts.userNameText->GetText(), name);
    EXPECT_FALSE(parts.userNameText->IsRichText());
    EXPECT_EQ(parts.rankText->GetText(), "12");
    EXPECT_EQ(parts.scoreText->GetText(), "40");
    EXPECT_TRUE(parts.rankText->IsEnabled());
    EXPECT_FALSE(parts.rankImage->IsEnabled());
    EXPECT_EQ(parts.backgroundImage->GetColor(), ScoreRecordView::DefaultColor);
    EXPECT_FALSE(parts.editImage->IsEnabled());
    EXPECT_FALSE(parts.editButton->IsInteractable());
    // Checked with no frame run since Setup: the row must not count an earlier player's picture as
    // this one's.
    EXPECT_FALSE(row.IsAvaFrameInitialized());
  }
}

}  // namespace
}  // namespace peel
