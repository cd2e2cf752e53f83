/*
 * Keeps a pack's video count and the end of its window in the save, under the keys that its
 * constructor received.
 */
#include "collections/packs/gacha_pack.h"

#include "core/save/secure_prefs.h"
#include "engine/base/date_time.h"
#include "platform/live_ops.h"

namespace peel {
namespace {

DateTime ServerNow() { return DateTime::FromUnixSeconds(LiveOps::Get().ServerTime()); }

}  // namespace

int GachaPack::CurrRVCount() const { return SecurePrefs::GetInt(prefsRvCount); }

void GachaPack::SetCurrRVCount(int count) { SecurePrefs::SetInt(prefsRvCount, count); }

int64_t GachaPack::NextRVRefreshTimestamp() const {
  return SecurePrefs::GetLong(prefsRvRefreshTimestamp);
}

// An end 90 seconds ahead gives 90; a stored 0 gives a huge negative number, so it reads as
// passed.
int64_t GachaPack::RVCooldownOffset() const {
  return (DateTime::FromTicks(NextRVRefreshTimestamp()) - ServerNow()).WholeSeconds();
}

void GachaPack::RefreshRV() {
  SecurePrefs::SetLong(prefsRvRefreshTimestamp, ServerNow().AddDays(1).Ticks());
  SetCurrRVCount(0);
  // Raised last, so listeners read the new window and a count of 0.
  OnRVRefreshed.Raise();
}

}  // namespace peel
