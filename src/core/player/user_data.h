#pragma once

#include <cstdint>

#include "core/player/advent_progress.h"
#include "core/player/balances/economy_tally.h"
#include "core/player/balances/play_counters.h"
#include "core/player/balances/powerup_stock.h"
#include "core/player/balances/wallet.h"
#include "core/player/feature_records.h"
#include "core/player/level_records.h"
#include "core/player/player_profile.h"
#include "core/player/progress_flags.h"
#include "core/player/unlocks.h"
#include "core/player/user_data_hooks.h"

namespace peel {

/// The application's settings that decide how many keys a new player gets.
struct StartingKeysSettings {
  int64_t freeKeysDefault = 0;
  bool isPermanentNoAdsEnabled = false;
  bool isPremiumEnabled = false;
  bool isLinearFtueEnabled = false;
};

/// The one way to the player's saved data: `UserData::Keys()`, `UserData::LoadLevel(...)`. Each
/// concern is a small class of its own, and this one adds their shared life cycle.
///
/// Changes go to SecurePrefs only. Callers ask the hub to write the save file.
class UserData : public Wallet,
                 public PowerupStock,
                 public PlayCounters,
                 public EconomyTally,
                 public LevelRecords,
                 public FeatureRecords,
                 public Unlocks,
                 public ProgressFlags,
                 public AdventProgress,
                 public PlayerProfile {
 public:
  UserData() = delete;

  static UserDataHooks& Hooks() { return UserDataHooks::Get(); }
  static bool IsLinearFtueEnabled() { return Hooks().isLinearFtueEnabled(); }

  /// Runs once the save is loaded, and again after a cloud restore.
  static void Initialize();

  /// Grants a new player's keys, once, without reporting them as a reward.
  static void InitializeStartingKeys(const StartingKeysSettings& settings);

  /// After the store was replaced by a cloud copy: drops the balances held in memory.
  static void ClearCache();
  /// After the store was emptied by account deletion: the same, and the starting keys are due
  /// again.
  static void Clear();

  /// Returns everything held in memory, hooks included, to its state at launch.
  static void Reset();
};

/// Returns the save store, remote variables, player data and level catalogue to their state at
/// launch, so that one process can run the game more than once.
void ResetSavedState();

}  // namespace peel
