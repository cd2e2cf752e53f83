#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The menu's month calendar of daily challenges.
// Not yet built: the calendar page.
class DailyChallengeUIController : public SceneSingleton<DailyChallengeUIController> {
 public:
  /// Whether the player last looked at the previous month. It outlasts the menu's scene.
  static bool IsOpeningPrevMonth() { return false; }

  /// Has the calendar show these keys as just earned, when it next opens.
  static void SetEarnedRewardFlag(int rewards) {
    EarnedReward = rewards;
    ShowEarnedReward = true;
  }
  static inline int EarnedReward = 0;
  static inline bool ShowEarnedReward = false;

  void RefreshButtonsOnUnlock() {}
  void DisableUnlockAllDailyPack() {}
  void RebuildLayout() {}
};

}  // namespace peel
