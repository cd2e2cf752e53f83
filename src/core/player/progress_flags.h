#pragma once

#include <cstdint>

namespace peel {

/// What the game has already shown the player, and other single facts. Reached through UserData.
class ProgressFlags {
 public:
  static bool HasNoticedPremiumTab();
  static void SetHasNoticedPremiumTab(bool value);

  static bool HasNoticedCollectionTab();
  static void SetHasNoticedCollectionTab(bool value);

  /// True until it is set otherwise.
  static bool HasPremiumUnlockedNotification();
  static void SetHasPremiumUnlockedNotification(bool value);

  static bool HasAcceptDailyChallengePopUp();
  static void SetHasAcceptDailyChallengePopUp(bool value);

  static bool IsStickerAnimationDisabled();
  static void SetIsStickerAnimationDisabled(bool value);

  /// Whether the welcome gift may still be offered.
  static bool IsWelcomeGiftEligible();
  static void SetIsWelcomeGiftEligible(bool value);

  static bool HasPlayedReverseMechanic();
  static void SetHasPlayedReverseMechanic(bool value);

  /// Whether the player started under the first-time flow.
  static bool IsFTUENewUser();
  static void SetIsFTUENewUser(bool value);

  static bool IsUserWithNoAdsCanPlayOffline();
  static void SetIsUserWithNoAdsCanPlayOffline(bool value);

  static bool IsUserAlreadyBoughtPrepaidNoAds();
  static void SetIsUserAlreadyBoughtPrepaidNoAds(bool value);

  /// Whether the ad-free hours of a new game were granted.
  static bool HasInitializedStartNoAds();
  static void SetHasInitializedStartNoAds(bool value);

  /// Whether the "new" mark of a collection book was seen.
  static bool HasNoticedCollectionBook(int64_t level);
  static void SetHasNoticedCollectionBook(int64_t level);

  static bool HasOpenDailyChallenge(int64_t level);
  static void SetHasOpenDailyChallenge(int64_t level, bool hasOpen);

  /// The position, from 1, of the newly completed linear level that the menu animates; 0 for none.
  static int FlagAnimateNextLevel();
  static void SetFlagAnimateNextLevel(int position);

  /// The same for a replayed level. It is not saved.
  static int FlagAnimateReplayedLevel() { return animateReplayedLevel; }
  static void SetFlagAnimateReplayedLevel(int position) { animateReplayedLevel = position; }

 private:
  static inline int animateReplayedLevel = 0;
};

}  // namespace peel
