/*
 * Holds the stock of three power-ups in a map that mirrors the save store. LoadPowerups fills the
 * map, AddPowerup changes map and store together, and ForgetPowerups empties the map so that the
 * next load reads the store again. Powerup answers from the map, while TotalPowerup and the used
 * counts read the store.
 */
#include "core/player/balances/powerup_stock.h"

#include <map>

#include "core/player/balances/economy_tally.h"
#include "core/player/first_run_keys.h"
#include "core/save/secure_prefs.h"
#include "engine/base/math.h"
#include "platform/orvo_analytics.h"

namespace peel {
namespace {

constexpr std::string_view PrefsPowerups = "powerups";
constexpr std::string_view PrefsBookmarkUsed = "powerup_bookmark_used";

constexpr PowerupType Stocked[] = {PowerupType::Hint, PowerupType::Compass, PowerupType::Bookmark};

std::map<PowerupType, int> powerups;

SaveKey StockKey(PowerupType type) { return SaveKey(PrefsPowerups, ToString(type)); }

}  // namespace

int PowerupStock::Powerup(PowerupType type) {
  const auto found = powerups.find(type);
  return found == powerups.end() ? 0 : found->second;
}

void PowerupStock::AddPowerup(PowerupType type, int amount) {
  const auto found = powerups.find(type);
  // Without an entry the saved count is unknown, and a write that started from 0 would overwrite
  // it.
  if (found == powerups.end()) return;
  found->second = SaturatingAdd(found->second, amount);
  SecurePrefs::SetInt(StockKey(type), found->second);
  // The total is summed from the store, so the write above must come first.
  OrvoAnalytics::SetSoftCurrency(TotalPowerup());
  if (amount > 0) EconomyTally::CountCollectedPowerup(type, amount);
}

int PowerupStock::TotalPowerup() {
  int total = 0;
  for (PowerupType type : Stocked)
    total = SaturatingAdd(total, SecurePrefs::GetInt(StockKey(type)));
  return total;
}

int PowerupStock::PowerupHintUsed() { return SecurePrefs::GetInt(PrefsHintUsed); }

void PowerupStock::SetPowerupHintUsed(int count) { SecurePrefs::SetInt(PrefsHintUsed, count); }

int PowerupStock::PowerupCompassUsed() { return SecurePrefs::GetInt(PrefsCompassUsed); }

void PowerupStock::SetPowerupCompassUsed(int count) {
  SecurePrefs::SetInt(PrefsCompassUsed, count);
}

int PowerupStock::PowerupBookmarkUsed() { return SecurePrefs::GetInt(PrefsBookmarkUsed); }

void PowerupStock::SetPowerupBookmarkUsed(int count) {
  SecurePrefs::SetInt(PrefsBookmarkUsed, count);
}

void PowerupStock::LoadPowerups() {
  // A filled map is kept as it is. Loading gives each stocked type an entry even at 0, which is
  // what lets AddPowerup accept it.
  if (!powerups.empty()) return;
  for (PowerupType type : Stocked) powerups.emplace(type, SecurePrefs::GetInt(StockKey(type)));
}

void PowerupStock::ForgetPowerups() { powerups.clear(); }

}  // namespace peel
