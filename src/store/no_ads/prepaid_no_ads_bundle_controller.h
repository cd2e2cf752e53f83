#pragma once

#include <cstdint>
#include <string_view>

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

struct BundleWindow;

/// Runs the window in which the no-ads bundles are on sale, with its cooldown, on the server's
/// clock, and keeps the record of a bundle bought.
class PrepaidNoAdsBundleController : public SceneSingleton<PrepaidNoAdsBundleController> {
 public:
  static constexpr std::string_view PrefsHasPurchased = "has_purchased_no_ads_bundle";
  static constexpr std::string_view PrefsDurationStart = "no_ads_bundle_duration_start";
  static constexpr std::string_view PrefsDurationEnd = "no_ads_bundle_duration_end";
  static constexpr std::string_view PrefsCooldownEnd = "no_ads_bundle_cooldown_end";
  /// Hours of sale, and of cooldown, while the sequence of offers runs.
  static constexpr int SequenceHours = 168;

  bool HasPurchasedNoAdsBundle() const;
  /// In hours.
  static int NoAdsBundleDuration();
  static int NoAdsBundleCooldown();
  bool HasCooldown() const;
  /// Seconds by the server's clock; 0 once passed, or when never opened.
  uint64_t DurationTimeLeft() const;
  uint64_t CooldownTimeLeft() const;
  bool IsInCooldown() const;
  bool IsInDuration() const { return !IsInCooldown(); }

  void SetHasPurchasedNoAdsBundle();
  void TriggerNoAdsBundlePurchasedEvent() { onNoAdsBundlePurchased.Raise(); }
  /// Forgets the window, and with the sequence on also the purchase, so that the next set-up opens
  /// a fresh one.
  void ResetNoAdsBundleEnabled();
  /// Opens, resumes or realigns the window and restarts its clock.
  void SetupNoAdsBundleEnabled();
  void StopTimer() { update.Stop(); }

  /// Raised every second while the sale is over.
  Signal<> onNoAdsBundleDurationEnd;
  /// Raised as a whole window has passed and the next one begins.
  Signal<> onNoAdsBundleCooldownEnd;
  Signal<> onNoAdsBundlePurchased;

 private:
  BundleWindow Window() const;
  void InitializeNoAdsBundleEnd();
  Routine UpdateRoutine(int generation);

  RoutineHandle update;
  int generation = 0;
};

}  // namespace peel
