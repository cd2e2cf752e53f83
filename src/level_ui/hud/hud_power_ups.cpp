/*
 * Looks up the power-up buttons by type, applies changes to them singly or together, and sends
 * rewards flying to their counters. SpawnReward unpacks a reward or bundle into
 * SpawnRewardPowerUp, which finds the button, starts the flight and finishes on arrival. Pausing
 * and resuming the buttons' updates is left to the caller, who can resume them from the flight's
 * callback.
 */
#include "level_ui/hud/hud_power_ups.h"

#include "core/currency/currency_effect_controller.h"
#include "economy/reward_so.h"
#include "level_ui/powerups/powerup_ui.h"

namespace peel {
namespace {

Ref<PanelCurrency> CounterOf(const PowerupUI& powerUp) {
  // The counter sits on the same node as the button, so each power-up node must carry both
  // components.
  return powerUp.GetNode().Get<PanelCurrency>();
}

}  // namespace

Ref<PowerupUI> HudPowerUps::PowerUp(PowerupType type) const {
  switch (type) {
    case PowerupType::Compass:
      return view.powerUpCompass;
    case PowerupType::Hint:
      return view.powerUpHint;
    case PowerupType::Bookmark:
      return view.powerUpBookmark;
    case PowerupType::None:
      break;
  }
  // None has no button; callers must be ready for null.
  return nullptr;
}

Ref<PanelCurrency> HudPowerUps::PanelCurrencyCompass() const {
  return CounterOf(*view.powerUpCompass);
}

Ref<PanelCurrency> HudPowerUps::PanelCurrencyHint() const { return CounterOf(*view.powerUpHint); }

Ref<PanelCurrency> HudPowerUps::PanelCurrencyBookmark() const {
  return CounterOf(*view.powerUpBookmark);
}

void HudPowerUps::HidePowerupButtons() {
  for (const auto& each : All()) each->SetActive(false);
}

void HudPowerUps::ForceDisablePowerUpCompass() { view.powerUpCompass->ForceDisable(); }

void HudPowerUps::ForceDisablePowerUpHint() { view.powerUpHint->ForceDisable(); }

void HudPowerUps::ForceDisablePowerUpBookmark() { view.powerUpBookmark->ForceDisable(); }

void HudPowerUps::RevokeForceDisablePowerUpCompass() { view.powerUpCompass->RevokeForceDisable(); }

void HudPowerUps::RevokeForceDisablePowerUpHint() { view.powerUpHint->RevokeForceDisable(); }

void HudPowerUps::RevokeForceDisablePowerUpBookmark() {
  view.powerUpBookmark->RevokeForceDisable();
}

void HudPowerUps::ForceDisableAllPowerUps() {
  for (const auto& each : All()) each->ForceDisable();
}

void HudPowerUps::RevokeForceDisableAllPowerUps() {
  for (const auto& each : All()) each->RevokeForceDisable();
}

void HudPowerUps::PausePowerUpUpdateUI() {
  for (const auto& each : All()) each->PauseUpdateUI();
}

void HudPowerUps::ResumePowerUpUpdateUI() {
  for (const auto& each : All()) each->ResumeUpdateUI();
}

void HudPowerUps::SpawnReward(const RewardSO* reward, Vec2 startPosition, int amount,
                              Callback<> onComplete) {
  // Null and rewards of other kinds are passed over. Each power-up found gets its own copy of the
  // callback, so a bundle with two calls it twice and a bundle with none doesn't call it.
  const auto spawn = [&](const RewardSO* each) {
    const RewardPowerUpSO* powerUp = each ? each->As<RewardPowerUpSO>() : nullptr;
    if (powerUp) SpawnRewardPowerUp(*powerUp, startPosition, amount, onComplete);
  };
  const RewardBundleSO* bundle = reward ? reward->As<RewardBundleSO>() : nullptr;
  if (!bundle) return spawn(reward);
  // One level deep: a bundle inside a bundle is not a power-up and is skipped. The given amount
  // goes to each child whole, not shared out, so 2 sends 2 of each.
  for (const RewardPtr& child : bundle->rewards) spawn(child.get());
}

void HudPowerUps::SpawnRewardPowerUp(const RewardPowerUpSO& rewardPowerUp, Vec2 startPosition,
                                     int amount, Callback<> onComplete) {
  const Ref<PowerupUI> button = PowerUp(rewardPowerUp.Type());
  // With no button there is no flight, and onComplete isn't called either.
  if (!button) return;
  const auto arrive = [button, onComplete = std::move(onComplete)] {
    // The caller's callback comes first, so updates it resumes are running before the amount is
    // hidden.
    onComplete();
    button->HideCurrencyAmount();
  };
  // RewardsOwnAmount stands for the reward's own amount; other values replace it. The button owns
  // the arrival callback, which uses it.
  CurrencyEffectController::Instance()->SpawnCurrency(
      amount == RewardsOwnAmount ? rewardPowerUp.Amount() : amount, startPosition,
      CounterOf(*button), {.onComplete = {button.Get(), arrive}});
}

}  // namespace peel
