/*
 * Runs the shared life cycle of the player data classes: loading, the one-time grant of starting
 * keys, and dropping what is held in memory. ClearCache drops balances, ad counts and power-ups,
 * Clear also forgets the account, and Reset takes in the profile and the hooks.
 */
#include "core/player/user_data.h"

#include "core/levels/level.h"
#include "core/save/remote_vars.h"

namespace peel {
namespace {

constexpr int64_t StartingKeysWithPremium = 125;
constexpr int64_t StartingKeysInLinearFlow = 25;

// With permanent no-ads and premium both on, the answer is 125 even in the linear flow. With just
// one of them on, it is 25 in the linear flow and freeKeysDefault otherwise.
int64_t StartingKeys(const StartingKeysSettings& settings) {
  if (settings.isPermanentNoAdsEnabled && settings.isPremiumEnabled) return StartingKeysWithPremium;
  return settings.isLinearFtueEnabled ? StartingKeysInLinearFlow : settings.freeKeysDefault;
}

}  // namespace

void UserData::Initialize() {
  LoadPowerups();
  LoadOrCreateProfile();
  MigrateStars();
  ReportKeys(Keys());
}

void UserData::InitializeStartingKeys(const StartingKeysSettings& settings) {
  if (IsStartDataLoaded()) return;
  AddKeys(StartingKeys(settings));
  SetStartDataLoaded();
  // Has to follow AddKeys: cleared any earlier, the granted keys could still be reported as a
  // reward.
  ClearAccumulatedKeysAndItems();
}

void UserData::ClearCache() {
  ForgetBalances();
  ForgetAdCounts();
  ForgetPowerups();
  ReportKeys(0);
}

void UserData::Clear() {
  ClearCache();
  ForgetAccount();
}

void UserData::Reset() {
  ResetWallet();
  ForgetAdCounts();
  ForgetPowerups();
  ResetProfile();
  ClearAccumulatedKeysAndItems();
  SetFlagAnimateReplayedLevel(0);
  Hooks() = {};
}

void ResetSavedState() {
  SecurePrefs::Reset();
  RemoteVars::Reset();
  UserData::Reset();
  Level::ResetSelectedType();
  LevelMode::ResetCatalogue();
}

}  // namespace peel
