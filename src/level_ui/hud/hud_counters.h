#pragma once

#include "level_ui/hud/hud_view.h"

namespace peel {

/// The top bar's balances, in the classic layout or the new one, which also shows money.
class HudCounters {
 public:
  bool IsUsingNewUI() const { return isUsingNewUI; }

  /// Where stars fly in the classic layout, in the new one and in a weekly tournament.
  Ref<PanelCurrency> PanelCurrencyStar() const { return view.panelCurrencyStar; }
  Ref<PanelCurrency> PanelCurrencyStarV2() const { return view.panelCurrencyStarV2; }
  Ref<PanelCurrency> PanelCurrencyStarV3() const { return view.panelCurrencyStarV3; }
  Ref<MoneyCurrencyUIController> MoneyCurrencyUI() const { return view.moneyCurrencyUI; }
  /// The classic layout's.
  Ref<Button> FreePrizeButton() const { return view.buttonFreePrize; }

 protected:
  explicit HudCounters(HudCountersView view) : view(view) {}

  /// The levels of events keep the classic layout.
  void SetupCounters(bool isGameScene);
  void HideFreePrizeV2() const;

 private:
  HudCountersView view;
  bool isUsingNewUI = false;
};

}  // namespace peel
