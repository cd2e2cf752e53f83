/*
 * Keeps a permanent ad-free right and two timed ones, the latter stored as end times in seconds on
 * the server's clock. Claims move an end time forward through Extend, and the readers subtract the
 * server's time from it, so a right lapses without a timer. HasTimedRemoveAds joins both timed
 * rights with membership for the hub.
 */
#include "shell/purchases/no_ads_claims.h"

#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "platform/live_ops.h"
#include "shell/application/app_remote_vars.h"
#include "shell/tib_controller.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/packs/store_packs.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {
namespace {

constexpr int64_t SecondsPerHour = 3600;

int64_t SecondsLeftUntil(std::string_view endKey) {
  // An end that has passed gives a negative difference. It is raised to 0 because the callers cast
  // to an unsigned type, where -5 would become an enormous time left.
  return std::max<int64_t>(
      0, SaturatingSubtract(SecurePrefs::GetLong(endKey), LiveOps::Get().ServerTime()));
}

void Extend(std::string_view endKey, int hours) {
  // Counts from the later of the old end and now. At time 4000 one hour turns an end of 5000 into
  // 8600, and a lapsed end of 1000 into 7600.
  const int64_t from = std::max(SecurePrefs::GetLong(endKey), LiveOps::Get().ServerTime());
  SecurePrefs::SetLong(endKey, SaturatingAdd(from, hours * SecondsPerHour));
  UserData::SetIsUserWithNoAdsCanPlayOffline(
      RemoteVars::IsOn(AppRemoteVars::RemoteVarsNoAdsOfflinePlay));
}

bool CountsAsPrepaidPurchase(int hours) {
  const StorePacks& packs = StorePacks::Get();
  const bool sellsSevenDays = PermanentNoAdsController::IsOn();
  // From the 7-day length up to the 30-day one, a claim counts only while the permanent offer is
  // on.
  return hours >= packs.prepaidNoAdsHours30D ||
         (sellsSevenDays && hours >= packs.prepaidNoAdsHours7D);
}

}  // namespace

void NoAdsClaims::ClaimRemoveAdsReward() {
  // A repeated claim stops here, without a second save or signal.
  if (TibController::HasPermanentRemoveAds()) return;
  TibController::ApplyRemoveAds();
  if (const auto shop = ShopUIController::Instance()) shop->HandlePermanentRemoveAdsPurchased();
  TibController::Instance()->SaveProgress();
  onClaimRemoveAds.Raise();
}

void NoAdsClaims::ClaimHourlyRemoveAds(int hours) {
  // Extended before the signal, whose listeners ask HasRemoveAds to decide about the offline wall.
  Extend(PrefsHourlyRemoveAds, hours);
  if (CountsAsPrepaidPurchase(hours)) UserData::SetIsUserAlreadyBoughtPrepaidNoAds(true);
  onClaimHourlyRemoveAds.Raise();
  TibController::Instance()->SaveProgress();
}

void NoAdsClaims::ClearHourlyRemoveAds() {
  SecurePrefs::DeleteKey(PrefsHourlyRemoveAds);
  TibController::Instance()->SaveProgress();
}

uint64_t NoAdsClaims::HourlyRemoveAdsTimeLeft() {
  return static_cast<uint64_t>(SecondsLeftUntil(PrefsHourlyRemoveAds));
}

// Unlike the hourly claim, this asks for no save and raises no signal.
void NoAdsClaims::ClaimStartNoAds(int hours) { Extend(PrefsStartNoAds, hours); }

uint64_t NoAdsClaims::StartNoAdsTimeLeft() {
  return static_cast<uint64_t>(SecondsLeftUntil(PrefsStartNoAds));
}

bool NoAdsClaims::HasTimedRemoveAds() {
  return HourlyRemoveAdsTimeLeft() > 0 || StartNoAdsTimeLeft() > 0 ||
         MembershipController::HasMembership();
}

}  // namespace peel
