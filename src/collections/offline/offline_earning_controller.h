#pragma once

#include <cstdint>
#include <string_view>

#include "core/framework/scene_singleton.h"

namespace peel {

/// Pays an equipped Kitsune's money for the time the game was closed, measured on the server's
/// clock. The menu asks once per run; the popup pays when the player collects. It lives in "Main".
class OfflineEarningController : public SceneSingleton<OfflineEarningController> {
 public:
  /// Set by the first attempt with the perk in play, and never cleared: one popup per run.
  static inline bool HasTryClaim = false;
  static inline bool HasClaimed = false;
  static constexpr std::string_view PrefsOfflineTimestamp = "prefs_earning_offline_timestamp";
  static constexpr std::string_view PrefsIdleDuration = "prefs_earning_idle_duration_timestamp";

  /// Whole seconds since the year 1 on the server's clock, as the save holds them.
  static int64_t CurrentTimestamp();
  /// The moment from which time away counts.
  static int64_t OfflineTimestamp();
  static void SetOfflineTimestamp(int64_t seconds);
  /// Seconds spent in the game since that moment, which do not count as time away.
  static int64_t IdleDurationSeconds();
  static void SetIdleDurationSeconds(int64_t seconds);

  /// Offers the popup when the perk has earned something.
  void TryClaim();
  bool CanClaim() const { return canClaim; }
  void OnApplicationPause(bool isPaused) override;

 private:
  void OnStart() override;
  void SaveTimestamp();
  void OnCollect();

  int64_t startOnlineTicks = 0;
  int64_t currentOnlineTicks = 0;
  bool canClaim = false;
};

/// How many whole minutes of `offlineSeconds` the perk pays for: at most `offlineMinute`.
int64_t PaidOfflineMinutes(int64_t offlineSeconds, int64_t offlineMinute);

void AddOfflineEarningToMain(Node& root);

}  // namespace peel
