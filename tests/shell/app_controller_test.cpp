/*
 * Starts the whole game in a test fixture and checks what the app controller decides: the splash
 * hand-over, feature flags, level unlocks, first-run flags and account deletion. Tests set remote
 * variables or saved records first and ask the controller afterwards. The controllers do not exist
 * until Boot or Launch has run, and the deletion tests begin from a saved player with a cloud
 * copy.
 */
#include "shell/app_controller.h"

#include <gmock/gmock.h>

#include "collections/city/building_controller.h"
#include "core/audio/audio_manager.h"
#include "core/levels/level.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "shell/application/first_run.h"
#include "shell/loading/splash_screen.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"
#include "support/game_test.h"

namespace peel {
namespace {

using App = GameTest;

TEST_F(App, TheSplashShowsAloneAndPopsOnWhileTheRestComesUpBehindIt) {
  ShowSplash();
  const Node& main = *World::Get().FindScene("Main");
  ASSERT_EQ(main.ChildCount(), 1);
  const Ref<SplashScreen> splash = main.Child(0).Find<SplashScreen>();
  const Ref<Node> logo = splash->GetNode().FindChild("Splash/logo");
  RunFrames();
  // Nothing of the game has woken, so the save is not even read yet.
  EXPECT_FALSE(TibController::Instance());
  EXPECT_FALSE(SecurePrefs::IsInitialized());
  EXPECT_NEAR(logo->Scale().x, 0.6f, 0.1f);
  RunSeconds(0.2);
  const float popped = logo->Scale().x;
  EXPECT_GT(popped, 0.9f);

  Launch();
  EXPECT_TRUE(SecurePrefs::IsInitialized());
  RunFrames();
  EXPECT_TRUE(TibController::Instance());
  EXPECT_EQ(World::Get().Find<SplashScreen>(), splash);
  // The pop can overshoot full size and settle back, so the bound is the smaller of the earlier
  // scale and 1.
  EXPECT_GE(logo->Scale().x, std::min(popped, 1.0f)) << "The pop began again";
  // A fresh install goes into its first book once the splash is over.
  EXPECT_EQ(RunUntilUncovered(), "Game");
  EXPECT_TRUE(splash->IsFinished());
}

TEST_F(App, FlagsFollowTheRemoteVariablesAndOneAnother) {
  Launch();
  EXPECT_EQ(AppController::Instance()->GetSpawnMode(), SpawnMode::Immediate);
  EXPECT_FALSE(AppController::IsCityEnabled());
  RemoteVars::ForceSet("boosterPricing", 1);
  EXPECT_TRUE(AppController::IsLinearFTUEEnabled());
  // The variable alone is not enough: booster pricing stays off while the linear FTUE is on, and
  // turning subscriptions on flips both.
  EXPECT_FALSE(AppController::IsBoosterPricingEnabled());

  RemoteVars::ForceSet("subscriptionEnabled", 1);
  EXPECT_FALSE(AppController::IsLinearFTUEEnabled());
  EXPECT_TRUE(AppController::IsBoosterPricingEnabled());

  RemoteVars::ForceSet("metaIntroMode", 7);
  // Numbers outside the enum are limited, so 7 reads as CityEarly and -3 as Control.
  EXPECT_EQ(AppController::GetMetaIntroMode(), MetaIntroMode::CityEarly);
  RemoteVars::ForceSet("metaIntroMode", -3);
  EXPECT_EQ(AppController::GetMetaIntroMode(), MetaIntroMode::Control);
  EXPECT_TRUE(AppController::IsCityEnabled());
}

TEST_F(App, APlayerWhoHasBoughtABuildingKeepsTheCity) {
  Launch();
  // The city answers from the copy of its record that it loads after the preloader.
  UserData::SaveLevelBuilding({.stickerLevelIndexList = {-1, -1}});
  BuildingController::LoadBuildingInfo();
  EXPECT_FALSE(AppController::IsCityEnabled());
  // Index 0 in the second place counts as bought, so the check must look past the first entry and
  // treat -1, not 0, as none.
  UserData::SaveLevelBuilding({.stickerLevelIndexList = {-1, 0}});
  BuildingController::LoadBuildingInfo();
  EXPECT_TRUE(AppController::IsCityEnabled());
}

TEST_F(App, ARestoredSaveTellsLiveOpsHowFarTheRunningEventHasGot) {
  Boot();
  BalancyProfile::SetLevel(5);
  RunFrames();
  // Shared with the handler, which is connected to the controller and may outlive this function's
  // locals.
  const auto balances = std::make_shared<std::vector<int>>();
  BalancyProfile::OnCollectionEventBalanceChanged.Connect(
      &*AppController::Instance(), [balances](int balance) { balances->push_back(balance); });
  UserData::SetTLEProgressInfoWithMissionId({.progressAmount = 70, .missionID = 4, .step = 2});
  AppController::LoadAccount();
  EXPECT_EQ(BalancyProfile::GetCollectionEventBalance(), 70);
  EXPECT_THAT(*balances, testing::ElementsAre(70));
  EXPECT_EQ(BalancyManager::Instance()->GetProfile()->events.collectionEventCount, 4);
}

TEST_F(App, ABadSubscriptionOfferListFallsBackToItsDefault) {
  using enum SubscriptionMembership;
  Launch();
  // A count list is dropped whole for one entry that is not a positive number, such as x, 0 or -4.
  // Unknown plan names are skipped singly, and names match in lower case, so "Gold" leaves nothing
  // and Weekly steps in. The two lists fall back separately: "3,0" loses its counts while "silver"
  // is kept.
  const struct {
    const char* counts;
    const char* plans;
    std::vector<int> parsedCounts;
    std::vector<SubscriptionMembership> parsedPlans;
  } cases[] = {
      {"2, 5", "gold,tin,weekly", {2, 5}, {Gold, Weekly}},
      {"2,5,x", "Gold", {1, 1000}, {Weekly}},
      {"2,", "", {1, 1000}, {Weekly}},
      {"3,0", "silver", {1, 1000}, {Silver}},
      {"-4", "weekly", {1, 1000}, {Weekly}},
  };
  for (const auto& each : cases) {
    RemoteVars::ForceSet("subscriptionDisplayAfterAD", each.counts);
    RemoteVars::ForceSet("subscriptionDisplayAfterADType", each.plans);
    SubscriptionOfferPlan plan;
    plan.ParseSubscriptionOfferRemoteVars();
    EXPECT_EQ(plan.ParsedSubscriptionDisplayAfterAd(), each.parsedCounts) << each.counts;
    EXPECT_EQ(plan.ParsedSubscriptionDisplayAfterAdType(), each.parsedPlans) << each.plans;
  }
}

TEST_F(App, EachFinishedBookOpensMoreUpToFive) {
  Launch();
  Chapter chapter;
  chapter.levelCount = 10;
  LevelMode::Normal.AssignChapter(chapter);
  // Level 7 is finished with a gap before it. The total of 21 is not capped at the chapter's ten
  // levels.
  for (const int level : {1, 2, 3, 4, 7}) Level::Complete(LevelMode::Normal, level, 1, 0);
  AppController::Instance()->CalculateLevelsUnlock();
  EXPECT_EQ(AppController::Instance()->LevelsUnlocked(), 21);
}

TEST_F(App, OnlyANewPlayerIsTaughtThePowerUpsAndWelcomed) {
  Boot();
  EXPECT_EQ(SecurePrefs::GetString("powerup_hint_used"), "0");
  EXPECT_TRUE(UserData::IsWelcomeGiftEligible());

  for (const char* key : {"powerup_hint_used", "welcome_gift_eligible"})
    SecurePrefs::DeleteKey(key);
  // With the keys gone the flags are written afresh, and the argument 2 gives them the values of a
  // player who is not new.
  WriteFirstRunFlags(2);
  EXPECT_EQ(UserData::PowerupHintUsed(), 1);
  EXPECT_EQ(UserData::PowerupCompassUsed(), 0);
  EXPECT_FALSE(UserData::IsWelcomeGiftEligible());
}

class Deletion : public GameTest {
 protected:
  /// A player in their fifth session, muted, with a cloud copy.
  Deletion() {
    Boot();
    AppController::SetSessionCount(5);
    SecurePrefs::SetInt("old_progress", 1);
    TibController::ToggleMuteMusic();
    TibController::Instance()->SaveProgress();
    // SaveProgress has just written the file, so the cloud copy holds the same data as the disk,
    // the old_progress marker included.
    files.Write(folder.Path("remote/savedata"), files.Read(files.DataPath("save.dat")));
  }

  void Delete() {
    AppController::DeleteAccount();
    RunSeconds(2);
  }

  // Reads the file and not the prefs in memory, so a reset that had not been saved would show.
  std::map<std::string, std::string> OnDisk() {
    return SecurePrefs::DeserializeToDictionary(files.Read(files.DataPath("save.dat")));
  }
};

TEST_F(Deletion, StartsAfreshAndIsOnDiskAtOnce) {
  Delete();
  EXPECT_FALSE(OnDisk().contains("old_progress"));
  EXPECT_EQ(OnDisk().at("SessionCount"), "1");
  EXPECT_FALSE(AudioManager::Instance()->IsMusicMuted());
  EXPECT_EQ(RunUntilUncovered(), "Game");
  // Main and the game scene; the restart must not leave a further scene loaded.
  EXPECT_EQ(World::Get().SceneCount(), 2);
  EXPECT_EQ(SecurePrefs::GetString("currency_key"), "25");
}

TEST_F(Deletion, KeepsThePermanentRightToNoAds) {
  AppController::Instance()->ClaimRemoveAdsReward();
  Delete();
  EXPECT_FALSE(SecurePrefs::HasKey("old_progress"));
  EXPECT_TRUE(TibController::HasPermanentRemoveAds());
}

TEST_F(Deletion, ChangesNothingWhenTheCloudCopySurvives) {
  // When the cloud service fails, the deletion is dropped as a whole: the flag is down, the old
  // data stays and no loading page is left up.
  services->SetMode("cloud", "unreadable");
  Delete();
  EXPECT_FALSE(AppController::IsDeleteAccount());
  EXPECT_TRUE(SecurePrefs::HasKey("old_progress"));
  EXPECT_FALSE(LoadingController::Instance()->IsLoading());
}

}  // namespace
}  // namespace peel
