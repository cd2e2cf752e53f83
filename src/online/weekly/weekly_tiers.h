#pragma once

#include <array>

#include "economy/reward_so.h"

namespace peel {

class JsonReader;

/// What a week of weekly tournaments pays, by the crowns won in it, from
/// content/online/weekly_tiers.json. The thresholds rise: 1 <= t1 < t2 < t3.
struct WeeklyTiers {
  static constexpr int Count = 4;

  /// The most crowns of tiers 1 to 3; more than the last is tier 4.
  std::array<int, Count - 1> thresholds{};
  /// Each tier's reward, tier 1 first.
  std::array<RewardPtr, Count> rewards;

  /// The reward of that many crowns, or null for none at all.
  const RewardSO* RewardFor(int crowns) const;

  static WeeklyTiers Read(const JsonReader& file);
  /// That of the game's content, read on first use.
  static const WeeklyTiers& Get();
};

}  // namespace peel
