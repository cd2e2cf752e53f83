/*
 * Carries out a grant in a fixed order: refusal checks, prices, changes, flag, save, notices. The
 * builder methods only collect, and the store is left alone until Commit. All grants share
 * `depth`, which counts those now applying, and `pending`, which gathers their notices, so a grant
 * committed inside another's change leaves the saving and telling to the outermost one.
 */
#include "core/player/grant.h"

#include <utility>

#include "core/player/balances/wallet.h"
#include "core/save/secure_prefs.h"
#include "engine/base/log.h"

namespace peel {
namespace {

bool CanPay(Currency currency, const BigInteger& amount) {
  switch (currency) {
    case Currency::Keys:
      return BigInteger(Wallet::Keys()) >= amount;
    case Currency::Money:
      return Wallet::Money() >= amount;
  }
  return false;
}

void Pay(Currency currency, const BigInteger& amount) {
  switch (currency) {
    case Currency::Keys:
      Wallet::ConsumeKeys(amount.ToLong());
      break;
    case Currency::Money:
      Wallet::ConsumeMoney(amount);
      break;
  }
}

}  // namespace

Grant::Grant(std::string_view name) : name(name) {}

Grant& Grant::Unless(bool given) {
  // One true is enough, and a later false does not undo it.
  isGiven = isGiven || given;
  return *this;
}

Grant& Grant::Once(std::string_view key) {
  flagKey = key;
  return *this;
}

Grant& Grant::Take(Currency currency, const BigInteger& amount) {
  if (amount > 0) prices.push_back({currency, amount});
  return *this;
}

Grant& Grant::Give(std::function<void()> change) {
  changes.push_back(std::move(change));
  return *this;
}

Grant& Grant::Then(std::function<void()> notice) {
  notices.push_back(std::move(notice));
  return *this;
}

bool Grant::IsRefused() const {
  if (isGiven || (!flagKey.empty() && SecurePrefs::GetBool(flagKey))) {
    LogInfo("{} was given already", name);
    return true;
  }
  for (const Price& price : prices) {
    if (!CanPay(price.currency, price.amount)) {
      LogInfo("{} is refused: the balance is short of its price", name);
      return true;
    }
  }
  return false;
}

void Grant::Apply() {
  // The destructor lowers `depth` even when a change throws. Were it left raised, later grants
  // would all count as joined and never save.
  struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
  } const giving;
  for (const Price& price : prices) Pay(price.currency, price.amount);
  for (const std::function<void()>& change : changes) change();
  if (!flagKey.empty()) SecurePrefs::SetBool(flagKey, true);
}

bool Grant::Commit() {
  if (IsRefused()) return false;
  // 0 for a grant that stands alone, 1 for one committed from its Give.
  const bool isOutermost = depth == 0;
  try {
    Apply();
  } catch (...) {
    // What the changes did stays in memory for the next save, but nobody hears of a grant that
    // did not finish.
    if (isOutermost) pending.clear();
    throw;
  }
  // Joined grants queued theirs during Apply, so their notices run before those of the grant
  // around them.
  for (std::function<void()>& notice : notices) pending.push_back(std::move(notice));
  if (!isOutermost) return true;

  // `depth` is back at 0 here, so IsGiving no longer holds this save back. The exchange below
  // empties `pending` before the first notice runs, so a grant that a notice starts cannot run the
  // same notices again.
  save();
  // A notice may start grants of its own, which are outermost in their turn.
  for (const std::function<void()>& notice : std::exchange(pending, {})) notice();
  return true;
}

void Grant::AfterCommit(std::function<void()> notice) {
  if (IsGiving()) {
    pending.push_back(std::move(notice));
  } else {
    notice();
  }
}

void Grant::SetSave(Callback<> hubSave) { save = std::move(hubSave); }

}  // namespace peel
