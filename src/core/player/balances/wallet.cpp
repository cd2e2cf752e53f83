/*
 * Changes the player's balances and passes the news on. The balance changes first, so the signals,
 * analytics and profile updates that follow see the new amount. Keys, money, spent money and
 * badges sit in cached values over the save store, while crowns live in memory alone. Gains and
 * spending of keys and money are also tallied in EconomyTally, and new badges go to the
 * leaderboard through Grant::AfterCommit.
 */
#include "core/player/balances/wallet.h"

#include "core/player/balances/cached_value.h"
#include "core/player/balances/economy_tally.h"
#include "core/player/grant.h"
#include "core/player/player_profile.h"
#include "core/player/user_data_hooks.h"
#include "engine/base/math.h"
#include "platform/orvo_analytics.h"

namespace peel {
namespace {

constexpr std::string_view PrefsStartDataLoaded = "startDataLoaded";

// The strings are the keys in the save store, and ResetKeys and CacheBadges write through them
// directly; renaming one would cut players off from their saved balance.
struct Balances {
  CachedValue<int64_t> keys{"currency_key"};
  CachedValue<BigInteger> money{"currency_money"};
  CachedValue<BigInteger> usedMoney{"currency_money_used"};
  CachedValue<int64_t> badges{"currency_badge"};
  int crowns = 0;
  bool startDataLoaded = false;
};

Balances balances;

}  // namespace

int64_t Wallet::Keys() { return balances.keys.Get(); }

void Wallet::AddKeys(int64_t value, bool silent) {
  // Otherwise adding -5 would lower the balance, yet raise onKeysAdded and be tallied as a gain.
  if (value <= 0) return;
  balances.keys.Add(value);
  ReportKeys(Keys());
  if (!silent) onKeysAdded.Raise();
  EconomyTally::CountCollectedKeys(value);
}

void Wallet::ConsumeKeys(int64_t value, bool silent) {
  if (value <= 0) return;
  balances.keys.Add(-value);
  ReportKeys(Keys());
  if (!silent) onKeysReduced.Raise();
  EconomyTally::CountConsumedKeys(value);
  if (IsStartDataLoaded()) UserDataHooks::Get().addToCollectionEvent(value);
}

// A reset is not a spend: listeners of onKeysReduced hear of it, but the tally and the collection
// event do not.
void Wallet::ResetKeys() {
  balances.keys.Assume(0);
  ReportKeys(0);
  SecurePrefs::SetLong(balances.keys.Key(), 0);
  onKeysReduced.Raise();
}

bool Wallet::IsStartDataLoaded() {
  // Only a true answer is remembered. While it is false, each call asks the store again.
  if (!balances.startDataLoaded) {
    balances.startDataLoaded = SecurePrefs::GetBool(PrefsStartDataLoaded);
  }
  return balances.startDataLoaded;
}

void Wallet::SetStartDataLoaded() {
  balances.startDataLoaded = true;
  SecurePrefs::SetBool(PrefsStartDataLoaded, true);
}

const BigInteger& Wallet::Money() { return balances.money.Get(); }

void Wallet::AddMoney(const BigInteger& value, bool silent) {
  if (value <= 0) return;
  const int counted = value.ToInt();  // Taken first, because `value` may be the balance itself.
  balances.money.Add(value);
  if (!silent) onMoneyChanged.Raise();
  EconomyTally::CountCollectedMoney(counted);
}

void Wallet::ConsumeMoney(const BigInteger& value, bool silent) {
  if (value <= 0) return;
  const int counted = value.ToInt();
  balances.money.Add(-value);
  if (!silent) onMoneyChanged.Raise();
  EconomyTally::CountConsumedMoney(counted);
  // Uses the amount taken before the balance changed. If `value` is the reference from Money() and
  // all 500 are spent, it reads 0 by now.
  balances.usedMoney.Add(counted);
}

const BigInteger& Wallet::UsedMoney() { return balances.usedMoney.Get(); }

int64_t Wallet::Badges() { return balances.badges.Get(); }

void Wallet::AddBadges(int64_t value, bool silent) {
  if (value <= 0) return;
  balances.badges.Add(value);
  if (!silent) onBadgesAdded.Raise();

  const std::optional<std::string> userId = UserDataHooks::Get().serverUserId();
  // Without a server user id the badges are still added and announced, but no score is cached or
  // submitted.
  if (!userId) return;
  PlayerProfile::UpdateCachedScore(*userId, Badges());
  UpdateBadges(value);
}

// The notice reads Badges() when it runs, not when it is queued: within one grant, adding 5 and
// then 3 to 10 submits 18 both times.
void Wallet::UpdateBadges(int64_t value) {
  // The server hears of badges once they are on disk: a kill before the save must not leave the
  // leaderboard ahead of the player's own count.
  if (value > 0) Grant::AfterCommit([] { UserDataHooks::Get().submitLeaderboardScore(Badges()); });
}

void Wallet::CacheBadges(int64_t value) { SecurePrefs::SetLong(balances.badges.Key(), value); }

int Wallet::Crowns() { return balances.crowns; }

void Wallet::AddCrowns(int value) {
  if (value > 0) balances.crowns = SaturatingAdd(balances.crowns, value);
}

void Wallet::ResetCrowns() { balances.crowns = 0; }

void Wallet::ReportKeys(int64_t balance) {
  // Analytics takes the low 32 bits.
  OrvoAnalytics::SetHardCurrency(static_cast<int32_t>(balance));
}

void Wallet::ForgetBalances() {
  balances.keys.Forget();
  balances.money.Forget();
  balances.badges.Forget();
}

void Wallet::ForgetAccount() {
  balances.startDataLoaded = false;
  balances.badges.Assume(0);
}

void Wallet::ResetWallet() { balances = {}; }

}  // namespace peel
