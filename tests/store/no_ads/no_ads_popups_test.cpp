/*
 * Exercises the no-ads offers and the expiry reminder as a player meets them: opening, prices,
 * declining, buying through the test store, and the passing of time. The fixture addresses widgets
 * by popup name and path, taps them through real input and reads their text. Time is moved by
 * shifting the server clock, never by waiting for days, and offers and reminder windows follow
 * that clock. Many checks come in pairs, where the second half shows that an effect did not happen
 * again.
 */
#include "store/no_ads/no_ads_popups.h"

#include <set>

#include <fmt/format.h>

#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"
#include "menus/main/menu_snapshots.h"
#include "platform/live_ops.h"
#include "shell/app_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"
#include "store/no_ads/prepaid_no_ads_popup_notify_expired_ui_controller.h"
#include "store/offers/popup_offer_bundle.h"
#include "support/purchase_test.h"
#include "support/widget_path.h"

namespace peel {
namespace {

using Reminder = PrepaidNoAdsPopupNotifyExpiredUIController;
constexpr int64_t Day = 86400;

class NoAdsPopups : public PurchaseTest {
 protected:
  // The name may be a path, as in "sectionBundle/offlineOn", which tells apart parts of the same
  // name in different sections.
  static Node& Part(std::string_view popup, std::string_view name) {
    return WidgetAt(ui::PartOf(World::Get().ActiveScene(), popup), name);
  }
  static bool Shows(std::string_view popup, std::string_view name) {
    return IsShown(Part(popup, name));
  }
  void TapOn(std::string_view popup, std::string_view name, double settle = 1) {
    // Press and release are only queued here; they take effect while the time below runs, so the
    // settle time must not be left at zero.
    Input::Get().QueuePress(TapPointOf(Part(popup, name)).value());
    Input::Get().QueueRelease();
    RunSeconds(settle);
  }
  static std::string TextOf(std::string_view popup, std::string_view name) {
    // Inactive texts are searched too, so a label can be read even when it is switched off.
    // Whether it can be seen is a separate question, for Shows.
    return Part(popup, name).FindInChildren<Text>(Search::IncludeInactive)->PlainText();
  }
  static int64_t Now() { return LiveOps::Get().ServerTime(); }
};

TEST_F(NoAdsPopups, NoneOpensOnceNoAdsAreOwnedForGood) {
  Boot();
  AppController::Instance()->ClaimRemoveAdsReward();
  PrepaidNoAdsPopupUIController::Instance()->Show();
  NoAds7DaysPopupUIController::Instance()->Show();
  NoAdsLifetimePopupUIController::Instance()->Show();
  NoAdsOnlyPopupUIController::Instance()->Show();
  RunSeconds(1);
  EXPECT_FALSE(PrepaidNoAdsPopupUIController::Instance()->IsShowing());
  EXPECT_FALSE(NoAds7DaysPopupUIController::Instance()->IsShowing());
  EXPECT_FALSE(NoAdsLifetimePopupUIController::Instance()->IsShowing());
  EXPECT_FALSE(NoAdsOnlyPopupUIController::Instance()->IsShowing());
}

// The store that was down when the popup opened may come back while it shows: until then there is
// nothing to buy, and from then on the price and the button are there.
TEST_F(NoAdsPopups, TheRemovalWaitsForItsPriceWhileItShows) {
  Launch();
  // Set between launching and running the start-up, so that the store already fails when the game
  // first asks it for prices.
  services->SetMode("store", "fail");
  RunUntilUncovered();
  NoAdsOnlyPopupUIController::Instance()->Show();
  RunSeconds(1);
  const Button& claim = Part("NoAdsOnlyPopup", "buttonClaim").Get<Button>();
  EXPECT_EQ(TextOf("NoAdsOnlyPopup", "buttonClaim"), "Loading...");
  EXPECT_FALSE(claim.IsInteractable());

  services->SetMode("store", "ok");
  // The popup is neither closed nor opened again: the price has to reach it while it is showing.
  RunSeconds(3);
  EXPECT_EQ(TextOf("NoAdsOnlyPopup", "buttonClaim"), "$7.99");
  EXPECT_TRUE(claim.IsInteractable());
}

// Time without ads takes away the full screen ads alone: rewarded videos and the banner stay. The
// line about banners says so under either look that "noAdsBanner" picks.
TEST_F(NoAdsPopups, TheBannerLineSaysTheBannerStays) {
  // Either wording will do, whichever look is picked; any other line on the popup fails the test.
  const std::set<std::string> trueLines = {"Keeps ads for rewards and banners",
                                           "Removes full screen ads only"};
  Boot();
  const auto check = [&](auto& popup, const char* name, const char* section) {
    for (const int look : {0, 1}) {
      SCOPED_TRACE(fmt::format("{} with noAdsBanner {}", name, look));
      // Forced before Show, so that the popup opens with this look already chosen.
      RemoteVars::ForceSet("noAdsBanner", look);
      popup.Show();
      RunSeconds(2);
      ASSERT_TRUE(popup.IsShowing());
      const std::string on = fmt::format("{}/bannerOn", section);
      const std::string off = fmt::format("{}/bannerOff", section);
      // Exactly one of the two lines may show; both or neither would make the two values equal.
      EXPECT_NE(Shows(name, on), Shows(name, off));
      const std::string line = TextOf(name, Shows(name, on) ? on : off);
      EXPECT_TRUE(trueLines.contains(line)) << line;
      popup.Hide();
      RunSeconds(1);
    }
  };
  check(*PrepaidNoAdsPopupUIController::Instance(), "PrepaidNoAdsPopup", "section30D");
  check(*NoAds7DaysPopupUIController::Instance(), "NoAds7DaysPopup", "sectionBundle");
}

TEST_F(NoAdsPopups, ClosingDeclinesAndBuyingShowsWhatWasBoughtWithoutDecliningIt) {
  Boot();
  PrepaidNoAdsPopupUIController& popup = *PrepaidNoAdsPopupUIController::Instance();
  int declines = 0;
  // Counts the refusals over the whole test: the close button brings it to 1, and the purchase
  // further down must leave it there although the popup closes then too.
  popup.onDeclined().ConnectUnowned([&] { ++declines; });
  popup.Show();
  RunSeconds(2);
  // Without the bundle on sale, the 30 days are offered, at the store's price.
  EXPECT_TRUE(Shows("PrepaidNoAdsPopup", "section30D"));
  EXPECT_EQ(TextOf("PrepaidNoAdsPopup", "buttonBuy30D"), "$3.99");
  TapOn("PrepaidNoAdsPopup", "buttonClose");
  EXPECT_EQ(declines, 1);
  EXPECT_FALSE(popup.IsShowing());

  popup.Show();
  RunSeconds(1);
  // Only a short wait, as the next tap goes to the store's own overlay and not to this popup.
  TapOn("PrepaidNoAdsPopup", "buttonBuy30D", 0.1);
  TapOverlay("TestStore", "buttonBuy");
  RunSeconds(2);
  EXPECT_EQ(declines, 1);
  EXPECT_FALSE(popup.IsShowing());
  // The purchase gives 30 days, of which a few seconds have already run, so the check asks for
  // more than 29.
  EXPECT_GT(AppController::HourlyRemoveAdsTimeLeft(), 29 * Day);
  EXPECT_TRUE(RewardPopupController::Instance()->IsShowing());
}

TEST_F(NoAdsPopups, TheBundleIsOfferedWhileOnSaleWithItsExtrasAndTimer) {
  Boot(Delivering(R"("noAdsBundle": 1, "noAdsBundleDuration": 48, "noAdsBundleCooldown": 24,
                     "noAdsOfflinePlay": 1)"));
  MenuSnapshots::InitializeNoAdsBundleEnabledOnStart();
  PrepaidNoAdsPopupUIController& popup = *PrepaidNoAdsPopupUIController::Instance();
  popup.Show();
  RunSeconds(2);
  EXPECT_TRUE(popup.IsShowingNoAdsBundle());
  EXPECT_FALSE(Shows("PrepaidNoAdsPopup", "section30D"));
  // Keys, hints and money at the city's level: the hours are not an extra.
  EXPECT_EQ(Part("PrepaidNoAdsPopup", "bonusParent").ChildCount(), 3);
  EXPECT_EQ(TextOf("PrepaidNoAdsPopup", "textDiscount"), "30%");
  // Two seconds into a 48-hour sale, 47 hours and some minutes are left: one day and 23 whole
  // hours.
  EXPECT_EQ(TextOf("PrepaidNoAdsPopup", "textTimer"), "1d 23h");
  EXPECT_TRUE(Shows("PrepaidNoAdsPopup", "sectionBundle/offlineOn"));
  EXPECT_FALSE(Shows("PrepaidNoAdsPopup", "sectionBundle/offlineOff"));
  popup.Hide();
  RunSeconds(1);

  // In the cooldown only the 30 days are for sale.
  services->GetServerClock().Shift(TimeSpan::FromHours(49));
  RunSeconds(1);
  popup.Show();
  RunSeconds(1);
  EXPECT_FALSE(popup.IsShowingNoAdsBundle());
  EXPECT_TRUE(Shows("PrepaidNoAdsPopup", "section30D"));
  EXPECT_TRUE(Shows("PrepaidNoAdsPopup", "iconPlayWithoutInternet"));
}

TEST_F(NoAdsPopups, TheRemindersOpenOncePerWindowBeforeAndAfterTheEnd) {
  Boot();
  const int64_t now = Now();
  const int64_t expiry = now + 2 * Day;
  struct Case {
    int64_t at;
    bool in3Days, in1Day, expired;
  };
  // Each window includes its first second and ends where the next begins: three days before the
  // end opens the first, exactly one day before it hands over to the second, and the end itself
  // belongs to the expired one. No two are open together.
  const Case cases[] = {
      {expiry - 4 * Day, false, false, false}, {expiry - 3 * Day, true, false, false},
      {expiry - Day - 1, true, false, false},  {expiry - Day, false, true, false},
      {expiry - 1, false, true, false},        {expiry, false, false, true}};
  for (const Case& c : cases) {
    const Reminder::Windows open = Reminder::OpenWindows(expiry, c.at);
    EXPECT_EQ(open.in3Days, c.in3Days) << expiry - c.at;
    EXPECT_EQ(open.in1Day, c.in1Day) << expiry - c.at;
    EXPECT_EQ(open.expired, c.expired) << expiry - c.at;
  }
  // Once shown, a window stays shut for that end; a later end opens them all again.
  SecurePrefs::SetLong(Reminder::PrefsShownIn1Day, expiry - Day + 5);
  EXPECT_FALSE(Reminder::OpenWindows(expiry, expiry - 10).in1Day);
  EXPECT_TRUE(Reminder::OpenWindows(expiry + 30 * Day, expiry + 29 * Day).in1Day);
}

TEST_F(NoAdsPopups, TheReminderCountsDownInPlaceToTheExpiredView) {
  Boot();
  AppController::Instance()->ClaimHourlyRemoveAds(720);
  ASSERT_TRUE(UserData::IsUserAlreadyBoughtPrepaidNoAds());
  // A day and three seconds before the end: the three-day window.
  services->GetServerClock().Shift(TimeSpan::FromSeconds(
      static_cast<double>(AppController::HourlyRemoveAdsTimeLeft() - Day - 3)));
  Reminder& reminder = *Reminder::Instance();
  reminder.TryShow();
  RunSeconds(1);
  ASSERT_TRUE(reminder.IsShowing());
  EXPECT_TRUE(Shows("PrepaidNoAdsExpiredPopup", "viewWillExpire"));
  EXPECT_EQ(TextOf("PrepaidNoAdsExpiredPopup", "buttonBuy30D"), "RENEW $3.99");
  // With the second before, four have passed of the three that were left above a whole day, so the
  // countdown has crossed into the last day while the popup stayed open.
  RunSeconds(3);
  // Passing a whole day left marks the one-day window as shown too.
  EXPECT_GT(SecurePrefs::GetLong(Reminder::PrefsShownIn3Days), 0);
  EXPECT_GT(SecurePrefs::GetLong(Reminder::PrefsShownIn1Day), 0);
  // The saved value is the time at which the no-ads period ends, which is what OpenWindows takes
  // as its first argument.
  EXPECT_FALSE(Reminder::OpenWindows(SecurePrefs::GetLong("hourly_remove_ads"), Now()).in1Day);
  reminder.Hide();
  RunSeconds(1);

  // Ten seconds before the end, shown again, it ends on the expired view and never below zero.
  SecurePrefs::DeleteKey(Reminder::PrefsShownIn1Day);
  services->GetServerClock().Shift(
      TimeSpan::FromSeconds(static_cast<double>(AppController::HourlyRemoveAdsTimeLeft() - 10)));
  reminder.TryShow();
  RunSeconds(0.5);
  // Half a second and twelve more outlast the ten that are left, so the loop sees the last seconds
  // and the change of view, without fixing the exact step at which it comes.
  for (int i = 0; i < 12; ++i) {
    if (Shows("PrepaidNoAdsExpiredPopup", "viewWillExpire")) {
      // rfind from position 0 asks whether the text starts with "00:00:", so under a minute is
      // left. A minus sign or a wrapped value would break the start.
      EXPECT_EQ(TextOf("PrepaidNoAdsExpiredPopup", "textTimeLeft").rfind("00:00:", 0), 0u);
    }
    RunSeconds(1);
  }
  EXPECT_TRUE(Shows("PrepaidNoAdsExpiredPopup", "viewHasExpired"));
  EXPECT_FALSE(Shows("PrepaidNoAdsExpiredPopup", "viewWillExpire"));
  EXPECT_EQ(TextOf("PrepaidNoAdsExpiredPopup", "textTimeLeft"), "00:00:00");
  EXPECT_FALSE(Reminder::CanShowPopupNotifExpired());
  // Only the expired form itself ends the reminders of this purchase.
  EXPECT_TRUE(UserData::IsUserAlreadyBoughtPrepaidNoAds());
}

TEST_F(NoAdsPopups, TheBundleOfferGoesOnToTheVideoOnlyWhenClosedUnbought) {
  Boot();
  PopupOfferBundle& offer = *PopupOfferBundle::Instance();
  int videos = 0;
  // Raises the count to one first, so that the zero below shows that opening the offer reset it.
  offer.IncrementWatchRVCount();
  offer.ShowPopup(Callback<>::Unowned([&] { ++videos; }));
  EXPECT_EQ(offer.CurrentWatchRVCount(), 0);
  RunSeconds(1.5);
  TapOn("PopupOfferBundle", "buttonClose");
  // The callback waits for the popup to close: it has run once now, and in the second round a
  // purchase closes the offer without running it again.
  EXPECT_EQ(videos, 1);

  offer.ShowPopup(Callback<>::Unowned([&] { ++videos; }));
  RunSeconds(2);
  TapOn("PopupOfferBundle", "buttonBuyPack", 0.1);
  TapOverlay("TestStore", "buttonBuy");
  RunSeconds(2);
  EXPECT_FALSE(offer.IsShowing());
  EXPECT_EQ(videos, 1);
}

}  // namespace
}  // namespace peel
