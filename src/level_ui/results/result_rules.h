#pragma once

#include <cstdint>
#include <string>

#include "economy/reward_so.h"

namespace peel {

class LevelMode;

/// What the result screens decide, apart from how they look.
namespace ResultRules {

/// Where the player stands on the shelf after a win.
struct Standing {
  const LevelMode& mode;
  bool isNewLevelAvailable = false;
  bool isReplay = false;
  /// The level runs its first-time steps.
  bool hasFTUE = false;
  /// It was opened by a video, and the one before it is unfinished.
  bool isAheadOfTurn = false;
  bool forceRedirectToMenu = true;
};

enum class Navigation { Next, Menu, HardMode };
Navigation ChooseNavigation(const Standing& standing);

enum class ComingSoon { None, WithHardModeSuggestion, Plain };
ComingSoon ChooseComingSoon(const Standing& standing);

/// Empty when there is nothing to say.
std::string NewBookCaption(const Standing& standing, int64_t completed, int64_t unlocked,
                           int64_t levelCount);

/// The placement of the classic screen's video.
std::string BonusPlacement(const LevelMode& mode, bool hasRewards);

/// What replaces the usual bonus of a Daily level for some players; null for the rest.
RewardPtr SpecialDailyBonus();

/// Tells the calendar of the keys that a Daily level of the linear flow has paid so far.
void RecordEarnedKeys(const RewardSO& reward, int bonusKeys = 0);

}  // namespace ResultRules
}  // namespace peel
