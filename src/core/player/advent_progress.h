#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/player/records.h"
#include "engine/base/signal.h"

namespace peel {

/// What the player has claimed from the advent calendar. Reached through UserData.
class AdventProgress {
 public:
  static inline Signal<> onAdventOrnamentAdded;

  static AdventInfo LoadAdventInfo();

  static bool HasAdventLevelOpened();
  static void SetAdventLevelHasOpened();

  /// Whether the day with this time stamp was claimed.
  static bool IsAdventClaimed(int64_t timeStamp);
  /// Always claims the day; adds the ornament, and raises the signal, only when it is new.
  static void AddClaimedAdventOrnament(int index, int64_t timeStamp);
  static std::vector<int> GetClaimedAdventOrnaments();

  static bool IsAdventMilestoneCheckPointClaimed(std::string_view id);
  static void SetAdventMilestoneCheckPointClaimed(std::string_view id, bool isClaimed);
  static bool IsAllAdventMilestoneClaimed();
};

}  // namespace peel
