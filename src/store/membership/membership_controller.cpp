/*
 * Combines what the store says about each plan with a timer per plan, and turns renewals into
 * opened books. The store's answers fill `infos` and the latest plan, while the highest plan comes
 * from the timers alone. Start-up, a purchase, an expiry and a return to the menu all refresh the
 * answers and then start the effect routine. That routine counts renewals, forgets the shared
 * count once no plan is active, and spends unused renewals on books. Work that needs the store
 * waits in routines until it is initialized.
 */
#include "store/membership/membership_controller.h"

#include "core/levels/chapter.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "engine/assets/assets.h"
#include "engine/base/clock.h"
#include "platform/orvo_analytics.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/membership/popups/new_member_only_level_popup_ui.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

using enum SubscriptionMembership;

constexpr SubscriptionMembership Plans[] = {Weekly, Silver, Gold};

size_t IndexOf(SubscriptionMembership plan) {
  // NonMembership shares Weekly's slot, so a lookup with it stays in range. The arrays fit only
  // while the plans are numbered from 1 in the order Weekly, Silver, Gold.
  return static_cast<size_t>(plan == NonMembership ? Weekly : plan) - 1;
}

bool IsStoreUp() { return IAPManager::Instance()->IsInitialized(); }

}  // namespace

MembershipController::MembershipController()
    : timers{SubscriptionTimer(*this, Weekly), SubscriptionTimer(*this, Silver),
             SubscriptionTimer(*this, Gold)} {}

const std::optional<SubscriptionInfo>& MembershipController::SubscriptionInfoOf(
    SubscriptionMembership plan) const {
  return infos[IndexOf(plan)];
}

SubscriptionTimer& MembershipController::TimerOf(SubscriptionMembership plan) {
  return timers[IndexOf(plan)];
}

const SubscriptionTimer& MembershipController::TimerOf(SubscriptionMembership plan) const {
  return timers[IndexOf(plan)];
}

bool MembershipController::IsMemberLevelActive() const {
  return TimerOf(Silver).IsActive() || TimerOf(Gold).IsActive();
}

bool MembershipController::IsSubscriptionEnabled() {
  return AppController::IsSubscriptionEnabled();
}

void MembershipController::OnStart() {
  IAPManager::Instance()->onSubscriptionRefreshed.Connect(this,
                                                          [this] { UpdateSubscriptionInfo(); });
  AppController::Instance()->onSubscriptionPurchased.Connect(
      this, [this](const IAPPackSO& pack) { OnSubscribed(pack); });
  // Counts are loaded and the expiry signal is connected before ReloadTimers first works out the
  // timers' values.
  for (SubscriptionTimer& timer : timers) {
    timer.LoadCounts();
    timer.onTimerExpired.Connect(this, [this] { OnSubscriptionTimerExpired(); });
  }
  ReloadTimers();
  StartRoutine(StartUpRoutine());
}

Routine MembershipController::StartUpRoutine() {
  co_await WaitUntil(&IsStoreUp);
  UpdateSubscriptionInfo();
  // The store's answers are read even with subscriptions switched off; only the renewals and books
  // are skipped.
  if (!IsSubscriptionEnabled()) co_return;
  co_await NextFrame();
  UpdateSubscriptionEffect();
}

void MembershipController::Update() {
  if (updateTimerCounter) {
    const double seconds = Clock::Get().DeltaTime();
    for (SubscriptionTimer& timer : timers) timer.UpdateTimerCounter(seconds);
  }
  // Outside the condition, so the highest plan follows the timers in each frame even while their
  // countdown is paused.
  UpdateHighestMembership();
}

void MembershipController::ReloadTimers() {
  for (SubscriptionTimer& timer : timers) timer.UpdateSubscriptionTimerValues();
}

void MembershipController::UpdateSubscriptionInfo() {
  latestSubscription = NonMembership;
  int64_t latestPurchase = 0;
  for (SubscriptionMembership plan : Plans) {
    std::optional<SubscriptionInfo>& info = infos[IndexOf(plan)];
    // Cleared before the checks, so a plan with no pack, no answer or a lapsed subscription does
    // not keep its old record.
    info.reset();
    const IAPPackSO* pack = AppController::GetIAPSubscriptionPackSO(plan);
    if (!pack) continue;
    const std::optional<SubscriptionInfo> answer =
        IAPManager::Instance()->GetSubscriptionInfo(pack->ProductId());
    if (!answer || !answer->isSubscribed) continue;
    info = answer;
    // The first subscribed plan is taken whatever its date, and a later one must be strictly
    // newer. With Weekly bought at 100 and Silver and Gold both at 200, Silver stays the latest.
    if (latestSubscription == NonMembership || answer->purchaseDate > latestPurchase) {
      latestSubscription = plan;
      latestPurchase = answer->purchaseDate;
    }
  }
  UpdateHighestMembership();
}

void MembershipController::UpdateHighestMembership() {
  highestSubscription = NonMembership;
  // Goes from best to lowest and stops at the first active timer, so Gold wins over an active
  // Silver.
  for (SubscriptionMembership plan : {Gold, Silver, Weekly}) {
    if (TimerOf(plan).IsActive()) {
      highestSubscription = plan;
      return;
    }
  }
}

void MembershipController::UpdateSubscriptionEffect() {
  if (IsSubscriptionEnabled()) StartRoutine(SubscriptionEffectRoutine());
}

Routine MembershipController::SubscriptionEffectRoutine() {
  co_await WaitUntil(&IsStoreUp);
  // Renewals are counted first, because the unlock at the end spends what the timers hold as
  // unused.
  for (SubscriptionMembership plan : Plans) TimerOf(plan).AccumulateRenewalCounts();
  ForgetTrackedRenewalsOfLapsedPlans();
  CheckMemberLevelUnlock();
}

// The count is shared, so it goes only once no plan is left to have its renewals counted by it.
void MembershipController::ForgetTrackedRenewalsOfLapsedPlans() {
  for (const SubscriptionTimer& timer : timers) {
    if (timer.IsActive()) return;
  }
  // With no stored count to delete there is nothing new to save.
  if (!SecurePrefs::DeleteKey(SubscriptionTimer::PrefsTrackedRenewalCount)) return;
  TibController::Instance()->SaveProgress();
}

void MembershipController::CheckMemberLevelUnlock() {
  SubscriptionTimer& silver = TimerOf(Silver);
  SubscriptionTimer& gold = TimerOf(Gold);
  const int silverUnused = silver.GetUnusedRenewalCount();
  const int goldUnused = gold.GetUnusedRenewalCount();
  // The books and the renewals spent on them reach the disk together.
  Grant("the members' books")
      .Give([&] {
        // Silver goes first and Gold carries on behind it. With books 1 and 2 open, one unused
        // Silver renewal and two of Gold, Silver opens book 3 and Gold opens 4 and 5. Only the
        // number really opened is spent, so renewals left over when the books run out stay unused.
        silver.SpendUnusedRenewalCount(UseRenewalCountToUnlockLevel(silverUnused));
        gold.SpendUnusedRenewalCount(UseRenewalCountToUnlockLevel(goldUnused));
      })
      .Commit();
}

int MembershipController::UseRenewalCountToUnlockLevel(int count) {
  if (count <= 0) return 0;
  int unlocked = 0;
  const LevelMetadata* last = nullptr;
  const int64_t books = LevelMode::Member.Chapter().LevelCount();
  for (int64_t book = 1; book <= books && unlocked < count; ++book) {
    // An open book costs no renewal, so gaps are filled from the lowest number up.
    if (UserData::IsMemberOnlyLevelUnlocked(book)) continue;
    UserData::UnlockMemberOnlyLevel(book, false);
    last = LevelMode::Member.LoadMetadata(book);
    ++unlocked;
  }
  if (unlocked > 0) {
    // One call shows one popup however many books it opened, naming the last of them. If that book
    // has no metadata, the popup shows without a new title or picture.
    Grant::AfterCommit([last] {
      const Ref<NewMemberOnlyLevelPopupUI> popup = NewMemberOnlyLevelPopupUI::Instance();
      if (!popup) return;
      if (last) {
        popup->SetBookTitle(last->title);
        popup->SetBookThumbnail(Assets::Get().LoadSprite(last->thumbnailWhite));
      }
      popup->Show();
    });
  }
  return unlocked;
}

void MembershipController::OnSubscriptionTimerExpired() {
  UpdateSubscriptionInfo();
  UpdateSubscriptionEffect();
  // Raised last, so listeners find the plan records already refreshed. The books may still be
  // pending, since the effect routine can wait for the store.
  onSubscriptionExpired.Raise();
}

void MembershipController::OnSubscribed(const IAPPackSO&) {
  UpdateSubscriptionInfo();
  if (!IsSubscriptionEnabled()) return;
  ReloadTimers();
  UpdateSubscriptionEffect();
  // Lets the countdown run after a purchase even where the menu has not enabled it.
  updateTimerCounter = true;
  if (highestSubscription == NonMembership) return;
  Grant::AfterCommit([] {
    OrvoAnalytics::MissionCompleted({.missionType = "subscription",
                                     .missionName = "subscription",
                                     .missionID = "1",
                                     .userScore = 1});
  });
}

void MembershipController::RefreshOnMenu() { StartRoutine(RefreshRoutine()); }

Routine MembershipController::RefreshRoutine() {
  co_await WaitUntil(&IsStoreUp);
  UpdateSubscriptionInfo();
  UpdateSubscriptionEffect();
}

void MembershipController::OnDeleteAccount() {
  for (SubscriptionTimer& timer : timers) timer.OnDeleteAccount();
  SecurePrefs::DeleteKey(SubscriptionTimer::PrefsTrackedRenewalCount);
  // The records are read again from the store, so a plan that it still reports as subscribed
  // returns after the local counts are gone.
  UpdateSubscriptionInfo();
  ReloadTimers();
}

}  // namespace peel
