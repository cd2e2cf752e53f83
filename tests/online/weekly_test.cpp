/*
 * Checks the weekly tournament from its tier table to the payout of a finished window. The first
 * tests read tiers, ids and results from text. The WeeklyTest fixture then runs the hub against a
 * test server whose mode and clock the tests change. Submitting a score sets a saved flag for the
 * title; a later fetch asks for the result, claims it, pays the reward, writes the crowns to the
 * hall of fame and clears the flag. The flag has to outlast each failure on the way, or the reward
 * would be lost.
 */
#include <gmock/gmock.h>

#include "core/levels/chapter.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "economy/reward_so.h"
#include "online/leaderboards/leaderboards_manager.h"
#include "online/server_manager.h"
#include "online/weekly/tournament_result.h"
#include "online/weekly/weekly_tiers.h"
#include "shell/application/feature_flags.h"
#include "support/engine_test.h"
#include "support/online_test.h"

namespace peel {
namespace {

using testing::HasSubstr;

// The doubled braces are fmt's escapes for single ones. The name given to Parse is the one that
// the error messages are later checked for.
JsonReader Tiers(std::string_view tiers) {
  return JsonReader::Parse(fmt::format(R"({{"tiers": [{}]}})", tiers), "weekly_tiers.json");
}

/// The rewards are read from the game's content.
class WeeklyTiersTest : public EngineTest {};

TEST_F(WeeklyTiersTest, ACrownCountPaysTheTierThatHoldsIt) {
  const WeeklyTiers tiers = WeeklyTiers::Read(Tiers(R"(
      {"maxCrowns": 5, "reward": {"keys": 1}}, {"maxCrowns": 10, "reward": {"keys": 2}},
      {"maxCrowns": 20, "reward": {"keys": 3}}, {"reward": [{"keys": 4}, {"hint": 1}]})"));
  // A limit belongs to its own tier: 5 crowns pay the first and 6 the second. Anything above 20
  // falls to the last tier, which has no maxCrowns, while zero and negative counts pay nothing.
  const std::pair<int, int> cases[] = {{-3, 0}, {0, 0},  {1, 1},  {5, 1},
                                       {6, 2},  {20, 3}, {21, 4}, {INT32_MAX, 4}};
  for (const auto& [crowns, tier] : cases) {
    const RewardSO* reward = tiers.RewardFor(crowns);
    // Compares pointers, so the reward must be the table's own object. For 6 crowns the tier is 2,
    // which is rewards[1].
    EXPECT_EQ(reward, tier == 0 ? nullptr : tiers.rewards[tier - 1].get()) << crowns;
  }
  EXPECT_EQ(WeeklyTiers::Get().thresholds.size(), 3u);
}

TEST_F(WeeklyTiersTest, RefusesThresholdsThatDoNotRiseAndRewardsThatNeedAPopup) {
  // In turn: a first limit that is not above 0, a second that only repeats 5, a pack hidden inside
  // a list of rewards, and one tier where four are needed. The index in the message names the
  // entry at fault.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"maxCrowns": 0, "reward": {"keys": 1}}, {"maxCrowns": 5, "reward": {"keys": 1}},
          {"maxCrowns": 9, "reward": {"keys": 1}}, {"reward": {"keys": 1}})",
       "tiers[0].maxCrowns"},
      {R"({"maxCrowns": 5, "reward": {"keys": 1}}, {"maxCrowns": 5, "reward": {"keys": 1}},
          {"maxCrowns": 9, "reward": {"keys": 1}}, {"reward": {"keys": 1}})",
       "tiers[1].maxCrowns"},
      {R"({"maxCrowns": 1, "reward": {"keys": 1}}, {"maxCrowns": 2, "reward": {"keys": 1}},
          {"maxCrowns": 3, "reward": [{"keys": 1}, {"rarePack": 1}]}, {"reward": {"keys": 1}})",
       "tiers[2].reward must hold no card packs"},
      {R"({"maxCrowns": 1, "reward": {"keys": 1}})", "tiers must hold 4 tiers"},
  };
  for (const auto& [tiers, error] : cases) {
    try {
      WeeklyTiers::Read(Tiers(tiers));
      // Reached only when Read accepts the bad table. The exception is caught by hand so that its
      // text can be checked as well.
      ADD_FAILURE() << tiers;
    } catch (const DataError& thrown) {
      EXPECT_THAT(thrown.what(), HasSubstr("weekly_tiers.json")) << tiers;
      EXPECT_THAT(thrown.what(), HasSubstr(error));
    }
  }
}

TEST(WeeklyTournamentIds, KeepOnlyLettersDigitsAndDotsOfTheTitle) {
  // The space becomes an underscore and the exclamation mark is dropped. The id and the saved flag
  // share this cleaned title behind different prefixes.
  EXPECT_EQ(ServerManager::GetTournamentId("Forest Walk!"), "TOURNAMENT_WEEKLY_Forest_Walk");
  EXPECT_EQ(ServerManager::GetTournamentLevelPref("Forest Walk!"),
            "wl_result_to_check_Forest_Walk");
}

TEST(TournamentResult, TellsAbsentRewardsFromNone) {
  const auto read = [](std::string_view text) {
    return TournamentResult::Read(JsonReader::Parse(text, "result"));
  };
  const TournamentResult paid =
      read(R"({"success": true, "rewards": [{"rewardId": "crowns", "value": 7}]})");
  EXPECT_TRUE(paid.success);
  EXPECT_EQ(paid.rewards.value().at(0).value, 7);
  // A missing list leaves the optional empty, while an empty list gives a value with nothing in
  // it. Code that reads rewards must not treat the two alike.
  EXPECT_FALSE(read(R"({"success": true})").rewards);
  EXPECT_TRUE(read(R"({"success": true, "rewards": []})").rewards.value().empty());
  EXPECT_THROW(read(R"({"success": true, "rewards": [{"value": "many"}]})"), DataError);
}

class WeeklyTest : public OnlineTest {
 protected:
  // The chapters are assigned to the modes before the metadata is loaded, and the id is derived
  // from the title that this yields.
  WeeklyTest() {
    FeatureFlags::weeklyLeaderboardSwitch = true;
    ChapterTable::Load().AssignToModes();
    AddOnline(scene);
    RunSeconds(1);
    title = LevelMode::Normal.LoadMetadata(1)->title;
    id = ServerManager::GetTournamentId(title);
  }
  ~WeeklyTest() override { FeatureFlags::weeklyLeaderboardSwitch = false; }

  static ServerManager& Hub() { return *ServerManager::Instance(); }

  int RpcCount(std::string_view rpc) {
    return static_cast<int>(std::ranges::count_if(
        Journaled("server", "rpc"), [&](const auto& call) { return call["id"].Text() == rpc; }));
  }

  // An answer without records counts as 0, so a player who was never entered reads as having no
  // crowns.
  int HallOfFame() {
    const auto page =
        Await(LeaderboardsManager::LoadLeaderboardRecordsAroundPlayer("HOF_WEEKLY_TOURNAMENT", 1));
    return page.records ? page.records->at(0).score : 0;
  }

  bool IsFlagged() const {
    return SecurePrefs::GetBool(ServerManager::GetTournamentLevelPref(title));
  }

  void Fetch() {
    Hub().ForceFetchWLResult();
    RunSeconds(3);
  }

  std::string title;
  std::string id;
};

TEST_F(WeeklyTest, AScoreIsWrittenAndTheBestIsReadBack) {
  // Nothing has been submitted yet, so the fallback comes back unchanged.
  EXPECT_EQ(Await(ServerManager::GetPlayerScore(id, INT32_MAX)), INT32_MAX);
  std::optional<bool> answer;
  // 1 << 40 is 1099511627776, far above the int range. It must read back as INT32_MAX, not wrapped
  // around; the fallback of 0 below shows that the value was really stored.
  Hub().SubmitWLScore(title, int64_t{1} << 40,
                      Callback<bool>::Unowned([&](bool ok) { answer = ok; }));
  RunSeconds(1);
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(IsFlagged());
  EXPECT_EQ(Await(ServerManager::GetPlayerScore(id, 0)), INT32_MAX);
  EXPECT_THAT(Journaled("server", "rpc").back()["request"].Text(), HasSubstr(id));

  services->SetMode("server", "fail");
  RunSeconds(1);
  // The flag is removed first, so finding it again proves that even a submit that fails sets it.
  SecurePrefs::DeleteKey(ServerManager::GetTournamentLevelPref(title));
  Hub().SubmitWLScore(title, 5, Callback<bool>::Unowned([&](bool ok) { answer = ok; }));
  RunSeconds(1);
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(IsFlagged());
}

TEST_F(WeeklyTest, AFinishedWindowPaysOnceAndOnlyAfterTheServerLetsGoOfIt) {
  Hub().SubmitWLScore(title, 999'999);
  RunSeconds(1);
  const int64_t keys = UserData::Keys();

  // Still running: the server has no result, and the flag waits.
  Fetch();
  EXPECT_EQ(RpcCount("KT_GetPreviousTournamentResults"), 1);
  EXPECT_TRUE(IsFlagged());

  services->GetServerClock().Shift(TimeSpan::FromDays(7));
  // In this mode the claim is sent but nothing may be paid for it. The flag stays, which lets the
  // next fetch try again.
  services->SetMode("server", "noclaim");
  Fetch();
  EXPECT_EQ(RpcCount("KT_ClaimPreviousTournamentRewards"), 1);
  EXPECT_EQ(UserData::Keys(), keys);
  EXPECT_EQ(UserData::Crowns(), 0);
  EXPECT_TRUE(IsFlagged());
  // Still zero after a submit, so scores travel by another call. This one must wait until the
  // claim succeeds.
  EXPECT_EQ(RpcCount("KT_WriteLeaderboardRecord"), 0);

  // First of the board: 25 crowns, which is the fourth tier.
  services->SetMode("server", "ok");
  Fetch();
  const RewardSO& top = *Hub().RewardTournamentTier4();
  const auto* bundle = top.As<RewardBundleSO>();
  ASSERT_TRUE(bundle);
  EXPECT_EQ(UserData::Keys(), keys + bundle->rewards.at(0)->Amount());
  EXPECT_FALSE(IsFlagged());
  // The 25 crowns show up as the hall of fame score, not in the player's saved count.
  EXPECT_EQ(UserData::Crowns(), 0);
  EXPECT_EQ(HallOfFame(), 25);

  // A second fetch must change neither the keys nor the hall of fame.
  Fetch();
  EXPECT_EQ(UserData::Keys(), keys + bundle->rewards.at(0)->Amount());
  EXPECT_EQ(HallOfFame(), 25);
}

TEST_F(WeeklyTest, AWindowTheServerLetGoOfIsPaidOnceAfterTheGameDiesBeforeSavingIt) {
  Hub().SubmitWLScore(title, 999'999);
  RunSeconds(1);
  const int64_t keys = UserData::Keys();
  services->GetServerClock().Shift(TimeSpan::FromDays(7));

  // The game is killed once the server has taken the claim: what is left is the store as it
  // stood when the claim left, which the hub saved just before sending it.
  Hub().ForceFetchWLResult();
  while (RpcCount("KT_ClaimPreviousTournamentRewards") == 0) RunFrames();
  const std::string lastSave = *SecurePrefs::Serialize();
  // Failing the server now keeps the running game from finishing the claim, and the store is then
  // put back to the snapshot.
  services->SetMode("server", "fail");
  RunSeconds(3);
  SecurePrefs::Deserialize(lastSave);
  // The values in memory are dropped and read again from the restored store, as a new start would
  // do.
  UserData::Reset();
  UserData::Initialize();
  // If the snapshot already held the reward, the sum checked at the end would prove nothing.
  ASSERT_EQ(UserData::Keys(), keys);

  services->SetMode("server", "ok");
  RunSeconds(2);
  Fetch();
  const auto& tier = *Hub().RewardTournamentTier4()->As<RewardBundleSO>();
  EXPECT_EQ(UserData::Keys(), keys + tier.rewards.at(0)->Amount());
  EXPECT_FALSE(IsFlagged());
  EXPECT_EQ(HallOfFame(), 25);
  Fetch();
  EXPECT_EQ(UserData::Keys(), keys + tier.rewards.at(0)->Amount());
}

TEST_F(WeeklyTest, AKeptResultThatCannotBeReadCostsOnlyItself) {
  Hub().SubmitWLScore(title, 999'999);
  RunSeconds(1);
  const int64_t keys = UserData::Keys();
  services->GetServerClock().Shift(TimeSpan::FromDays(7));
  // The copy of a result that is kept while its claim is out, left damaged by an earlier run.
  constexpr std::string_view Flag = "wl_result_to_check_";
  // Swaps the prefix and keeps the cleaned title: wl_result_to_check_Forest_Walk would give
  // wl_result_claimed_Forest_Walk.
  const std::string kept =
      "wl_result_claimed_" + ServerManager::GetTournamentLevelPref(title).substr(Flag.size());
  // The text breaks off in the middle of a value, so parsing it fails. The fetch must then log the
  // key, delete the copy and still pay from the server's answer.
  SecurePrefs::SetString(kept, R"({"success": tru)");

  Fetch();
  const auto& tier = *Hub().RewardTournamentTier4()->As<RewardBundleSO>();
  EXPECT_EQ(UserData::Keys(), keys + tier.rewards.at(0)->Amount());
  EXPECT_FALSE(IsFlagged());
  EXPECT_FALSE(SecurePrefs::HasKey(kept));
  EXPECT_TRUE(HasLogged("Error reading saved record: " + kept));
}

TEST_F(WeeklyTest, WithTheFeatureOffAConnectionAsksForNoWeeklyResult) {
  // Submitted while the feature is on, so there is a result worth asking for once it is off.
  Hub().SubmitWLScore(title, 10);
  RunSeconds(1);
  FeatureFlags::weeklyLeaderboardSwitch = false;
  // Failing and recovering makes the game connect again, and the forced fetch after it must stay
  // silent too.
  services->SetMode("server", "fail");
  RunSeconds(1);
  services->SetMode("server", "ok");
  RunSeconds(2);
  Hub().ForceFetchWLResult();
  RunSeconds(2);
  EXPECT_EQ(RpcCount("KT_GetPreviousTournamentResults"), 0);
}

}  // namespace
}  // namespace peel
