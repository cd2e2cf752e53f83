/*
 * Buys products through a booted app and checks what the player holds afterwards: open levels,
 * keys, the remove-ads right and ad-free hours. The tests boot first, buy by short product name,
 * then read the result from process-wide state such as UserData and AppController, or from what
 * the liveops service journaled. Expected key amounts are either a gain over a balance read after
 * Boot or the full total.
 */
#include <gmock/gmock.h>

#include "platform/audio_ads.h"
#include "shell/app_controller.h"
#include "shell/offline/custom_offline_detection.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

// The helpers look the controllers up on each call and dereference the result, so use them once
// the app is booted.
class PurchaseGrantsTest : public PurchaseTest {
 protected:
  static AppController& App() { return *AppController::Instance(); }
  static bool HasRemoveAds() { return TibController::Instance()->HasRemoveAds(); }
};

TEST_F(PurchaseGrantsTest, ABookIsUnlockedAnnouncedAndReported) {
  Boot();
  std::vector<std::string> announced;
  // The pack pointer is null for a book and set for a pack, and the prefix records which one came.
  // A book is announced by its full product id, a pack by its short name.
  App().onNonConsumablePurchased.ConnectUnowned([&](const IAPPackSO* pack, const std::string& id) {
    announced.push_back((pack ? "pack " : "book ") + id);
  });
  ASSERT_FALSE(UserData::IsPremiumLevelUnlocked(1));
  Buy("premium.1");
  Buy("frame.rainbow");
  EXPECT_TRUE(UserData::IsPremiumLevelUnlocked(1));
  EXPECT_THAT(announced,
              testing::ElementsAre("book " + ProductIdOf("premium.1"), "pack frame.rainbow"));
  EXPECT_EQ(Journaled("liveops", "payment").size(), 2u);

  // Wipes the secure prefs so that the last check rests on the restore and not on what the
  // purchase stored.
  SecurePrefs::Clear();
  App().AutoRestorePurchase();
  EXPECT_TRUE(UserData::IsPremiumLevelUnlocked(1));
}

TEST_F(PurchaseGrantsTest, EventProductsUnlockAndPayTheirKeysOnce) {
  Boot();
  const int64_t keys = UserData::Keys();
  Buy("event.winter.2");
  EXPECT_TRUE(UserData::IsEventLevelUnlocked(13));
  // Each pack is bought twice in a row, yet the gain of 200 counts one payment per pack.
  for (const char* pack : {"unlock.daily", "unlock.daily", "unlock.advent", "unlock.advent"})
    Buy(pack);
  EXPECT_EQ(UserData::Keys(), keys + 200);
}

TEST_F(PurchaseGrantsTest, AnEventBookIsUnlocked) {
  Boot();
  EXPECT_FALSE(App().HavePurchasedTLEIAP());
  Buy("event.space");
  EXPECT_TRUE(App().HavePurchasedTLEIAP());
}

TEST_F(PurchaseGrantsTest, AMonthThatIsAlreadyOpenPaysAndReportsNothing) {
  Boot();
  Buy("unlock.daily");
  Buy("unlock.daily");
  // This is the full balance, starting keys included. A second payment would raise it, and a
  // second report would add a journal entry.
  EXPECT_EQ(UserData::Keys(), 125);
  EXPECT_EQ(Journaled("liveops", "payment").size(), 1u);
}

TEST_F(PurchaseGrantsTest, EitherRemoveAdsPackGrantsTheRightOnceAndStopsAnAudioAd) {
  Boot();
  int claims = 0;
  App().onClaimRemoveAds.ConnectUnowned([&] { ++claims; });
  // The ad has to be requested before the purchase, or the grant would have nothing to stop.
  AudioAds::Get().RequestAndPlay(AudioAdFormat::Skippable);
  RunSeconds(0.5);
  EXPECT_FALSE(HasRemoveAds());

  Buy("bundle.remove.ads.b");
  EXPECT_TRUE(HasRemoveAds());
  EXPECT_FALSE(AudioAds::Get().HasAdBegunPlaying());
  EXPECT_TRUE(BalancyManager::Instance()->GetProfile()->payments.isNoAdsPurchased);
  // The right is already held, so the other pack must not raise the claim signal a second time.
  Buy("bundle.remove.ads");
  EXPECT_EQ(claims, 1);
}

TEST_F(PurchaseGrantsTest, PaidHoursAddUpAndRunOutOnTheServersClock) {
  constexpr int Hour = 3600;
  Boot();
  // Hours claimed directly count as time but not as a prepaid purchase; the flag turns true with
  // the bundle.
  App().ClaimHourlyRemoveAds(10);
  EXPECT_FALSE(UserData::IsUserAlreadyBoughtPrepaidNoAds());
  Buy("noads.bundle.30d");
  // The 10 claimed hours and the bundle's 30 * 24 = 720 make 730. Five seconds of slack allow for
  // time passing during the purchase.
  EXPECT_NEAR(static_cast<double>(App().HourlyRemoveAdsTimeLeft()), 730 * Hour, 5);
  EXPECT_TRUE(UserData::IsUserAlreadyBoughtPrepaidNoAds());
  EXPECT_EQ(UserData::Keys(), 225);

  // 800 hours is past the 730 left, but moving the device clock alone must not end the right;
  // moving the server clock does.
  Clock::Get().ShiftDeviceClock(TimeSpan::FromHours(800));
  EXPECT_TRUE(HasRemoveAds());
  services->GetServerClock().Shift(TimeSpan::FromHours(800));
  EXPECT_FALSE(HasRemoveAds());

  App().ClaimStartNoAds(2);
  EXPECT_EQ(App().StartNoAdsTimeLeft(), 2u * Hour);
  EXPECT_TRUE(HasRemoveAds());
}

TEST_F(PurchaseGrantsTest, ABundleReachesTheDiskWholeThoughItsHoursAskForASaveOfTheirOwn) {
  Boot();
  std::vector<int64_t> keysAtEachSave;
  TibController::Instance()->onProgressSaved.ConnectUnowned(
      [&] { keysAtEachSave.push_back(UserData::Keys()); });
  // The listener notes the balance at each save. One entry of 225 proves a single save with the
  // keys already in it; a separate save for the hours would add an entry.
  Buy("noads.bundle.30d");
  EXPECT_THAT(keysAtEachSave, testing::ElementsAre(225));
}

TEST_F(PurchaseGrantsTest, NoAdsLiftsTheOfflineWallWhenOfflinePlayIsOffered) {
  Boot(Delivering(R"("internetPopupEnabled": 1, "noAdsOfflinePlay": 1)"));
  services->SetMode("network", "fail");
  RunSeconds(5);
  ASSERT_TRUE(CustomOfflineDetection::IsNoConnectionPopupShown());
  // One hour without ads is enough to take the popup down, although the network still fails.
  App().ClaimHourlyRemoveAds(1);
  RunSeconds(5);
  EXPECT_FALSE(CustomOfflineDetection::IsNoConnectionPopupShown());
}

TEST_F(PurchaseGrantsTest, BoosterPricingGrantsVariantBOfThePacksThatTakePart) {
  Boot(Delivering(R"("linearFtue": 0, "boosterPricing": 1)"));
  const int64_t keys = UserData::Keys();
  Buy("bundle.starter");
  // Both totals count from the same baseline: 50 keys from the starter bundle, then 100 more from
  // the small pack make 150.
  EXPECT_EQ(UserData::Keys(), keys + 50);
  Buy("keys.small");
  EXPECT_EQ(UserData::Keys(), keys + 150);
}

}  // namespace
}  // namespace peel
