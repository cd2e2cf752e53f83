/*
 * Checks the player's saved values: the keys they are stored under, the signals and hooks they
 * raise, the tallies kept for analytics, and how damaged or odd records are read. UserData caches
 * values over SecurePrefs, so tests that replace the store underneath must clear the cache or
 * relaunch before they read. Hooks stand in for the server and the events, and their calls are
 * collected in local lists. Amounts reported for analytics are taken out when they are read, so
 * the order of those reads matters.
 */
#include <climits>
#include <functional>

#include <gmock/gmock.h>

#include "core/player/grant.h"
#include "support/player_test.h"

namespace peel {
namespace {

using testing::ElementsAre;

class UserDataTest : public PlayerTest {
 protected:
  // All signals counted in one test share the same counter. The scene is passed as the owner of
  // the connection.
  void CountRaises(Signal<>& signal) {
    signal.Connect(&scene, [this] { ++raises; });
  }

  int raises = 0;
};

TEST_F(UserDataTest, EveryValueIsSavedUnderItsKey) {
  // The comparison below covers the whole store, so anything written during setup has to go first.
  SecurePrefs::Clear();
  UserData::AddKeys(5);
  // Spending is not limited by the balance: 0 - 7 is stored as -7. The power-up count below can go
  // negative in the same way.
  UserData::ConsumeMoney(7);
  UserData::AddBadges(3);
  UserData::AddCrowns(2);
  UserData::AddPowerup(PowerupType::Hint, -1);
  UserData::AddStickerCount(4);
  UserData::IncrementRewardedCount();
  UserData::UnlockPremiumLevel(2);
  UserData::UnlockPremiumLevel_Subs(3, false);
  UserData::UnlockVipLevel(4);
  // The level is already unlocked and its count ends at the largest int, so one more view must not
  // overflow it.
  UserData::IncreaseVipWatchRvCount(4);
  UserData::UnlockAvatarPack("cats");
  UserData::MarkLevelFTUECompleted(LevelMode::Normal, 1);
  UserData::IncreasePremiumLevelInPremiumPageWatchRVCount(LevelMode::Hard, 6);
  EXPECT_TRUE(UserData::HasPremiumUnlockedNotification());

  const std::map<std::string, std::string> expected{
      {"currency_key", "5"},
      {"currency_money", "-7"},
      {"currency_money_used", "7"},
      {"currency_badge", "3"},
      {"powerupsHint", "-1"},
      {"sticker_counter", "4"},
      {"rewardedCount", "1"},
      {"premium_unlocked_2", "True"},
      {"premium_unlocked_subs_3", "False"},
      {"vip_rvcount_4", "2147483647"},
      {"unlocked_avatar_cats", "True"},
      {"level_ftue_completed_main1", "True"},
      {"premium_level_in_premium_page_rvcount_hard_world_info_6", "1"},
      {"premium_unlock_notif", "True"},
  };
  // Comparing the entire dictionary catches an extra or renamed key as well as a wrong value.
  EXPECT_EQ(SecurePrefs::DeserializeToDictionary(*SecurePrefs::Serialize()), expected);
}

TEST_F(UserDataTest, StartingKeysAreGrantedOnceAndAreNoReward) {
  // The second flag adds nothing by itself, but with the first and third set it raises the result
  // from 25 to 125.
  const std::pair<StartingKeysSettings, int> cases[] = {
      {{10, false, true, false}, 10}, {{10, true, false, true}, 25}, {{10, true, true, true}, 125}};
  for (const auto& [settings, keys] : cases) {
    SecurePrefs::Clear();
    UserData::Clear();
    UserData::InitializeStartingKeys(settings);
    EXPECT_EQ(UserData::GetAccumulatedRewards("first").products, AnalyticsProduct());
    // The second call comes after a relaunch, so what stops a second grant has to be in the store
    // and not just in memory.
    Relaunch();
    UserData::InitializeStartingKeys(settings);
    EXPECT_EQ(UserData::Keys(), keys);
  }
}

TEST_F(UserDataTest, KeysSignalUnlessSilentAndSpendingFeedsTheCollectionEvent) {
  std::vector<int64_t> collected;
  UserData::Hooks().addToCollectionEvent = [&](int64_t keys) { collected.push_back(keys); };
  CountRaises(UserData::onKeysReduced);

  // Keys spent before the start data is loaded do not reach the collection event, so the 1 is
  // missing from the list below although it leaves the balance.
  UserData::ConsumeKeys(1);
  UserData::SetStartDataLoaded();
  UserData::ConsumeKeys(2, /*silent=*/true);
  // A negative amount is ignored instead of being added back: 0 - 1 - 2 = -3.
  UserData::ConsumeKeys(-4);
  EXPECT_EQ(UserData::Keys(), -3);
  EXPECT_EQ(raises, 1);
  // Silence suppresses the signal, not the collection event.
  EXPECT_THAT(collected, ElementsAre(2));
  EXPECT_THAT(UserData::GetAccumulatedConsumedKeys().virtualCurrencies,
              ElementsAre(VirtualCurrency{"key", "premium", 3}));
  // The read above emptied the tally of 1 + 2, but the currency's entry remains with an amount of
  // 0.
  EXPECT_EQ(UserData::GetAccumulatedConsumedKeys().virtualCurrencies.at(0).amount, 0);
}

TEST_F(UserDataTest, GainsAreReportedInOrderUntilFlushed) {
  UserData::Hooks().isLinearFtueEnabled = [] { return true; };
  UserData::AddSpecialItem("Teapot");
  UserData::AddGachaCard("Bridge");
  UserData::AddGachaCard("Bridge");
  UserData::AddPowerup(PowerupType::Hint, 3);
  // Losing a power-up does not reduce the gain already counted, so 3 is reported and not 2. The
  // None type is not reported.
  UserData::AddPowerup(PowerupType::Hint, -1);
  UserData::AddPowerup(PowerupType::None, 9);
  UserData::AddMoney(40);
  UserData::AddKeys(5);

  // Equal cards merge into one entry with quantity 2. The order is fixed by the report and not by
  // the calls: keys come before money, and the souvenir, added first, comes last.
  const AnalyticsProduct expected{
      {{"gem", "premium", 5}, {"money", "money", 40}},
      {{"hint", "power_up", 3}, {"Bridge", "card", 2}, {"Teapot", "souvenir", 1}}};
  // Passing false leaves the gains in place, so the next read sees them again; passing true clears
  // them.
  EXPECT_EQ(UserData::GetAccumulatedProducts(false), expected);
  EXPECT_EQ(UserData::GetAccumulatedProducts(true), expected);
  EXPECT_EQ(UserData::GetAccumulatedProducts(true), AnalyticsProduct());
}

TEST_F(UserDataTest, MoneyIsExactWhileItsTalliesSaturate) {
  // This is more than an int can hold. The balance stays exact as a BigInteger, while the tallies
  // stop at INT_MAX instead of wrapping.
  UserData::AddMoney(3'000'000'000);
  UserData::AddMoney(1);
  EXPECT_EQ(UserData::Money().ToString(), "3000000001");
  EXPECT_EQ(UserData::CollectedMoney(), INT_MAX);

  UserData::ConsumeMoney(UserData::Money());
  EXPECT_EQ(UserData::Money().ToString(), "0");
  EXPECT_EQ(UserData::UsedMoney().ToLong(), INT_MAX);
  EXPECT_EQ(UserData::GetAccumulatedConsumedMoney().virtualCurrencies.at(0).amount, INT_MAX);
}

TEST_F(UserDataTest, ARestoreReloadsEveryBalanceAndMigratesStars) {
  UserData::AddKeys(1);
  UserData::AddMoney(1);
  UserData::AddBadges(1);
  UserData::IncrementInterstitialCount();
  // The store is replaced behind the cache, which still holds the 1s added above. Without
  // ClearCache and Initialize the old balances would stay visible.
  SecurePrefs::Clear();
  for (const char* key : {"currency_key", "currency_money", "currency_badge", "interstitialCount",
                          "powerupsCompass", "sticker_counter"}) {
    SecurePrefs::SetInt(key, 9);
  }
  UserData::ClearCache();
  UserData::Initialize();
  UserData::AddStickerCount(1);

  EXPECT_EQ(UserData::Keys(), 9);
  EXPECT_EQ(UserData::Money().ToInt(), 9);
  EXPECT_EQ(UserData::Badges(), 9);
  EXPECT_EQ(UserData::InterstitialCount(), 9);
  EXPECT_EQ(UserData::Powerup(PowerupType::Compass), 9);
  // No star count was written, so the 9 comes from sticker_counter as it stood before the extra
  // sticker was added.
  EXPECT_EQ(UserData::GetStarsCount(), 9);
}

TEST_F(UserDataTest, BadgesAreSubmittedOnlyForAKnownPlayer) {
  std::vector<int64_t> submitted;
  UserData::Hooks().submitLeaderboardScore = [&](int64_t score) { submitted.push_back(score); };
  UserData::CacheLeaderboardData({{"me", "4", 0, {}}});
  UserData::AddBadges(2);
  UserData::Hooks().serverUserId = [] { return "me"; };
  UserData::AddBadges(3);
  UserData::ClearCache();
  UserData::UpdateBadges(1);
  // The 2 badges added without a player id are not sent, but they are part of the total of 2 + 3 =
  // 5 sent later. The lower figure of 1 does not replace that total, even with the cache cleared.
  EXPECT_THAT(submitted, ElementsAre(5, 5));
  EXPECT_EQ(UserData::GetCachedLeaderboardDatas().at("me").score, 5);
}

TEST_F(UserDataTest, BadgesGrantedAreSubmittedOnlyOnceTheyAreSaved) {
  std::vector<std::string> events;
  UserData::Hooks().serverUserId = [] { return "me"; };
  UserData::Hooks().submitLeaderboardScore = [&](int64_t score) {
    events.push_back("submitted " + std::to_string(score));
  };
  Grant::SetSave(Callback<>::Unowned([&] { events.push_back("saved"); }));
  Grant("a building").Give([] { UserData::AddBadges(3); }).Commit();
  // The save hook refers to the local event list, so it has to be removed before the test returns.
  Grant::SetSave(nullptr);
  EXPECT_THAT(events, ElementsAre("saved", "submitted 3"));
}

TEST_F(UserDataTest, ANewPlayerGetsAProfileThatIsSentOnceAndKept) {
  std::vector<ProfileData> sent;
  UserData::Hooks().updateProfile = [&](const ProfileData& profile, const auto& onDone) {
    sent.push_back(profile);
    // Success is reported at once, and the second Initialize below sends nothing more.
    onDone();
  };
  CountRaises(UserData::onProfileUpdated);
  SecurePrefs::Clear();
  UserData::Initialize();
  UserData::Initialize();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(raises, 2);
  const std::string name = sent[0].displayName;
  EXPECT_THAT(name, testing::MatchesRegex("Player[1-8][0-9]{3}"));
  EXPECT_EQ(sent[0],
            (ProfileData{name, "avatar_basic_1", "frame_default", "Monday, June 1, 2026"}));

  // A blank name and an empty frame do not overwrite the stored ones, while the avatar and the
  // time are replaced.
  UserData::CacheProfileData({" ", "fox", "", "later"}, true);
  Relaunch();
  EXPECT_EQ(UserData::GetProfileData(), (ProfileData{name, "fox", "frame_default", "later"}));
}

TEST_F(UserDataTest, AnOrnamentIsAddedOnceButEachDayIsClaimed) {
  CountRaises(UserData::onAdventOrnamentAdded);
  UserData::AddClaimedAdventOrnament(3, 100);
  // The same ornament on another day adds no second entry and raises no signal, but day 200 is
  // still recorded as claimed.
  UserData::AddClaimedAdventOrnament(3, 200);
  UserData::SetAdventLevelHasOpened();
  EXPECT_EQ(raises, 1);
  EXPECT_THAT(UserData::GetClaimedAdventOrnaments(), ElementsAre(3));
  EXPECT_TRUE(UserData::IsAdventClaimed(200));
  EXPECT_FALSE(UserData::IsAdventClaimed(300));

  // The ids come in no particular order, and the answer stays false until the fourth one is
  // claimed.
  for (const char* id : {"sock_1", "gift_1", "sock_3", "sock_2"}) {
    EXPECT_FALSE(UserData::IsAllAdventMilestoneClaimed());
    UserData::SetAdventMilestoneCheckPointClaimed(id, true);
  }
  EXPECT_TRUE(UserData::IsAllAdventMilestoneClaimed());
}

TEST_F(UserDataTest, ARecordThatCannotBeReadCountsAsNeverSavedAndCostsNothingElse) {
  struct Case {
    std::string key;
    std::string text;
    std::function<void()> read;
  };
  // One bad element or field costs the whole record, not just that entry. FindLevel then gives an
  // empty result and the Load methods give defaults. The number 2147483648 is one more than an int
  // holds, and in the case with a null step it is the missionID of true that fails.
  const std::vector<Case> cases{
      {"world_info_2", R"({"placedStickers":[0,1,"x"]})",
       [] { EXPECT_FALSE(UserData::FindLevel(LevelMode::Normal, 2)); }},
      {"custom_world_info_1", R"({"placedPositions":{"0":1}})",
       [] { EXPECT_FALSE(UserData::FindLevel<LevelTreeInfo>(LevelMode::Custom, 1)); }},
      {"custom_world_info_22025", R"({"orthoSize":"far"})",
       [] { EXPECT_EQ(UserData::LoadLevelWinter("2025").orthoSize, 0); }},
      {"building_world_info_", R"({"completedLevel":1.5})",
       [] { EXPECT_EQ(UserData::LoadBuildingInfo().completedLevel, 0); }},
      {"advent_info", "[]", [] { EXPECT_FALSE(UserData::HasAdventLevelOpened()); }},
      {"card_collection_info", R"({"collectedCards":[{"id":7}]})",
       [] { EXPECT_TRUE(UserData::LoadGachaInfo().collectedCards.empty()); }},
      {"perks_info", R"({"placedStickerCount":2147483648})",
       [] { EXPECT_EQ(UserData::LoadPerksInfo().placedStickerCount, 0); }},
      {"tlo_progress_info_with_mission_id", R"({"step":null,"missionID":true})",
       [] { EXPECT_EQ(UserData::LoadTLOProgressInfoWithMissionID().missionID, 0); }},
      {"tle_progress_info_with_mission_id",
       "{\"step\":", [] { EXPECT_EQ(UserData::LoadTLEProgressWithMissionId().step, 0); }},
  };
  // These two healthy values sit beside the damaged ones and must come through every case
  // unchanged.
  UserData::SaveLevel(LevelMode::Normal, 1, {.placedStickers = {0, 4}});
  SecurePrefs::SetInt("currency_key", 25);
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.key);
    SecurePrefs::SetString(damaged.key, damaged.text);
    damaged.read();
    // Reading a damaged record also removes it, so later reads find a missing key instead of the
    // same bad text.
    EXPECT_FALSE(SecurePrefs::HasKey(damaged.key));
  }
  EXPECT_THAT(UserData::LoadLevel(LevelMode::Normal, 1).placedStickers, ElementsAre(0, 4));
  EXPECT_EQ(SecurePrefs::GetInt("currency_key"), 25);
}

TEST_F(UserDataTest, AnUnreadableProfileIsMadeAnewLikeAMissingOne) {
  SecurePrefs::SetString("profile_data", R"({"displayName":["Zoë"]})");
  Relaunch();
  EXPECT_THAT(UserData::GetProfileData().displayName, testing::MatchesRegex("Player[0-9]{4}"));
  EXPECT_TRUE(SecurePrefs::HasKey("profile_data"));
}

TEST_F(UserDataTest, ASavedListCountsEachStickerOnce) {
  SecurePrefs::SetString("world_info_3",
                         R"({"placedStickers":[0,0,-1,2,0],"bookmarkedStickers":[2,5,5,-3,6]})");
  // Repeats and negative ids are dropped and the first order is kept. Bookmark 2 goes as well,
  // because that sticker is already placed.
  const LevelInfo board = UserData::LoadLevel(LevelMode::Normal, 3);
  EXPECT_THAT(board.placedStickers, ElementsAre(0, 2));
  EXPECT_THAT(board.bookmarkedStickers, ElementsAre(5, 6));

  SecurePrefs::SetString("custom_world_info_1",
                         R"({"placedStickers":[1,1],"placedPositions":[-1,0]})");
  EXPECT_THAT(UserData::LoadLevelTree().placedStickers, ElementsAre(1));
  // A position of -1 is a legal value and is kept, unlike a negative sticker id.
  EXPECT_THAT(UserData::LoadLevelTree().placedPositions, ElementsAre(-1, 0));
  SecurePrefs::SetString("advent_info",
                         R"({"claimedAdventOrnaments":[3,3,4],"claimedStamp":[9,9]})");
  EXPECT_THAT(UserData::GetClaimedAdventOrnaments(), ElementsAre(3, 4));
}

}  // namespace
}  // namespace peel
