#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/signal.h"

namespace peel {

/// The books, avatars and frames that the player owns. Reached through UserData.
class Unlocks {
 public:
  static inline Signal<> onMemberOnlyLevelUnlocked;

  static bool IsPremiumLevelUnlocked(int64_t level);
  static void UnlockPremiumLevel(int64_t level);
  static void LockPremiumLevel(int64_t level);

  /// Whether a premium book was opened through a subscription rather than bought.
  static bool IsPremiumLevelUnlocked_Subs(int64_t level);
  static void UnlockPremiumLevel_Subs(int64_t level, bool isSubs);

  static bool IsMemberOnlyLevelUnlocked(int64_t level);
  static void UnlockMemberOnlyLevel(int64_t level, bool silent = false);

  static bool IsEventLevelUnlocked(int64_t level);
  static void UnlockEventLevel(int64_t level);

  /// Rewarded videos watched towards a VIP book. Unlocking it stores a count that meets any target.
  static int GetVipWatchRvCount(int64_t level);
  static void IncreaseVipWatchRvCount(int64_t level);
  static void UnlockVipLevel(int64_t level);

  static bool IsAvatarItemUnlocked(std::string_view id);
  static void UnlockAvatarItem(std::string_view id);
  // Packs share their keys with single avatars.
  static bool IsAvatarPackUnlocked(std::string_view id) { return IsAvatarItemUnlocked(id); }
  static void UnlockAvatarPack(std::string_view id) { UnlockAvatarItem(id); }

  static bool IsFrameUnlocked(std::string_view id);
  static void UnlockFrame(std::string_view id);
};

}  // namespace peel
