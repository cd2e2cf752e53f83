/*
 * Passes profile values between the game and the live-ops service, with each call gated on the
 * manager's readiness. The level goes straight to LiveOps, while the balance is edited through the
 * manager and then announced.
 */
#include "store/live_ops/balancy_profile.h"

#include "store/live_ops/balancy_manager.h"

namespace peel {
namespace {

bool IsReady() { return BalancyManager::Instance()->IsProfileReady(); }

}  // namespace

int BalancyProfile::GetLevel() { return IsReady() ? LiveOps::Get().ProfileLevel() : 0; }

void BalancyProfile::SetLevel(int level) {
  if (IsReady()) LiveOps::Get().SetProfileLevel(level);
}

int BalancyProfile::GetCollectionEventBalance() {
  return IsReady() ? LiveOps::Get().GetProfile().events.collectionEventBalance : 0;
}

void BalancyProfile::SetCollectionEventBalance(int balance) {
  if (!IsReady()) return;
  BalancyManager::Instance()->EditProfile(
      [&](Profile& profile) { profile.events.collectionEventBalance = balance; });
  // Raised even when the balance is unchanged, but not for a dropped write.
  OnCollectionEventBalanceChanged.Raise(balance);
}

}  // namespace peel
