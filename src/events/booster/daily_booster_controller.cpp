#include "events/booster/daily_booster_controller.h"

#include "core/player/grant.h"
#include "core/save/secure_prefs.h"
#include "economy/reward_library.h"
#include "engine/base/json_reader.h"
#include "events/booster/daily_booster_popup_ui.h"
#include "events/timed_event.h"
#include "shell/application/feature_flags.h"
#include "store/membership/membership_controller.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

constexpr int64_t SecondsPerDay = 86'400;

bool IsMembershipId(std::string_view productId) {
  for (const char* plan : {"sub.weekly", "sub.silver", "sub.gold"}) {
    if (productId == ProductIdOf(plan)) return true;
  }
  return false;
}

}  // namespace

DailyBoosterController::DailyBoosterController(const JsonReader& data)
    : rewards(RewardLibrary::Get().ReadList(data["rewards"])) {
  for (const RewardPtr& reward : rewards) {
    if (reward->As<RewardGachaPackSO>())
      data["rewards"].Fail("holds a card pack, which grants nothing here");
  }
}

void DailyBoosterController::OnStart() {
  IAPManager::Instance()->onReceiptValidated.Connect(
      this, &DailyBoosterController::OnSubscriptionPurchase);
}

int64_t DailyBoosterController::CurrentTimestamp() {
  return TimedEvent::ServerDate().UnixSeconds();
}

int64_t DailyBoosterController::LastClaimedTimestamp() {
  return SecurePrefs::GetLong(PrefsClaimedTimestamp);
}

bool DailyBoosterController::IsAnySubscriptionActive() {
  const Ref<MembershipController> memberships = MembershipController::Instance();
  return memberships &&
         memberships->LatestSubscriptionMembership() != SubscriptionMembership::NonMembership;
}

void DailyBoosterController::TryClaimReward() {
  StopAllRoutines();
  StartRoutine(ClaimWhenStoreIsUpRoutine());
}

// Until the store has answered, nobody looks like a member, and the days gathered would be lost.
Routine DailyBoosterController::ClaimWhenStoreIsUpRoutine() {
  co_await WaitUntil([] { return IAPManager::Instance()->IsInitialized(); });
  // The membership controller reads the store's answer in the same frame.
  co_await NextFrame();
  if (!IsAnySubscriptionActive()) {
    SecurePrefs::DeleteKey(PrefsClaimedTimestamp);
    co_return;
  }
  SetSubscribedClaimedTimestamp();
  if (!FeatureFlags::IsSubscriptionEnabled() || !SecurePrefs::HasKey(PrefsClaimedTimestamp)) {
    co_return;
  }
  const int64_t elapsed = CurrentTimestamp() - LastClaimedTimestamp();
  const int64_t days = elapsed > 0 ? elapsed / SecondsPerDay : 0;
  if (days == 0) co_return;
  RewardList multiplied;
  for (const RewardPtr& reward : rewards) multiplied.push_back(RewardSO::Multiply(*reward, days));
  Pay(std::move(multiplied));
}

void DailyBoosterController::SetSubscribedClaimedTimestamp() {
  if (IsAnySubscriptionActive() && !SecurePrefs::HasKey(PrefsClaimedTimestamp)) {
    SecurePrefs::SetLong(PrefsClaimedTimestamp, CurrentTimestamp());
  }
}

void DailyBoosterController::OnSubscriptionPurchase(const Product& product,
                                                    const std::string& /*purchaseLocation*/) {
  if (!IsMembershipId(product.id) || SecurePrefs::HasKey(PrefsClaimedTimestamp)) return;
  // Inside the delivery's own grant: the plan, the first set and the stamp share its save.
  Pay(rewards);
}

// The first set comes with the store's answer, as does a new member's book: one waits for the
// other.
void DailyBoosterController::Pay(RewardList set) const {
  peel::Grant("the members' daily booster")
      .Give([&set] {
        for (const RewardPtr& reward : set) reward->Claim();
        SecurePrefs::SetLong(PrefsClaimedTimestamp, CurrentTimestamp());
      })
      .Then([set] {
        if (const auto popup = DailyBoosterPopupUI::Instance()) popup->ShowInTurn(set);
      })
      .Commit();
}

}  // namespace peel
