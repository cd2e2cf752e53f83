/*
 * Saves the UTC time, in ticks, and the application version of the first session. The time key
 * also marks the work as done, so later calls keep both values.
 */
#include "shell/hub/tracker.h"

#include "core/save/secure_prefs.h"
#include "engine/base/clock.h"
#include "platform/device_info.h"

namespace peel {
namespace {

constexpr std::string_view PrefsFirstSessionTime = "VUX_FirstSessionTime";
constexpr std::string_view PrefsFirstSessionBuildVersion = "VUX_FirstSessionBuildVersion";

}  // namespace

void Tracker::InitializeSession() {
  if (SecurePrefs::HasKey(PrefsFirstSessionTime)) return;
  SecurePrefs::SetLong(PrefsFirstSessionTime, Clock::Get().UtcNow().Ticks());
  SecurePrefs::SetString(PrefsFirstSessionBuildVersion, DeviceInfo::Get().ApplicationVersion());
}

}  // namespace peel
