/*
 * Records which books, avatars and frames are unlocked, in SecurePrefs under keys built from a
 * prefix and a level or id. Each kind has its own prefix, so the same level can be open under one
 * kind and closed under another. VIP books hold a count of videos where the other kinds hold a
 * flag.
 */
#include "core/player/unlocks.h"

#include <limits>

#include "core/save/secure_prefs.h"

namespace peel {
namespace {

// The prefixes are part of the save: changing one would hide what players unlocked under it.
SaveKey PremiumKey(int64_t level) { return SaveKey("premium_unlocked_", level); }
SaveKey SubscriptionKey(int64_t level) { return SaveKey("premium_unlocked_subs_", level); }
SaveKey MemberKey(int64_t level) { return SaveKey("member_only_unlocked_", level); }
SaveKey EventKey(int64_t level) { return SaveKey("event_unlocked_", level); }
SaveKey VipKey(int64_t level) { return SaveKey("vip_rvcount_", level); }
SaveKey AvatarKey(std::string_view id) { return SaveKey("unlocked_avatar_", id); }
SaveKey FrameKey(std::string_view id) { return SaveKey("unlocked_frame_", id); }

}  // namespace

bool Unlocks::IsPremiumLevelUnlocked(int64_t level) {
  return SecurePrefs::GetBool(PremiumKey(level));
}

void Unlocks::UnlockPremiumLevel(int64_t level) { SecurePrefs::SetBool(PremiumKey(level), true); }

// The subscription mark has its own key and is left as it was.
void Unlocks::LockPremiumLevel(int64_t level) { SecurePrefs::SetBool(PremiumKey(level), false); }

bool Unlocks::IsPremiumLevelUnlocked_Subs(int64_t level) {
  return SecurePrefs::GetBool(SubscriptionKey(level));
}

// Sets the mark only. IsPremiumLevelUnlocked reads another key, so opening the book also takes
// UnlockPremiumLevel.
void Unlocks::UnlockPremiumLevel_Subs(int64_t level, bool isSubs) {
  SecurePrefs::SetBool(SubscriptionKey(level), isSubs);
}

bool Unlocks::IsMemberOnlyLevelUnlocked(int64_t level) {
  return SecurePrefs::GetBool(MemberKey(level));
}

void Unlocks::UnlockMemberOnlyLevel(int64_t level, bool silent) {
  SecurePrefs::SetBool(MemberKey(level), true);
  // Raised after the flag is stored, so a listener that checks the book finds it open. It is
  // raised even when the book was open before.
  if (!silent) onMemberOnlyLevelUnlocked.Raise();
}

bool Unlocks::IsEventLevelUnlocked(int64_t level) { return SecurePrefs::GetBool(EventKey(level)); }

void Unlocks::UnlockEventLevel(int64_t level) { SecurePrefs::SetBool(EventKey(level), true); }

int Unlocks::GetVipWatchRvCount(int64_t level) { return SecurePrefs::GetInt(VipKey(level)); }

void Unlocks::IncreaseVipWatchRvCount(int64_t level) { SecurePrefs::AddInt(VipKey(level), 1); }

void Unlocks::UnlockVipLevel(int64_t level) {
  SecurePrefs::SetInt(VipKey(level), std::numeric_limits<int>::max());
}

bool Unlocks::IsAvatarItemUnlocked(std::string_view id) {
  return SecurePrefs::GetBool(AvatarKey(id));
}

void Unlocks::UnlockAvatarItem(std::string_view id) { SecurePrefs::SetBool(AvatarKey(id), true); }

bool Unlocks::IsFrameUnlocked(std::string_view id) { return SecurePrefs::GetBool(FrameKey(id)); }

void Unlocks::UnlockFrame(std::string_view id) { SecurePrefs::SetBool(FrameKey(id), true); }

}  // namespace peel
