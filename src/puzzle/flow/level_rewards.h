#pragma once

#include <cstdint>

#include "core/enums.h"
#include "core/levels/level_mode.h"

namespace peel {

class GameController;

/// What a win pays.
namespace LevelRewards {

enum class LinearReward { None, Money, CommonPack, RarePack };

/// What decides the reward for a first win in the linear first-time sequence.
struct LinearWin {
  const LevelMode& mode;
  int64_t position;
  int firstPackPosition;
  MetaIntroMode metaIntroMode;
  bool isGachaUnlocked;  ///< Only matters to those who meet the city first.
};

LinearReward ChooseLinearReward(const LinearWin& win);

/// Pays the level's reward, and holds the gain back on the counters for the result screen to fly
/// in.
void OnWinSetupRewards(const GameController& level);
/// Lets the counters show the true balances again.
void ReleaseHeldCounters();

}  // namespace LevelRewards
}  // namespace peel
