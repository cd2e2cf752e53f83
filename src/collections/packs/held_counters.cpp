/*
 * Pauses and resumes the on-screen counters around a pack, through static flags for money and keys
 * and through the level's HUD for power-ups.
 */
#include "collections/packs/held_counters.h"

#include "economy/counters/key_currency_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "level_ui/in_game_ui_controller.h"

namespace peel {

void HoldCountersForPack(bool isSilent) {
  if (!isSilent) {
    MoneyCurrencyUIController::PauseUpdateUI = KeyCurrencyUIController::PauseUpdateUI = true;
  } else if (const auto hud = InGameUIController::Instance()) {
    hud->PausePowerUpUpdateUI();
  }
}

void ReleaseCountersAfterPack(bool isSilent) {
  // Holding for a silent pack leaves these flags alone, so releasing one does too. They drop
  // before the refresh below.
  if (!isSilent) UnfreezeCurrencyCounters();
  MoneyCurrencyUIController::UpdateAllUIInstances();
  KeyCurrencyUIController::UpdateAllUIInstances();
  if (const auto hud = InGameUIController::Instance()) hud->ResumePowerUpUpdateUI();
}

void UnfreezeCurrencyCounters() {
  MoneyCurrencyUIController::PauseUpdateUI = KeyCurrencyUIController::PauseUpdateUI = false;
}

}  // namespace peel
