/*
 * Keeps a sale window, with an optional cooldown after it, as saved times on the server's clock
 * and checks it once a second. SetupNoAdsBundleEnabled opens a window or takes up the saved one,
 * then starts UpdateRoutine, which raises the signals as sale and cooldown pass. Listeners may
 * reset and set up the window from inside those signals, so a generation number lets the older run
 * notice that it has been replaced. Lengths are configured in hours, while the saved times are in
 * seconds.
 */
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"

#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "platform/live_ops.h"
#include "shell/application/app_remote_vars.h"
#include "shell/application/feature_flags.h"
#include "store/no_ads/bundle_window.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel {
namespace {

constexpr int64_t SecondsPerHour = 3600;

int64_t Now() { return LiveOps::Get().ServerTime(); }

uint64_t LeftUntil(std::string_view key) {
  const int64_t end = SecurePrefs::GetLong(key);
  // Comparing before the cast keeps a past end from wrapping: an end of 100 at time 130 gives 0,
  // an end of 130 at time 100 gives 30.
  return end > Now() ? static_cast<uint64_t>(end - Now()) : 0;
}

}  // namespace

bool PrepaidNoAdsBundleController::HasPurchasedNoAdsBundle() const {
  return SecurePrefs::GetBool(PrefsHasPurchased);
}

int PrepaidNoAdsBundleController::NoAdsBundleDuration() {
  if (PermanentNoAdsController::IsOn()) return SequenceHours;
  return RemoteVars::Get<int>(AppRemoteVars::RemoteVarsNoAdsBundleDuration);
}

int PrepaidNoAdsBundleController::NoAdsBundleCooldown() {
  if (PermanentNoAdsController::IsOn()) return SequenceHours;
  return RemoteVars::Get<int>(AppRemoteVars::RemoteVarsNoAdsBundleCooldown);
}

bool PrepaidNoAdsBundleController::HasCooldown() const {
  // The lifetime step has a cooldown even where the remote value is 0. The answer therefore
  // changes with the saved step, not only with the remote settings.
  return RemoteVars::Get<int>(AppRemoteVars::RemoteVarsNoAdsBundleCooldown) > 0 ||
         PermanentNoAdsController::CurrentState() ==
             PermanentNoAdsController::OfferState::OfferLifetime;
}

uint64_t PrepaidNoAdsBundleController::DurationTimeLeft() const {
  return LeftUntil(PrefsDurationEnd);
}

uint64_t PrepaidNoAdsBundleController::CooldownTimeLeft() const {
  return LeftUntil(PrefsCooldownEnd);
}

bool PrepaidNoAdsBundleController::IsInCooldown() const {
  const int64_t now = Now();
  // Both ends belong to the cooldown: with a sale ending at 1000 and a cooldown ending at 1600,
  // 1000 and 1600 both count.
  return HasCooldown() && SecurePrefs::GetLong(PrefsDurationEnd) <= now &&
         now <= SecurePrefs::GetLong(PrefsCooldownEnd);
}

void PrepaidNoAdsBundleController::SetHasPurchasedNoAdsBundle() {
  SecurePrefs::SetBool(PrefsHasPurchased, true);
}

void PrepaidNoAdsBundleController::ResetNoAdsBundleEnabled() {
  // Outside the sequence the purchase record stays, and the next set-up then opens no new window
  // for that buyer.
  if (PermanentNoAdsController::IsOn()) SecurePrefs::DeleteKey(PrefsHasPurchased);
  SecurePrefs::DeleteKey(PrefsDurationEnd);
  SecurePrefs::DeleteKey(PrefsCooldownEnd);
}

BundleWindow PrepaidNoAdsBundleController::Window() const {
  // Widened before multiplying, so the product is worked out in 64 bits: 168 hours become 604800
  // seconds.
  return {.duration = int64_t{NoAdsBundleDuration()} * SecondsPerHour,
          .cooldown = int64_t{NoAdsBundleCooldown()} * SecondsPerHour,
          .hasCooldown = HasCooldown()};
}

void PrepaidNoAdsBundleController::SetupNoAdsBundleEnabled() {
  if (!FeatureFlags::IsNoAdsBundleEnabled()) return;
  const BundleWindow window = Window();
  // A window of no length would never end: there is none then.
  if (window.Period() <= 0) return StopTimer();
  if (!HasPurchasedNoAdsBundle()) {
    // A saved end means a window was opened before. It is resumed or realigned, so restarting the
    // game does not lengthen the sale.
    if (SecurePrefs::HasKey(PrefsDurationEnd)) {
      InitializeNoAdsBundleEnd();
    } else {
      // One reading of the clock serves all the times. With 168 hours each, the sale ends at now +
      // 604800 and the cooldown at now + 1209600.
      const int64_t now = Now();
      SecurePrefs::SetLong(PrefsDurationStart, now);
      SecurePrefs::SetLong(PrefsDurationEnd, now + window.duration);
      if (window.hasCooldown) {
        SecurePrefs::SetLong(PrefsCooldownEnd, now + window.duration + window.cooldown);
      }
    }
  }
  // The number goes up before the new run gets it, so a run still inside a signal sees the
  // mismatch and ends.
  RestartRoutine(update, UpdateRoutine(++generation));
}

void PrepaidNoAdsBundleController::InitializeNoAdsBundleEnd() {
  const BundleWindow window = Window();
  const std::string_view endKey = window.hasCooldown ? PrefsCooldownEnd : PrefsDurationEnd;
  const std::optional<int64_t> end = window.Realigned(SecurePrefs::GetLong(endKey), Now());
  // Without a realigned end the saved times stay as they are.
  if (!end) return;
  const int64_t cooldown = window.hasCooldown ? window.cooldown : 0;
  // All times are counted back from the window's last end. For an end of 1000, a cooldown of 300
  // and a duration of 500, the start is 200 and the sale ends at 700.
  SecurePrefs::SetLong(PrefsDurationStart, *end - cooldown - window.duration);
  SecurePrefs::SetLong(PrefsDurationEnd, *end - cooldown);
  if (window.hasCooldown) SecurePrefs::SetLong(PrefsCooldownEnd, *end);
}

Routine PrepaidNoAdsBundleController::UpdateRoutine(int run) {
  while (true) {
    const bool hasCooldown = HasCooldown();
    // Read before the signals are raised. Without a cooldown this is the sale's own end, so both
    // signals can come in one pass, the sale's first.
    const uint64_t windowLeft = hasCooldown ? CooldownTimeLeft() : DurationTimeLeft();
    if (DurationTimeLeft() == 0) {
      onNoAdsBundleDurationEnd.Raise();
      // A listener that opened a fresh window has started another run of this routine.
      if (run != generation) co_return;
    }
    if (windowLeft == 0 && Window().Period() > 0) {
      // The next window is saved before the signal, so listeners already find its times in place.
      InitializeNoAdsBundleEnd();
      onNoAdsBundleCooldownEnd.Raise();
      if (run != generation) co_return;
    }
    co_await WaitSeconds(1);
  }
}

}  // namespace peel
