/*
 * Keeps running counts of play in the save store. Sticker, star and offer counts go straight to
 * SecurePrefs on each call, while the two ad counts pass through cached values that ForgetAdCounts
 * makes load again. Sticker and star changes raise their signal after the write, so a listener
 * that reads the count gets the new one; ad and offer counts change without a signal.
 */
#include "core/player/balances/play_counters.h"

#include "core/player/balances/cached_value.h"

namespace peel {
namespace {

constexpr std::string_view PrefsStickerCounter = "sticker_counter";
constexpr std::string_view PrefsStarsCounter = "stars_counter";
constexpr std::string_view PrefsOfferRemoveAds = "offer_removeads_counter";
constexpr std::string_view PrefsOfferSubscription = "offer_subscription_counter";

CachedValue<int> rewardedCount("rewardedCount");
CachedValue<int> interstitialCount("interstitialCount");

}  // namespace

int PlayCounters::GetStickerCount() { return SecurePrefs::GetInt(PrefsStickerCounter); }

void PlayCounters::AddStickerCount(int value) {
  SecurePrefs::AddInt(PrefsStickerCounter, value);
  onChangeStickerCount.Raise();
}

void PlayCounters::ResetStickerCount() {
  SecurePrefs::SetInt(PrefsStickerCounter, 0);
  onChangeStickerCount.Raise();
}

// Looks for the key rather than for a value above 0, so stars that were reset to 0 stay 0 instead
// of showing the sticker count again.
int PlayCounters::GetStarsCount() {
  return SecurePrefs::HasKey(PrefsStarsCounter) ? SecurePrefs::GetInt(PrefsStarsCounter)
                                                : GetStickerCount();
}

void PlayCounters::AddStarsCount(int value, bool silent) {
  // This write creates the star key, after which the sticker count is no longer consulted, so
  // MigrateStars has to come first.
  SecurePrefs::AddInt(PrefsStarsCounter, value);
  if (!silent) onChangedStarsCount.Raise();
}

void PlayCounters::ResetStarsCount() {
  SecurePrefs::SetInt(PrefsStarsCounter, 0);
  onChangedStarsCount.Raise();
}

int PlayCounters::RewardedCount() { return rewardedCount.Get(); }

void PlayCounters::IncrementRewardedCount() { rewardedCount.Add(1); }

int PlayCounters::InterstitialCount() { return interstitialCount.Get(); }

void PlayCounters::IncrementInterstitialCount() { interstitialCount.Add(1); }

int PlayCounters::OfferRemoveAdsCounter() { return SecurePrefs::GetInt(PrefsOfferRemoveAds); }

void PlayCounters::IncrementOfferRemoveAdsCounter() { SecurePrefs::AddInt(PrefsOfferRemoveAds, 1); }

void PlayCounters::ResetOfferRemoveAdsCounter() { SecurePrefs::SetInt(PrefsOfferRemoveAds, 0); }

int PlayCounters::OfferSubscriptionCounter() { return SecurePrefs::GetInt(PrefsOfferSubscription); }

void PlayCounters::IncrementOfferSubscriptionCounter() {
  SecurePrefs::AddInt(PrefsOfferSubscription, 1);
}

void PlayCounters::MigrateStars() {
  // Lets the migration run repeatedly: 40 stickers and no star key store 40 stars once, and later
  // calls leave the stars alone.
  if (SecurePrefs::HasKey(PrefsStarsCounter)) return;
  SecurePrefs::SetInt(PrefsStarsCounter, GetStickerCount());
}

void PlayCounters::ForgetAdCounts() {
  rewardedCount.Forget();
  interstitialCount.Forget();
}

}  // namespace peel
