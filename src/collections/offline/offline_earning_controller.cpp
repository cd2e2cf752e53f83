/*
 * Works out the time away from two saved numbers, the moment it counts from and the seconds to
 * leave out, and turns it into money. SaveTimestamp runs on the save signal and either moves that
 * moment to now or, while an offer waits, leaves it in place. TryClaim reads both numbers, opens
 * the popup and sets canClaim; the popup's first callback pays and calls OnCollect, which lets the
 * next save move the moment again.
 */
#include "collections/offline/offline_earning_controller.h"

#include <cmath>

#include "collections/city/building_money_controller.h"
#include "collections/gacha_collections_controller.h"
#include "collections/offline/offline_earning_popup_ui_controller.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "economy/reward_library.h"
#include "engine/base/date_time.h"
#include "platform/live_ops.h"
#include "platform/orvo_analytics.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int64_t MinimumOfflineSeconds = 60;

int64_t ServerTicks() { return DateTime::FromUnixSeconds(LiveOps::Get().ServerTime()).Ticks(); }

/// The equipped souvenir's offline perk, or none.
Perks::GetMoneyOffline OfflinePerk() {
  const auto item = GachaCollectionsController::EquippedSpecialItem();
  return item ? item->perks.positivePerks.getMoneyOffline : Perks::GetMoneyOffline{};
}

}  // namespace

// The limit applies before the fraction is dropped: 150 seconds are 2.5 minutes and pay for 2,
// while 10000 seconds under a limit of 120 pay for 120.
int64_t PaidOfflineMinutes(int64_t offlineSeconds, int64_t offlineMinute) {
  // Compared in single precision, as the perk always has been.
  const float minutes =
      std::min(static_cast<float>(offlineSeconds / 60.0), static_cast<float>(offlineMinute));
  return static_cast<int64_t>(std::trunc(minutes));
}

int64_t OfflineEarningController::CurrentTimestamp() {
  return ServerTicks() / TimeSpan::TicksPerSecond;
}

int64_t OfflineEarningController::OfflineTimestamp() {
  return SecurePrefs::GetLong(PrefsOfflineTimestamp);
}

void OfflineEarningController::SetOfflineTimestamp(int64_t seconds) {
  SecurePrefs::SetLong(PrefsOfflineTimestamp, seconds);
}

int64_t OfflineEarningController::IdleDurationSeconds() {
  return SecurePrefs::GetLong(PrefsIdleDuration);
}

void OfflineEarningController::SetIdleDurationSeconds(int64_t seconds) {
  SecurePrefs::SetLong(PrefsIdleDuration, seconds);
}

void OfflineEarningController::OnStart() {
  // Written only when the key is missing, so seconds kept by an earlier run with an uncollected
  // offer survive the start.
  if (!SecurePrefs::HasKey(PrefsIdleDuration)) SetIdleDurationSeconds(0);
  TibController::Instance()->onBeforeSaveProgress.Connect(this,
                                                          &OfflineEarningController::SaveTimestamp);
  startOnlineTicks = ServerTicks();
}

void OfflineEarningController::SaveTimestamp() {
  if (canClaim) {
    currentOnlineTicks = ServerTicks();
    SetIdleDurationSeconds(IdleDurationSeconds() +
                           (currentOnlineTicks - startOnlineTicks) / TimeSpan::TicksPerSecond);
  }
  // With a perk equipped, the moment stays put until TryClaim has run and while its offer waits,
  // or a save in between would wipe out the time away. Without a perk it moves at every save, so a
  // souvenir equipped later is not paid for earlier time.
  if ((HasTryClaim && !canClaim) || OfflinePerk().offlineMinute <= 0) {
    SetOfflineTimestamp(CurrentTimestamp());
  }
}

void OfflineEarningController::OnApplicationPause(bool isPaused) {
  if (isPaused || !HasTryClaim || !canClaim) return;
  // Takes back what the save on pausing added: those seconds count only if the game is closed.
  const int64_t idle =
      IdleDurationSeconds() - (currentOnlineTicks - startOnlineTicks) / TimeSpan::TicksPerSecond;
  SetIdleDurationSeconds(std::max<int64_t>(idle, 0));
}

void OfflineEarningController::TryClaim() {
  // Checked before the flag is set, so a call made too early does not use up the run's one
  // attempt.
  if (!GachaCollectionsController::CanApplySpecialItemPerks()) return;
  if (std::exchange(HasTryClaim, true)) return;
  if (!SecurePrefs::HasKey(PrefsOfflineTimestamp)) return;
  const Perks::GetMoneyOffline perk = OfflinePerk();
  // With a saved moment of 1000, 400 idle seconds and a clock at 5000, this gives 3600 seconds: 60
  // paid minutes if the limit allows.
  const int64_t offlineSeconds = CurrentTimestamp() - OfflineTimestamp() - IdleDurationSeconds();
  if (offlineSeconds < MinimumOfflineSeconds || perk.offlineMinute < 1) return;
  const auto popup = OfflineEarningPopupUIController::Instance();
  const auto city = BuildingMoneyController::Instance();
  if (!popup || !city) return;

  // Set after the last early return, because only the popup's closing callback releases it.
  MoneyCurrencyUIController::PauseUpdateUI = true;
  const int64_t base = PaidOfflineMinutes(offlineSeconds, perk.offlineMinute) *
                       static_cast<int64_t>(perk.moneyAmountPerMinute);
  const BigInteger amount = city->GetShopMoneyCalculatedFromNewBaseAmount(base);
  canClaim = true;
  popup->Show(
      offlineSeconds, amount, perk.offlineMinute * 60,
      {this,
       [this, amount] {
         // The money and the new start of the offline time are saved together.
         Grant("the offline money")
             .Give([this, amount] {
               RewardSO::Multiply(*RewardLibrary::Money(), amount)->Claim();
               OnCollect();
             })
             .Then([] {
               OrvoAnalytics::ItemCollected(UserData::GetAccumulatedRewards("offline_earning"));
             })
             .Commit();
       }},
      Callback<>::Unowned([] { MoneyCurrencyUIController::PauseUpdateUI = false; }));
}

// Clearing canClaim with HasTryClaim already set makes the next SaveTimestamp start a new stretch
// of time away.
void OfflineEarningController::OnCollect() {
  HasClaimed = true;
  SetIdleDurationSeconds(0);
  canClaim = false;
}

void AddOfflineEarningToMain(Node& root) {
  root.AddChild("OfflineEarningController").Add<OfflineEarningController>();
}

}  // namespace peel
