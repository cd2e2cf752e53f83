/*
 * Stores yes/no facts and one menu position under fixed SecurePrefs keys. Nothing is cached here,
 * so a getter reads the store afresh and a setter's value is seen by the next read. Facts about a
 * single book or daily level get a key of their own, made from a prefix and the level.
 */
#include "core/player/progress_flags.h"

#include "core/player/first_run_keys.h"
#include "core/save/secure_prefs.h"

namespace peel {
namespace {

// These texts are part of the save: if one changes, the value that existing saves hold under the
// old text is no longer found.
constexpr std::string_view PrefsNoticedPremiumTab = "noticed_premium_tab";
constexpr std::string_view PrefsNoticedCollectionTab = "noticed_collection_tab";
constexpr std::string_view PrefsPremiumUnlockedNotification = "premium_unlock_notif";
constexpr std::string_view PrefsAcceptDailyChallengePopUp = "accept_dc_popup";
constexpr std::string_view PrefsStickerAnimationDisabled = "sticker_animation_disabled";
// The text differs from the constant's name. Saves hold the flag under this text, so it must not
// be changed to match.
constexpr std::string_view PrefsPlayedReverseMechanic = "first_play_daily";
constexpr std::string_view PrefsFTUENewUser = "ftue_new_user";
constexpr std::string_view PrefsUserWithNoAdsCanPlayOffline = "user_with_no_ads_can_play_offline";
constexpr std::string_view PrefsUserAlreadyBoughtPrepaidNoAds =
    "user_already_bought_prepaid_no_ads";
constexpr std::string_view PrefsInitializedStartNoAds = "start_no_ads_initialized";
// This and the next are prefixes, which SaveKey combines with a level.
constexpr std::string_view PrefsNoticedCollectionBook = "noticed_collection_book_";
constexpr std::string_view PrefsOpenDailyChallenge = "open_dc_";
// Holds an int position rather than a bool, so it is read with GetInt and written with SetInt.
constexpr std::string_view PrefsAnimateNextLevel = "linear_ftue_flag_animate_next_level";

}  // namespace

bool ProgressFlags::HasNoticedPremiumTab() { return SecurePrefs::GetBool(PrefsNoticedPremiumTab); }

void ProgressFlags::SetHasNoticedPremiumTab(bool value) {
  SecurePrefs::SetBool(PrefsNoticedPremiumTab, value);
}

bool ProgressFlags::HasNoticedCollectionTab() {
  return SecurePrefs::GetBool(PrefsNoticedCollectionTab);
}

void ProgressFlags::SetHasNoticedCollectionTab(bool value) {
  SecurePrefs::SetBool(PrefsNoticedCollectionTab, value);
}

bool ProgressFlags::HasPremiumUnlockedNotification() {
  // A missing key has to read as true, while a stored false must stay false; HasKey tells the two
  // apart. The getter therefore writes on its first call, and later calls find the key present.
  if (!SecurePrefs::HasKey(PrefsPremiumUnlockedNotification))
    SetHasPremiumUnlockedNotification(true);
  return SecurePrefs::GetBool(PrefsPremiumUnlockedNotification);
}

void ProgressFlags::SetHasPremiumUnlockedNotification(bool value) {
  SecurePrefs::SetBool(PrefsPremiumUnlockedNotification, value);
}

bool ProgressFlags::HasAcceptDailyChallengePopUp() {
  return SecurePrefs::GetBool(PrefsAcceptDailyChallengePopUp);
}

void ProgressFlags::SetHasAcceptDailyChallengePopUp(bool value) {
  SecurePrefs::SetBool(PrefsAcceptDailyChallengePopUp, value);
}

bool ProgressFlags::IsStickerAnimationDisabled() {
  return SecurePrefs::GetBool(PrefsStickerAnimationDisabled);
}

void ProgressFlags::SetIsStickerAnimationDisabled(bool value) {
  SecurePrefs::SetBool(PrefsStickerAnimationDisabled, value);
}

bool ProgressFlags::IsWelcomeGiftEligible() {
  // This key is not in the list above but is declared elsewhere, so other code can use the same
  // flag.
  return SecurePrefs::GetBool(PrefsWelcomeGiftEligible);
}

void ProgressFlags::SetIsWelcomeGiftEligible(bool value) {
  SecurePrefs::SetBool(PrefsWelcomeGiftEligible, value);
}

bool ProgressFlags::HasPlayedReverseMechanic() {
  return SecurePrefs::GetBool(PrefsPlayedReverseMechanic);
}

void ProgressFlags::SetHasPlayedReverseMechanic(bool value) {
  SecurePrefs::SetBool(PrefsPlayedReverseMechanic, value);
}

bool ProgressFlags::IsFTUENewUser() { return SecurePrefs::GetBool(PrefsFTUENewUser); }

void ProgressFlags::SetIsFTUENewUser(bool value) { SecurePrefs::SetBool(PrefsFTUENewUser, value); }

bool ProgressFlags::IsUserWithNoAdsCanPlayOffline() {
  return SecurePrefs::GetBool(PrefsUserWithNoAdsCanPlayOffline);
}

void ProgressFlags::SetIsUserWithNoAdsCanPlayOffline(bool value) {
  SecurePrefs::SetBool(PrefsUserWithNoAdsCanPlayOffline, value);
}

bool ProgressFlags::IsUserAlreadyBoughtPrepaidNoAds() {
  return SecurePrefs::GetBool(PrefsUserAlreadyBoughtPrepaidNoAds);
}

void ProgressFlags::SetIsUserAlreadyBoughtPrepaidNoAds(bool value) {
  SecurePrefs::SetBool(PrefsUserAlreadyBoughtPrepaidNoAds, value);
}

// The flag grants nothing by itself. The code that grants the hours has to set it, or the next
// check finds them still due.
bool ProgressFlags::HasInitializedStartNoAds() {
  return SecurePrefs::GetBool(PrefsInitializedStartNoAds);
}

void ProgressFlags::SetHasInitializedStartNoAds(bool value) {
  SecurePrefs::SetBool(PrefsInitializedStartNoAds, value);
}

bool ProgressFlags::HasNoticedCollectionBook(int64_t level) {
  return SecurePrefs::GetBool(SaveKey(PrefsNoticedCollectionBook, level));
}

// Works one way: false cannot be stored through this method, unlike SetHasOpenDailyChallenge,
// which takes the value.
void ProgressFlags::SetHasNoticedCollectionBook(int64_t level) {
  SecurePrefs::SetBool(SaveKey(PrefsNoticedCollectionBook, level), true);
}

bool ProgressFlags::HasOpenDailyChallenge(int64_t level) {
  return SecurePrefs::GetBool(SaveKey(PrefsOpenDailyChallenge, level));
}

// Passing false clears the mark of this level alone, as other levels have their own keys.
void ProgressFlags::SetHasOpenDailyChallenge(int64_t level, bool hasOpen) {
  SecurePrefs::SetBool(SaveKey(PrefsOpenDailyChallenge, level), hasOpen);
}

// Reading does not clear the position. It stays in the store until SetFlagAnimateNextLevel(0) is
// called, so a caller that has used it must do that to avoid acting on it twice.
int ProgressFlags::FlagAnimateNextLevel() { return SecurePrefs::GetInt(PrefsAnimateNextLevel); }

// The position is stored as given, without a range check.
void ProgressFlags::SetFlagAnimateNextLevel(int position) {
  SecurePrefs::SetInt(PrefsAnimateNextLevel, position);
}

}  // namespace peel
