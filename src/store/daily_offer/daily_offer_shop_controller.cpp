/*
 * Runs the daily offer: which one is on sale, at what price, and how many were bought today. Start
 * waits for the save and live-ops, binds the offer and lets Update run; Update then watches server
 * time for the stored midnight. When it comes, the count returns to zero, the offer is chosen
 * again and the next midnight is stored. The count and both timestamps live in SecurePrefs, so
 * they carry over between sessions.
 */
#include "store/daily_offer/daily_offer_shop_controller.h"

#include "core/player/grant.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "platform/live_ops.h"
#include "shell/app_controller.h"
#include "store/daily_offer/daily_offer_rules.h"
#include "store/daily_offer/daily_offer_shop_ui.h"
#include "store/live_ops/balancy_manager.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel {

int64_t DailyOfferShopController::NextTimestamp() {
  return SecurePrefs::GetLong(PrefsNextTimestamp);
}

int64_t DailyOfferShopController::PurchaseTimestamp() {
  return SecurePrefs::GetLong(PrefsPurchaseTimestamp);
}

int DailyOfferShopController::PurchasedTodayCount() {
  return SecurePrefs::GetInt(PrefsPurchasedCount);
}

DateTime DailyOfferShopController::Now() {
  return DateTime::FromUnixSeconds(LiveOps::Get().ServerTime());
}

int64_t DailyOfferShopController::CooldownTicks() { return NextTimestamp() - Now().Ticks(); }

int64_t DailyOfferShopController::NextRefresh() {
  const int64_t ticks = CooldownTicks();
  const int64_t seconds = ticks / TimeSpan::TicksPerSecond;
  // Rounds up, so a part of a second still counts: 1.5 seconds left gives 2.
  return ticks > seconds * TimeSpan::TicksPerSecond ? seconds + 1 : seconds;
}

Routine DailyOfferShopController::Start() {
  co_await WaitUntil([] { return SecurePrefs::IsInitialized(); });
  // Live-ops may never come up: the offer then goes on without its no-ads switch.
  co_await WaitUntil([] {
    const auto noAds = PermanentNoAdsController::Instance();
    return (noAds && noAds->HasInitialized()) || BalancyManager::Instance()->IsTimedOut();
  });
  // This may bind the offer before a price has been chosen, so the steps below choose both indexes
  // and bind again.
  CheckRefresh();
  ChooseRotation();
  ChoosePrice();
  BindOffer();
  // Set last, so Update does not read the prefs or raise the timer before they are ready.
  isRunning = true;
}

void DailyOfferShopController::Update() {
  if (!isRunning) return;
  CheckRefresh();
  // Follows CheckRefresh, so on the turn of the day the time sent out already counts towards the
  // new midnight.
  OnTimerUpdate.Raise(CooldownTicks() / TimeSpan::TicksPerSecond);
}

void DailyOfferShopController::CheckRefresh() {
  const bool hasNext = SecurePrefs::HasKey(PrefsNextTimestamp);
  // Only the clock decides: a purchase stamped after midnight must not hold off the new day.
  if (!daily_offer::IsRefreshDue(hasNext, DateTime::FromTicks(NextTimestamp()), Now())) return;
  // Without a stored time there is no finished day to clear, so the count is left as it is.
  if (hasNext) {
    SecurePrefs::SetInt(PrefsPurchasedCount, 0);
    OnPurchaseCountUpdate.Raise(0);
  }
  Refresh();
}

void DailyOfferShopController::Refresh() {
  // Only the rotation depends on the date; the price stays as Start chose it.
  ChooseRotation();
  BindOffer();
  SecurePrefs::SetLong(PrefsNextTimestamp, daily_offer::NextMidnight(Now()).Ticks());
}

void DailyOfferShopController::ChooseRotation() {
  offerRotations = daily_offer::ParseRotation(
      RemoteVars::Get<std::string>(AppController::RemoteVarsDailyShopOfferRotation));
  rotationIndex = daily_offer::RotationIndex(offerRotations, Now());
}

void DailyOfferShopController::ChoosePrice() {
  // Index 1 applies when both conditions hold, whatever the remote setting says; otherwise the
  // setting is parsed, and text that is not a number gives 0.
  priceIndex = PermanentNoAdsController::IsOn() && AppController::IsPremiumEnabled()
                   ? 1
                   : daily_offer::ParseIndex(RemoteVars::Get<std::string>(
                         AppController::RemoteVarsDailyShopOfferPrice));
}

void DailyOfferShopController::BindOffer() {
  offerShopUI->Initialize(rotationIndex, priceIndex,
                          {this, &DailyOfferShopController::OnPurchased});
  // Sends the stored count again, so listeners are right after a rebind as well as after a
  // purchase.
  OnPurchaseCountUpdate.Raise(PurchasedTodayCount());
}

void DailyOfferShopController::OnPurchased() {
  // A purchase in the first moments of a day belongs to that day, not to the one before.
  CheckRefresh();
  // Read after CheckRefresh: with 2 bought yesterday, a first purchase just past midnight gives 0
  // + 1 = 1, not 3.
  const int count = PurchasedTodayCount() + 1;
  SecurePrefs::SetInt(PrefsPurchasedCount, count);
  SecurePrefs::SetLong(PrefsPurchaseTimestamp, Now().Ticks());
  // Runs inside the pack's grant: the count is saved with its goods, and shown after.
  Grant::AfterCommit([self = Ref<DailyOfferShopController>(*this), count] {
    // The controller may be gone by the time the commit ends, hence the test; count is the value
    // captured at the purchase.
    if (self) self->OnPurchaseCountUpdate.Raise(count);
  });
}

}  // namespace peel
