/*
 * Checks how tournaments are chosen from a list, then runs board, tournament and follow calls
 * against the server that the fixture provides. The two TournamentChoice tests are plain function
 * calls with fixed inputs. The rest wait for answers with Await and move the clocks by hand, so a
 * week or an hour passes at once. What a test records stays on the server across a relaunch, and
 * later steps in a test build on the scores and follows of earlier ones.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "online/leaderboards/leaderboards_followed_user_manager.h"
#include "online/leaderboards/leaderboards_manager.h"
#include "online/leaderboards/tournament_choice.h"
#include "online/leaderboards/tournament_countdown.h"
#include "online/leaderboards/tournaments_manager.h"
#include "support/online_test.h"

namespace peel {
namespace {

using Codes = std::vector<std::string>;
using Boards = LeaderboardsManager;
using Followed = LeaderboardsFollowedUserManager;
using Tournaments = TournamentsManager;

// Puts both lists in a single region entry, so leaving out subRegions limits the tournament by
// country alone.
TournamentData Limited(std::string id, Codes countries, Codes subRegions = {}) {
  TournamentData tournament{{std::move(id)}};
  tournament.metadata = {TournamentRegion{std::move(countries), std::move(subRegions)}};
  return tournament;
}

TEST(TournamentChoice, PicksByCountryThenFallsBackOnTheWildcards) {
  const TournamentData global{{"GLOBAL"}};
  const auto us = Limited("us", {"US"});
  const auto france = Limited("fr", {"FR"});
  const auto america = Limited("america", {"US", "CA"});
  const auto ontario = Limited("on", {"CA"}, {"ON"});
  const auto anyProvince = Limited("any", {"CA"}, {"**"});
  // The player is in CA. With no CA tournament the US one stands in, and the French one does not.
  // A "**" sub-region is taken where the named "ON" is passed over. GLOBAL is kept beside a
  // country match. With ON and FR alone nothing is chosen. The ids are compared in order, so the
  // order of the result counts too.
  const std::pair<std::vector<TournamentData>, Codes> cases[] = {
      {{us, france}, {"us"}},
      {{us, ontario, anyProvince}, {"any"}},
      {{us, global, france, america}, {"GLOBAL", "america"}},
      {{ontario, france}, {}},
  };
  Random random(1);
  for (const auto& [all, expected] : cases) {
    Codes ids;
    for (const auto& each : ChooseTournaments(all, "CA", true, random).tournaments) {
      ids.push_back(each.id);
    }
    EXPECT_EQ(ids, expected);
  }

  // With the flag off, a single tournament comes back, and an assigned region of "ON" must go with
  // "on" and no other. Which one is drawn is left open, so the test does not depend on the random
  // sequence. value_or treats a missing region and an empty one alike.
  for (int draw = 0; draw < 20; ++draw) {
    const TournamentChoice choice = ChooseTournaments({global, ontario}, "CA", false, random);
    ASSERT_EQ(choice.tournaments.size(), 1u);
    EXPECT_EQ(choice.assignedRegion.value_or(""), choice.tournaments[0].id == "on" ? "ON" : "");
  }
}

TEST(TournamentChoice, TheClosestIsTheOneThatStartsOrEndsSoonest) {
  const auto window = [](std::string id, int64_t start, int64_t end) {
    TournamentData tournament{{std::move(id)}};
    tournament.startActive = start;
    tournament.endActive = end;
    return tournament;
  };
  // GLOBAL ends at 1, sooner than anything added later, yet it is never the answer: alone in the
  // list it gives null.
  std::vector<TournamentData> list{window("GLOBAL", -1, 1)};
  EXPECT_EQ(ClosestTournament(list, 0), nullptr);
  // At time 0 "long" is running, so its end in 7200 counts, while "soon" has yet to begin, so its
  // start in 600 counts and wins.
  list.insert(list.end(), {window("long", -1, 7200), window("soon", 600, 9999)});
  EXPECT_EQ(ClosestTournament(list, 0)->id, "soon");
  // An end in 300 beats the start in 600, and of two equal tournaments the earlier in the list is
  // kept.
  list.insert(list.end(), {window("ending", -1, 300), window("tied", -1, 300)});
  EXPECT_EQ(ClosestTournament(list, 0)->id, "ending");
}

class LeaderboardsTest : public OnlineTest {
 protected:
  // The follow list is reached through static calls and outlives a fixture, so it is reset here to
  // keep one test's follows out of the next.
  LeaderboardsTest() {
    Followed::Reset();
    RunSeconds(0.5);
  }

  /// The last call's id and the fields after "bundleId".
  std::string LastRequest() {
    const JsonReader call = Journaled("server", "rpc").back();
    const std::string request = call["request"].Text();
    const std::string opening = R"({"bundleId":"com.peelpage.game",)";
    EXPECT_TRUE(request.starts_with(opening)) << request;
    // Puts back the brace that was cut off with the opening. The check above does not stop the
    // function, so a request shorter than the opening makes substr throw.
    return call["id"].Text() + " {" + request.substr(opening.size());
  }
};

TEST_F(LeaderboardsTest, PagesThroughARankedBoardAndFindsThePlayerOnIt) {
  // The player has no score yet, so there is no row to centre the list on and no records come
  // back.
  EXPECT_FALSE(Await(Boards::LoadLeaderboardRecordsAroundPlayer("GLOBAL", 11)).records);
  EXPECT_EQ(LastRequest(),
            R"(KT_ListLeaderboardRecords {"leaderboardId":"GLOBAL","limit":11,"aroundUser":true})");

  EXPECT_TRUE(Await(Tournaments::RecordScore("GLOBAL", 100)));
  EXPECT_EQ(LastRequest(), R"(KT_WriteTournamentRecord {"leaderboardId":"GLOBAL","score":100})");
  // The call succeeds although 3 is below the 100 already recorded. The best score stays, which
  // the last check of this test confirms.
  EXPECT_TRUE(Await(Tournaments::RecordScore("GLOBAL", 3)));

  Relaunch();
  RunSeconds(0.5);
  std::vector<LeaderboardRecord> rows;
  LeaderboardRecordList page;
  do {
    // An empty cursor asks for the first page and also marks the last one, hence a loop that tests
    // after the call. At 50 rows a page, 121 rows need at least three calls.
    page = Await(Boards::LoadLeaderboardRecords("GLOBAL", page.nextCursor, 50));
    rows.insert(rows.end(), page.records.value().begin(), page.records->end());
  } while (!page.nextCursor.empty());
  ASSERT_EQ(rows.size(), 121u);
  // Starts at 1 because a row is compared with the one before it. Ranks must run on without gaps
  // across page borders, while equal scores may stand next to each other.
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].rank, static_cast<int>(i) + 1);
    EXPECT_LE(rows[i].score, rows[i - 1].score);
  }

  const auto around = Await(Boards::LoadLeaderboardRecordsAroundPlayer("GLOBAL", 11)).records;
  ASSERT_EQ(around.value().size(), 11u);
  // Index 5 is the middle of 11 rows, with five on either side of the player.
  EXPECT_EQ((*around)[5].ownerId, GameServer::Get().Session()->userId);
  EXPECT_EQ((*around)[5].score, 100);
}

TEST_F(LeaderboardsTest, FailedCallsGiveNeutralResults) {
  EXPECT_FALSE(Await(Tournaments::GetTournament("nonsense")));
  EXPECT_FALSE(Await(Tournaments::JoinTournament("nonsense")));
  EXPECT_TRUE(HasLogged("Unable to join tournament nonsense: No such tournament"));

  // From here on requests fail, and callers must get empty or false answers instead of an
  // exception.
  services->SetMode("network", "fail");
  EXPECT_FALSE(Await(Boards::LoadLeaderboardRecordsOfFollowedUsers("GLOBAL", 5)).records);
  EXPECT_TRUE(
      HasLogged("Rpc response fail: ListLeaderboardRecordsOfFollowedUsers rpc is not successful"));
  EXPECT_FALSE(Await(Tournaments::GetClosestTournament("IE")));
  EXPECT_FALSE(Await(Followed::Init()));
  EXPECT_FALSE(Followed::IsInitialized());
}

TEST_F(LeaderboardsTest, FollowsAndUnfollows) {
  EXPECT_TRUE(Await(Followed::FollowUser("rival-007")));
  EXPECT_FALSE(Await(Followed::FollowUser("nobody")));
  // Following went to the server, but the local list is not loaded until Init, so this still
  // answers false. Unfollowing below changes the loaded list straight away.
  EXPECT_FALSE(Followed::IsUserFollowed("rival-007"));
  EXPECT_TRUE(Await(Followed::Init()));
  EXPECT_TRUE(Followed::IsUserFollowed("rival-007"));

  const auto rows = Await(Boards::LoadLeaderboardRecordsOfFollowedUsers("GLOBAL", 50)).records;
  ASSERT_EQ(rows.value().size(), 1u);
  EXPECT_EQ(rows->front().ownerId, "rival-007");

  EXPECT_TRUE(Await(Followed::UnfollowUser("rival-007")));
  EXPECT_FALSE(Followed::IsUserFollowed("rival-007"));
}

TEST_F(LeaderboardsTest, AWeeklyTournamentEndsWithANoticeAndCrownsToClaimOnce) {
  const std::string id = "TOURNAMENT_WEEKLY_Forest_Walk";
  std::vector<TournamentEndedMessage> notices;
  Tournaments::Init();
  // Connected before the clock moves, as the notice is raised while the game runs on after the
  // shift.
  Tournaments::OnTournamentEnded.Connect(
      &scene, [&](const TournamentEndedMessage& notice, bool&) { notices.push_back(notice); });
  // High enough to put the player first, which the notice's rank of 1 relies on.
  EXPECT_TRUE(Await(Tournaments::RecordScore(id, 999'999)));
  const TournamentData tournament = Await(Tournaments::GetTournament(id)).value();
  EXPECT_EQ(tournament.GetShortId(), id);
  EXPECT_GT(tournament.GetEndActive(), Clock::Get().LocalNow());
  EXPECT_TRUE(Await(Tournaments::GetRewardsToClaim<RewardBase>(id)).empty());

  // Seven days reach past the end of a weekly tournament whatever the weekday at the start.
  services->GetServerClock().Shift(TimeSpan::FromDays(7));
  RunSeconds(0.5);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].GetShortTournamentId(), id);
  EXPECT_EQ(notices[0].rank, 1);
  // The board has begun afresh, so last week's score is no longer on it. The old result is reached
  // through the previous-tournament calls below.
  EXPECT_FALSE(Await(Boards::LoadLeaderboardRecordsAroundPlayer(id, 1)).records);

  EXPECT_EQ(Await(Tournaments::GetRewardsToClaim<RewardBase>(id)).at(0).rewardId, "crowns");
  EXPECT_THAT(Await(Tournaments::GetPreviousTournamentResult(id)).value(),
              testing::HasSubstr(R"("rewards":[{"rewardId":"crowns","value":25}])"));
  EXPECT_TRUE(Await(Tournaments::ClaimPreviousTournamentReward(id)));
  EXPECT_FALSE(Await(Tournaments::ClaimPreviousTournamentReward(id)));
}

TEST_F(LeaderboardsTest, TheCountdownRunsOnTheServersClock) {
  TournamentData tournament;
  // The two spare seconds cover the fixture's half second and the second run below, so 24 hours
  // and 5 minutes are still left when the text is read. The zero hours are left out of it.
  tournament.endActive = StartUnixSeconds + 24 * 3600 + 5 * 60 + 2;
  Text& text = scene.AddChild("text").Add<Text>();
  scene.AddChild("countdown").Add<TournamentCountdown>(text).SetTournamentData(tournament);
  // If the device clock counted, this would leave about 19 hours instead of a day.
  Clock::Get().ShiftDeviceClock(TimeSpan::FromHours(5));
  RunSeconds(1);
  EXPECT_EQ(text.GetText(), "Tournament Ends In: \n1 Days 5 Minutes ");

  // An hour in the background, on both clocks, is counted once the game is back.
  Engine::Get().SetPaused(true);
  Clock::Get().ShiftDeviceClock(TimeSpan::FromHours(1));
  services->GetServerClock().Shift(TimeSpan::FromHours(1));
  Engine::Get().SetPaused(false);
  RunSeconds(1);
  // About 2.5 seconds have run by now, which puts the rest near 23:04:59, on the edge between two
  // minutes. That is why the text is compared up to the hours.
  EXPECT_TRUE(text.GetText().starts_with("Tournament Ends In: \n23 Hours ")) << text.GetText();
}

TEST_F(LeaderboardsTest, TheHallOfFameAddsUpCrowns) {
  // This board adds scores up, 5 + 7 = 12, where GLOBAL keeps the best one. The total is read from
  // the "All Time" board nested under the first listed board.
  for (const int crowns : {5, 7}) Await(Boards::RecordScore("HOF_WEEKLY_TOURNAMENT", crowns));
  const std::string allTime =
      Await(Boards::ListLeaderboards()).value().at(0).subLeaderboards.at(0).GetShortId();
  EXPECT_EQ(allTime, "HOF_WEEKLY_TOURNAMENT__All Time");
  EXPECT_TRUE(Await(Boards::GetLeaderboard(allTime)).value().metadata);
  EXPECT_EQ(
      Await(Boards::LoadLeaderboardRecordsAroundPlayer(allTime, 1)).records.value().at(0).score,
      12);
}

}  // namespace
}  // namespace peel
