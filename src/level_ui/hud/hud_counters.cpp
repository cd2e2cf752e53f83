/*
 * Chooses between the classic and the new top bar at setup and shows the matching free-prize
 * button and money counter.
 */
#include "level_ui/hud/hud_counters.h"

#include "economy/counters/key_currency_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/ui/controls/button.h"
#include "shell/app_controller.h"

namespace peel {

void HudCounters::SetupCounters(bool isGameScene) {
  const AppController& app = *AppController::Instance();
  if (app.HidePanelKeys()) KeyCurrencyUIController::HidePanel();

  // Needs the game scene plus either feature: the city or the linear onboarding.
  isUsingNewUI =
      isGameScene && (AppController::IsCityEnabled() || AppController::IsLinearFTUEEnabled());
  // At most one of the two prize buttons shows, and neither does when the app hides them.
  view.buttonFreePrize->SetActive(!isUsingNewUI && !app.HideButtonFreePrize());
  view.buttonFreePrizeV2->SetActive(isUsingNewUI && !app.HideButtonFreePrize());
  view.moneyCurrencyUI->SetActive(isUsingNewUI);
}

void HudCounters::HideFreePrizeV2() const { view.buttonFreePrizeV2->SetActive(false); }

}  // namespace peel
